/*
 * Flips a flag on a click while the control is usable, and shows it through the checkmark each
 * late frame, so silent assignments appear too.
 */
#include "engine/canvas/toggle.h"

#include "engine/core/reflection.h"

namespace wm {

WM_COMPONENT(Toggle, Control, m_IsOn, m_Checkmark, m_OnValueChanged, SetIsOn);

void Toggle::SetIsOn(bool on) {
    if (std::exchange(m_IsOn, on) != on) m_OnValueChanged.Invoke(on);
}

void Toggle::OnPointerClick(const PointerEvent&) {
    if (IsUsable()) SetIsOn(!m_IsOn);
}

void Toggle::OnLateFrame() {
    Control::OnLateFrame();
    SetActive(m_Checkmark, m_IsOn);
}

}  // namespace wm
