#pragma once

#include "platform/http/message.h"
#include "platform/service/attempt_limiter.h"
#include "platform/service/database.h"

namespace wm::online {

/// The calls that the game makes: JSON posted to /api/..., each one transaction. docs/server.md lists them.
class Api {
public:
    explicit Api(Database& database) : mDatabase(database) {}

    HttpResponse Answer(const HttpRequest& request, int64_t now);

private:
    Database& mDatabase;
    AttemptLimiter mNewPlayersBySender{200};
};

}  // namespace wm::online
