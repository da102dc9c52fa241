/*
 * Runs a press through three states, one step per frame: `Press` takes the grip, `HoldOrRelease`
 * decides between tap and drag, and `Drag` follows the pointer until the release or a
 * cancellation. The grip stays in `mGrip` for the whole gesture, and both later steps compare the
 * view with it. Subclasses supply the picking, the tip and the drop.
 */
#include "scenes/game/shop/drag_interaction.h"

#include "engine/core/reflection.h"
#include "engine/input/input.h"
#include "engine/stage/box_collider.h"
#include "engine/stage/camera.h"
#include "foundation/view/h_view.h"
#include "scenes/game/shop/gs_shop.h"
#include "ui/sound/sound_mgr.h"

namespace wm {

WM_COMPONENT(DragInteraction, Component, m_GSShop);

namespace {

constexpr float kTapPixels = 5;
constexpr Color kPressShade{0.15f, 0.15f, 0.15f, 0};

}  // namespace

Object* DragInteraction::Pick(std::string_view layer) {
    const BoxCollider* hit = BoxCollider::Pick(H::PointerPosition(), layer);
    return hit ? &hit->GetObject() : nullptr;
}

void DragInteraction::OnFrame() {
    switch (mState) {
        case EState::Idle: return Press();
        case EState::PointerDown: return HoldOrRelease();
        case EState::Dragging: return Drag();
    }
}

void DragInteraction::OnLateFrame() {
    // Playback shows every view that it reloads.
    if (mState == EState::Dragging && !HasLostGrip()) mGrip.view->SetActive(false);
}

void DragInteraction::Press() {
    if (!H::IsPointerDown() || H::IsPointerOverUIObject()) return;
    mGrip = TakeHold();
    if (!mGrip.view) return;
    mState = EState::PointerDown;
    mPointerDownPos = H::PointerPosition();
    mSrcColor = mGrip.picture->m_Color;
    // The shade's alpha is 0, so the press darkens without fading: a channel at 1 drops to 0.85.
    mGrip.picture->m_Color = mSrcColor - kPressShade;
}

void DragInteraction::HoldOrRelease() {
    if (HasLostGrip()) {
        mState = EState::Idle;
    } else if (H::IsPointerUp()) {
        mState = EState::Idle;
        ShowTip();
    } else if (MayDrag() && Length(Vec2(H::PointerPosition()) - mPointerDownPos) > kTapPixels) {
        mState = EState::Dragging;
        StartDrag();
    }
    // All three ways out of the press share this restore. The picture is tested because the view
    // may have been destroyed meanwhile.
    if (mState != EState::PointerDown && mGrip.picture) mGrip.picture->m_Color = mSrcColor;
}

void DragInteraction::Drag() {
    FollowPointer();
    const bool calledOff = HasLostGrip() || !MayDrag();
    if (!calledOff && !H::IsPointerUp()) return;
    // Idle has to be set within this frame, or `OnLateFrame` would hide again the view that
    // `PutBack` shows.
    mState = EState::Idle;
    EndDrag(!calledOff);
}

// The order matters: `ShownID` is asked only while the view still exists.
bool DragInteraction::HasLostGrip() const {
    return !mGrip.view || ShownID() != mGrip.shownID || Input::PointerLost();
}

void DragInteraction::FollowPointer() {
    GetObject().SetPosition(Vec2(Camera::Main().ScreenToWorld(H::PointerPosition())));
}

void DragInteraction::Lift(Object& root, SpriteRenderer& carried) {
    root.SetActive(true);
    carried.m_Sprite = mGrip.picture->m_Sprite;
    carried.m_FlipX = mGrip.picture->m_FlipX;
    FollowPointer();
    mGrip.view->SetActive(false);
    SoundMgr::PlaySoundEffect("DragStart");
    SoundMgr::VibratePop();
}

void DragInteraction::PutBack(Object& root) const {
    root.SetActive(false);
    SetActive(mGrip.view, true);
}

}  // namespace wm
