#pragma once

#include <cstdint>
#include <map>
#include <mutex>
#include <string>

namespace wm::online {

/// Allows each key, such as an account name or a sender, so many attempts in ten minutes. It remembers so many keys at
/// most, since anyone can make new ones: past that it forgets those with the fewest attempts, and so keeps the ones
/// that are near their limit. Safe on any thread.
class AttemptLimiter {
public:
    static constexpr std::size_t kMaxKeys = 20'000;

    /// `reason` tells the sender of one attempt too many.
    AttemptLimiter(int allowed, const char* reason, std::size_t maxKeys = kMaxKeys)
        : mAllowed(allowed), mReason(reason), mMaxKeys(maxKeys) {}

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
    /// Forgets a quarter of the keys at least, those with the fewest attempts.
    void MakeRoom();

    const int mAllowed;
    const char* mReason;
    const std::size_t mMaxKeys;
    std::mutex mMutex;
    int64_t mPeriodEnd = 0;
    std::map<std::string, int> mAttempts;
};

}  // namespace wm::online
