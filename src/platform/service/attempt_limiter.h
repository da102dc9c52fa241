#pragma once

#include <cstdint>
#include <map>
#include <mutex>
#include <string>

namespace wm::online {

/// Allows each key, such as an account name or a sender, so many attempts in ten minutes. Safe on any thread.
class AttemptLimiter {
public:
    explicit AttemptLimiter(int allowed) : mAllowed(allowed) {}

    /// Counts an attempt, and refuses one too many.
    void Attempt(const std::string& key, int64_t now);
    void Forgive(const std::string& key);

private:
    const int mAllowed;
    std::mutex mMutex;
    int64_t mPeriodEnd = 0;
    std::map<std::string, int> mAttempts;
};

}  // namespace wm::online
