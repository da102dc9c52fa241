/*
 * Builds the set of services and pumps those that are set, in a fixed order.
 */
#include "platform/platform.h"

#include "platform/ad_network.h"
#include "platform/analytics.h"
#include "platform/authentication.h"
#include "platform/cloud_save.h"
#include "platform/haptics.h"
#include "platform/leaderboards.h"
#include "platform/player_accounts.h"
#include "platform/store_review.h"
#include "platform/tracking_consent.h"

namespace wm {

Platform::Platform()
    : review(std::make_shared<StoreReview>()),
      consent(std::make_shared<TrackingConsent>()),
      haptics(std::make_shared<Haptics>()) {}

Platform& Platform::Current() {
    // Built at the first call, so the three services that need no wiring exist before the program
    // assigns anything.
    static Platform current;
    return current;
}

void Platform::Pump(EPace pace) const {
    // Copies of the pointers keep each service alive through the loop, even if a callback replaces
    // the member that held it.
    const std::shared_ptr<PlatformService> services[] = {authentication, playerAccounts, cloudSave, leaderboards, ads,
                                                         analytics,      review,         consent,   haptics};
    for (const auto& service : services) {
        if (service) service->Pump(pace);
    }
}

}  // namespace wm
