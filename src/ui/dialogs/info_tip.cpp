/*
 * Shows queued messages one after another, each on the background of its size. Add puts a message
 * in the queue and Show starts _ShowProcess unless it is already running, in which case the
 * running loop picks the message up. mCurShowingText holds the text on the screen and is cleared
 * by HideAll after each toast.
 */
#include "ui/dialogs/info_tip.h"

#include "engine/canvas/image.h"
#include "engine/canvas/label.h"
#include "engine/core/reflection.h"
#include "foundation/helpers/h.h"
#include "foundation/view/h_view.h"
#include "ui/motion/steps.h"

namespace wm {

namespace {

constexpr float kFadeInSpeed = 3;
constexpr float kFadeOutSpeed = 4;
constexpr float kShortestHold = 1;
constexpr float kSecondsPerTap = 0.5f;

}  // namespace

WM_COMPONENT(InfoTip, Component, m_SmallTipBackground, m_SmallText, m_MediumTipBackground, m_MediumText,
             m_BigTipBackground, m_BigText);

void InfoTip::OnStart() {
    HideAll();
    mInstance = this;
}

void InfoTip::OnEnable() {
    // Goes on with messages that were still waiting when the object was disabled. The one then on
    // the screen had left the queue and is not repeated.
    Show();
}

void InfoTip::OnDisable() {
    mShowing.Stop();
    HideAll();
}

void InfoTip::Add(Tip tip) {
    // Compared with the toast on the screen only; equal texts can wait in the queue together.
    if (!mInstance || tip.Text == mInstance->mCurShowingText) return;
    mInstance->mTips.push_back(std::move(tip));
    mInstance->Show();
}

void InfoTip::Show() {
    if (!mShowing.IsRunning()) mShowing = StartRoutine(_ShowProcess());
}

void InfoTip::HideAll() {
    for (const auto& background : {m_SmallTipBackground, m_MediumTipBackground, m_BigTipBackground}) {
        SetActive(background, false);
    }
    mCurShowingText.clear();
}

Routine InfoTip::_ShowProcess() {
    while (!mTips.empty()) {
        // Size and text are taken out first, because pop_front destroys the entry.
        const ESize size = mTips.front().Size;
        mCurShowingText = std::move(mTips.front().Text);
        mTips.pop_front();
        if (size == ESize::Small) co_await ShowOne(m_SmallTipBackground, m_SmallText);
        if (size == ESize::Medium) co_await ShowOne(m_MediumTipBackground, m_MediumText);
        if (size == ESize::Big) co_await ShowOne(m_BigTipBackground, m_BigText);
        HideAll();
    }
}

Routine InfoTip::ShowOne(Handle<Image> background, Handle<Label> label) {
    const auto setOpacity = [&](float opacity) { background->m_Color.a = label->m_Color.a = opacity; };
    label->m_Text = mCurShowingText;
    SetActive(background, true);
    co_await AtSpeed(0, 1, kFadeInSpeed, setOpacity);
    for (float left = std::max(H::GetGrossTextReadTime(mCurShowingText), kShortestHold); left > 0;) {
        // A frame with the pointer down costs half a second extra: two of them shorten a hold of 3
        // seconds to about 2.
        left -= Time::Delta() + (H::IsPointerDown() ? kSecondsPerTap : 0);
        co_await NextFrame();
    }
    co_await AtSpeed(1, 0, kFadeOutSpeed, setOpacity);
}

}  // namespace wm
