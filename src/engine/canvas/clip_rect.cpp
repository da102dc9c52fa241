/*
 * Clips what lies below the object to its padded rectangle, and leaves the scope alone without a
 * rectangle.
 */
#include "engine/canvas/clip_rect.h"

#include "engine/core/reflection.h"

namespace wm {

WM_COMPONENT(ClipRect, Component, m_Padding);

void ClipRect::Shape(DrawScope& scope) {
    if (!GetObject().Layout()) return;
    const Rect outer = GetObject().Layout()->LocalRect();
    scope.ClipChildren(GetObject(), {outer.min + m_Padding.min, outer.max - m_Padding.max});
}

}  // namespace wm
