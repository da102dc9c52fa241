#pragma once

#include "platform/authentication.h"
#include "platform/client/link.h"
#include "platform/token_store.h"

namespace wm::online {

/// Authentication with our own service, and the way for other calls to be made under the session.
class Session : public Authentication {
public:
    Session(OnlineOptions options, std::shared_ptr<TokenStore> tokens);

    void Pump(EPace pace) override { mLink.Pump(pace); }

    Future<> Initialize(const std::string& environment) override;
    Future<> SignInAnonymously() override;
    Future<> SignInWithPlayerAccount(const std::string& accessToken) override;
    void SignOut() override;
    void ClearSessionToken() override { mTokens->Store(mTokenKey, ""); }

    bool SessionTokenExists() const override { return !mTokens->Load(mTokenKey).empty(); }
    bool IsSignedIn() const override { return !mPlayer.token.empty(); }
    bool IsAuthorized() const override { return IsSignedIn(); }
    std::string PlayerId() const override { return mPlayer.id; }
    std::string PlayerName() const override { return mPlayer.name; }
    LinkedIdentities Identities() const override { return {.playerAccount = mPlayer.hasAccount ? mPlayer.id : ""}; }

    Future<> FetchPlayerName() override { return CallForName("name/get", {}); }
    Future<> UpdatePlayerName(const std::string& name) override { return CallForName("name/set", {{"name", name}}); }

    /// Makes a call as the present player. The future gets what `read` makes of the answer.
    template <class Read>
    auto Ask(const std::string& path, const Json& body, Read read) {
        const Promise<std::invoke_result_t<Read, const Json&>> promise;
        Call(path, body, [=](const Reply& reply) { Settle(promise, [&] { return read(reply.Body()); }); });
        return promise.GetFuture();
    }

    Link& GetLink() { return mLink; }

    /// What the last sign-in in the browser gave. It is dropped once the service has refused it or the session.
    std::string accountAccessToken;

private:
    struct SignedInPlayer {
        std::string token;
        std::string id;
        std::string name;
        bool hasAccount = false;
    };

    void Call(const std::string& path, const Json& body, Link::Receiver receive);
    Future<> CallForName(const std::string& path, const Json& body);
    void FinishSignIn(const Promise<>& promise, int signOuts, const Reply& reply);
    void Expire();

    std::shared_ptr<TokenStore> mTokens;
    std::string mTokenKey;
    SignedInPlayer mPlayer;
    /// Counts them, so that a sign-in begun before one does not undo it.
    int mSignOuts = 0;
    Link mLink;
};

}  // namespace wm::online
