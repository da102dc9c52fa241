/*
 * Keeps the signed-in player and the stored token that can resume the session, and sends calls
 * under that token. Initialize comes first, since it sets the key under which the token is stored.
 * Both ways of signing in end in FinishSignIn, the one place that sets a new player. Replies
 * arrive during a later Pump, when the player may have changed, so receivers compare what they
 * captured with the present state.
 */
#include "platform/client/session.h"

namespace wm::online {
namespace {

/// A fault in the listener is no failure of the call.
void Report(const Action& report) {
    Guarded([&] { RunIfSet(report); });
}

/// The reply's body; a refusal by the service becomes an AuthenticationError.
const Json& AuthenticationBody(const Reply& reply) {
    const auto& error = reply.error;
    // These two codes tell nothing about the credentials, so they stay plain OnlineErrors, thrown
    // by Body().
    if (error && error->Code() != EOnlineError::Unreachable && error->Code() != EOnlineError::BadAnswer) {
        throw AuthenticationError(error->Code(), error->what());
    }
    return reply.Body();
}

Reply PlayerChanged() {
    return {.error = OnlineError(EOnlineError::PlayerChanged, "The player has changed meanwhile.")};
}

}  // namespace

Session::Session(OnlineOptions options, std::shared_ptr<TokenStore> tokens)
    : mTokens(std::move(tokens)), mLink(std::move(options)) {}

Future<> Session::Initialize(const std::string& environment) {
    const std::string& address = mLink.Options().address;
    // The environment "test" without an address gives "test@embedded", so each pair of environment
    // and service has its own token.
    mTokenKey = environment + "@" + (address.empty() ? "embedded" : address);
    const Promise<> promise;
    mLink.Later([promise] { promise.SetValue(); });
    return promise.GetFuture();
}

Future<> Session::SignInAnonymously() {
    const Promise<> promise;
    // The count is taken here, not when the call goes out, so a sign-out during a failed resume
    // also stops the fresh start.
    const auto startAfresh = [this, promise, signOuts = mSignOuts] {
        mLink.Call("session/anonymous", "", {}, [=, this](const Reply& reply) {
            // A newcomer never displaces whoever has signed in meanwhile.
            if (IsSignedIn()) return promise.SetValue();
            FinishSignIn(promise, signOuts, reply);
        });
    };
    if (const std::string token = mTokens->Load(mTokenKey); token.empty()) {
        startAfresh();
    } else {
        mLink.Call("session/resume", token, {}, [=, this, signOuts = mSignOuts](const Reply& reply) {
            if (mTokens->Load(mTokenKey) != token) return FinishSignIn(promise, signOuts, PlayerChanged());
            // Only a refused token leads to a new anonymous player. If the service is merely
            // unreachable, the sign-in fails and the token stays for another try.
            if (!reply.IsTokenRefused()) return FinishSignIn(promise, signOuts, reply);
            mPlayer = {};
            ClearSessionToken();
            startAfresh();
        });
    }
    return promise.GetFuture();
}

Future<> Session::SignInWithPlayerAccount(const std::string& accessToken) {
    const Promise<> promise;
    mLink.Call("session/account", accessToken, {}, [=, this, signOuts = mSignOuts](const Reply& reply) {
        // A newer access token may have taken its place while the call was out; that one is kept.
        if (reply.IsTokenRefused() && accountAccessToken == accessToken) accountAccessToken.clear();
        FinishSignIn(promise, signOuts, reply);
    });
    return promise.GetFuture();
}

void Session::FinishSignIn(const Promise<>& promise, int signOuts, const Reply& reply) {
    Settle(promise, [&] {
        try {
            // Called for its throw: a sign-in begun at count 2 fails if a SignOut has made it 3.
            if (signOuts != mSignOuts) AuthenticationBody(PlayerChanged());
            const Json& body = AuthenticationBody(reply);
            // All four fields are read before anything is stored, so a malformed answer leaves the
            // present player and token as they were.
            SignedInPlayer player{body.at("token"), body.at("id"), body.at("name"), body.at("account")};
            // A resume may return the same token, and revoking that would end the session just
            // resumed.
            if (const std::string previous = mTokens->Load(mTokenKey); previous != player.token) {
                mTokens->Store(mTokenKey, player.token);
                mLink.Revoke(previous);
            }
            mPlayer = std::move(player);
        } catch (const std::exception&) {
            Report(reports.signInFailed);
            throw;
        }
        Report(reports.signedIn);
    });
}

void Session::SignOut() {
    ++mSignOuts;
    const std::string token = std::exchange(mPlayer, {}).token;
    // The stored token has to be loaded before ClearSessionToken empties it. It is used when
    // nobody is signed in yet.
    mLink.Revoke(token.empty() ? mTokens->Load(mTokenKey) : token);
    ClearSessionToken();
    if (!token.empty()) Report(reports.signedOut);
}

// Unlike SignOut, this revokes nothing and leaves mSignOuts alone, so a sign-in already under way
// can still finish.
void Session::Expire() {
    mPlayer = {};
    accountAccessToken.clear();
    ClearSessionToken();
    Report(reports.expired);
}

void Session::Call(const std::string& path, const Json& body, Link::Receiver receive) {
    if (!IsSignedIn()) {
        mLink.Later([receive] { receive({.error = OnlineError(EOnlineError::NotSignedIn, "Nobody is signed in.")}); });
        return;
    }
    mLink.Call(path, mPlayer.token, body, [this, token = mPlayer.token, receive](const Reply& reply) {
        // This comes before the refusal check, or a late refusal of the former player's token
        // would expire the new player.
        if (token != mPlayer.token) return receive(PlayerChanged());
        if (reply.IsTokenRefused()) Expire();
        receive(reply);
    });
}

Future<> Session::CallForName(const std::string& path, const Json& body) {
    const Promise<> promise;
    Call(path, body, [this, promise](const Reply& reply) {
        Settle(promise, [&] { mPlayer.name = AuthenticationBody(reply).at("name"); });
    });
    return promise.GetFuture();
}

}  // namespace wm::online
