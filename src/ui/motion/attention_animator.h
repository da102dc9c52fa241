#pragma once

#include "engine/base/enum_names.h"
#include "engine/core/component.h"

namespace wm {

/// Draws the eye to its object with a few pulses, wiggles or hops, and then puts it back as it was.
class AttentionAnimator : public Component {
public:
    enum class EAnimationType { None, Scale, RotateZ, Jump };
    BOOST_DESCRIBE_NESTED_ENUM(EAnimationType, None, Scale, RotateZ, Jump)

    /// Starts over, with the present pose as the one to come back to.
    void StartAnimation();
    void StoreInitialValues();
    void ResetAllAnimations();

    EAnimationType m_AnimationType = EAnimationType::Scale;
    float m_PauseDuration = 0.3f;
    int m_LoopCount = 3;  ///< 0 or less: for ever.
    bool m_AutoStart = true;
    float m_AutoStartDelay = 1;  ///< Not used: the automatic start always waits 1.2 s.
    float m_ScaleFactor = 1.1f;
    float m_ScaleDuration = 0.5f;
    float m_RotateAngle = 5;
    float m_RotateDuration = 0.4f;
    float m_JumpHeight = 20;
    float m_JumpDuration = 0.4f;

protected:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Routine Loop();
    Routine Pulse();
    Routine Wiggle();
    Routine Hop();

    Vec3 mInitialScale{1};
    Vec3 mInitialPosition;
    Vec3 mInitialRotation;
    bool mIsInialized = false;
    bool mLooping = false;
    Job mCurrentAnimationCoroutine;
};

}  // namespace wm
