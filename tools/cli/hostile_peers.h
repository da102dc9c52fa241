#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <stop_token>
#include <string>
#include <thread>

/// Peers that misbehave towards a server on the loopback, for its bench.
namespace wm::tool {

/// 127.0.0.`n`: every address of 127.0.0.0/8 reaches this machine, so each peer can be a sender of its own.
uint32_t LoopbackAddress(int n);

/// Connects from `source`, sends the request whole, reads the answer until the server hangs up or `timeout` passes,
/// and gives its status; 0 when none came.
int ExchangeRaw(int port, const std::string& request, uint32_t source, std::chrono::milliseconds timeout);

/// On a thread of its own, keeps `slow` peers trickling the headers of a request, one byte every four seconds,
/// and `idle` ones silent, opening a new one for each that the server hangs up on, and sends `malformedPerSecond`
/// malformed requests each second. They come from 16 senders, 127.0.0.2 on: the server would keep a single sender to a
/// share of its connections.
class HostileCrowd {
public:
    struct Counts {
        int slow = 0;
        int idle = 0;
        int malformedPerSecond = 0;
    };

    HostileCrowd(int port, Counts counts);
    ~HostileCrowd();

    /// How many peers are connected now.
    int Open() const { return mOpen; }
    /// How often the server has hung up on a slow or idle peer, and answered a malformed request.
    int SlowCut() const { return mSlowCut; }
    int IdleCut() const { return mIdleCut; }
    int MalformedAnswered() const { return mMalformedAnswered; }

private:
    void Run(std::stop_token stop);

    const int mPort;
    const Counts mCounts;
    std::atomic<int> mOpen = 0;
    std::atomic<int> mSlowCut = 0;
    std::atomic<int> mIdleCut = 0;
    std::atomic<int> mMalformedAnswered = 0;
    std::jthread mThread;
};

}  // namespace wm::tool
