/*
 * Shows one tip at a time on a single shared instance, which the static calls reach through
 * mInstance. Show either queues a tip or fills the panel, places it and aims its tails, in that
 * order, because each step measures what the one before has set. Hide closes the tip, runs its
 * finish action and takes the next tip from the queue. Pointer presses are read every frame, and a
 * flag links the press that closed a tip to the button click that belongs to it.
 */
#include "scenes/game/views/ui_tip.h"

#include "engine/base/format.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/fit_to_text.h"
#include "engine/core/reflection.h"
#include "engine/core/tween.h"
#include "engine/input/screen.h"
#include "engine/stage/camera.h"
#include "foundation/view/h_view.h"
#include "scenes/game/views/offer_face.h"
#include "ui/screen/ui_ajust_for_screen.h"
#include "ui/sound/role_voice_mgr.h"

namespace wm {

WM_COMPONENT(UITip, Component, m_UIRoot, m_Panel, m_PanelCanvasGroup, m_Title, m_Text, m_MainImage, m_Stage, m_Price,
             m_PriceRoot, m_SubPanel, m_SubPanelText, m_PlayRoleVoiceIcon, m_ScreenTopRightCorner,
             m_ScreenBottomLeftCorner, m_Tails, OnClickWholeScreenBtn);

namespace {

std::string Highlighted(std::string_view text) {
    return UITip::HighlightNumbersAndBuffNames(text, "#1AFFFD", "yellow");
}

/// How much higher the tip floats on a wide screen, and lower on a narrow one.
float LiftForScreenShape() {
    using enum UIAjustForScreen::ECommonScreenRatio;
    return Screen::Aspect() > 16.0f / 9 ? UIAjustForScreen::LearpCalculateValue(R_9X16, R_24X10, 0, 0.5f)
                                        : UIAjustForScreen::LearpCalculateValue(R_9X16, R_3X4, 0, -0.5f);
}

/// Where both limits cannot be kept, the lower one is.
float KeptInside(float value, float low, float high) {
    // The order of min and max decides which limit wins: value 5 with low 3 and high 1 becomes 1
    // and then 3. std::clamp is undefined when low is above high.
    return std::max(std::min(value, high), low);
}

}  // namespace

void UITip::OnStart() {
    mInstance = this;
    // Read before any tip moves the panel, since ShowAtDefaltPosition relies on the place from the
    // scene.
    mPanelDefaultPosition = m_Panel->Position();
    m_UIRoot->SetActive(false);
    m_SubPanel->SetActive(false);
}

void UITip::OnFrame() {
    // The press that opened a tip does not also close it.
    if (!IsShowing() || !H::IsPointerDown() || mShownInFrame == Time::FrameCount()) return;
    const Vec2 onSpeaker = ScreenToLocal(*m_PlayRoleVoiceIcon, H::PointerPosition());
    // Set before Hide runs, because Hide may bring up the next tip at once. A press on the speaker
    // plays the voice and leaves the tip open.
    mPressClosedATip = !m_PlayRoleVoiceIcon->EnsureLayout().LocalRect().Contains(onSpeaker);
    mPressClosedATip ? Hide() : RoleVoiceMgr::PlayCardSound(mCardProtoID);
}

void UITip::OnClickWholeScreenBtn() {
    // One tap closes one tip, not also the one that has come up since the press.
    if (!std::exchange(mPressClosedATip, false)) Hide();
}

void UITip::Show(QueuedTip tip) {
    UITip* popup = mInstance;
    if (!popup) return;
    // Waiting tips are shown in the order in which they were asked for.
    if (IsShowing()) return popup->mTipQueue.push_back(std::move(tip));

    popup->m_UIRoot->SetActive(true);
    popup->mShownInFrame = Time::FrameCount();
    popup->mOnFinishAction = tip.OnFinishAction;
    popup->mCardProtoID = tip.CardProtoID;
    popup->Fill(tip);
    // PlaceAbove needs Fill's work: whether the sub panel is active, and the panel's size once
    // fitted to the new text. PointAt comes after it because the tails are placed in the space of
    // bubbles that move with the panel.
    popup->PlaceAbove(tip.CardPositon);
    popup->PointAt(tip.CardPositon);
    popup->SetPanelAlpha(0);
    Tween::Value(*popup, 0.3f, 1, 0.1f, [popup](float alpha) { popup->SetPanelAlpha(alpha); });
}

void UITip::ShowAtDefaltPosition(QueuedTip tip) {
    if (!mInstance) return;
    // The stored place is treated like a card's position, so PlaceAbove still adds its lift to it.
    tip.CardPositon = mInstance->mPanelDefaultPosition;
    Show(std::move(tip));
}

void UITip::Hide() {
    if (!IsShowing()) return;
    UITip& popup = *mInstance;
    popup.m_UIRoot->SetActive(false);
    // The root is already off, so a tip that the action shows appears at once instead of queueing.
    // The action is taken out of the member first, so it runs once and cannot wipe the one that
    // such a new tip brings.
    RunIfSet(std::exchange(popup.mOnFinishAction, nullptr));
    // If the action has shown a tip of its own, the queue waits until that one is hidden.
    if (popup.mTipQueue.empty() || IsShowing()) return;
    QueuedTip next = std::move(popup.mTipQueue.front());
    popup.mTipQueue.pop_front();
    Show(std::move(next));
}

void UITip::Fill(const QueuedTip& tip) {
    m_MainImage->m_Sprite = tip.MainImage;
    m_MainImage->SetEnabled(tip.MainImage != nullptr);
    if (tip.MainImage) m_MainImage->SetNativeSize();
    Vec3 scale = m_MainImage->GetObject().LocalScale();
    // The sign is set from the absolute value, so a flip does not carry over to the next tip: a
    // scale of -2 goes back to 2 without FlipX.
    scale.x = tip.FlipX ? -std::abs(scale.x) : std::abs(scale.x);
    m_MainImage->GetObject().SetLocalScale(scale);

    m_Title->m_Text = tip.Title;
    m_Text->m_Text = Highlighted(tip.Text);
    SetActive(m_Stage, tip.Stage != 0);
    if (tip.Stage != 0) m_Stage->m_Sprite = StageSprite(tip.Stage);
    m_PriceRoot->SetActive(tip.Price != 0);
    m_Price->m_Text = ToText(tip.Price);
    m_PlayRoleVoiceIcon->SetActive(tip.CardProtoID != 0);
    m_SubPanel->SetActive(!tip.SubText.empty());
    m_SubPanelText->m_Text = Highlighted(tip.SubText);
    // Comes last, when all the texts that are to be measured are in place.
    for (FitToText* fit : m_Panel->GetAllInChildren<FitToText>()) fit->Fit();
}

void UITip::PlaceAbove(Vec3 position) {
    // A tip with a sub panel is lifted further, 4.8 instead of 4.0.
    position.y += (m_SubPanel->IsActiveSelf() ? 4.8f : 4.0f) + LiftForScreenShape();
    const Vec2 wanted = ScreenToLocal(*m_UIRoot, Vec2(Camera::Main().WorldToScreen(position)));
    const Object& space = *m_Panel->Parent();
    const Rect edges = m_Panel->EnsureLayout().LocalRect();
    // The limits are for the panel's origin, not its edges. If the panel reaches from -3 to 3
    // around its origin and the corners are at -10 and 10, the origin may lie between -7 and 7.
    const Vec2 low = Vec2(space.ToLocal(m_ScreenBottomLeftCorner->Position())) - edges.min;
    const Vec2 high = Vec2(space.ToLocal(m_ScreenTopRightCorner->Position())) - edges.max;
    m_Panel->SetLocalPosition(Vec3(KeptInside(wanted.x, low.x, high.x), KeptInside(wanted.y, low.y, high.y), 0));
}

void UITip::PointAt(Vec3 position) {
    for (Object* tail : m_Tails) {
        const Object& bubble = *tail->Parent();
        const Vec3 target = bubble.ToLocal(position);
        const Rect edges = bubble.Layout()->LocalRect();
        const float margin = tail->EnsureLayout().Size().x;  // Clear of the round corners.
        // A tail shows only if the target is below the bubble and far enough from its sides. With
        // edges at -3 and 3 and a tail 0.5 wide, x must lie strictly between -2.5 and 2.5.
        tail->SetActive(target.y < edges.min.y && target.x > edges.min.x + margin && target.x < edges.max.x - margin);
        tail->SetLocalPosition(Vec2(target.x, edges.min.y));
    }
}

}  // namespace wm
