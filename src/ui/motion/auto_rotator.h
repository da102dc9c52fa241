#pragma once

#include "engine/core/component.h"

namespace wm {

/// Turns its object at a steady speed, after a delay and for a time where those are above 0.
class AutoRotator : public Component {
public:
    /// Starts over.
    void Enable();

    /// Sets up the object's rotator, which it gets if it had none, and starts it over.
    static void Rotate(Object& go, Vec3 rotateSpeed, float delayBeforeRotating = 0, float stopAfterTime = 0);
    static void RotateX(Object& go, float speed, float delay = 0, float time = 0) {
        Rotate(go, {speed, 0, 0}, delay, time);
    }
    static void RotateY(Object& go, float speed, float delay = 0, float time = 0) {
        Rotate(go, {0, speed, 0}, delay, time);
    }
    static void RotateZ(Object& go, float speed, float delay = 0, float time = 0) {
        Rotate(go, {0, 0, speed}, delay, time);
    }

    Vec3 m_RotateSpeed;  ///< Degrees a second.
    float m_DelayBeforeRotating = 0;
    float m_StopAfterTime = 0;
    bool Stopped = false;

protected:
    void OnFrame() override;

private:
    float mDelayTime = 0;
    float mRotatingTime = 0;
};

}  // namespace wm
