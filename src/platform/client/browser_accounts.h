#pragma once

#include "platform/client/session.h"
#include "platform/player_accounts.h"

namespace wm::online {

/// PlayerAccounts with our own service. The browser returns to a loopback port that is open for one attempt only. A
/// random state tells its return from any other page's, and the code that it carries is worthless without the verifier
/// that never left the game (PKCE).
class BrowserAccounts : public PlayerAccounts {
public:
    explicit BrowserAccounts(std::shared_ptr<Session> session) : mSession(std::move(session)) {}

    void Pump(EPace pace) override;

    Future<> StartSignIn() override;
    void SignOut() override;
    bool IsSignedIn() const override { return !AccessToken().empty(); }
    std::string AccessToken() const override { return mSession->accountAccessToken; }
    Future<> OpenDeletionPage() override;
    bool IsLocal() const override { return mSession->GetLink().Options().address.empty(); }

private:
    struct Attempt;

    /// Makes a call for the present attempt and goes on with `next`, unless the attempt has ended by then. An error
    /// ends the attempt.
    void Step(const std::string& path, const Json& body, void (BrowserAccounts::*next)(const Reply&));
    void OpenSignInPage(const Reply& ping);
    void TakeAccessToken(const Reply& exchange);
    void Abandon(EOnlineError code, const std::string& message);

    std::shared_ptr<Session> mSession;
    std::shared_ptr<Attempt> mAttempt;
};

}  // namespace wm::online
