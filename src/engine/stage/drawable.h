#pragma once

#include <optional>

#include "engine/base/enum_names.h"
#include "engine/core/component.h"
#include "engine/graphics/draw_list.h"

namespace wm {

/// Design pixels to a unit of the world.
constexpr float kPixelsPerUnit = 100;

/// From back to front.
BOOST_DEFINE_ENUM_CLASS(ESortingLayer, Background, Default, UI, Top)

/// A place in the drawing order: by layer, then by order, then the smaller z in front. The lesser is behind.
struct Depth {
    ESortingLayer layer = ESortingLayer::Default;
    int order = 0;
    float z = 0;

    bool operator<(const Depth& other) const {
        if (layer != other.layer) return layer < other.layer;
        return order != other.order ? order < other.order : z > other.z;
    }
};

/// What an object inherits from the objects above it when it is drawn or picked.
struct DrawScope {
    /// Narrows the children's clip to a rectangle in an object's coordinates.
    void ClipChildren(const Object& object, const Rect& rect);

    Affine view;       ///< From the world to the screen.
    Affine drawnView;  ///< The same with what is only for show, such as the squash of a pressed button.
    Rect clip;         ///< On the screen.
    Rect childClip;    ///< What the children get as their clip.
    Color tint;
    bool grey = false;
    bool pickable = true;
    std::optional<Depth> canvas;  ///< Of the canvas that it lies in.
};

/// A component that changes how its object and everything below it are drawn and picked.
class IScopeShaper {
public:
    /// Must not change the tree.
    virtual void Shape(DrawScope& scope) = 0;

protected:
    ~IScopeShaper() = default;
};

/// Anything that is drawn: a sprite, an image, a label, particles. Its fields are read afresh for every frame, so
/// code simply assigns them.
///
/// On a canvas element (an object with a rectangle, inside a canvas) it is drawn in tree order with that canvas.
/// Anywhere else it is sorted by its own layer, order and z.
class Drawable : public Component {
public:
    /// Must not change the tree.
    virtual void Draw(DrawList& list, const DrawScope& scope) const = 0;
    /// Whether, as a canvas element, its rectangle catches the pointer.
    virtual bool IsPickable() const { return false; }

    Depth OwnDepth() const { return {m_SortingLayer, m_SortingOrder, GetObject().Position().z}; }

    Color m_Color;
    bool m_Grey = false;
    bool m_Additive = false;
    ESortingLayer m_SortingLayer = ESortingLayer::Default;
    int m_SortingOrder = 0;

protected:
    bool IsCanvasElement(const DrawScope& scope) const { return scope.canvas && GetObject().Layout(); }
    /// From the object's own coordinates to the screen.
    Affine ToScreen(const DrawScope& scope) const { return scope.drawnView * GetObject().LocalToWorld(); }
    Paint PaintIn(const DrawScope& scope, Color color) const;
};

}  // namespace wm
