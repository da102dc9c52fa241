/*
 * Wires the service together and routes its requests. The server calls Answer, which works out the
 * sender once and passes it with the time to the API or the account pages; other paths get a 404
 * page.
 */
#include "platform/service/service.h"

#include "platform/service/page.h"

namespace wm::online {
namespace {

/// For each reason.
constexpr int kRefusalsPerMinute = 20;

}  // namespace

// Members are built in the order of their declaration: the log and the database come before the
// parts that are handed them.
Service::Service(const ServiceOptions& options)
    : mLog(kRefusalsPerMinute,
           [clock = options.clock] { return std::chrono::steady_clock::time_point(std::chrono::seconds(clock())); }),
      mSenders(options.trustedProxies, mLog),
      mDatabase(options.database),
      mApi(mDatabase, mLog),
      mPages(mDatabase, mLog, options.embedded),
      mServer(options.listen,
              [this, clock = options.clock](const HttpRequest& request) { return Answer(request, clock()); }) {}

HttpResponse Service::Answer(const HttpRequest& request, int64_t now) {
    const std::string sender = mSenders.Of(request);
    if (request.path.starts_with("/api/")) return mApi.Answer(request, sender, now);
    if (request.path == kSignInPath) return mPages.SignIn(request, sender, now);
    if (request.path == kDeletionPath) return mPages.Delete(request, sender, now);
    return MessagePage(404, "Nothing here", "This is a Wildmarch server. Signing in starts from the game.");
}

}  // namespace wm::online
