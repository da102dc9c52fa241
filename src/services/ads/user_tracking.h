#pragma once

#include <string>

#include "engine/core/component.h"

namespace wm {

/// Asks for the player's consent to tracking. Where the system has such a request, an object with this component lives
/// just long enough to receive the answer; elsewhere consent is granted inside the call.
class UserTracking : public Component {
public:
    static bool IsAttSupported();
    /// The callback is kept, and called again for each further answer.
    static void RequestTrackingAuthorization(std::function<void(bool)> callback);

    /// The system's answer. Only "2" means denied.
    void AuthorizationComplete(const std::string& status);

private:
    static Routine _DestroyInstanceProcess();  // NOLINT(bugprone-reserved-identifier)

    static inline Handle<UserTracking> mInstance;
    static inline std::function<void(bool)> OnAuthorizationComplete;
};

}  // namespace wm
