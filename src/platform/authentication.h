#pragma once

#include "engine/core/future.h"
#include "platform/online_error.h"
#include "platform/platform_service.h"

namespace wm {

/// The ids under which a player is known elsewhere; all empty for an anonymous player.
struct LinkedIdentities {
    std::string playerAccount;
    std::string google;
    std::string apple;
    std::string facebook;
    std::string googlePlayGames;
    std::string appleGameCenter;
};

/// The player's session with the online service, which CloudSave and Leaderboards act under. Futures fail with an
/// AuthenticationError when the service refuses, else with a plain OnlineError.
class Authentication : public PlatformService {
public:
    /// Each may be empty. Whoever sets them clears them before going away.
    struct Reports {
        std::function<void()> signedIn;
        /// The one report that is made inside a call: SignOut.
        std::function<void()> signedOut;
        std::function<void()> signInFailed;
        /// The service no longer accepts the session, which has therefore ended.
        std::function<void()> expired;
    };

    /// Comes first. Each environment keeps a session token of its own.
    virtual Future<> Initialize(const std::string& environment) = 0;

    /// Resumes the session of the stored token, an account's included; without a good one, makes a new player.
    virtual Future<> SignInAnonymously() = 0;
    /// Takes PlayerAccounts::AccessToken(), and replaces any present session.
    virtual Future<> SignInWithPlayerAccount(const std::string& accessToken) = 0;
    /// Ends the session, and any sign-in under way, at once and clears its credentials.
    virtual void SignOut() = 0;
    virtual void ClearSessionToken() = 0;

    virtual bool SessionTokenExists() const = 0;
    virtual bool IsSignedIn() const = 0;
    virtual bool IsAuthorized() const = 0;
    /// These three are empty without a session. The name ends in "#" and a number.
    virtual std::string PlayerId() const = 0;
    virtual std::string PlayerName() const = 0;
    virtual LinkedIdentities Identities() const = 0;

    /// Both bring PlayerName() up to date. A player who never chose a name has a generated one.
    virtual Future<> FetchPlayerName() = 0;
    virtual Future<> UpdatePlayerName(const std::string& name) = 0;

    Reports reports;
};

}  // namespace wm
