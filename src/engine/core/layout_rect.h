#pragma once

#include "engine/base/math.h"

namespace wm {

class Object;

/// The rectangle of a canvas element, laid out inside its parent's rectangle.
///
/// The two anchors are fractions of the parent's rectangle. Where they coincide the element has a fixed size; where
/// they differ it stretches. The pivot, a fraction of the element's own rectangle, is where its object stands: the
/// object's local and world positions follow from this rectangle, and setting them moves it.
class LayoutRect {
public:
    explicit LayoutRect(Object& object) : mObject(object) {}

    Vec2 AnchorMin() const { return mValues.anchorMin; }
    Vec2 AnchorMax() const { return mValues.anchorMax; }
    void SetAnchors(Vec2 min, Vec2 max);

    Vec2 Pivot() const { return mValues.pivot; }
    void SetPivot(Vec2 pivot) { Set(mValues.pivot, pivot); }

    /// From the anchors to the pivot.
    Vec2 AnchoredPosition() const { return mValues.anchoredPosition; }
    void SetAnchoredPosition(Vec2 position) { Set(mValues.anchoredPosition, position); }

    /// How much larger than the area between its anchors the rectangle is: its size, unless it stretches.
    Vec2 SizeDelta() const { return mValues.sizeDelta; }
    void SetSizeDelta(Vec2 delta) { Set(mValues.sizeDelta, delta); }

    Vec2 Size() const { return LocalRect().Size(); }
    /// Gives the rectangle this size, whatever its anchors.
    void SetSize(Vec2 size) { SetSizeDelta(size - AnchorArea().Size()); }

    /// From the lower anchor to the bottom-left corner, and from the upper anchor to the top-right corner.
    Vec2 OffsetMin() const { return AnchoredPosition() - SizeDelta() * Pivot(); }
    Vec2 OffsetMax() const { return OffsetMin() + SizeDelta(); }
    void SetOffsets(Vec2 min, Vec2 max);

    /// In the object's own coordinates, where the pivot is the origin.
    Rect LocalRect() const;
    /// The upright rectangle around it in the world.
    Rect WorldRect() const;

private:
    friend class Object;
    friend class ObjectBuilder;

    struct Values {
        Vec2 anchorMin{0.5f};
        Vec2 anchorMax{0.5f};
        Vec2 pivot{0.5f};
        Vec2 anchoredPosition;
        Vec2 sizeDelta{100};
    };

    void Set(Vec2& value, Vec2 to);
    /// The area between the anchors, in the parent's coordinates.
    Rect AnchorArea() const;
    /// The point in the parent's coordinates that the anchored position is measured from.
    Vec2 AnchorPoint() const;
    Rect ComputeLocalRect() const;

    Object& mObject;
    Values mValues;
};

}  // namespace wm
