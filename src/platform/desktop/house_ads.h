#pragma once

#include <atomic>
#include <mutex>
#include <set>
#include <vector>

#include "platform/ad_network.h"
#include "platform/worker.h"

namespace wm {

/// Draws the card that stands for an ad: the game's own logo, over everything else. Main thread only.
class HouseAdCard {
public:
    virtual ~HouseAdCard() = default;

    /// Shows the card, which counts as watched after `seconds` (0: at once), and calls `closed` when it has gone.
    virtual void Show(float seconds, std::function<void(bool watched)> closed) = 0;
};

/// The ad network where there is none: it always has the game's own card to show, and no banner. Like a real one it
/// reports from its own thread; a report sets out at the next Pump, which keeps a run in lockstep repeatable.
class HouseAds : public AdNetwork, public std::enable_shared_from_this<HouseAds> {
public:
    /// Every placement but `rewardedPlacement` is an interstitial.
    HouseAds(std::shared_ptr<HouseAdCard> card, std::string rewardedPlacement);

    void Pump(EPace pace) override;

    bool IsSupported() const override { return mCard != nullptr; }
    bool IsInitialized() const override { return mInitialized; }
    void Initialize(const std::string& gameId, bool testMode,
                    std::shared_ptr<AdInitializationListener> listener) override;
    void Load(const std::string& placement, std::shared_ptr<AdLoadListener> listener) override;
    void Show(const std::string& placement, std::shared_ptr<AdShowListener> listener) override;

    void SetBannerPosition(EBannerPosition) override {}
    void LoadBanner(const std::string&) override {}
    void ShowBanner(const std::string&, BannerCallbacks) override {}
    void HideBanner() override {}

private:
    void Report(std::function<void()> report);

    const std::shared_ptr<HouseAdCard> mCard;
    const std::string mRewardedPlacement;
    std::atomic<bool> mInitialized = false;
    bool mShowing = false;

    std::recursive_mutex mMutex;
    std::set<std::string> mLoaded;
    std::vector<std::function<void()>> mReports;
    /// Last, so that no report runs once the rest is gone.
    Worker mReporter;
};

}  // namespace wm
