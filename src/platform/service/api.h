#pragma once

#include <atomic>

#include "platform/http/message.h"
#include "platform/http/throttled_log.h"
#include "platform/service/admission.h"
#include "platform/service/attempt_limiter.h"
#include "platform/service/database.h"

namespace wm::online {

/// The calls that the game makes: JSON posted to /api/..., each one transaction. docs/server.md lists them.
class Api {
public:
    Api(Database& database, ThrottledLog& log) : mDatabase(database), mLog(log) {}

    /// `sender` is whom the request counts against.
    HttpResponse Answer(const HttpRequest& request, const std::string& sender, int64_t now);

private:
    /// `built` tells whether the body was built in memory.
    HttpResponse Respond(const HttpRequest& request, const std::string& sender, int64_t now, bool& built);

    Database& mDatabase;
    ThrottledLog& mLog;
    AttemptLimiter mNewPlayersBySender{200, "Too many new players. Please try again in ten minutes."};
    /// The game makes one call at a time; two allow for a second device.
    Admission mCallsByAccount{2, 0, ERefusal::TooManyAttempts,
                              "Other calls of this account are under way. Please try again in a moment."};
    /// A large save holds the database for tens of milliseconds, and every call waits for it, so across all accounts
    /// one save is written at a time and four more wait.
    Admission mHeavyWrites{1, 4, ERefusal::Busy, "The server is busy. Please try again in a moment."};
    /// The second, on the steady clock, of the latest giving back of memory.
    std::atomic<int64_t> mLastTrim = 0;
};

}  // namespace wm::online
