#pragma once

#include <functional>
#include <memory>

#include "platform/http/message.h"

namespace wm {

/// Where and how an HttpServer listens.
struct ListenOptions {
    std::string host = "127.0.0.1";
    /// 0 takes any free port.
    int port = 0;
    int threads = 12;
    /// PEM files. With them the server speaks TLS only.
    std::string certificate;
    std::string privateKey;
};

/// Answers GET and POST requests on threads of its own for as long as it lives. A connection carries one request, of
/// limited size and duration. Destroying the server hangs up on idle and slow peers instead of waiting for them.
class HttpServer {
public:
    /// Runs on several threads at once. An exception is logged and answered with status 500.
    using Handler = std::function<HttpResponse(const HttpRequest&)>;

    static constexpr std::size_t kMaxBodyBytes = 1 << 20;

    /// Throws Error when it cannot listen.
    HttpServer(const ListenOptions& options, Handler handler);
    ~HttpServer();

    /// Such as "http://127.0.0.1:40123".
    const std::string& Address() const { return mAddress; }

private:
    class Listener;

    std::unique_ptr<Listener> mListener;
    std::string mAddress;
};

}  // namespace wm
