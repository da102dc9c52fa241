/*
 * Passes a click on to m_OnClick only while the control is usable.
 */
#include "engine/canvas/button.h"

#include "engine/core/reflection.h"

namespace wm {

WM_COMPONENT(Button, Control, m_OnClick);

void Button::OnPointerClick(const PointerEvent&) {
    if (IsUsable()) m_OnClick.Invoke();
}

}  // namespace wm
