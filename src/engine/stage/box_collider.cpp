/*
 * Finds the frontmost box under a screen point. Colliders enter `sEnabled` when enabled and leave
 * it when disabled, so the list holds no disabled ones; `Pick` tests each against the point in
 * world space and compares drawing depths.
 */
#include "engine/stage/box_collider.h"

#include "engine/core/reflection.h"
#include "engine/stage/camera.h"
#include "engine/stage/sprite_renderer.h"

namespace wm {
namespace {

std::vector<BoxCollider*> sEnabled;

}  // namespace

WM_COMPONENT(BoxCollider, Component, m_Size, m_Center);

BoxCollider* BoxCollider::Pick(Vec2 screenPoint, std::optional<std::string_view> layer) {
    const Vec2 point = Camera::MainView().Inverse().Point(screenPoint);
    BoxCollider* front = nullptr;
    for (BoxCollider* collider : sEnabled) {
        if ((layer && collider->GetObject().Layer() != *layer) || !collider->Contains(point)) continue;
        // Not-less rather than greater, so at equal depth the collider enabled later wins.
        if (!front || !(collider->DrawnDepth() < front->DrawnDepth())) front = collider;
    }
    return front;
}

Rect BoxCollider::LocalBounds() const {
    // An explicit size wins; otherwise the sprite's bounds, shifted by m_Center, are used, and
    // without a sprite a 1x1 box.
    const auto* sprite = m_Size ? nullptr : GetObject().Get<SpriteRenderer>();
    if (!sprite) return Rect::Around(m_Center, m_Size.value_or(Vec2(1)));
    return Affine{.origin = m_Center}.Bounds(sprite->LocalBounds());
}

bool BoxCollider::Contains(Vec2 worldPoint) const {
    return GetObject().LocalToWorld().Covers(LocalBounds(), worldPoint);
}

Depth BoxCollider::DrawnDepth() const {
    const auto* drawable = GetObject().GetInChildren<Drawable>();
    Depth depth = drawable ? drawable->OwnDepth() : Depth{};
    // The collider's own z replaces that of the drawable, which may sit on a child.
    depth.z = GetObject().Position().z;
    return depth;
}

void BoxCollider::OnEnable() {
    sEnabled.push_back(this);
}

void BoxCollider::OnDisable() {
    std::erase(sEnabled, this);
}

}  // namespace wm
