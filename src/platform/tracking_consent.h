#pragma once

#include <functional>
#include <string>

#include "platform/platform_service.h"

namespace wm {

/// The system's request for consent to tracking. As it stands it serves where there is no such request, and consent
/// counts as granted.
class TrackingConsent : public PlatformService {
public:
    using Answer = std::function<void(const std::string& status)>;

    virtual bool IsSupported() const { return false; }
    /// Where supported, asks the player; the system's status text comes on the main thread. "2" means denied.
    virtual void Request(const Answer&) {}
};

}  // namespace wm
