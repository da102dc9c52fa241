#pragma once

#include <ctime>

#include "platform/http/server.h"
#include "platform/http/throttled_log.h"
#include "platform/service/account_pages.h"
#include "platform/service/api.h"
#include "platform/service/senders.h"

namespace wm::online {

struct ServiceOptions {
    /// The SQLite file; made when it is missing.
    std::string database;
    ListenOptions listen;
    /// Whether it runs inside the game, for that game alone.
    bool embedded = false;
    /// The IP addresses of the proxies whose X-Forwarded-For names the sender.
    std::vector<std::string> trustedProxies;
    /// Seconds since 1970. Called on the service's threads.
    std::function<int64_t()> clock = [] { return std::time(nullptr); };
};

/// Accounts, cloud saves and leaderboards over HTTP, served for as long as this lives: by wildmarch-server for many
/// players, or inside the game when no server is set up.
class Service {
public:
    /// Throws Error when the database or the port cannot be had, or a trusted proxy is not an IP address.
    explicit Service(const ServiceOptions& options);

    const std::string& Address() const { return mServer.Address(); }

private:
    HttpResponse Answer(const HttpRequest& request, int64_t now);

    ThrottledLog mLog;
    const Senders mSenders;
    Database mDatabase;
    Api mApi;
    AccountPages mPages;
    /// Last, so that its threads start after the rest and end before it.
    HttpServer mServer;
};

}  // namespace wm::online
