/*
 * Plays a timed tint as one coroutine, ShowProcess, whose Job decides whether Show is ignored and
 * Stop has anything to do. The routine raises the mask's alpha, holds it, runs the caller's action
 * and lowers it again. Since this object outlives scenes but the camera may not, ResetPosition
 * places it anew after each load, together with an effect that is still there.
 */
#include "foundation/view/screen_switch_blackout.h"

#include "engine/core/reflection.h"
#include "engine/core/scenes.h"
#include "engine/stage/camera.h"
#include "engine/stage/sprite_renderer.h"

namespace wm {
namespace {

constexpr Color kNight{20 / 255.0f, 35 / 255.0f, 105 / 255.0f};
constexpr Color kClear{1, 1, 1, 0};
constexpr float kLongestFade = 0.4f;

}  // namespace

WM_COMPONENT(ScreenSwitchBlackout, Component, m_BlackMask, m_EffectPrefab, m_EffectTime, m_EffectDelayTime,
             m_SoundEffectRefName);

void ScreenSwitchBlackout::OnStart() {
    Scenes::Loaded().Add(*this, [this](const std::string&) { ResetPosition(); });
    if (m_BlackMask) {
        m_BlackMask->GetObject().SetLocalPosition(Vec3());
        m_BlackMask->GetObject().SetParent(&GetObject());
    }
    SetTint(kClear);
    ResetPosition();
}

void ScreenSwitchBlackout::Show(const Tracked& owner, float time, Action actionWhenFinished) {
    if (!mInstance || mInstance->mShowProcess.IsRunning()) return;
    mInstance->mShowProcess =
        mInstance->StartRoutine(mInstance->ShowProcess(&owner, time, std::move(actionWhenFinished)));
}

// The action of a show that is stopped before its tint lifts is not called.
void ScreenSwitchBlackout::Stop() {
    if (!mInstance || !mInstance->mShowProcess.IsRunning()) return;
    mInstance->mShowProcess.Stop();
    mInstance->SetTint(kClear);
    Destroy(mInstance->mEffectObj);
}

Routine ScreenSwitchBlackout::ShowProcess(Handle<const Tracked> owner, float time, Action actionWhenFinished) {
    if (!m_SoundEffectRefName.empty() && PlaySoundEffect) PlaySoundEffect(m_SoundEffectRefName, 0.5f, false);
    // A time of 3 fades for 0.4 seconds and lifts at 2.6; a time of 0.6 fades for 0.2 and lifts at
    // 0.4. Taking at most a third for each fade keeps the two from overlapping.
    const float fade = std::min(time / 3, kLongestFade);
    const float liftAt = time - fade;
    float alpha = 0;
    for (float elapsed = 0; elapsed < time;) {
        const float delta = Time::Delta();
        // The frames' half-open spans join without gap or overlap, so a moment falls into just one
        // of them and its action runs once. An effect delay of `time` or more may fall into none,
        // and then no effect appears.
        const auto passes = [&](float moment) { return elapsed <= moment && moment < elapsed + delta; };
        if (elapsed < fade) alpha = Clamp01(alpha + delta / fade);
        if (elapsed >= liftAt) alpha = Clamp01(alpha - delta / fade);
        SetTint(kNight.WithAlpha(alpha));
        if (m_EffectPrefab && passes(m_EffectDelayTime)) CreateEffect();
        if (owner && passes(liftAt)) RunIfSet(actionWhenFinished);
        elapsed += delta;
        co_await NextFrame();
    }
    // The frames of the fade-out can add up to a little less than those of the fade-in.
    SetTint(kNight.WithAlpha(0));
}

void ScreenSwitchBlackout::CreateEffect() {
    mEffectObj = &m_EffectPrefab->Clone();
    mEffectObj->SetPosition(GetObject().Position() - Vec3(0, 0, 2));
    mEffectObj->KeepAcrossScenes();
    // The effect has its own lifetime and can outlast the show.
    mEffectObj->Destroy(m_EffectTime);
}

void ScreenSwitchBlackout::ResetPosition() {
    if (const Camera* const camera = Camera::FindMain())
        GetObject().SetPosition(camera->GetObject().ToWorld({0, 0, 4}));
    if (mEffectObj) mEffectObj->SetPosition(GetObject().Position() - Vec3(0, 0, 1));
}

void ScreenSwitchBlackout::SetTint(Color color) const {
    if (m_BlackMask) m_BlackMask->m_Color = color;
}

}  // namespace wm
