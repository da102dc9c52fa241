/*
 * Connects AdManager to the platform's ad network through listeners that the network calls back.
 * InitAd starts the SDK, and loads and shows are refused until mIsSdkInitialized is set. A loaded
 * ad serves one show: loading sets the flag of its kind, starting or failing a show clears it, and
 * completion answers the caller and asks for the next ad. The caller's actions wait in members
 * under mMutex until a Take function hands them out.
 */
#include "services/ads/vornic_ad_mgr.h"

#include <utility>

#include "engine/base/enum_names.h"
#include "engine/base/format.h"
#include "engine/base/settings.h"
#include "foundation/version_info.h"
#include "platform/ad_network.h"
#include "platform/platform.h"

namespace wm {
namespace {

using Adapter = std::shared_ptr<VornicAdMgr>;

constexpr std::string_view kRewarded = "奖励广告";
constexpr std::string_view kInterstitial = "插屏广告";

void Refuse(std::string_view warning, const Action& answer) {
    Log::Warning(warning);
    RunIfSet(answer);
}

}  // namespace

// Owns a share of the adapter, as the other listeners do, so a late report from the network still
// finds it alive.
class VornicAdMgr::VornicAdsInitializationListener : public AdInitializationListener {
public:
    explicit VornicAdsInitializationListener(Adapter adapter) : mAdManager(std::move(adapter)) {}

    void OnInitializationComplete() override {
        Log::Info("Vornic广告SDK初始化成功");
        // Set before the loads below, which return early while it is false.
        mAdManager->mIsSdkInitialized = true;
        if (mAdManager->mRequestRewardedVideo) {
            Log::Info("自动加载视频奖励广告");
            mAdManager->ReloadAwardAd();
        }
        if (mAdManager->mRequestInterstitial) {
            Log::Info("自动加载插屏广告");
            mAdManager->LoadInterstitial();
        }
        if (mAdManager->mRequestBanner) {
            Log::Info("自动加载Banner广告");
            mAdManager->LoadBanner();
        }
    }

    void OnInitializationFailed(EAdError error, const std::string& message) override {
        Log::Error(Format("Vornic广告SDK初始化失败: {0} - {1}", EnumName(error), message));
        mAdManager->mIsSdkInitialized = false;
    }

private:
    Adapter mAdManager;
};

/// Keeps the loaded flag of one kind of ad.
class VornicAdMgr::LoadListener : public AdLoadListener {
public:
    // The flag is a reference into the adapter, and the shared pointer stored beside it keeps that
    // flag alive as long as the listener.
    LoadListener(Adapter adapter, std::string_view kind, std::atomic<bool>& loaded)
        : mAdManager(std::move(adapter)), mKind(kind), mLoaded(loaded) {}

    void OnAdLoaded(const std::string& placement) override {
        Log::Info(Concat(mKind, "加载成功: ", placement));
        mLoaded = true;
    }

    void OnAdFailedToLoad(const std::string& placement, EAdError error, const std::string& message) override {
        Log::Error(Concat(mKind, Format("加载失败: {0} - {1} - {2}", placement, EnumName(error), message)));
        mLoaded = false;
    }

private:
    Adapter mAdManager;
    std::string_view mKind;
    std::atomic<bool>& mLoaded;
};

class VornicAdMgr::RewardedAdLoadListener : public LoadListener {
public:
    explicit RewardedAdLoadListener(const Adapter& adapter)
        : LoadListener(adapter, kRewarded, adapter->mIsRewardedLoaded) {}
};

class VornicAdMgr::InterstitialAdLoadListener : public LoadListener {
public:
    explicit InterstitialAdLoadListener(const Adapter& adapter)
        : LoadListener(adapter, kInterstitial, adapter->mIsInterstitialLoaded) {}
};

/// What the shows of both kinds have in common: starting or failing uses the loaded ad up.
class VornicAdMgr::ShowListener : public AdShowListener {
public:
    ShowListener(Adapter adapter, std::string_view kind, std::atomic<bool>& loaded)
        : mAdManager(std::move(adapter)), mKind(kind), mLoaded(loaded) {}

    void OnShowFailure(const std::string& placement, EAdError error, const std::string& message) override {
        Log::Error(Concat(mKind, Format("展示失败: {0} - {1} - {2}", placement, EnumName(error), message)));
        // A failed show clears the flag too; otherwise ReloadAwardAd would take the old video for
        // ready and load nothing.
        mLoaded = false;
        RunIfSet(TakeFailureAction());
    }

    void OnShowStart(const std::string& placement) override {
        Log::Info(Concat(mKind, "开始展示: ", placement));
        // Cleared at the start and not at the end, because completing a rewarded video calls
        // ReloadAwardAd, which does nothing while the flag still stands.
        mLoaded = false;
    }

    void OnShowClick(const std::string& placement) override { Log::Info(Concat(mKind, "被点击: ", placement)); }

protected:
    // Lets the common failure path take the stored action of the right kind of ad.
    virtual Action TakeFailureAction() = 0;

    Adapter mAdManager;

private:
    std::string_view mKind;
    std::atomic<bool>& mLoaded;
};

class VornicAdMgr::RewardedAdShowListener : public ShowListener {
public:
    explicit RewardedAdShowListener(const Adapter& adapter)
        : ShowListener(adapter, kRewarded, adapter->mIsRewardedLoaded) {}

    void OnShowComplete(const std::string& placement, EAdCompletion completion) override {
        Log::Info(Format("奖励广告展示完成: {0} - 状态: {1}", placement, EnumName(completion)));
        // A completion other than Completed takes the failure action, so the reward hangs on that
        // one value.
        RunIfSet(mAdManager->TakeAwardedAction(completion == EAdCompletion::Completed));
        mAdManager->ReloadAwardAd();
    }

private:
    Action TakeFailureAction() override { return mAdManager->TakeAwardedAction(false); }
};

class VornicAdMgr::InterstitialAdShowListener : public ShowListener {
public:
    explicit InterstitialAdShowListener(const Adapter& adapter)
        : ShowListener(adapter, kInterstitial, adapter->mIsInterstitialLoaded) {}

    // How the ad ended makes no difference here, as an interstitial has a single action for its
    // closing.
    void OnShowComplete(const std::string& placement, EAdCompletion) override {
        Log::Info("插屏广告展示完成: " + placement);
        RunIfSet(mAdManager->TakeInterstitialAction());
        mAdManager->LoadInterstitial();
    }

private:
    Action TakeFailureAction() override { return mAdManager->TakeInterstitialAction(); }
};

void VornicAdMgr::InitAd(bool /*canTrack*/, bool requestBanner, bool requestInterstitial, bool requestRewardedVideo) {
    // Stored before Initialize, since the listener reads these flags once the SDK is ready.
    mRequestBanner = requestBanner;
    mRequestInterstitial = requestInterstitial;
    mRequestRewardedVideo = requestRewardedVideo;
    mGameId = Settings::Text("ads.game_id");
    mInterstitialAdUnitId = Settings::Text("ads.interstitial_placement");
    mRewardedAdUnitId = Settings::Text("ads.rewarded_placement");
    // A plain pointer that the adapter does not own. mIsSdkInitialized is set only past the null
    // check below, so code behind CheckInitialized uses mNetwork without testing it again.
    mNetwork = Platform::Current().ads.get();
    if (!mNetwork || !mNetwork->IsSupported()) {
        Log::Error("当前平台不支持Vornic广告");
    } else if (!mNetwork->IsInitialized()) {
        // shared_from_this needs an existing shared_ptr owner; without one it throws
        // std::bad_weak_ptr.
        mNetwork->Initialize(mGameId, VersionInfo::TEST_AD,
                             std::make_shared<VornicAdsInitializationListener>(shared_from_this()));
    } else {
        Log::Info("Vornic广告SDK已经初始化");
        mIsSdkInitialized = true;
    }
}

void VornicAdMgr::ShowAwardedAd(Action succAction, Action failedAction) {
    if (!CheckInitialized("播放奖励广告")) return RunIfSet(failedAction);
    // The test and the setting of the pending mark share one lock, so two requests from different
    // threads cannot both pass.
    std::unique_lock lock(mMutex);
    if (!mIsRewardedLoaded || mAwardedPending) {
        // Released before the refusal runs the caller's action, which may ask for another ad and
        // so come back to this mutex.
        lock.unlock();
        return Refuse("奖励广告不可用，无法播放", failedAction);
    }
    mAwardedPending = true;
    mAwardedSuccessAction = std::move(succAction);
    mAwardedFailedAction = std::move(failedAction);
    // Released before Show, because a listener that reports inside the call reaches
    // TakeAwardedAction, which locks mMutex. The actions are already stored, so even such an early
    // report finds them.
    lock.unlock();
    mNetwork->Show(mRewardedAdUnitId, std::make_shared<RewardedAdShowListener>(shared_from_this()));
}

void VornicAdMgr::ReloadAwardAd() {
    // A video that is already loaded is kept, so repeated calls start no further load.
    if (!CheckInitialized("重新加载奖励广告") || mIsRewardedLoaded) return;
    mNetwork->Load(mRewardedAdUnitId, std::make_shared<RewardedAdLoadListener>(shared_from_this()));
}

// Ends the pending show and hands out one of its two actions, dropping the other. A second report
// before the next show finds both empty, so the caller hears once. The action is returned and not
// run here, which keeps the caller's code outside the lock and lets it ask for a new show.
Action VornicAdMgr::TakeAwardedAction(bool watched) {
    const std::scoped_lock lock(mMutex);
    mAwardedPending = false;
    const Action success = std::exchange(mAwardedSuccessAction, nullptr);
    const Action failure = std::exchange(mAwardedFailedAction, nullptr);
    return watched ? success : failure;
}

void VornicAdMgr::ShowInterstitial(Action onCloseAction) {
    if (!CheckInitialized("显示插屏广告")) return RunIfSet(onCloseAction);
    std::unique_lock lock(mMutex);
    // Refusing while one is pending keeps the stored close action from being overwritten before it
    // has been called.
    if (!mIsInterstitialLoaded || mInterstitialPending) {
        lock.unlock();
        return Refuse("插屏广告未加载，无法显示", onCloseAction);
    }
    mInterstitialPending = true;
    mInterstitialCloseAction = std::move(onCloseAction);
    lock.unlock();
    mNetwork->Show(mInterstitialAdUnitId, std::make_shared<InterstitialAdShowListener>(shared_from_this()));
}

void VornicAdMgr::LoadInterstitial() {
    // Unlike ReloadAwardAd, this does not look at the loaded flag, so a call with an interstitial
    // ready asks the network again.
    if (!CheckInitialized("加载插屏广告")) return;
    if (mInterstitialAdUnitId.empty()) return Log::Warning("插屏广告单元ID未设置");
    mNetwork->Load(mInterstitialAdUnitId, std::make_shared<InterstitialAdLoadListener>(shared_from_this()));
}

Action VornicAdMgr::TakeInterstitialAction() {
    const std::scoped_lock lock(mMutex);
    mInterstitialPending = false;
    // Emptied as it is handed out, so a repeated report has no action left to run.
    return std::exchange(mInterstitialCloseAction, nullptr);
}

void VornicAdMgr::LoadBanner() {
    if (CheckBanner("加载Banner广告")) mNetwork->LoadBanner(mBannerAdUnitId);
}

void VornicAdMgr::ShowBanner() {
    if (!CheckBanner("显示Banner广告")) return;
    // The three callbacks each hold this pointer, which keeps the adapter alive as long as the
    // network keeps them.
    const Adapter self = shared_from_this();
    mNetwork->SetBannerPosition(EBannerPosition::BottomCenter);
    mNetwork->ShowBanner(mBannerAdUnitId, {.clicked = [self] { self->OnBannerClicked(); },
                                           .hidden = [self] { self->OnBannerHidden(); },
                                           .shown = [self] { self->OnBannerShown(); }});
}

void VornicAdMgr::CloseBanner() {
    // Hiding takes no ad unit, so the SDK check is enough and the id is not tested.
    if (CheckInitialized("关闭Banner广告")) mNetwork->HideBanner();
}

void VornicAdMgr::OnBannerClicked() {
    Log::Info("Banner广告被点击");
}

void VornicAdMgr::OnBannerHidden() {
    Log::Info("Banner广告被隐藏");
    mIsBannerLoaded = false;
}

void VornicAdMgr::OnBannerShown() {
    Log::Info("Banner广告显示成功");
    mIsBannerLoaded = true;
}

bool VornicAdMgr::CheckInitialized(std::string_view what) const {
    // Read once, so that the warning and the result agree even if a listener changes the flag in
    // between.
    const bool initialized = mIsSdkInitialized;
    if (!initialized) Log::Warning(Concat("Vornic广告SDK未初始化，无法", what));
    return initialized;
}

bool VornicAdMgr::CheckBanner(std::string_view what) const {
    // Checked first, so a call before the SDK is ready logs one warning and not a second one about
    // the id.
    if (!CheckInitialized(what)) return false;
    if (mBannerAdUnitId.empty()) Log::Warning("Banner广告单元ID未设置");
    return !mBannerAdUnitId.empty();
}

}  // namespace wm
