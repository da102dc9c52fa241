#pragma once

#include <chrono>
#include <functional>
#include <memory>

#include "platform/http/message.h"

namespace wm {

/// Where and how an HttpServer listens.
struct ListenOptions {
    std::string host = "127.0.0.1";
    /// 0 takes any free port.
    int port = 0;
    /// That run the handler. Requests beyond them wait, `queueLength` at most, and those past that are refused at once
    /// with status 503.
    int threads = 12;
    int queueLength = 64;
    /// That read and write. Each one keeps thousands of connections going.
    int ioThreads = 1;
    /// Past this many open connections, the one that has waited longest for its request is closed; when none is
    /// waiting, the one that has been sending its body longest; when none is, the newcomer. The process's limit of
    /// open files lowers it.
    int maxConnections = 512;
    /// From one sender, an IPv6 one counted by its /64: past them its newcomers are closed. 0 for an eighth of
    /// `maxConnections`.
    int maxConnectionsPerSender = 0;
    /// For the first byte of a request, on a new connection or after an answer.
    std::chrono::milliseconds idleTime = std::chrono::seconds(10);
    /// For the request line and headers from their first byte, a TLS handshake included.
    std::chrono::milliseconds headTime = std::chrono::seconds(10);
    /// For the body once the headers are in, and again for sending the answer.
    std::chrono::milliseconds bodyTime = std::chrono::seconds(20);
    /// PEM files. With them the server speaks TLS only.
    std::string certificate;
    std::string privateKey;
};

/// How wildmarch-server listens, for many players at once; its bench measures the same.
ListenOptions SharedServerListening();

/// Answers GET and POST requests for as long as it lives. A few threads wait on every connection at once and a pool
/// runs the handler, so that slow or idle peers hold up no one: each request is bounded in size and time, and the
/// connections in number. Refusals that come before the handler, and timeouts, are logged at a bounded rate.
/// Destroying the server hangs up on idle and slow peers; answers under way still go out.
class HttpServer {
public:
    /// Runs on several threads at once. An exception is logged and answered with status 500.
    using Handler = std::function<HttpResponse(const HttpRequest&)>;

    static constexpr std::size_t kMaxHeadBytes = 8 << 10;
    static constexpr std::size_t kMaxBodyBytes = 1 << 20;

    /// Throws Error when it cannot listen.
    HttpServer(const ListenOptions& options, Handler handler);
    ~HttpServer();

    /// Such as "http://127.0.0.1:40123".
    const std::string& Address() const { return mAddress; }

    class Listener;

private:
    std::unique_ptr<Listener> mListener;
    std::string mAddress;
};

}  // namespace wm
