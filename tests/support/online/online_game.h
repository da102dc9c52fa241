#pragma once

#include <gmock/gmock.h>

#include <thread>

#include "platform/authentication.h"
#include "platform/client/online_client.h"
#include "platform/cloud_save.h"
#include "platform/leaderboards.h"
#include "platform/player_accounts.h"
#include "tests/support/online/account_form.h"

namespace wm::test {

struct MemoryTokens : TokenStore {
    std::string Load(const std::string& service) const override { return FieldOf(tokens, service); }
    void Store(const std::string& service, const std::string& token) override { tokens[service] = token; }

    HttpFields tokens;
};

/// One run of the game, as far as the online services see it.
struct OnlineGame : Platform {
    explicit OnlineGame(online::OnlineOptions options,
                        std::shared_ptr<TokenStore> tokens = std::make_shared<MemoryTokens>()) {
        if (!options.openBrowser) options.openBrowser = [this](const std::string& url, auto) { page = url; };
        online::Connect(*this, std::move(options), std::move(tokens));
        Await(authentication->Initialize("production"));
    }

    template <class T>
    T Await(const Future<T>& future) {
        for (int frame = 0; frame < 5000; ++frame) {
            Pump(EPace::Lockstep);
            if (future.IsDone()) break;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return future.Get();
    }

    /// The code of the error, which must be of this kind, that the future ends with.
    template <class Kind = OnlineError, class T>
    std::optional<EOnlineError> FailureOf(const Future<T>& future) {
        try {
            Await(future);
            return std::nullopt;
        } catch (const Kind& error) {
            return error.Code();
        }
    }

    /// Returns with the sign-in page open.
    Future<> StartSignIn() {
        const Future<> signIn = playerAccounts->StartSignIn();
        Pump(EPace::Lockstep);
        return signIn;
    }

    void FinishSignIn(const Future<>& signIn) {
        Await(signIn);
        Await(authentication->SignInWithPlayerAccount(playerAccounts->AccessToken()));
    }

    void SignIn(const std::string& login, const std::string& choice) {
        const Future<> signIn = StartSignIn();
        FinishSignInPage(page, login, choice);
        FinishSignIn(signIn);
    }

    /// What was last opened in the browser.
    std::string page;
};

}  // namespace wm::test
