/*
 * Frame-by-frame changes that other routines await; Glide is built on OverTime, while AtSpeed
 * works out its own steps.
 */
#include "ui/motion/steps.h"

namespace wm {

Routine OverTime(float seconds, std::function<void(float)> apply) {
    for (float elapsed = 0; elapsed + Time::kSlack < seconds;) {
        apply(elapsed / seconds);
        elapsed += Time::Delta();
        co_await NextFrame();
    }
    // With 0 seconds or less, this is the only call.
    apply(1);
}

Routine AtSpeed(float from, float to, float speed, std::function<void(float)> apply) {
    for (float value = from; value != to;) {
        const float step = speed * Time::Delta();
        // The last step is cut to land on the target: from 0 to 1 in steps of 0.4 gives 0.4, 0.8,
        // 1. The speed must be above 0 unless the values are equal, or this never ends.
        value = std::abs(to - value) > step ? value + std::copysign(step, to - value) : to;
        apply(value);
        co_await NextFrame();
    }
}

Routine Glide(Handle<Object> object, void (Object::*set)(Vec3), Vec3 from, Vec3 to, float seconds) {
    return OverTime(seconds, [=](float t) { ((*object).*set)(t < 1 ? Lerp(from, to, t) : to); });
}

}  // namespace wm
