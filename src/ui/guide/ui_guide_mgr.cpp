/*
 * Shows the guides of a scene one at a time. A request goes from ShowGuide to QueueChain, which
 * lines up the guide and those it leads into; ShowQueuedGuide puts the first on the screen,
 * OnGuideClicked takes the closing tap, and CloseGuide clears up and schedules the next. mCurGuide
 * stays set until the end of CloseGuide, and while it is set no other guide starts. mCurGuide and
 * mQueuedGuides point into m_Guides, so that list must not grow or be reordered while they are in
 * use.
 */
#include "ui/guide/ui_guide_mgr.h"

#include "engine/base/format.h"
#include "engine/canvas/button.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "engine/canvas/label.h"
#include "engine/core/reflection.h"
#include "engine/core/scenes.h"
#include "foundation/events/event_mgr.h"
#include "foundation/save/crypto_prefs.h"
#include "ui/motion/steps.h"
#include "ui/screen/ui_ajust_for_screen.h"

namespace wm {

namespace {

constexpr float kMaskOpacity = 0.5f;
constexpr float kLockTime = 2;
constexpr float kShortestGap = 0.5f;

// The scene is part of the key, so guides of the same name in two scenes are remembered apart:
// "intro" in the scene "Farm" gives "guide_Farm_intro".
std::string ShownKey(const std::string& guideName) {
    return Format("guide_{0}_{1}", Scenes::ActiveName(), guideName);
}

}  // namespace

WM_RECORD(UIGuideMgr::Guide, m_GuideName, m_Delay, m_HighlightObject, m_HighlightObjectByName, m_HighlightObjType,
          m_ForceShowHandForNormal, m_DialogTextList, m_ActiveObjects, m_TriggerNextGuide, m_ShowOnlyOnce);
WM_COMPONENT(UIGuideMgr, Component, m_DebugMode, m_GuideCanvas, m_UIRoot, m_BlackMask, m_HandUI, m_HandSprite,
             m_InvisibleFullScreenButton, m_TextDialog, m_TextDialogText, m_Guides, OnShowGuideEvent);

void UIGuideMgr::OnEnable() {
    mInstance = this;
    m_UIRoot->SetActive(true);
    SetActive(m_BlackMask, false);
    SetActive(m_TextDialog, false);
    HidePointers();
    // Cleared first, so that enabling again does not pile up handlers.
    m_InvisibleFullScreenButton->m_OnClick.Clear();
    m_InvisibleFullScreenButton->m_OnClick.Add(*this, [this] {
        if (!mCopyTakesTap) OnGuideClicked();
    });
    if (m_DebugMode) Log::Info("<color=red><size=20>GuideMgr调试模式开！！！！！！</size></color>");
}

void UIGuideMgr::OnDisable() {
    // Another manager may have been enabled before this one is disabled, and its claim must stand.
    if (mInstance == this) mInstance = nullptr;
}

void UIGuideMgr::OnStart() {
    H::CheckUIAdapt(*m_TextDialog);
    mTextDialogInitPosition = m_TextDialog->LocalPosition();
}

void UIGuideMgr::OnFrame() {
    if (!mCurGuide) return;
    mCanCloseAfterTime -= Time::Delta();
    // A highlighted button that is disabled or off the screen would leave the player with nothing to tap.
    if (mCopyTakesTap && !mCopyTakesTap()) {
        mCopyTakesTap = nullptr;
        ShowInvisibleFullScreenButton();
    }
}

UIGuideMgr::Guide* UIGuideMgr::GetGuide(const std::string& name) {
    const auto found = std::ranges::find(m_Guides, name, &Guide::m_GuideName);
    return found == m_Guides.end() ? nullptr : &*found;
}

bool UIGuideMgr::HasGuide(const std::string& guideName) {
    return mInstance && mInstance->GetGuide(guideName);
}

bool UIGuideMgr::CanShowGuide(const std::string& guideName) {
    if (!mInstance) return false;
    if (mInstance->m_DebugMode) return true;
    const Guide* guide = mInstance->GetGuide(guideName);
    return guide && !(guide->m_ShowOnlyOnce && IsGuideShowed(guideName));
}

bool UIGuideMgr::IsGuideShowed(const std::string& guideName) {
    return mInstance && !mInstance->m_DebugMode && CryptoPrefs::GetBool(ShownKey(guideName));
}

void UIGuideMgr::SaveGuideShowedState(const std::string& guideName) {
    CryptoPrefs::SetBool(ShownKey(guideName), true);
}

const UIGuideMgr::Guide* UIGuideMgr::CurShowingGuide() {
    return mInstance ? mInstance->mCurGuide : nullptr;
}

void UIGuideMgr::OnShowGuideEvent(const std::string& param) {
    if (!param.empty()) ShowGuide(param);
}

void UIGuideMgr::ShowGuide(const std::string& guideName, Action showFinishAction, Action cancelAction) {
    if (!CanShowGuide(guideName)) return RunIfSet(std::move(cancelAction));
    const Guide* shown = CurShowingGuide();
    // The shown state is saved at the closing tap, so a guide on display still passes
    // CanShowGuide; this keeps it from being queued behind itself. Neither action runs.
    if (shown && shown->m_ShowOnlyOnce && shown->m_GuideName == guideName) return;
    mInstance->QueueChain(guideName, std::move(showFinishAction));
}

void UIGuideMgr::QueueChain(const std::string& guideName, Action showFinishAction) {
    std::deque<Guide*> chain;
    for (std::string name = guideName; !name.empty(); name = chain.back()->m_TriggerNextGuide) {
        Guide* guide = GetGuide(name);
        // A chain that leads back into itself is cut: with A to B to A, A and B are queued and B
        // gets the finish action. An unknown name also ends the chain, but the guides before it
        // still show.
        if (!guide || std::ranges::count(chain, guide) > 0) {
            Log::Error(guide ? "Guide Already exists in queue:" + guideName : "No guide named:" + name);
            break;
        }
        // Guides outlive a request, so an action left from an earlier one must go.
        guide->mFinishAction = nullptr;
        chain.push_back(guide);
    }
    if (chain.empty()) return;
    chain.back()->mFinishAction = std::move(showFinishAction);
    mQueuedGuides = std::move(chain);
    ShowQueuedGuide();
}

void UIGuideMgr::ShowQueuedGuide() {
    // While a guide is on display the new queue waits for CloseGuide. The delayed call made there
    // may in turn find that a newer request has already started a guide.
    if (mCurGuide || mQueuedGuides.empty()) return;
    mCurGuide = mQueuedGuides.front();
    mQueuedGuides.pop_front();
    mCanCloseAfterTime = kLockTime;
    mClosing = false;
    EventMgr::FireEvent(kGuideStarted, mCurGuide->m_GuideName);

    m_UIRoot->SetActive(true);
    HidePointers();
    // The mask stays up between the guides of a chain, so it fades in only where it was hidden.
    if (Object& mask = m_BlackMask->GetObject(); !mask.IsActiveSelf()) {
        mask.SetActive(true);
        mask.SetAsFirstSibling();
        m_BlackMask->m_Color.a = 0;
        mMaskFadeIn = StartRoutine(FadeMask(kMaskOpacity));
    }
    if (mCurGuide->m_DialogTextList.empty()) {
        AfterDialogShowed();
    } else {
        StartRoutine(ShowDialog(mCurGuide->m_DialogTextList));
    }
    EventMgr::FireEvent("ShowGuide");
}

void UIGuideMgr::OnGuideClicked() {
    // The dialog must be gone and the lock time over. mClosing keeps a second tap from closing the
    // same guide again during the fade.
    if (!mCurGuide || mClosing || m_TextDialog->IsActiveSelf() || mCanCloseAfterTime > 0) return;
    mClosing = true;
    SaveGuideShowedState(mCurGuide->m_GuideName);
    EventMgr::FireEvent(kGuideEnded, mCurGuide->m_GuideName);
    StartRoutine(CloseGuide());
}

Routine UIGuideMgr::CloseGuide() {
    Destroy(mHilightedObjectCopy);
    for (const auto& object : mCurGuide->m_ActiveObjects) SetActive(object, false);
    HidePointers();
    if (mQueuedGuides.empty()) {
        // A fade-in that is still running would write the same alpha as the fade-out.
        mMaskFadeIn.Stop();
        co_await FadeMask(0);
        SetActive(m_BlackMask, false);
        m_UIRoot->SetActive(false);
    }
    // mCurGuide is still set, so a guide that the action asks for is only queued, and the check
    // below picks it up.
    Guarded([this] { RunIfSet(mCurGuide->mFinishAction); });
    mCurGuide = nullptr;
    if (mQueuedGuides.empty()) co_return;
    // A delay of 0 becomes 0.5 s, while one of 2 s stays as it is.
    DelayCall(std::max(mQueuedGuides.front()->m_Delay, kShortestGap), [this] { ShowQueuedGuide(); });
}

Routine UIGuideMgr::FadeMask(float to) {
    return AtSpeed(m_BlackMask->m_Color.a, to, 1, [this](float opacity) { m_BlackMask->m_Color.a = opacity; });
}

void UIGuideMgr::HidePointers() {
    // A catcher that came up late would cover the next guide's button.
    mCatcherDelay.Stop();
    // Without this, OnFrame could bring the full-screen button back during the closing fade.
    mCopyTakesTap = nullptr;
    SetActive(m_InvisibleFullScreenButton, false);
    SetActive(m_HandUI, false);
    SetActive(m_HandSprite, false);
}

}  // namespace wm
