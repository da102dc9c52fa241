/*
 * Combines a drawable's settings with the scope inherited from the objects above it.
 */
#include "engine/stage/drawable.h"

#include "engine/core/reflection.h"

namespace wm {

WM_COMPONENT(Drawable, Component, m_Color, m_Grey, m_Additive, m_SortingLayer, m_SortingOrder);

void DrawScope::ClipChildren(const Object& object, const Rect& rect) {
    // Intersecting with the clip so far means that nested clips can only shrink it.
    childClip = rect.IsEmpty() ? Rect{} : childClip.Intersection((drawnView * object.LocalToWorld()).Bounds(rect));
}

Paint Drawable::PaintIn(const DrawScope& scope, Color color) const {
    return {color * scope.tint, m_Additive ? EBlend::Additive : EBlend::Normal, m_Grey || scope.grey};
}

}  // namespace wm
