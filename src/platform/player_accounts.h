#pragma once

#include "engine/core/future.h"
#include "platform/online_error.h"
#include "platform/platform_service.h"

namespace wm {

/// Accounts with a name and a password. The player deals with them in the system's browser; all that the game gets is
/// an access token for Authentication.
class PlayerAccounts : public PlatformService {
public:
    /// Opens the sign-in page. The future is settled when the player is done there: right after `signedIn`, or with a
    /// PlayerAccountsError (Cancelled, TimedOut, NoBrowser, or Replaced by a newer attempt, which is then still under
    /// way), or with a plain OnlineError when the service fails.
    virtual Future<> StartSignIn() = 0;
    /// Gives up the access token, and cancels a sign-in under way.
    virtual void SignOut() = 0;

    virtual bool IsSignedIn() const = 0;
    virtual std::string AccessToken() const = 0;

    /// Opens the page on which an account is deleted. Nobody needs to wait for it.
    virtual Future<> OpenDeletionPage() = 0;
    /// Whether accounts, saves and scores all stay on this machine, because no server is set up.
    virtual bool IsLocal() const = 0;

    /// The report of a sign-in; may be empty. Whoever sets it clears it before going away.
    std::function<void()> signedIn;
};

}  // namespace wm
