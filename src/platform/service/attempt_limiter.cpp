#include "platform/service/attempt_limiter.h"

#include "platform/service/refusal.h"

namespace wm::online {

int& AttemptLimiter::AttemptsOf(const std::string& key, int64_t now) {
    constexpr int kPeriodSeconds = 600;
    if (now >= mPeriodEnd) {
        mAttempts.clear();
        mPeriodEnd = now + kPeriodSeconds;
    }
    return mAttempts[key];
}

void AttemptLimiter::Attempt(const std::string& key, int64_t now) {
    const std::scoped_lock lock(mMutex);
    int& attempts = AttemptsOf(key, now);
    Require(attempts < mAllowed, ERefusal::TooManyAttempts, mReason);
    ++attempts;
}

void AttemptLimiter::Check(const std::string& key, int64_t now) {
    const std::scoped_lock lock(mMutex);
    const auto found = mAttempts.find(key);
    Require(now >= mPeriodEnd || found == mAttempts.end() || found->second < mAllowed, ERefusal::TooManyAttempts,
            mReason);
}

void AttemptLimiter::Count(const std::string& key, int64_t now) {
    const std::scoped_lock lock(mMutex);
    ++AttemptsOf(key, now);
}

void AttemptLimiter::Forgive(const std::string& key) {
    const std::scoped_lock lock(mMutex);
    mAttempts.erase(key);
}

}  // namespace wm::online
