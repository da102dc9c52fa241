#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <string_view>

#include "engine/base/format.h"

namespace wm {

/// Warnings that a peer can provoke at will, such as malformed requests or failed sign-ins. Each kind gets so many
/// lines a minute; those past that are only counted, and the count is logged once the minute is over, so that a flood
/// can neither fill the log nor pass unseen. Safe on any thread.
class ThrottledLog {
public:
    using Clock = std::function<std::chrono::steady_clock::time_point()>;

    explicit ThrottledLog(int linesPerMinute = 10, Clock clock = std::chrono::steady_clock::now)
        : mLinesPerMinute(linesPerMinute), mClock(std::move(clock)) {}
    /// Logs the counts that are still due.
    ~ThrottledLog() { Flush(true); }
    ThrottledLog(const ThrottledLog&) = delete;
    ThrottledLog& operator=(const ThrottledLog&) = delete;

    /// Logs "kind: detail" as a warning, or counts it. The detail must hold nothing secret: no password, code, token
    /// or body, only such things as the sender's address and what was wrong.
    void Warn(std::string_view kind, std::string_view detail) { WarnLine(kind, Concat(kind, ": ", detail)); }
    /// Logs the line as it is, or counts it among those of its kind. The same rule for secrets holds.
    void WarnLine(std::string_view kind, std::string_view line);
    /// Logs the counts of the minutes that are over; Warn does this too.
    void Flush() { Flush(false); }

private:
    struct Minute {
        std::chrono::steady_clock::time_point start;
        int lines = 0;
        int unlogged = 0;
    };

    void Flush(bool all);

    const int mLinesPerMinute;
    const Clock mClock;
    std::mutex mMutex;
    std::map<std::string, Minute, std::less<>> mKinds;
};

}  // namespace wm
