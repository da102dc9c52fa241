#include "platform/http/server.h"

#include <httplib.h>

#include "engine/base/error.h"
#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/base/text.h"

namespace wm {
namespace {

using Clock = std::chrono::steady_clock;
using TlsContext = std::unique_ptr<SSL_CTX, decltype(&SSL_CTX_free)>;

/// One peer's bytes, through TLS where there is a context. It stops reading once the peer has sent too much or taken
/// too long: the library by itself would take endless headers and chunks.
class Connection : public httplib::Stream {
public:
    Connection(int socket, SSL_CTX* tls) : mSocket(socket), mBytes(BIO_new_socket(socket, BIO_NOCLOSE)) {
        if (tls) mBytes = BIO_push(BIO_new_ssl(tls, 0), mBytes);
        mBytes = BIO_push(BIO_new(BIO_f_buffer()), mBytes);
    }
    ~Connection() override {
        BIO_flush(mBytes);
        BIO_free_all(mBytes);
    }

    bool is_readable() const override { return true; }
    bool is_writable() const override { return true; }
    int socket() const override { return mSocket; }

    ssize_t read(char* bytes, std::size_t size) override {
        if (mReceived > 2 * HttpServer::kMaxBodyBytes || Clock::now() > mDeadline) return -1;
        const int count = BIO_read(mBytes, bytes, static_cast<int>(size));
        mReceived += std::max(count, 0);
        return count;
    }

    ssize_t write(const char* bytes, std::size_t size) override {
        const int count = BIO_write(mBytes, bytes, static_cast<int>(size));
        return count > 0 || size == 0 ? count : -1;
    }

    void get_local_ip_and_port(std::string&, int&) const override {}
    void get_remote_ip_and_port(std::string& ip, int&) const override {
        sockaddr_storage storage{};
        auto* peer = reinterpret_cast<sockaddr*>(&storage);
        socklen_t size = sizeof storage;
        char text[NI_MAXHOST] = "";
        if (getpeername(mSocket, peer, &size) == 0)
            getnameinfo(peer, size, text, sizeof text, nullptr, 0, NI_NUMERICHOST);
        ip = text;
    }

private:
    int mSocket;
    BIO* mBytes;
    std::size_t mReceived = 0;
    Clock::time_point mDeadline = Clock::now() + std::chrono::seconds(20);
};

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
    HttpRequest request{.method = from.method,
                        .path = from.path,
                        .fields = {from.params.begin(), from.params.end()},
                        .body = from.body,
                        .sender = from.remote_addr};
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
        Connection connection(socket, mTls.get());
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
