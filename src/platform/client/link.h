#pragma once

#include <nlohmann/json.hpp>

#include "engine/core/future.h"
#include "platform/client/online_options.h"
#include "platform/online_error.h"
#include "platform/worker.h"

namespace wm::online {

using Json = nlohmann::json;

/// Throws an OnlineError unless the address is HTTPS or on this machine.
void RequireSafeAddress(const std::string& address);

/// Gives the promise what `produce` returns or throws.
template <class T, class Produce>
void Settle(const Promise<T>& promise, Produce produce) {
    try {
        if constexpr (std::is_void_v<T>) {
            produce();
            promise.SetValue();
        } else {
            promise.SetValue(produce());
        }
    } catch (const Json::exception&) {
        promise.SetError(std::make_exception_ptr(OnlineError(EOnlineError::BadAnswer, "The answer is malformed.")));
    } catch (const std::exception&) {
        promise.SetError(std::current_exception());
    }
}

/// How one call to the service ended.
struct Reply {
    /// Throws the OnlineError of a call that failed.
    const Json& Body() const;
    bool IsTokenRefused() const { return error && error->Code() == EOnlineError::NotSignedIn; }

    Json body;
    std::optional<OnlineError> error;
    /// Where the service was found, without a final slash.
    std::string address;
};

/// The game's line to the service. Calls go out one at a time, in order, on a worker thread; the first of them starts
/// the embedded service where that is the one in use.
class Link {
public:
    using Receiver = std::function<void(const Reply&)>;

    explicit Link(OnlineOptions options);

    const OnlineOptions& Options() const;

    /// Posts to /api/`path`. `receive` runs during a later Pump.
    void Call(const std::string& path, const std::string& token, const Json& body, Receiver receive);
    /// Asks the service to forget a token, if there is one. Should that fail, the token still expires.
    void Revoke(const std::string& token);
    /// Runs `action` during a later Pump, after the receivers of the calls made so far.
    void Later(std::function<void()> action);
    void Pump(EPace pace) { mWorker.Pump(pace); }

private:
    struct Endpoint;

    std::shared_ptr<Endpoint> mEndpoint;
    Worker mWorker;
};

}  // namespace wm::online
