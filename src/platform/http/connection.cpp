#include "platform/http/connection.h"

namespace wm {
namespace {

/// Called around each use of the socket. Only there can the deadline be kept: one read of the buffer, or of a TLS
/// record, goes on for as long as single bytes keep coming.
long KeepDeadline(BIO* wire, int operation, const char*, std::size_t, int, long, int result, std::size_t*) {
    if (operation != BIO_CB_READ && operation != BIO_CB_WRITE) return result;
    const auto* allowance = reinterpret_cast<const Allowance*>(BIO_get_callback_arg(wire));
    return std::chrono::steady_clock::now() > allowance->deadline ? -1 : result;
}

}  // namespace

Connection::Connection(int socket, SSL* tls, Allowance& allowance)
    : mSocket(socket), mAllowance(allowance), mWire(tls ? SSL_get_rbio(tls) : BIO_new_socket(socket, BIO_NOCLOSE)) {
    BIO_set_callback_arg(mWire, reinterpret_cast<char*>(&allowance));
    BIO_set_callback_ex(mWire, KeepDeadline);
    BIO* plain = mWire;
    if (tls) {
        plain = BIO_new(BIO_f_ssl());
        BIO_set_ssl(plain, tls, BIO_NOCLOSE);
    }
    mBytes = BIO_push(BIO_new(BIO_f_buffer()), plain);
}

Connection::~Connection() {
    BIO_flush(mBytes);
    BIO_set_callback_ex(mWire, nullptr);
    BIO_free_all(mBytes);
}

ssize_t Connection::read(char* bytes, std::size_t size) {
    if (mAllowance.bytes == 0) return -1;
    // The peer may be waiting for what is in the buffer. One that has refused it can still have said why.
    if (BIO_wpending(mBytes) > 0) BIO_flush(mBytes);
    const int count = BIO_read(mBytes, bytes, static_cast<int>(std::min(size, mAllowance.bytes)));
    mAllowance.bytes -= std::max(count, 0);
    return count;
}

ssize_t Connection::write(const char* bytes, std::size_t size) {
    const int count = BIO_write(mBytes, bytes, static_cast<int>(size));
    return count > 0 || size == 0 ? count : -1;
}

void Connection::get_remote_ip_and_port(std::string& ip, int&) const {
    sockaddr_storage storage{};
    auto* peer = reinterpret_cast<sockaddr*>(&storage);
    socklen_t size = sizeof storage;
    char text[NI_MAXHOST] = "";
    if (getpeername(mSocket, peer, &size) == 0) getnameinfo(peer, size, text, sizeof text, nullptr, 0, NI_NUMERICHOST);
    ip = text;
}

}  // namespace wm
