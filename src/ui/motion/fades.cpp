/*
 * Fades the alpha of an object's image, sprite or label through AtSpeed. FadeIn runs whenever it
 * is enabled; FadeOut waits for StartFadeOut and uses mFading to keep to one fade at a time.
 */
#include "ui/motion/fades.h"

#include "engine/canvas/image.h"
#include "engine/canvas/label.h"
#include "engine/core/reflection.h"
#include "engine/stage/sprite_renderer.h"
#include "ui/motion/steps.h"

namespace wm {

namespace {

Drawable* FindGraphic(const Object& object, const std::string& complainant) {
    if (auto* image = object.Get<Image>()) return image;
    if (auto* sprite = object.Get<SpriteRenderer>()) return sprite;
    if (auto* label = object.Get<Label>()) return label;
    Log::Error(complainant + ": Didn't find supported component.");
    return nullptr;
}

Routine FadeTo(Handle<Drawable> graphic, float to, float seconds) {
    const float from = graphic->m_Color.a;
    // Turns a duration into a speed: from 0.5 to 0 in 2 s is 0.25 a second. A duration of 0 gives
    // a jump.
    const float speed = seconds > 0 ? std::abs(to - from) / seconds : INFINITY;
    return AtSpeed(from, to, speed, [graphic](float alpha) { graphic->m_Color.a = alpha; });
}

}  // namespace

WM_COMPONENT(FadeIn, Component, m_FadeInDelay, m_FadeInTime, m_DestColorA);
WM_COMPONENT(FadeOut, Component, m_FadeOutDelay, m_FadeOutTime);

Routine FadeIn::Fade() const {
    const Handle graphic = FindGraphic(GetObject(), "FadeIn");
    if (!graphic) co_return;
    // Cleared before the delay, so that the graphic is not seen while it waits.
    graphic->m_Color.a = 0;
    co_await Seconds(m_FadeInDelay);
    co_await FadeTo(graphic, m_DestColorA, m_FadeInTime);
}

void FadeOut::StartFadeOut(Action finishAction) {
    m_FinishAction = std::move(finishAction);
    if (mFading) return;
    StartRoutine(Fade());
    for (const Object* child : GetObject().Children()) {
        // Children keep to their own delay and time, and this object's action does not wait for
        // them.
        if (auto* fade = child->Get<FadeOut>(); fade && child->IsActive()) fade->StartFadeOut();
    }
}

void FadeOut::OnDisable() {
    StopAllRoutines();
    // A stopped routine never reaches its own reset, and the flag would block the next fade.
    mFading = false;
}

Routine FadeOut::Fade() {
    mFading = true;
    co_await Seconds(m_FadeOutDelay);
    const Handle graphic = FindGraphic(GetObject(), "FadeOut");
    if (!graphic) co_return;
    co_await FadeTo(graphic, 0, m_FadeOutTime);
    // Cleared before the action runs, so that the action can start another fade.
    mFading = false;
    RunIfSet(m_FinishAction);
}

}  // namespace wm
