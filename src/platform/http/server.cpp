#include "platform/http/server.h"

#include "engine/base/error.h"
#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/base/text.h"
#include "platform/http/connection.h"

namespace wm {
namespace {

using TlsContext = std::unique_ptr<SSL_CTX, decltype(&SSL_CTX_free)>;

constexpr std::chrono::seconds kLongestRequest(20);

TlsContext LoadTls(const ListenOptions& options) {
    if (options.certificate.empty()) return {nullptr, SSL_CTX_free};
    TlsContext tls(SSL_CTX_new(TLS_server_method()), SSL_CTX_free);
    SSL_CTX_set_min_proto_version(tls.get(), TLS1_2_VERSION);
    if (SSL_CTX_use_certificate_chain_file(tls.get(), options.certificate.c_str()) != 1 ||
        SSL_CTX_use_PrivateKey_file(tls.get(), options.privateKey.c_str(), SSL_FILETYPE_PEM) != 1 ||
        SSL_CTX_check_private_key(tls.get()) != 1) {
        throw Error(Concat("Cannot use the certificate ", options.certificate, " with the key ", options.privateKey));
    }
    return tls;
}

void Answer(const HttpServer::Handler& handler, const httplib::Request& from, httplib::Response& to) {
    HttpRequest request{.method = from.method, .path = from.path, .body = from.body, .sender = from.remote_addr};
    // The form's fields come last and so win: a link must not be able to replace what the player types.
    for (const auto& [name, value] : from.params) request.fields[name] = value;
    for (const auto& [name, value] : from.headers) request.headers[ToLower(name)] = value;
    try {
        HttpResponse response = request.body.size() > HttpServer::kMaxBodyBytes ? HttpResponse{413} : handler(request);
        to.status = response.status;
        to.headers = {response.headers.begin(), response.headers.end()};
        to.body = std::move(response.body);
    } catch (const std::exception& error) {
        Log::Error(Concat("A request could not be answered: ", error.what()));
        to.status = 500;
    }
}

/// Gives a reason to the refusals that are made before a handler is reached.
void Explain(const httplib::Request&, httplib::Response& response) {
    if (!response.body.empty()) return;
    const bool tooLarge = response.status == 413 || response.status == 414;
    response.set_content(tooLarge                ? "The request is too large."
                         : response.status < 500 ? "The request is malformed."
                                                 : "The server has failed.",
                         "text/plain");
}

}  // namespace

/// The library's server, with the connections in our hands so that they can be bounded and hung up on.
class HttpServer::Listener : public httplib::Server {
public:
    Listener(const ListenOptions& options, HttpServer::Handler handler) : mTls(LoadTls(options)), mPort(options.port) {
        const Handler answer = std::bind_front(Answer, std::move(handler));
        Get(".*", answer).Post(".*", answer);
        set_error_handler(Handler(Explain));
        set_payload_max_length(kMaxBodyBytes);
        set_tcp_nodelay(true);
        // The library's default would let a second process share the port.
        set_socket_options([](int socket) {
            const int yes = 1;
            setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
            fcntl(socket, F_SETFD, FD_CLOEXEC);
        });
        new_task_queue = [threads = options.threads] { return new httplib::ThreadPool(threads); };

        if (mPort == 0) {
            mPort = bind_to_any_port(options.host);
        } else if (!bind_to_port(options.host, mPort)) {
            mPort = -1;
        }
        if (mPort < 0) throw wm::Error(Concat("Cannot listen on ", options.host, ":", options.port));
        ::listen(svr_sock_, SOMAXCONN);  // The library's backlog is 5.
        mThread = std::thread([this] { listen_after_bind(); });
    }

    ~Listener() override {
        const int listening = svr_sock_.exchange(INVALID_SOCKET);
        shutdown(listening, SHUT_RDWR);
        {
            const std::scoped_lock lock(mMutex);
            // Reading only: an answer that is under way still goes out.
            for (const int socket : mOpen) shutdown(socket, SHUT_RD);
        }
        mThread.join();
        close(listening);
    }

    int Port() const { return mPort; }

private:
    bool process_and_close_socket(int socket) override {
        std::unique_lock lock(mMutex);
        if (svr_sock_ != INVALID_SOCKET) {
            mOpen.insert(socket);
            lock.unlock();
            Serve(socket);
            lock.lock();
            mOpen.erase(socket);
        }
        shutdown(socket, SHUT_RDWR);
        close(socket);
        return true;
    }

    void Serve(int socket) {
        const std::unique_ptr<SSL, decltype(&SSL_free)> tls(mTls ? SSL_new(mTls.get()) : nullptr, SSL_free);
        if (mTls && (!tls || SSL_set_fd(tls.get(), socket) != 1)) return;
        if (tls) SSL_set_accept_state(tls.get());
        Allowance allowance{2 * kMaxBodyBytes, std::chrono::steady_clock::now() + kLongestRequest};
        Connection connection(socket, tls.get(), allowance);
        bool closed = false;
        process_request(connection, true, closed, [](httplib::Request& request) {
            // Nothing is sliced or compressed; a compressed body could unpack to any size.
            request.ranges.clear();
            request.headers.erase("Content-Encoding");
            request.headers.erase("Accept-Encoding");
        });
    }

    TlsContext mTls;
    int mPort;
    std::mutex mMutex;
    std::set<int> mOpen;
    std::thread mThread;
};

HttpServer::HttpServer(const ListenOptions& options, Handler handler)
    : mListener(std::make_unique<Listener>(options, std::move(handler))) {
    const bool ipv6 = options.host.find(':') != std::string::npos;
    mAddress = Concat(options.certificate.empty() ? "http://" : "https://",
                      ipv6 ? "[" + options.host + "]" : options.host, ":", mListener->Port());
}

HttpServer::~HttpServer() = default;

}  // namespace wm
