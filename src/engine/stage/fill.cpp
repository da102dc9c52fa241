/*
 * Shows part of a bar by clipping, so the picture itself is not squeezed.
 */
#include "engine/stage/fill.h"

namespace wm {

void ClipToFill(DrawList& list, const Affine& toScreen, Rect rect, EFillFrom from, float amount) {
    if (amount >= 1) return;
    // At 0.25 from the left, a width of 200 loses 150 from its right edge.
    const Vec2 empty = rect.Size() * (1 - Clamp01(amount));
    switch (from) {
        case EFillFrom::Left: rect.max.x -= empty.x; break;
        case EFillFrom::Right: rect.min.x += empty.x; break;
        case EFillFrom::Bottom: rect.max.y -= empty.y; break;
        case EFillFrom::Top: rect.min.y += empty.y; break;
    }
    list.SetClip(amount > 0 ? list.Clip().Intersection(toScreen.Bounds(rect)) : Rect{});
}

}  // namespace wm
