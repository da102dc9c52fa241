/*
 * Gives access to the clock of the current World, which holds the times, the frame count and the
 * scale.
 */
#include "engine/core/time.h"

#include "engine/core/world.h"

namespace wm::Time {

float Delta() {
    return World::Current().mClock.delta;
}

float UnscaledDelta() {
    return World::Current().mClock.unscaledDelta;
}

double Now() {
    return World::Current().mClock.now;
}

double UnscaledNow() {
    return World::Current().mClock.unscaledNow;
}

long long FrameCount() {
    return World::Current().mClock.frame;
}

float Scale() {
    return World::Current().mClock.scale;
}

void SetScale(float scale) {
    // A negative scale is stored as 0, a pause.
    World::Current().mClock.scale = std::max(0.0f, scale);
}

bool HasPassed(double moment) {
    // At 0.499995 the moment 0.5 has already passed.
    return Now() + kSlack >= moment;
}

}  // namespace wm::Time
