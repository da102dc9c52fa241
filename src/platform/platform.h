#pragma once

#include <memory>

#include "platform/platform_service.h"

namespace wm {

class AdNetwork;
class Analytics;
class Authentication;
class CloudSave;
class Haptics;
class Leaderboards;
class PlayerAccounts;
class StoreReview;
class TrackingConsent;

/// The one place through which the game reaches what a device's vendors supply. The program assigns Current() at its
/// start (see desktop/desktop_platform.h) and an empty Platform before its end; a test replaces single members.
struct Platform {
    Platform();

    static Platform& Current();

    /// Hands over answers and reports. The frame loop calls it once a frame, before the game's own step.
    void Pump(EPace pace) const;

    // None until wired: then there is no signing in, no ad and no analytics.
    std::shared_ptr<Authentication> authentication;
    std::shared_ptr<PlayerAccounts> playerAccounts;
    std::shared_ptr<CloudSave> cloudSave;
    std::shared_ptr<Leaderboards> leaderboards;
    std::shared_ptr<AdNetwork> ads;
    std::shared_ptr<Analytics> analytics;

    // Always there.
    std::shared_ptr<StoreReview> review;
    std::shared_ptr<TrackingConsent> consent;
    std::shared_ptr<Haptics> haptics;
};

}  // namespace wm
