/*
 * Turns collider events into clicks. A press that is accepted sets bIsDown, its release notes the
 * frame, and a click counts only in that same frame. The renderer's first tint is kept in
 * oldColor, to which every darkening and greying goes back.
 */
#include "ui/widgets/sprite_button.h"

#include "engine/audio/audio_source.h"
#include "engine/core/reflection.h"
#include "engine/stage/camera.h"
#include "engine/stage/sprite_renderer.h"
#include "foundation/view/h_view.h"
#include "ui/sound/sound_ctrl.h"
#include "ui/sound/sound_mgr.h"

namespace wm {

namespace {

constexpr Color kDisabledAtStart{0.5f, 0.5f, 0.5f, 1};
constexpr Color kDisabledLater{0.4f, 0.4f, 0.4f, 1};
// Alpha is 0, so that a press doesn't change the opacity.
constexpr Color kPressDarkening{0.15f, 0.15f, 0.15f, 0};

}  // namespace

WM_COMPONENT(SpriteButton, Component, handlerObj, onClickedMsg, msgParam, hotControlState, isDisabled, normalSprite,
             downSprite, delayCreateCollider, clickSnd, checkUIObjectFirst, SetGrayWhenDisabled, autoCheckInvisible,
             SetDisabled, InvokeClickMethod);

void SpriteButton::OnStart() {
    DelayCall(delayCreateCollider, [this] { CreateCollider(); });
    if (!FindRenderer()) return;
    if (isDisabled && SetGrayWhenDisabled) spriteRenderer->m_Color = kDisabledAtStart;
    if (clickSnd) {
        audioSource = &GetObject().Add<AudioSource>();
        audioSource->SetClip(clickSnd);
        GetObject().GetOrAdd<SoundCtrl>();
    }
    DelayCall(0.2f, [this] { CheckIsInScreen(); });
}

bool SpriteButton::FindRenderer() {
    if (spriteRenderer) return true;
    spriteRenderer = GetObject().Get<SpriteRenderer>();
    if (!spriteRenderer) {
        Log::Error("SpriteButton should be with a SpriteRenderer Component");
        return false;
    }
    // This must come before any tint is set, or the grey would be kept as the normal colour.
    // SetDisabled may get here before OnStart does.
    oldColor = spriteRenderer->m_Color;
    return true;
}

void SpriteButton::CreateCollider() {
    if (!buttonCollider) buttonCollider = &GetObject().GetOrAdd<BoxCollider>();
}

void SpriteButton::CheckIsInScreen() {
    // A sprite that is scaled to nothing has no bounds to go by; the engine reports it when it has.
    if (!spriteRenderer || spriteRenderer->Bounds().IsEmpty()) return;
    SetOnScreen(spriteRenderer->Bounds().Overlaps(Camera::Main().WorldRect()));
}

void SpriteButton::SetOnScreen(bool onScreen) {
    if (autoCheckInvisible && buttonCollider) buttonCollider->SetEnabled(onScreen);
}

void SpriteButton::SetDisabled(bool disable) {
    isDisabled = disable;
    if (!FindRenderer()) return;
    if (!disable) spriteRenderer->m_Color = oldColor;
    if (disable && SetGrayWhenDisabled) spriteRenderer->m_Color = kDisabledLater;
}

void SpriteButton::OnColliderDown() {
    if (!spriteRenderer || bIsDown || isDisabled || (checkUIObjectFirst && H::IsPointerOverUIObject())) return;
    bIsDown = true;
    if (downSprite) {
        spriteRenderer->m_Sprite = downSprite;
    } else {
        spriteRenderer->m_Color = oldColor - kPressDarkening;
    }
}

void SpriteButton::OnColliderUp() {
    // A release without an accepted press stops here and leaves mReleaseFrame alone, so the click
    // after it is dropped too.
    if (!std::exchange(bIsDown, false)) return;
    mReleaseFrame = Time::FrameCount();
    if (normalSprite) spriteRenderer->m_Sprite = normalSprite;
    // A button that was disabled during the press keeps its grey.
    if (!downSprite && !(isDisabled && SetGrayWhenDisabled)) spriteRenderer->m_Color = oldColor;
}

void SpriteButton::OnColliderClick() {
    if (mReleaseFrame == Time::FrameCount()) InvokeClickMethod();
}

void SpriteButton::InvokeClickMethod() {
    // A handler object that is switched off blocks the whole click, the action included; having no
    // handler at all does not.
    if (hotControlState != curHotControlState || (handlerObj && !handlerObj->IsActive())) return;
    // There is a source only if clickSnd was set at the start, so a silent button doesn't vibrate
    // either.
    if (audioSource) {
        audioSource->Play();
        SoundMgr::VibratePop();
    }
    if (handlerObj && !onClickedMsg.empty()) handlerObj->SendMessage(onClickedMsg, msgParam);
    RunIfSet(onClickAction);
}

}  // namespace wm
