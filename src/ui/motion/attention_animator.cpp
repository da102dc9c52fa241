/*
 * Plays a short, repeated movement on its object by changing its scale, angle or position
 * directly. StartAnimation stores the pose and runs Loop, which awaits one Pulse, Wiggle or Hop a
 * round and restores the pose at the end. mLooping tells OnDisable whether it has cut a loop short
 * and must restore the pose itself.
 */
#include "ui/motion/attention_animator.h"

#include "engine/core/reflection.h"
#include "ui/motion/steps.h"
#include "ui/screen/ui_ajust_for_screen.h"

namespace wm {

namespace {

constexpr float kAutoStartDelay = 1.2f;

Routine ScaleTo(Object& object, Vec3 scale, float seconds) {
    return Glide(&object, &Object::SetLocalScale, object.LocalScale(), scale, seconds);
}

// The target is absolute: x and y go to 0 along with the turn, and it is ResetAllAnimations that
// brings the stored angles back.
Routine TurnTo(Object& object, float degrees, float seconds) {
    return Glide(&object, &Object::SetLocalAngles, object.LocalAngles(), {0, 0, degrees}, seconds);
}

Routine MoveTo(Object& object, Vec3 position, float seconds) {
    return Glide(&object, &Object::SetLocalPosition, object.LocalPosition(), position, seconds);
}

}  // namespace

WM_COMPONENT(AttentionAnimator, Component, m_AnimationType, m_PauseDuration, m_LoopCount, m_AutoStart, m_AutoStartDelay,
             m_ScaleFactor, m_ScaleDuration, m_RotateAngle, m_RotateDuration, m_JumpHeight, m_JumpDuration,
             StartAnimation);

void AttentionAnimator::OnStart() {
    H::CheckUIAdapt(*this);
}

void AttentionAnimator::OnEnable() {
    if (m_AutoStart) DelayCall(kAutoStartDelay, [this] { StartAnimation(); });
}

void AttentionAnimator::OnDisable() {
    // An automatic start that is still waiting must not fire after the object is disabled.
    CancelDelayedCalls();
    mCurrentAnimationCoroutine.Stop();
    // Only a loop that was cut short needs this. After a finished one the object may have been
    // moved elsewhere, and the stored pose would be out of date.
    if (std::exchange(mLooping, false)) ResetAllAnimations();
}

void AttentionAnimator::StartAnimation() {
    if (m_AnimationType == EAnimationType::None) return;
    mCurrentAnimationCoroutine.Stop();
    // Must come before Loop, whose steps work from the stored scale and position.
    StoreInitialValues();
    mCurrentAnimationCoroutine = StartRoutine(Loop());
}

void AttentionAnimator::StoreInitialValues() {
    if (m_AnimationType == EAnimationType::None) return;
    mInitialScale = GetObject().LocalScale();
    mInitialRotation = GetObject().LocalAngles();
    mInitialPosition = GetObject().LocalPosition();
    mIsInialized = true;
}

void AttentionAnimator::ResetAllAnimations() {
    // Before the first store the fields hold defaults, which would send a hopping object to the
    // origin.
    if (!mIsInialized) return;
    // Only the animated property is put back, so changes made to the others meanwhile survive.
    if (m_AnimationType == EAnimationType::Scale) GetObject().SetLocalScale(mInitialScale);
    if (m_AnimationType == EAnimationType::RotateZ) GetObject().SetLocalAngles(mInitialRotation);
    if (m_AnimationType == EAnimationType::Jump) GetObject().SetLocalPosition(mInitialPosition);
}

Routine AttentionAnimator::Loop() {
    mLooping = true;
    for (int done = 0; m_LoopCount <= 0 || done < m_LoopCount; ++done) {
        if (m_AnimationType == EAnimationType::Scale) co_await Pulse();
        if (m_AnimationType == EAnimationType::RotateZ) co_await Wiggle();
        if (m_AnimationType == EAnimationType::Jump) co_await Hop();
        // The pause follows the last round too. With the defaults a pulse takes 0.5 + 0.5 s and
        // the pause 0.3 s, so three rounds last about 3.9 s before the pose is restored.
        co_await Seconds(m_PauseDuration);
    }
    ResetAllAnimations();
    mLooping = false;
}

Routine AttentionAnimator::Pulse() {
    co_await ScaleTo(GetObject(), mInitialScale * m_ScaleFactor, m_ScaleDuration);
    // This goes below the initial size, not back to it: a factor of 1.1 gives 1.1 and then about
    // 0.91 times the initial scale. The next round rises from there. A factor of 0 would divide by
    // zero.
    if (m_ScaleFactor != 0) co_await ScaleTo(GetObject(), mInitialScale / m_ScaleFactor, m_ScaleDuration);
}

Routine AttentionAnimator::Wiggle() {
    co_await TurnTo(GetObject(), m_RotateAngle, m_RotateDuration);
    co_await TurnTo(GetObject(), -m_RotateAngle, m_RotateDuration);
    co_await TurnTo(GetObject(), 0, m_RotateDuration / 2);
}

Routine AttentionAnimator::Hop() {
    const Vec3 up(0, m_JumpHeight, 0);
    // The four shares of the duration add up to 1. With the defaults the object rises 20 in 0.16
    // s, falls in 0.12 s, bounces to 10 in 0.08 s and lands in 0.04 s.
    co_await MoveTo(GetObject(), mInitialPosition + up, 0.4f * m_JumpDuration);
    co_await MoveTo(GetObject(), mInitialPosition, 0.3f * m_JumpDuration);
    co_await MoveTo(GetObject(), mInitialPosition + up * 0.5f, 0.2f * m_JumpDuration);
    co_await MoveTo(GetObject(), mInitialPosition, 0.1f * m_JumpDuration);
}

}  // namespace wm
