#include "platform/http/client.h"

#include <openssl/x509v3.h>

#include "engine/base/error.h"
#include "engine/base/text.h"
#include "platform/http/connection.h"

namespace wm {
namespace {

/// The library matches the status line with a regular expression, and a long one would overflow the stack.
constexpr std::size_t kMaxHeadBytes = 8 << 10;
constexpr std::size_t kMaxAnswerBytes = 16 << 20;

/// Lets another thread hang up on a call. The library's own stop() would wait for a connection attempt to end.
class Line {
public:
    ~Line() { Watch(-1); }

    /// Keeps a duplicate, since the library closes its descriptor without notice.
    void Watch(int socket) {
        const std::scoped_lock lock(mMutex);
        if (mSocket >= 0) close(mSocket);
        mSocket = socket < 0 ? -1 : fcntl(socket, F_DUPFD_CLOEXEC, 0);
    }

    void HangUp() {
        const std::scoped_lock lock(mMutex);
        if (mSocket >= 0) shutdown(mSocket, SHUT_RDWR);
    }

private:
    std::mutex mMutex;
    int mSocket = -1;
};

/// One of the library's clients, reading its answer within an allowance.
template <class Client>
class Bounded : public Client {
public:
    Bounded(const Url& url, Allowance& allowance) : Client(url.host, url.port), mAllowance(allowance) {}

private:
    bool process_socket(const typename Client::Socket& socket, std::function<bool(httplib::Stream&)> talk) override {
        Connection connection(socket.sock, socket.ssl, mAllowance);
        return talk(connection);
    }

    Allowance& mAllowance;
};

std::unique_ptr<httplib::ClientImpl> MakeClient(const Url& url, const std::string& trustedCertificates,
                                                Allowance& allowance) {
    if (!url.secure) return std::make_unique<Bounded<httplib::ClientImpl>>(url, allowance);
    auto client = std::make_unique<Bounded<httplib::SSLClient>>(url, allowance);
    client->enable_server_certificate_verification(true);
    if (!trustedCertificates.empty()) client->set_ca_cert_path(trustedCertificates);
    // OpenSSL's check of the name is stricter than the library's.
    X509_VERIFY_PARAM* check = SSL_CTX_get0_param(client->ssl_context());
    if (X509_VERIFY_PARAM_set1_ip_asc(check, url.host.c_str()) != 1) {
        X509_VERIFY_PARAM_set1_host(check, url.host.c_str(), url.host.size());
    }
    return client;
}

}  // namespace

HttpResponse SendHttp(const HttpCall& call, std::stop_token stop) {
    // A write to a server that has gone must fail, not end the program.
    [[maybe_unused]] static const auto kPreviousHandler = std::signal(SIGPIPE, SIG_IGN);

    const Url url = Url::Parse(call.url);
    Line line;
    Allowance allowance{kMaxHeadBytes, std::chrono::steady_clock::now() + 2 * call.timeout};
    const auto client = MakeClient(url, call.trustedCertificates, allowance);
    client->set_connection_timeout(call.timeout);
    client->set_read_timeout(call.timeout);
    client->set_write_timeout(call.timeout);
    client->set_tcp_nodelay(true);
    client->set_url_encode(false);
    client->set_socket_options([&](int socket) { line.Watch(socket); });
    const std::stop_callback hangUp(stop, [&] { line.HangUp(); });
    if (stop.stop_requested()) throw Error("The request was abandoned");

    HttpResponse response;
    httplib::Request request;
    request.method = call.method;
    request.path = url.target;
    request.headers = {call.headers.begin(), call.headers.end()};
    request.body = call.body;
    request.response_handler = [&](const httplib::Response&) {
        allowance.bytes = kMaxAnswerBytes;
        return true;
    };
    request.content_receiver = [&](const char* bytes, std::size_t size, uint64_t, uint64_t) {
        response.body.append(bytes, size);
        return response.body.size() <= kMaxAnswerBytes;  // It may have come compressed.
    };
    const httplib::Result result = client->send(request);
    if (!result) throw Error("No answer from " + url.host + ": " + httplib::to_string(result.error()));
    response.status = result->status;
    for (const auto& [name, value] : result->headers) response.headers[ToLower(name)] = value;
    return response;
}

}  // namespace wm
