#pragma once

#include <cstdint>
#include <map>
#include <mutex>
#include <string_view>

namespace wm::online {

/// Warns of refused requests, a line each, but at most so many lines a minute for each kind of refusal, so that an
/// attack can neither fill the disk nor hide one kind behind a flood of another. What is left out is counted in the
/// next line of its kind. Safe on any thread.
class RefusalLog {
public:
    /// `kind` is the refusal's status; `now` is in seconds since 1970. The line must hold no secret.
    void Write(int kind, std::string_view line, int64_t now);

private:
    struct Minute {
        int64_t end = 0;
        int written = 0;
        int leftOut = 0;
    };

    std::mutex mMutex;
    std::map<int, Minute> mMinutes;
};

}  // namespace wm::online
