/*
 * Acts as an ad network whose ads are a local card. Load and Show check their conditions and queue
 * reports, which Pump passes to a worker thread in the order they were made. The object must be
 * held by a shared_ptr, since Show reaches it through weak_from_this when the card closes.
 */
#include "platform/desktop/house_ads.h"

#include <utility>

namespace wm {
namespace {

constexpr float kRewardedSeconds = 3;

}  // namespace

HouseAds::HouseAds(std::shared_ptr<HouseAdCard> card, std::string rewardedPlacement)
    : mCard(std::move(card)), mRewardedPlacement(std::move(rewardedPlacement)) {}

void HouseAds::Pump(EPace pace) {
    {
        const std::scoped_lock lock(mMutex);
        for (auto& report : std::exchange(mReports, {})) {
            mReporter.Run([report = std::move(report)](const std::stop_token& stop) {
                if (!stop.stop_requested()) report();
            });
        }
    }
    // The lock is released first, because a listener that calls Load on the worker thread needs
    // it.
    mReporter.Pump(pace);
}

void HouseAds::Report(std::function<void()> report) {
    const std::scoped_lock lock(mMutex);
    mReports.push_back(std::move(report));
}

void HouseAds::Initialize(const std::string&, bool, std::shared_ptr<AdInitializationListener> listener) {
    Report([this, listener] {
        // Set within the report, so a Load made before that report has run fails with
        // NotInitialized.
        mInitialized = true;
        listener->OnInitializationComplete();
    });
}

void HouseAds::Load(const std::string& placement, std::shared_ptr<AdLoadListener> listener) {
    const auto fail = [&](EAdError error, const char* message) {
        Report([=] { listener->OnAdFailedToLoad(placement, error, message); });
    };
    if (!mInitialized) return fail(EAdError::NotInitialized, "Ads are not initialised.");
    if (placement.empty()) return fail(EAdError::InvalidArgument, "The placement is empty.");
    const std::scoped_lock lock(mMutex);
    mLoaded.insert(placement);
    // Report locks mMutex again on the same thread, which is why it is recursive.
    Report([=] { listener->OnAdLoaded(placement); });
}

void HouseAds::Show(const std::string& placement, std::shared_ptr<AdShowListener> listener) {
    const auto fail = [&](EAdError error, const char* message) {
        Report([=] { listener->OnShowFailure(placement, error, message); });
    };
    if (mShowing) return fail(EAdError::AlreadyShowing, "Another ad is showing.");
    // Erasing uses up the load: each Show needs a Load before it, and loading a placement twice
    // still allows one Show.
    if (const std::scoped_lock lock(mMutex); !mLoaded.erase(placement)) {
        return fail(EAdError::NotReady, "No ad is loaded.");
    }
    mShowing = true;
    // Queued before the card appears, so the start precedes the completion even if the card closes
    // at once.
    Report([=] { listener->OnShowStart(placement); });
    mCard->Show(placement == mRewardedPlacement ? kRewardedSeconds : 0, [=, weak = weak_from_this()](bool watched) {
        const auto self = weak.lock();
        // The exchange lets only the first closing of a card count.
        if (!self || !std::exchange(self->mShowing, false)) return;
        const auto completion = watched ? EAdCompletion::Completed : EAdCompletion::Skipped;
        self->Report([=] { listener->OnShowComplete(placement, completion); });
    });
}

}  // namespace wm
