/*
 * Fits canvases to the screen and converts points between screen and object. The outermost canvas
 * decides the scale for all those inside it; in Shape it is the one that finds no canvas in the
 * scope yet, and it sets the view that nested ones go on using.
 */
#include "engine/canvas/canvas.h"

#include "engine/core/reflection.h"
#include "engine/input/screen.h"
#include "engine/stage/camera.h"

namespace wm {

WM_COMPONENT(Canvas, Component, m_Mode, m_SortingLayer, m_SortingOrder, m_ReferenceSize, m_Match);

Canvas* Canvas::RootOf(const Object& object) {
    // Climbs to the top before looking at the object itself, so the outermost canvas wins; null
    // when there is none.
    Canvas* outer = object.Parent() ? RootOf(*object.Parent()) : nullptr;
    return outer ? outer : object.Get<Canvas>();
}

float Canvas::ScaleFactor() const {
    const Canvas& root = *RootOf(GetObject());
    const Vec2 ratio = Screen::Size() / root.m_ReferenceSize;
    // The smaller ratio keeps the whole reference size visible: 1920x1080 over 1280x960 gives 1.5
    // and 1.125, so 1.125. Otherwise m_Match blends the two, 0 going by width and 1 by height.
    if (!root.m_Match) return std::min(ratio.x, ratio.y);
    return std::pow(ratio.x, 1 - *root.m_Match) * std::pow(ratio.y, *root.m_Match);
}

Affine Canvas::View() const {
    return m_Mode == ECanvasMode::Overlay ? Affine{} : Camera::MainView();
}

void Canvas::Fit() {
    Object& object = GetObject();
    if (RootOf(object) != this) {
        // A nested canvas keeps a layout it already has; without one it is stretched over its
        // parent.
        if (object.Layout()) return;
        object.EnsureLayout().SetAnchors(Vec2(0), Vec2(1));
        object.Layout()->SetOffsets({}, {});
        return;
    }
    const Affine toWorld = View().Inverse();
    const Affine fromParent = object.Parent() ? object.Parent()->LocalToWorld().Inverse() : Affine{};
    const float scale = ScaleFactor();
    object.EnsureLayout().SetSize(Screen::Size() / scale);
    // The length of the x axis is the size of one pixel in the parent's units, which cancels the
    // parent's own scale. At scale 1.5 a 1920 pixel width is 1280 units, drawn 1.5 pixels each.
    object.SetLocalScale(scale * Length((fromParent * toWorld).x));
    object.SetLocalPosition(fromParent.Point(toWorld.Point(Screen::Size() * 0.5f)));
}

void Canvas::Shape(DrawScope& scope) {
    if (!scope.canvas) {
        Fit();
        scope.view = View();
    }
    scope.drawnView = scope.view;
    // Every canvas starts again with the whole screen, so a clip from further up does not cut a
    // nested one.
    scope.clip = scope.childClip = {{}, Screen::Size()};
    // Only the outermost canvas has a z that counts, so moving a dialog about never reorders it.
    scope.canvas = Depth{m_SortingLayer, m_SortingOrder, scope.canvas ? scope.canvas->z : GetObject().Position().z};
}

Affine ViewOf(const Object& object) {
    const Canvas* canvas = Canvas::RootOf(object);
    return canvas ? canvas->View() : Camera::MainView();
}

Vec2 ScreenPositionOf(const Object& object) {
    return ViewOf(object).Point(object.Position());
}

Vec2 ScreenToLocal(const Object& object, Vec2 screenPoint) {
    // The product takes local to world and then to screen, so its inverse leads back.
    return (ViewOf(object) * object.LocalToWorld()).Inverse().Point(screenPoint);
}

}  // namespace wm
