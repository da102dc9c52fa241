/*
 * Keeps an object's place in the world as a cached Placement, worked out on demand from the
 * parent's. Setters change the local values and call Displace, which clears the cache of the
 * object and its placed descendants; the next Placed call computes it again, parents first. World
 * setters convert through the parent and then use the local ones, so they need an object that has
 * a parent.
 */
#include "engine/core/component.h"

namespace wm {
namespace {

/// A parent that is scaled to nothing has no inside to convert to; the old value then stays.
float Divided(float value, float divisor, float otherwise) {
    return std::abs(divisor) > 1e-10f ? value / divisor : otherwise;
}

}  // namespace

const Object::Placement& Object::Placed() const {
    if (mPlaced || !mParent) return mPlacement;
    const Placement& parent = mParent->Placed();
    const Vec3 position = LocalPosition();
    Vec2 scale(mLocalScale);
    // A turn about x or y shows in the flat transform only as a shortened axis: 60 degrees about y
    // halves the width. The `scale` stored in the placement leaves this out.
    if (mLocalAngles.y != 0) scale.x *= std::cos(mLocalAngles.y * kDegreesToRadians);
    if (mLocalAngles.x != 0) scale.y *= std::cos(mLocalAngles.x * kDegreesToRadians);

    mPlacement = {.toWorld = parent.toWorld * Affine::From(position, mLocalAngles.z, scale),
                  .z = parent.z + position.z * parent.scale.z,
                  .rotation = parent.rotation + mLocalAngles.z,
                  .scale = parent.scale * mLocalScale,
                  .rect = mLayout ? mLayout->ComputeLocalRect() : Rect{}};
    mPlaced = true;
    return mPlacement;
}

// A placed object's ancestors are all placed, so the walk can end at the first that is not.
void Object::Displace() {
    if (!std::exchange(mPlaced, false)) return;
    for (const auto& child : mChildren) child->Displace();
}

Vec3 Object::LocalPosition() const {
    // With a layout, x and y come from the anchors, and only z is read from mLocalPosition.
    if (!mLayout) return mLocalPosition;
    return {mLayout->AnchorPoint() + mLayout->AnchoredPosition(), mLocalPosition.z};
}

void Object::SetLocalPosition(Vec3 position) {
    if (mLayout) mLayout->SetAnchoredPosition(Vec2(position) - mLayout->AnchorPoint());
    if (std::exchange(mLocalPosition, position) != position) Displace();
}

Vec3 Object::Position() const {
    return {Placed().toWorld.origin, Placed().z};
}

void Object::SetPosition(Vec3 position) {
    SetLocalPosition(mParent->ToLocal(position));
}

void Object::SetLocalScale(Vec3 scale) {
    if (std::exchange(mLocalScale, scale) != scale) Displace();
}

void Object::SetLocalAngles(Vec3 degrees) {
    if (std::exchange(mLocalAngles, degrees) != degrees) Displace();
}

void Object::SetRotation(float degrees) {
    SetLocalRotation(degrees - mParent->Rotation());
}

Vec3 Object::ToWorld(Vec3 localPoint) const {
    return {LocalToWorld().Point(localPoint), Placed().z + localPoint.z * Placed().scale.z};
}

Vec3 Object::ToLocal(Vec3 worldPoint) const {
    return {LocalToWorld().Inverse().Point(worldPoint), Divided(worldPoint.z - Placed().z, Placed().scale.z, 0)};
}

LayoutRect& Object::EnsureLayout() {
    if (!mLayout) {
        mLayout = std::make_unique<LayoutRect>(*this);
        // Setting the same position again turns it into an offset from the new rect's anchor
        // point, so the object stays where it was. SetLocalPosition sees no change in the stored
        // value, which is why Displace is called separately.
        SetLocalPosition(mLocalPosition);
        Displace();
    }
    return *mLayout;
}

void Object::Restore(const Placement& placement) {
    const Vec3 outer = mParent->WorldScale();
    Vec3 scale;
    // A saved scale of 6 under an outer scale of 2 gives 3 locally; under an outer scale of 0 the
    // axis keeps its present scale.
    for (int axis = 0; axis < 3; ++axis) scale[axis] = Divided(placement.scale[axis], outer[axis], mLocalScale[axis]);
    SetLocalScale(scale);
    SetRotation(placement.rotation);
    if (mLayout) mLayout->SetSize(placement.rect.Size());
    SetPosition(Vec3(placement.toWorld.origin, placement.z));
}

}  // namespace wm
