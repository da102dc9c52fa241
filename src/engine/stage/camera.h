#pragma once

#include "engine/core/component.h"

namespace wm {

/// The orthographic view of the world, centred on its object. Screen points are device pixels and viewport points
/// run from 0 to 1, both from the bottom left. Conversions leave z as it is.
class Camera : public Component {
public:
    Camera() : Component(kOrder) {}

    /// The first active one. An Error when the scene has none.
    static Camera& Main();
    static Camera* FindMain();
    /// From the world to the screen through the main camera, or through a default one at the origin.
    static Affine MainView();

    /// Half the height of what is seen: `m_HalfHeight`, or more on a screen too narrow for the design's width.
    float OrthographicSize() const;
    /// What is seen of the world.
    Rect WorldRect() const;

    Vec3 WorldToScreen(Vec3 world) const;
    Vec3 ScreenToWorld(Vec2 screen, float z = 0) const;
    Vec3 WorldToViewport(Vec3 world) const;
    Vec3 ViewportToWorld(Vec2 viewport, float z = 0) const;

    static constexpr float kDefaultHalfHeight = 3.6f;
    float m_HalfHeight = kDefaultHalfHeight;
    Color m_Background{0, 0, 0, 1};

protected:
    void OnCreate() override;

private:
    static constexpr int kOrder = -20000;  ///< Before the canvases, which follow it.

    Affine View() const;
};

}  // namespace wm
