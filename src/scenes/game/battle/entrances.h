#pragma once

#include "engine/core/tween.h"

/// How the pieces of the battle's pages come on. Each takes 0.3 s and overshoots a little.
namespace wm::Entrance {

constexpr float kSeconds = 0.3f;

/// Shows the object `rise` above its resting local position, or below it, and sends it there.
inline Tween Slide(Object& object, Vec3 rest, float rise) {
    object.SetActive(true);
    object.SetLocalPosition(rest + Vec3(0, rise, 0));
    return Tween::Move(object, rest, kSeconds, ESpace::Local).Ease(EEase::OutBack);
}

/// Lets the object grow out of nothing.
inline Tween Pop(ObjectRef target, float scale = 1) {
    target.object.SetLocalScale(0);
    return Tween::Scale(target, scale, kSeconds).Ease(EEase::OutBack);
}

}  // namespace wm::Entrance
