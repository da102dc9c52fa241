/*
 * Declares a provider that is both a scene component and an IAdMgr, so AdManager can use it like a
 * network. The show calls store the caller's actions and open a panel, and the button handlers end
 * the show with one of them. There is nothing to load, so the loading calls are empty and a video
 * counts as ready at all times.
 */
#pragma once

#include "engine/canvas/label.h"
#include "engine/core/component.h"
#include "services/ads/i_ad_mgr.h"

namespace wm::TestAds {

/// The editor's back end: plain panels in place of ads, so that every flow can be played without a network.
class TestAdsMgr : public Component, public IAdMgr {
public:
    static inline Handle<TestAdsMgr> mInstance;

    std::string GetAdName() const override { return "TestAd"; }
    void InitAd(bool, bool, bool, bool) override {}
    void ShowAwardedAd(Action succAction, Action failedAction) override;
    bool IsAwardedAdValid() const override { return true; }
    void ReloadAwardAd() override {}
    void ShowBanner() override { m_BannerRoot->SetActive(true); }
    void CloseBanner() override { m_BannerRoot->SetActive(false); }
    void ShowInterstitial(Action onCloseAction) override;
    void CloseInterstitial() override;
    void LoadInterstitial() override {}

    // Skipping fails the show even when the countdown has ended. The action is passed by value,
    // because EndAwardedAd clears the member before running it.
    void OnAwardedAdSkipBtn() { EndAwardedAd(mAwardedFailedAction); }
    void OnAwardedAdClaimBtn() { EndAwardedAd(mAwardedSuccessAction); }
    void OnInterstitialAdCloseBtn() { CloseInterstitial(); }

    Handle<Object> m_BannerRoot;
    Handle<Object> m_InterstitialRoot;
    Handle<Object> m_AwardedRoot;
    Handle<Object> m_AwardedCountDownBg;
    Handle<Label> m_AwardedTimeText;
    Handle<Object> m_AwardedClaimBtn;

protected:
    // AdManager::InitAd copies this handle once, so a provider created after that is not picked
    // up.
    void OnCreate() override { mInstance = this; }
    void OnStart() override;
    void OnFrame() override;

private:
    void EndAwardedAd(Action outcome);

    // Seconds until the video can be claimed; 0 or less means that no countdown is running.
    float mAwardedWaitTimer = 0;
    Action mAwardedSuccessAction;
    Action mAwardedFailedAction;
    Action mInterstitialCloseAction;
};

}  // namespace wm::TestAds
