/*
 * Adds a step to its object's angles each frame, between a delay and an optional time limit.
 * Enable clears both clocks, and Rotate calls it after setting the fields.
 */
#include "ui/motion/auto_rotator.h"

#include "engine/core/reflection.h"

namespace wm {

WM_COMPONENT(AutoRotator, Component, m_RotateSpeed, m_DelayBeforeRotating, m_StopAfterTime, Enable);

void AutoRotator::Enable() {
    mDelayTime = mRotatingTime = 0;
    Stopped = false;
}

void AutoRotator::Rotate(Object& go, Vec3 rotateSpeed, float delayBeforeRotating, float stopAfterTime) {
    auto& rotator = go.GetOrAdd<AutoRotator>();
    rotator.m_RotateSpeed = rotateSpeed;
    rotator.m_DelayBeforeRotating = delayBeforeRotating;
    rotator.m_StopAfterTime = stopAfterTime;
    rotator.Enable();
}

void AutoRotator::OnFrame() {
    if (Stopped) return;
    mDelayTime += Time::Delta();
    if (mDelayTime < m_DelayBeforeRotating) return;
    mRotatingTime += Time::Delta();
    // The frame that passes the limit no longer turns: with a limit of 1 s and frames of 0.25 s,
    // four turn and the fifth stops.
    Stopped = m_StopAfterTime > 0 && mRotatingTime > m_StopAfterTime;
    if (!Stopped) GetObject().SetLocalAngles(GetObject().LocalAngles() + m_RotateSpeed * Time::Delta());
}

}  // namespace wm
