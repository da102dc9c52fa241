/*
 * Derives a canvas element's rectangles from its stored values and its parent's rectangle; changes
 * pass through Set, which displaces the object only when a value differs.
 */
#include "engine/core/layout_rect.h"

#include "engine/core/object.h"

namespace wm {

void LayoutRect::Set(Vec2& value, Vec2 to) {
    if (value == to) return;
    value = to;
    mObject.Displace();
}

void LayoutRect::SetAnchors(Vec2 min, Vec2 max) {
    Set(mValues.anchorMin, min);
    Set(mValues.anchorMax, max);
}

void LayoutRect::SetOffsets(Vec2 min, Vec2 max) {
    SetSizeDelta(max - min);
    // The inverse of OffsetMin: offsets 10 and 110 with pivot 0.5 give size delta 100 and position
    // 60, and 60 - 50 is 10 again.
    SetAnchoredPosition(min + (max - min) * Pivot());
}

Rect LayoutRect::LocalRect() const {
    return mObject.Placed().rect;
}

Rect LayoutRect::WorldRect() const {
    return mObject.LocalToWorld().Bounds(LocalRect());
}

Rect LayoutRect::AnchorArea() const {
    const Rect parent = mObject.mParent->Placed().rect;
    return {parent.min + parent.Size() * AnchorMin(), parent.min + parent.Size() * AnchorMax()};
}

Vec2 LayoutRect::AnchorPoint() const {
    const Rect area = AnchorArea();
    return area.min + area.Size() * Pivot();
}

Rect LayoutRect::ComputeLocalRect() const {
    const Vec2 size = AnchorArea().Size() + SizeDelta();
    // Size 100 with pivot 0.25 spans -25 to 75.
    return {-size * Pivot(), size * (Vec2(1) - Pivot())};
}

}  // namespace wm
