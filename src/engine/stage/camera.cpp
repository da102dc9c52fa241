/*
 * Turns a camera's position and half height into the affine view that conversions, drawing and
 * visibility tests share. Cameras register on creation, and the first active one in that list
 * serves as the main camera. Each view is computed afresh, so a change of position or screen size
 * needs no notification.
 */
#include "engine/stage/camera.h"

#include "engine/base/error.h"
#include "engine/core/reflection.h"
#include "engine/input/screen.h"

namespace wm {
namespace {

constexpr float kDesignAspect = 16.0f / 9;

std::vector<Handle<Camera>> sCameras;

float FittedHalfHeight(float halfHeight) {
    // On a 4:3 screen the factor is 1.33, so 3.6 becomes 4.8 and the half width stays at the
    // design's 6.4. Wider screens keep the height and see more at the sides.
    return halfHeight * std::max(1.0f, kDesignAspect / Screen::Aspect());
}

Affine ViewAround(Vec2 center, float halfHeight) {
    const float pixelsPerUnit = Screen::Size().y / (2 * FittedHalfHeight(halfHeight));
    return Affine::From(Screen::Size() * 0.5f - center * pixelsPerUnit, 0, Vec2(pixelsPerUnit));
}

}  // namespace

WM_COMPONENT(Camera, Component, m_HalfHeight, m_Background);

Camera& Camera::Main() {
    Camera* camera = FindMain();
    if (!camera) throw Error("The scene has no camera");
    return *camera;
}

Camera* Camera::FindMain() {
    for (Camera* camera : sCameras) {
        if (camera && camera->IsActiveAndEnabled()) return camera;
    }
    return nullptr;
}

Affine Camera::MainView() {
    const Camera* camera = FindMain();
    return camera ? camera->View() : ViewAround({}, kDefaultHalfHeight);
}

void Camera::OnCreate() {
    // Handles of destroyed cameras read as null; erasing them keeps the creation order that
    // `FindMain` goes by.
    std::erase(sCameras, nullptr);
    sCameras.emplace_back(this);
}

Affine Camera::View() const {
    return ViewAround(GetObject().Position(), m_HalfHeight);
}

float Camera::OrthographicSize() const {
    return FittedHalfHeight(m_HalfHeight);
}

Rect Camera::WorldRect() const {
    return Rect::Around(GetObject().Position(), Vec2(Screen::Aspect(), 1) * (2 * OrthographicSize()));
}

Vec3 Camera::WorldToScreen(Vec3 world) const {
    return {View().Point(world), world.z};
}

Vec3 Camera::ScreenToWorld(Vec2 screen, float z) const {
    return {View().Inverse().Point(screen), z};
}

Vec3 Camera::WorldToViewport(Vec3 world) const {
    return WorldToScreen(world) / Vec3(Screen::Size(), 1);
}

Vec3 Camera::ViewportToWorld(Vec2 viewport, float z) const {
    return ScreenToWorld(viewport * Screen::Size(), z);
}

}  // namespace wm
