/*
 * Carries calls to the online service, either a configured one or one embedded in the game. Call
 * builds the request and gives it to the worker, whose job locates the service, sends the request
 * and fills a Reply. The receiver then gets that Reply, with any failure stored in it as an error,
 * and Body() throws this when the receiver asks for the content.
 */
#include "platform/client/link.h"

#include "engine/base/format.h"
#include "engine/base/text.h"
#include "platform/http/client.h"
#include "platform/service/refusal.h"
#include "platform/service/service.h"

namespace wm::online {
namespace {

// The switch has no default, so that compilers can warn of a refusal left out. Any other status,
// such as a proxy's 502 if no refusal uses it, ends as BadAnswer.
EOnlineError ErrorOfStatus(int status) {
    switch (static_cast<ERefusal>(status)) {
        case ERefusal::Invalid:
        case ERefusal::NotFound:
        case ERefusal::TooLarge: return EOnlineError::InvalidParameters;
        case ERefusal::BadToken: return EOnlineError::NotSignedIn;
        case ERefusal::Forbidden: return EOnlineError::Forbidden;
        case ERefusal::ScoreRequired: return EOnlineError::ScoreRequired;
        case ERefusal::TooManyAttempts: return EOnlineError::TooManyAttempts;
        case ERefusal::Busy: return EOnlineError::Unreachable;
    }
    return EOnlineError::BadAnswer;
}

void ReadResponse(const HttpResponse& response, Reply& reply) {
    // Parsing without exceptions turns a page of HTML into a discarded value, which is no object
    // and has no "reason". A success whose body is "[]" also becomes BadAnswer.
    reply.body = Json::parse(response.body, nullptr, false);
    if (response.IsSuccess() && reply.body.is_object()) return;
    // A status without the service's reason is a proxy's or a portal's, and must not cost the player their session.
    const auto reason = reply.body.find("reason");
    if (reason != reply.body.end() && reason->is_string()) {
        reply.error.emplace(ErrorOfStatus(response.status), std::string(Utf8::Prefix(reason->get<std::string>(), 200)));
    } else {
        reply.error.emplace(EOnlineError::BadAnswer, Concat("Unexpected answer with status ", response.status, "."));
    }
}

}  // namespace

void RequireSafeAddress(const std::string& address) {
    const Url url = Url::Parse(address);
    // Plain HTTP is accepted on loopback, where the traffic stays on the machine.
    if (!url.secure && !url.IsLoopback()) {
        throw OnlineError(EOnlineError::Unreachable, "Plain HTTP is refused for " + url.host + ": use https.");
    }
}

const Json& Reply::Body() const {
    if (error) throw *error;
    return body;
}

/// What the worker's jobs share.
struct Link::Endpoint {
    // Called from the worker's jobs, where an exception becomes an Unreachable reply. No lock
    // guards `embedded`, so those jobs must not overlap.
    std::string Locate() {
        if (!options.address.empty()) {
            RequireSafeAddress(options.address);
            // Cuts trailing slashes, so that "game//" and "/api/" join as "game/api/".
            return options.address.substr(0, options.address.find_last_not_of('/') + 1);
        }
        // The first call that needs it starts the service; later ones reuse it.
        if (!embedded) embedded.emplace(ServiceOptions{.database = options.embeddedDatabase, .embedded = true});
        return embedded->Address();
    }

    const OnlineOptions options;
    std::optional<Service> embedded;
};

Link::Link(OnlineOptions options) : mEndpoint(new Endpoint{std::move(options)}) {}

const OnlineOptions& Link::Options() const {
    return mEndpoint->options;
}

void Link::Call(const std::string& path, const std::string& token, const Json& body, Receiver receive) {
    // A null body is sent as "{}", and invalid UTF-8 is replaced where dump() would otherwise
    // throw.
    HttpCall call{.headers = {{"Content-Type", "application/json"}},
                  .body = body.is_null() ? "{}" : body.dump(-1, ' ', false, Json::error_handler_t::replace),
                  .timeout = Options().requestTimeout,
                  .trustedCertificates = Options().trustedCertificates};
    if (!token.empty()) call.headers["Authorization"] = "Bearer " + token;

    // The job writes it and the receiver reads it afterwards.
    const auto reply = std::make_shared<Reply>();
    mWorker.Run(
        [endpoint = mEndpoint, path, call = std::move(call), reply](const std::stop_token& stop) mutable {
            try {
                reply->address = endpoint->Locate();
                call.url = reply->address + "/api/" + path;
                ReadResponse(SendHttp(call, stop), *reply);
            } catch (const std::exception& error) {
                reply->error.emplace(EOnlineError::Unreachable, error.what());
            }
        },
        [reply, receive = std::move(receive)](std::exception_ptr) { receive(*reply); });
}

void Link::Revoke(const std::string& token) {
    if (!token.empty()) Call("token/revoke", token, {}, [](const Reply&) {});
}

void Link::Later(std::function<void()> action) {
    // The empty job makes the action arrive by the same way as a reply.
    mWorker.Run([](const std::stop_token&) {}, [action = std::move(action)](std::exception_ptr) { action(); });
}

}  // namespace wm::online
