#include "tools/cli/hostile_peers.h"

#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <utility>
#include <vector>

namespace wm::tool {
namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

constexpr auto kDripPeriod = 4s;
constexpr auto kMalformedPatience = 2s;
/// Reconnections in one turn of the loop, so that a server that hangs up at once meets no storm.
constexpr int kReconnectionsPerTurn = 50;
constexpr int kSenders = 16;

/// Malformed requests in turn: framing that a proxy could read otherwise, nonsense, and oversized ones.
const std::string kMalformed[] = {
    "POST /api/ping HTTP/1.1\r\nHost: bench\r\nContent-Length: 2\r\nContent-Length: 2\r\n\r\n{}",
    "POST /api/ping HTTP/1.1\r\nHost: bench\r\nContent-Length: 2\r\nTransfer-Encoding: chunked\r\n\r\n0\r\n\r\n",
    "NONSENSE\r\n\r\n",
    "GET / HTTP/1.1\r\nHost bench\r\n\r\n",
    "POST /api/ping HTTP/1.1\r\nHost: bench\r\nContent-Length: 99999999\r\n\r\n{}",
    "GET / HTTP/1.1\r\nHost: bench\r\nX-Large: " + std::string(20000, 'x') + "\r\n\r\n",
};

int Connect(int port, uint32_t source, bool blocking) {
    const int peer = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | (blocking ? 0 : SOCK_NONBLOCK), 0);
    if (peer < 0) return -1;
    const sockaddr_in from{AF_INET, 0, {htonl(source)}};
    const sockaddr_in to{AF_INET, htons(port), {htonl(LoopbackAddress(1))}};
    if (source != LoopbackAddress(1)) bind(peer, reinterpret_cast<const sockaddr*>(&from), sizeof from);
    if (connect(peer, reinterpret_cast<const sockaddr*>(&to), sizeof to) != 0 && errno != EINPROGRESS) {
        close(peer);
        return -1;
    }
    return peer;
}

enum class EKind { Slow, Idle, Malformed };

struct Peer {
    int socket = -1;
    EKind kind = EKind::Idle;
    Clock::time_point next;  ///< Of the next byte of a slow peer, the end of patience with a malformed one.
    bool answered = false;
};

}  // namespace

uint32_t LoopbackAddress(int n) {
    return INADDR_LOOPBACK - 1 + static_cast<uint32_t>(n);
}

int ExchangeRaw(int port, const std::string& request, uint32_t source, std::chrono::milliseconds timeout) {
    const int peer = Connect(port, source, true);
    if (peer < 0) return 0;
    const timeval wait{timeout.count() / 1000, timeout.count() % 1000 * 1000};
    setsockopt(peer, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait);
    setsockopt(peer, SOL_SOCKET, SO_SNDTIMEO, &wait, sizeof wait);
    std::string answer;
    const auto end = Clock::now() + timeout;
    if (send(peer, request.data(), request.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(request.size())) {
        char bytes[4096];
        for (ssize_t count = 0; Clock::now() < end && (count = recv(peer, bytes, sizeof bytes, 0)) > 0;) {
            answer.append(bytes, count);
        }
    }
    close(peer);
    return answer.starts_with("HTTP/1.1 ") && answer.size() >= 12 ? std::atoi(answer.c_str() + 9) : 0;
}

HostileCrowd::HostileCrowd(int port, Counts counts)
    : mPort(port), mCounts(counts), mThread([this](std::stop_token stop) { Run(stop); }) {}

HostileCrowd::~HostileCrowd() {
    mThread.request_stop();
    mThread.join();
}

void HostileCrowd::Run(std::stop_token stop) {
    std::vector<Peer> peers;
    for (int i = 0; i < mCounts.slow; ++i) peers.push_back({.kind = EKind::Slow});
    for (int i = 0; i < mCounts.idle; ++i) peers.push_back({.kind = EKind::Idle});
    const std::chrono::microseconds malformedPeriod = mCounts.malformedPerSecond > 0 ? 1s : 1h;
    auto nextMalformed = Clock::now() + malformedPeriod / std::max(mCounts.malformedPerSecond, 1);
    std::size_t nextPattern = 0;
    std::vector<pollfd> watched;
    std::vector<std::size_t> watchedPeers;

    const auto hangUp = [&](Peer& peer) {
        close(std::exchange(peer.socket, -1));
        --mOpen;
    };
    while (!stop.stop_requested()) {
        const auto now = Clock::now();
        int reconnections = 0;
        for (std::size_t i = 0; i < peers.size(); ++i) {
            Peer& peer = peers[i];
            if (peer.socket < 0 && peer.kind != EKind::Malformed && reconnections++ < kReconnectionsPerTurn) {
                peer.socket = Connect(mPort, LoopbackAddress(2 + static_cast<int>(i) % kSenders), false);
                if (peer.socket < 0) continue;
                ++mOpen;
                if (peer.kind == EKind::Slow) {
                    // The request line at once, and then the headers byte by byte, the peers out of step.
                    constexpr std::string_view kStart = "POST /api/ping HTTP/1.1\r\nHost: bench\r\nX-Slow: ";
                    send(peer.socket, kStart.data(), kStart.size(), MSG_NOSIGNAL);
                    peer.next = now + kDripPeriod * static_cast<int>(i % 40) / 40;
                }
            } else if (peer.socket >= 0 && peer.kind == EKind::Slow && now >= peer.next) {
                peer.next += kDripPeriod;
                if (send(peer.socket, "x", 1, MSG_NOSIGNAL) != 1 && errno != EAGAIN) {
                    hangUp(peer);
                    ++mSlowCut;
                }
            } else if (peer.socket >= 0 && peer.kind == EKind::Malformed && now >= peer.next) {
                hangUp(peer);
            }
        }
        for (; now >= nextMalformed; nextMalformed += malformedPeriod / std::max(mCounts.malformedPerSecond, 1)) {
            const int socket = Connect(mPort, LoopbackAddress(2 + static_cast<int>(nextPattern) % kSenders), true);
            if (socket < 0) continue;
            const std::string& request = kMalformed[nextPattern++ % std::size(kMalformed)];
            send(socket, request.data(), request.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
            fcntl(socket, F_SETFL, O_NONBLOCK);
            ++mOpen;
            const Peer malformed{socket, EKind::Malformed, now + kMalformedPatience};
            const auto free = std::ranges::find_if(
                peers, [](const Peer& peer) { return peer.kind == EKind::Malformed && peer.socket < 0; });
            if (free == peers.end()) {
                peers.push_back(malformed);
            } else {
                *free = malformed;
            }
        }

        watched.clear();
        watchedPeers.clear();
        for (std::size_t i = 0; i < peers.size(); ++i) {
            if (peers[i].socket < 0) continue;
            watched.push_back({peers[i].socket, POLLIN | POLLRDHUP, 0});
            watchedPeers.push_back(i);
        }
        poll(watched.data(), watched.size(), 20);
        for (std::size_t w = 0; w < watched.size(); ++w) {
            if (watched[w].revents == 0) continue;
            Peer& peer = peers[watchedPeers[w]];
            char bytes[4096];
            ssize_t count = 0;
            bool closed = false;
            while ((count = recv(peer.socket, bytes, sizeof bytes, 0)) > 0) {
                if (peer.kind == EKind::Malformed && !peer.answered) {
                    peer.answered = true;
                    ++mMalformedAnswered;
                }
            }
            closed = count == 0 || (errno != EAGAIN && errno != EWOULDBLOCK);
            if (!closed) continue;
            if (peer.kind == EKind::Slow) ++mSlowCut;
            if (peer.kind == EKind::Idle) ++mIdleCut;
            hangUp(peer);
            peer.answered = false;
        }
    }
    for (Peer& peer : peers) {
        if (peer.socket >= 0) hangUp(peer);
    }
}

}  // namespace wm::tool
