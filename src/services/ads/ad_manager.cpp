/*
 * Routes ad requests to the network's adapter, or in the editor to the test provider, and brings
 * the outcome back through layers of wrapped actions. Queued puts an outcome into the Inbox
 * instead of running it, and OnFrame takes it out on the main thread. There the layer from Answer
 * lowers the count of open requests, and the one from AfterAd brings the music back and replies to
 * the owner. IsShowingAd reads those counts.
 */
#include "services/ads/ad_manager.h"

#include <algorithm>
#include <deque>
#include <mutex>

#include "engine/base/device.h"
#include "engine/base/format.h"
#include "engine/core/reflection.h"
#include "foundation/events/event_mgr.h"
#include "foundation/save/crypto_prefs.h"
#include "services/ads/test_ads_mgr.h"
#include "services/ads/user_tracking.h"
#include "services/ads/vornic_ad_mgr.h"
#include "services/reply.h"
#include "ui/sound/sound_mgr.h"

namespace wm {
namespace {

/// Fades the music out and gives the volume to come back to; -1 when none plays.
float SilenceMusic() {
    if (!SoundMgr::IsMusicPlaying()) return -1;
    const float volume = SoundMgr::GetMusicVolume();
    SoundMgr::FadeOutMusic();
    return volume;
}

/// The music comes back even when the caller is gone.
Action AfterAd(float currentMusicVolume, const Tracked& owner, Action action) {
    return [currentMusicVolume, reply = BindReply(owner, std::move(action))] {
        // Leaves the music alone for -1, when none was playing, and for a volume of 0.
        if (currentMusicVolume > 0) SoundMgr::FadeInMusic(currentMusicVolume);
        reply();
    };
}

}  // namespace

WM_COMPONENT(AdManager, Component);

// One mutex guards both the queue and the cooldown, since a provider's thread may put a report in
// while the main thread takes one out or counts down.
struct AdManager::Inbox {
    void Put(Action action, bool startsCooldown) {
        const std::scoped_lock lock(mutex);
        if (action) mActionsWillRunInMainThread.push_back(std::move(action));
        if (startsCooldown) videoCDTimeLeft = mVideoCDTime;
    }

    /// Empty when nothing waits.
    Action Take() {
        // The lock ends with this call, so the action runs unlocked and may queue another without
        // blocking on the same mutex.
        const std::scoped_lock lock(mutex);
        if (mActionsWillRunInMainThread.empty()) return nullptr;
        Action action = std::move(mActionsWillRunInMainThread.front());
        mActionsWillRunInMainThread.pop_front();
        return action;
    }

    std::mutex mutex;
    std::deque<Action> mActionsWillRunInMainThread;
    float videoCDTimeLeft = 0;
};

AdManager::AdManager() : mInbox(std::make_shared<Inbox>()) {}

void AdManager::OnStart() {
    mAdIsOff = CryptoPrefs::GetBool("AdIsOff", false);
    UserTracking::RequestTrackingAuthorization(BindReply<bool>(*this, std::function([this](bool canTrack) {
        Log::Info(Concat("用户跟踪权限请求结果：", canTrack));
        InitAd(canTrack);
    })));
}

void AdManager::InitAd(bool /*canTrack*/) {
    // UserTracking keeps its callback and repeats it for further answers; without this check each
    // of them would build another adapter.
    if (!mAdMgrDic.empty()) return;
    Log::Info("AdManager: starting the ads");
    mFakeAdMgr = TestAds::TestAdsMgr::mInstance;
    // Must be owned by a shared_ptr before InitAd, which may call shared_from_this. The map keeps
    // the adapter alive, while mAdMgrList holds a plain pointer to it.
    const auto network = std::make_shared<VornicAdMgr>();
    // Rewarded videos alone are requested up front; an interstitial waits for LoadInterstitial.
    network->InitAd(false, false, false, true);
    mAdMgrDic["VornicAds"] = network;
    mAdMgrList.push_back(network.get());
}

void AdManager::OnFrame() {
    // The limit keeps actions that queue further actions from holding up a frame without end. What
    // is left waits for the next frame, in order.
    for (int i = 0; i < kMaxActionsPerFrame; ++i) {
        const Action action = mInbox->Take();
        if (!action) break;
        Guarded(action);
    }
    const std::scoped_lock lock(mInbox->mutex);
    // Stops at 0: with 0.01 s left and a frame of 0.016 s the result is 0, not -0.006.
    mInbox->videoCDTimeLeft = std::max(0.0f, mInbox->videoCDTimeLeft - Time::Delta());
}

bool AdManager::IsAdOff() {
    return Instance && Instance->mAdIsOff;
}

void AdManager::SetAdOff() {
    if (!Instance) return;
    Instance->mAdIsOff = true;
    CryptoPrefs::SetBool("AdIsOff", true);
    CryptoPrefs::Save();
    CloseBanner();
    CloseInterstitial();
    EventMgr::FireEvent("AdOff");
}

bool AdManager::IsAwardedAdValid() {
    return Instance && (Device::IsEditor() || Instance->ReadyAdMgr());
}

void AdManager::ReloadAwardedAd() {
    if (!Instance || Device::IsEditor()) return;
    for (IAdMgr* adMgr : Instance->mAdMgrList) {
        if (!adMgr->IsAwardedAdValid()) adMgr->ReloadAwardAd();
    }
}

void AdManager::ShowAwardedAd(const Tracked& owner, Action finishAction, Action cancelAction,
                              const std::string& /*situation*/) {
    if (!Instance) return RunIfSet(cancelAction);
    const float currentMusicVolume = SilenceMusic();
    ++Instance->mAwardedShowing;
    // Both outcomes carry the decrement, and a provider runs just one of them, so the count goes
    // up once and down once for a request.
    const Action finish =
        Instance->Answer(&AdManager::mAwardedShowing, AfterAd(currentMusicVolume, owner, std::move(finishAction)));
    const Action cancel =
        Instance->Answer(&AdManager::mAwardedShowing, AfterAd(currentMusicVolume, owner, std::move(cancelAction)));
    if (Device::IsEditor()) {
        // In the editor without the test provider the video counts as watched.
        if (!Instance->mFakeAdMgr) return Instance->mInbox->Put(finish, true);
        Instance->mFakeAdMgr->ShowAwardedAd(Instance->Queued(finish), Instance->Queued(cancel));
    } else if (IAdMgr* const adMgr = Instance->ReadyAdMgr()) {
        // Either outcome of a network video starts the 30 s cooldown; the branch for no ready
        // video starts none.
        adMgr->ShowAwardedAd(Instance->Queued(finish, true), Instance->Queued(cancel, true));
    } else {
        // Queued as well, so this refusal also arrives at a frame step and not inside the call.
        Instance->RunInMainThread(cancel);
    }
}

void AdManager::LoadInterstitial() {
    if (Device::IsEditor() || IsAdOff()) return;
    if (IAdMgr* const adMgr = MainAdMgr()) adMgr->LoadInterstitial();
}

void AdManager::ShowInterstitial(const Tracked& owner, Action onCloseAction, const std::string& /*situation*/) {
    if (!Instance || IsAdOff()) return RunIfSet(onCloseAction);
    ++Instance->mInterstitialsShowing;
    const Action close =
        Instance->Answer(&AdManager::mInterstitialsShowing, AfterAd(SilenceMusic(), owner, std::move(onCloseAction)));
    if (IAdMgr* const adMgr = MainAdMgr()) {
        adMgr->ShowInterstitial(Instance->Queued(close));
    } else {
        Instance->RunInMainThread(close);
    }
}

void AdManager::CloseInterstitial() {
    if (IAdMgr* const adMgr = MainAdMgr()) adMgr->CloseInterstitial();
    // An answer may still be queued, for one from the test provider, which calls back on closing.
    // It then finds 0, and Answer holds the count there: max(0, 0 - 1) = 0.
    if (Instance) Instance->mInterstitialsShowing = 0;
}

bool AdManager::IsShowingAd() {
    return Instance && Instance->mAwardedShowing + Instance->mInterstitialsShowing > 0;
}

void AdManager::ShowBanner() {
    if (IAdMgr* const adMgr = MainAdMgr(); adMgr && !IsAdOff()) adMgr->ShowBanner();
}

void AdManager::CloseBanner() {
    if (IAdMgr* const adMgr = MainAdMgr()) adMgr->CloseBanner();
}

void AdManager::RunInMainThread(Action action) {
    mInbox->Put(std::move(action), false);
}

float AdManager::VideoCDTimeLeft() const {
    const std::scoped_lock lock(mInbox->mutex);
    return mInbox->videoCDTimeLeft;
}

void AdManager::SetVideoCDTimeLeft(float seconds) {
    const std::scoped_lock lock(mInbox->mutex);
    mInbox->videoCDTimeLeft = seconds;
}

IAdMgr* AdManager::MainAdMgr() {
    if (!Instance) return nullptr;
    if (Device::IsEditor()) return Instance->mFakeAdMgr.Get();
    return Instance->mAdMgrList.empty() ? nullptr : Instance->mAdMgrList.front();
}

IAdMgr* AdManager::ReadyAdMgr() const {
    const auto ready = std::ranges::find_if(mAdMgrList, &IAdMgr::IsAwardedAdValid);
    return ready == mAdMgrList.end() ? nullptr : *ready;
}

Action AdManager::Answer(int AdManager::*showing, Action action) {
    return [self = Handle(this), showing, action = std::move(action)] {
        // The count needs the manager, but the action below runs without it, so the music still
        // comes back.
        if (self) {
            int& left = self.Get()->*showing;
            left = std::max(0, left - 1);
        }
        action();
    };
}

Action AdManager::Queued(Action action, bool startsCooldown) const {
    // Captures the shared Inbox and not the manager, so the action stays valid to call after the
    // manager is destroyed.
    return [inbox = mInbox, action = std::move(action), startsCooldown] { inbox->Put(action, startsCooldown); };
}

}  // namespace wm
