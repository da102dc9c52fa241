/*
 * Applies a play state, a speed or a size to the particle systems on and below an object, inactive
 * ones included. Each component acts on its own object with the value set in the scene, and its
 * static functions do the same for an object passed in.
 */
#include "ui/effects/particle_controls.h"

#include "engine/core/reflection.h"
#include "engine/stage/particle_system.h"

namespace wm {

namespace {

std::vector<ParticleSystem*> SystemsOf(Object& object) {
    return object.GetAllInChildren<ParticleSystem>(ESearch::IncludeInactive);
}

}  // namespace

WM_COMPONENT(DelayParticleEffect, Component, delayTime);
WM_COMPONENT(ParticleSpeedCtrl, Component, playbackSpeed);
WM_COMPONENT(ScaleParticles, Component, scaleFactor);

void DelayParticleEffect::SetPlayState(Object& objNode, bool play) {
    for (ParticleSystem* particle : SystemsOf(objNode)) play ? particle->Play() : particle->Stop();
}

void DelayParticleEffect::OnCreate() {
    timeLeft = delayTime;
    if (delayTime > 0) SetPlayState(GetObject(), false);
}

void DelayParticleEffect::OnFrame() {
    // Zero or less means that nothing is pending, so Play is called just once. With a delay of
    // 0.25 and frames of 0.1 seconds, the time left goes 0.15, 0.05, -0.05, and the third frame
    // starts the particles.
    if (timeLeft <= 0) return;
    timeLeft -= Time::Delta();
    if (timeLeft <= 0) SetPlayState(GetObject(), true);
}

void ParticleSpeedCtrl::SetParticleSpeed(Object& obj, float speed) {
    for (ParticleSystem* particle : SystemsOf(obj)) SetParticleSpeed(particle, speed);
}

void ParticleSpeedCtrl::SetParticleSpeed(ParticleSystem* particle, float speed) {
    if (particle) particle->m_SimulationSpeed = speed;
}

void ParticleSpeedCtrl::OnStart() {
    // At 1 the systems keep the speeds they were made with; another value replaces those speeds
    // and does not multiply them.
    if (playbackSpeed != 1) SetParticleSpeed(GetObject(), playbackSpeed);
}

// Works on the current scale, so calls add up: after OnStart has applied a factor of 2,
// SetScale(2) makes the object four times its first size.
void ScaleParticles::SetScale(float scaleValue) {
    GetObject().SetLocalScale(GetObject().LocalScale() * scaleValue);
    ScaleParticleObject(GetObject(), scaleValue);
}

void ScaleParticles::ScaleParticleObject(Object& obj, float scaleValue) {
    for (ParticleSystem* particle : SystemsOf(obj)) particle->ScaleSizes(scaleValue);
}

}  // namespace wm
