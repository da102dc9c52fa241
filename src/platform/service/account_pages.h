#pragma once

#include "platform/http/message.h"
#include "platform/service/attempt_limiter.h"
#include "platform/service/database.h"

namespace wm::online {

inline constexpr std::string_view kSignInPath = "/sign-in";
inline constexpr std::string_view kDeletionPath = "/delete-account";
/// Where on the game's loopback port the browser comes back.
inline constexpr std::string_view kRedirectPath = "/signed-in";

/// The two pages that a player sees in the browser, and the only place where passwords are handled: one signs in or
/// creates an account and sends a code back to the game, the other deletes an account.
class AccountPages {
public:
    /// `embedded` makes the sign-in page say that everything stays on this computer.
    AccountPages(Database& database, bool embedded) : mDatabase(database), mEmbedded(embedded) {}

    HttpResponse SignIn(const HttpRequest& request, int64_t now);
    HttpResponse Delete(const HttpRequest& request, int64_t now);

private:
    /// Both give the player's id, or refuse.
    std::string Register(const HttpRequest& request, int64_t now);
    std::string Authenticate(const HttpRequest& request, int64_t now);

    Database& mDatabase;
    const bool mEmbedded;
    AttemptLimiter mAttemptsByLogin{10};
    AttemptLimiter mAttemptsBySender{60};
};

}  // namespace wm::online
