#pragma once

#include "engine/core/component.h"

/// Components that scene files put on an effect to change all the particle systems on and below it.
namespace wm {

class ParticleSystem;

/// Holds the particles back for a time.
class DelayParticleEffect : public Component {
public:
    static void SetPlayState(Object& objNode, bool play);

    float delayTime = 0;

protected:
    void OnCreate() override;
    void OnFrame() override;

private:
    float timeLeft = 0;
};

/// Makes the particles run faster or slower.
class ParticleSpeedCtrl : public Component {
public:
    static void SetParticleSpeed(Object& obj, float speed);
    static void SetParticleSpeed(ParticleSystem* particle, float speed);

    float playbackSpeed = 1;

protected:
    void OnStart() override;
};

/// Scales its object and the particles' sizes, whatever their scaling mode.
class ScaleParticles : public Component {
public:
    void SetScale(float scaleValue);
    static void ScaleParticleObject(Object& obj, float scaleValue);

    float scaleFactor = 1;

protected:
    void OnStart() override { SetScale(scaleFactor); }
};

}  // namespace wm
