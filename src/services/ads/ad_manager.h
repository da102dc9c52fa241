#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "services/ads/i_ad_mgr.h"

namespace wm {

namespace TestAds {
class TestAdsMgr;
}

/// The one way to show an ad. It silences the music meanwhile and brings the back end's reports to the main thread, at
/// its next frame step. A caller always hears back, unless `owner` is gone by then: without a manager, or for an
/// interstitial while ads are off, inside the call. In the editor the test provider stands in for the network.
class AdManager : public Component {
public:
    AdManager();

    static inline Handle<AdManager> Instance;

    /// No interstitials and no banner, for good. Rewarded videos stay.
    static bool IsAdOff();
    static void SetAdOff();

    static bool IsAwardedAdValid();
    static void ReloadAwardedAd();
    /// `finishAction` follows a video watched to its end, and `cancelAction` anything else.
    static void ShowAwardedAd(const Tracked& owner, Action finishAction, Action cancelAction,
                              const std::string& situation = {});

    static void LoadInterstitial();
    static void ShowInterstitial(const Tracked& owner, Action onCloseAction, const std::string& situation = {});
    static void CloseInterstitial();

    static void ShowBanner();
    static void CloseBanner();

    /// Whether a rewarded video or an interstitial has been asked for and has not yet answered, so that it may cover
    /// the screen. The banner does not count.
    static bool IsShowingAd();

    /// Builds the back ends, the first time.
    void InitAd(bool canTrack);
    /// Any thread.
    void RunInMainThread(Action action);
    /// Seconds of the cooldown after a rewarded video. It holds no video back.
    float VideoCDTimeLeft() const;
    void SetVideoCDTimeLeft(float seconds);

protected:
    void OnEnable() override { Instance = this; }
    void OnDisable() override { Instance = nullptr; }
    void OnStart() override;
    void OnFrame() override;

private:
    /// What reports write to. They share it, because one may come after the manager has gone.
    struct Inbox;

    /// The back end for interstitials and the banner, if there is one.
    static IAdMgr* MainAdMgr();
    IAdMgr* ReadyAdMgr() const;
    /// An action for any thread that queues this one.
    Action Queued(Action action, bool startsCooldown = false) const;
    /// The answer to a request, which ends its showing.
    Action Answer(int AdManager::*showing, Action action);

    static constexpr float mVideoCDTime = 30;

    std::map<std::string, std::shared_ptr<IAdMgr>> mAdMgrDic;
    std::vector<IAdMgr*> mAdMgrList;
    Handle<TestAds::TestAdsMgr> mFakeAdMgr;
    std::shared_ptr<Inbox> mInbox;
    bool mAdIsOff = false;
    /// Requests that have not answered yet. The network's adapter drops a pending interstitial when told to close it.
    int mAwardedShowing = 0;
    int mInterstitialsShowing = 0;
};

}  // namespace wm
