/*
 * Plays ads as panels, keeping the caller's actions until a button or a close call ends the show.
 * A rewarded show starts a timer that OnFrame runs down, after which the claim button replaces the
 * countdown.
 */
#include "services/ads/test_ads_mgr.h"

#include <utility>

#include "engine/base/format.h"
#include "engine/core/reflection.h"

namespace wm {

using TestAds::TestAdsMgr;

WM_COMPONENT(TestAdsMgr, Component, m_BannerRoot, m_InterstitialRoot, m_AwardedRoot, m_AwardedCountDownBg,
             m_AwardedTimeText, m_AwardedClaimBtn, OnAwardedAdSkipBtn, OnAwardedAdClaimBtn, OnInterstitialAdCloseBtn);

void TestAdsMgr::OnStart() {
    for (Object* panel : {m_BannerRoot, m_InterstitialRoot, m_AwardedRoot}) SetActive(panel, false);
}

void TestAdsMgr::OnFrame() {
    // A timer at or below 0 has already brought up the claim button, so the switch below happens
    // once for a show.
    if (mAwardedWaitTimer <= 0 || !m_AwardedRoot->IsActive()) return;
    mAwardedWaitTimer -= Time::Delta();
    if (mAwardedWaitTimer > 0) {
        // The fraction is dropped: 0.98 s left reads 0.
        m_AwardedTimeText->m_Text = ToText(static_cast<int>(mAwardedWaitTimer));
    } else {
        m_AwardedCountDownBg->SetActive(false);
        m_AwardedClaimBtn->SetActive(true);
    }
}

void TestAdsMgr::ShowAwardedAd(Action succAction, Action failedAction) {
    // Refuses before touching the stored actions, which belong to the show still open.
    if (m_AwardedRoot->IsActiveSelf()) return RunIfSet(failedAction);
    m_AwardedRoot->SetActive(true);
    mAwardedSuccessAction = std::move(succAction);
    mAwardedFailedAction = std::move(failedAction);
    mAwardedWaitTimer = 1;
    m_AwardedClaimBtn->SetActive(false);
    m_AwardedCountDownBg->SetActive(true);
}

void TestAdsMgr::EndAwardedAd(Action outcome) {
    // The panel is switched off and the actions are cleared before the outcome runs, so that the
    // outcome can ask for another ad without being refused or having its new actions wiped.
    m_AwardedRoot->SetActive(false);
    mAwardedSuccessAction = nullptr;
    mAwardedFailedAction = nullptr;
    RunIfSet(std::move(outcome));
}

void TestAdsMgr::ShowInterstitial(Action onCloseAction) {
    if (m_InterstitialRoot->IsActiveSelf()) return RunIfSet(onCloseAction);
    m_InterstitialRoot->SetActive(true);
    mInterstitialCloseAction = std::move(onCloseAction);
}

void TestAdsMgr::CloseInterstitial() {
    m_InterstitialRoot->SetActive(false);
    // With nothing pending the stored action is empty and no one is called.
    RunIfSet(std::exchange(mInterstitialCloseAction, nullptr));
}

}  // namespace wm
