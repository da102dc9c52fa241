/*
 * Narrows the scope it is given: alpha multiplies, while grey or unpickable, once set, is never
 * undone here.
 */
#include "engine/canvas/canvas_group.h"

#include "engine/core/reflection.h"

namespace wm {

WM_COMPONENT(CanvasGroup, Component, m_Alpha, m_Grey, m_Pickable);

void CanvasGroup::Shape(DrawScope& scope) {
    scope.tint.a *= Clamp01(m_Alpha);
    scope.grey = scope.grey || m_Grey;
    scope.pickable = scope.pickable && m_Pickable;
}

}  // namespace wm
