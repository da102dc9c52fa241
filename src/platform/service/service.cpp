#include "platform/service/service.h"

#include "platform/service/page.h"

namespace wm::online {

Service::Service(const ServiceOptions& options)
    : mDatabase(options.database),
      mApi(mDatabase),
      mPages(mDatabase, options.embedded),
      mServer(options.listen,
              [this, clock = options.clock](const HttpRequest& request) { return Answer(request, clock()); }) {}

HttpResponse Service::Answer(const HttpRequest& request, int64_t now) {
    if (request.path.starts_with("/api/")) return mApi.Answer(request, now);
    if (request.path == kSignInPath) return mPages.SignIn(request, now);
    if (request.path == kDeletionPath) return mPages.Delete(request, now);
    return MessagePage(404, "Nothing here", "This is a Wildmarch server. Signing in starts from the game.");
}

}  // namespace wm::online
