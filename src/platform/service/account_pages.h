#pragma once

#include "platform/http/message.h"
#include "platform/http/throttled_log.h"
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
    AccountPages(Database& database, ThrottledLog& log, bool embedded)
        : mDatabase(database), mLog(log), mEmbedded(embedded) {}

    /// `sender` is whom the request counts against.
    HttpResponse SignIn(const HttpRequest& request, const std::string& sender, int64_t now);
    HttpResponse Delete(const HttpRequest& request, const std::string& sender, int64_t now);

private:
    /// Shows the form; once it is posted, whatever `submit` gives, or the form again with the reason for a refusal.
    template <class Submit>
    HttpResponse RunForm(const HttpRequest& request, const std::string& sender, std::string_view heading,
                         std::string_view introduction, std::string_view buttons, Submit submit);

    /// Both give the player's id, or refuse.
    std::string Register(const HttpRequest& request, const std::string& sender, int64_t now);
    std::string Authenticate(const HttpRequest& request, const std::string& sender, int64_t now);

    Database& mDatabase;
    ThrottledLog& mLog;
    const bool mEmbedded;
    AttemptLimiter mAttemptsBySender{60, "Too many attempts. Please try again in ten minutes."};
    /// Wrong passwords for an account are counted apart for each sender, so that a stranger's guesses cannot lock its
    /// owner out; the ceiling for the account stops guessing from many senders at once.
    AttemptLimiter mAttemptsByLoginAndSender{10, "Too many attempts. Please try again in ten minutes."};
    AttemptLimiter mAttemptsByLogin{100, "Too many wrong passwords for this account. Please try again in ten minutes."};
};

}  // namespace wm::online
