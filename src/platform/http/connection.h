#pragma once

#include <httplib.h>

#include <chrono>

namespace wm {

/// What a peer may still take of us.
struct Allowance {
    std::size_t bytes = 0;
    std::chrono::steady_clock::time_point deadline;
};

/// A server's bytes on the client's blocking socket. It fails once the server has sent too much or taken too long: the
/// library by itself would take endless headers and chunks, at any pace.
class Connection : public httplib::Stream {
public:
    /// With `tls`, which is already set to the socket, the bytes go through that. Both, and the allowance, outlive
    /// this.
    Connection(int socket, SSL* tls, Allowance& allowance);
    ~Connection() override;
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    bool is_readable() const override { return true; }
    bool is_writable() const override { return true; }
    int socket() const override { return mSocket; }
    ssize_t read(char* bytes, std::size_t size) override;
    ssize_t write(const char* bytes, std::size_t size) override;
    void get_local_ip_and_port(std::string&, int&) const override {}
    void get_remote_ip_and_port(std::string& ip, int&) const override;

private:
    int mSocket;
    Allowance& mAllowance;
    BIO* mWire;   ///< The socket itself.
    BIO* mBytes;  ///< A buffer, over TLS if there is any, over the wire.
};

}  // namespace wm
