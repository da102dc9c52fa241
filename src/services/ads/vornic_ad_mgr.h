#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <string_view>

#include "services/ads/i_ad_mgr.h"

namespace wm {

class AdNetwork;

/// The platform's ad network as a back end. It knows which kinds of ad are loaded, loads the next after each show, and
/// turns the network's reports into the caller's actions. Reports come from the network's thread, and their listeners
/// share the ownership of the adapter, so make it with std::make_shared.
class VornicAdMgr : public IAdMgr, public std::enable_shared_from_this<VornicAdMgr> {
public:
    std::string GetAdName() const override { return "VornicAds"; }
    void InitAd(bool canTrack, bool requestBanner, bool requestInterstitial, bool requestRewardedVideo) override;
    void ShowAwardedAd(Action succAction, Action failedAction) override;
    bool IsAwardedAdValid() const override { return mIsSdkInitialized && mIsRewardedLoaded; }
    void ReloadAwardAd() override;
    void ShowBanner() override;
    void CloseBanner() override;
    void ShowInterstitial(Action onCloseAction) override;
    /// Only forgets the pending close action.
    void CloseInterstitial() override { TakeInterstitialAction(); }
    void LoadInterstitial() override;
    void LoadBanner();

private:
    class VornicAdsInitializationListener;
    class LoadListener;
    class RewardedAdLoadListener;
    class InterstitialAdLoadListener;
    class ShowListener;
    class RewardedAdShowListener;
    class InterstitialAdShowListener;

    /// Warns that it cannot do `what` when the network has not started.
    bool CheckInitialized(std::string_view what) const;
    bool CheckBanner(std::string_view what) const;
    /// These end the pending request, so that a second report finds nothing to run.
    Action TakeAwardedAction(bool watched);
    Action TakeInterstitialAction();

    void OnBannerClicked();
    void OnBannerHidden();
    void OnBannerShown();

    // Set by InitAd, before any report.
    AdNetwork* mNetwork = nullptr;
    std::string mGameId;
    std::string mBannerAdUnitId;  ///< The game has no banner placement.
    std::string mInterstitialAdUnitId;
    std::string mRewardedAdUnitId;
    bool mRequestBanner = false;
    bool mRequestInterstitial = false;
    bool mRequestRewardedVideo = false;

    std::atomic<bool> mIsSdkInitialized = false;
    std::atomic<bool> mIsBannerLoaded = false;
    std::atomic<bool> mIsInterstitialLoaded = false;
    std::atomic<bool> mIsRewardedLoaded = false;

    std::mutex mMutex;  ///< Guards the rest.
    bool mAwardedPending = false;
    Action mAwardedSuccessAction;
    Action mAwardedFailedAction;
    bool mInterstitialPending = false;
    Action mInterstitialCloseAction;
};

}  // namespace wm
