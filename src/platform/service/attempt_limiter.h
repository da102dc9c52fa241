#pragma once

#include <cstdint>
#include <map>
#include <mutex>
#include <string>

namespace wm::online {

/// Allows each key, such as an account name or a sender, so many attempts in ten minutes. Safe on any thread.
class AttemptLimiter {
public:
    /// `reason` tells the sender of one attempt too many.
    AttemptLimiter(int allowed, const char* reason) : mAllowed(allowed), mReason(reason) {}

    /// Counts an attempt, and refuses one too many.
    void Attempt(const std::string& key, int64_t now);
    /// Refuses the key once it has used up its attempts, without counting one.
    void Check(const std::string& key, int64_t now);
    /// Counts an attempt that has been made, such as a password found wrong.
    void Count(const std::string& key, int64_t now);
    /// Takes back all of the key's attempts.
    void Forgive(const std::string& key);

private:
    /// The key's attempts in the current ten minutes.
    int& AttemptsOf(const std::string& key, int64_t now);

    const int mAllowed;
    const char* mReason;
    std::mutex mMutex;
    int64_t mPeriodEnd = 0;
    std::map<std::string, int> mAttempts;
};

}  // namespace wm::online
