#pragma once

#include "engine/stage/drawable.h"

namespace wm {

/// Where a canvas lies. Under `Camera` it covers the main camera's view, so its elements' world positions can be
/// mixed with those of sprites. Under `Overlay` its world positions are screen pixels.
BOOST_DEFINE_ENUM_CLASS(ECanvasMode, Camera, Overlay)

/// The root of a tree of rectangles. From its creation on it keeps its object covering the screen, scaled so that
/// one of its units is a design pixel. A canvas inside another only gives its part of the tree a place of its own in
/// the drawing order, free of the clips above it.
class Canvas : public Component, public IScopeShaper {
public:
    Canvas() : Component(kOrder) {}

    /// The outermost canvas that the object lies in, or null.
    static Canvas* RootOf(const Object& object);

    /// Screen pixels to one of its units.
    float ScaleFactor() const;
    /// Covers the screen now. It happens by itself in every frame.
    void Fit();

    void Shape(DrawScope& scope) override;

    ECanvasMode m_Mode = ECanvasMode::Camera;
    ESortingLayer m_SortingLayer = ESortingLayer::UI;
    int m_SortingOrder = 0;
    Vec2 m_ReferenceSize{1280, 720};
    /// 0 keeps the reference width and 1 the reference height. Without it the whole reference size always fits.
    std::optional<float> m_Match;

protected:
    void OnCreate() override { Fit(); }
    void OnEnable() override { Fit(); }
    void OnFrame() override { Fit(); }

private:
    static constexpr int kOrder = -10000;  ///< Before whatever may ask for a world position.

    Affine View() const;

    friend Affine ViewOf(const Object& object);
};

/// From the world to the screen, as this object is seen: through the main camera unless it lies in an overlay canvas.
Affine ViewOf(const Object& object);
/// Where the object's position is on the screen.
Vec2 ScreenPositionOf(const Object& object);
/// A screen point in the object's own coordinates.
Vec2 ScreenToLocal(const Object& object, Vec2 screenPoint);

}  // namespace wm
