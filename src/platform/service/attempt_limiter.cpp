#include "platform/service/attempt_limiter.h"

#include "platform/service/refusal.h"

namespace wm::online {

void AttemptLimiter::Attempt(const std::string& key, int64_t now) {
    constexpr int kPeriodSeconds = 600;
    const std::scoped_lock lock(mMutex);
    if (now >= mPeriodEnd) {
        mAttempts.clear();
        mPeriodEnd = now + kPeriodSeconds;
    }
    int& attempts = mAttempts[key];
    Require(attempts < mAllowed, ERefusal::TooManyAttempts, "Too many attempts. Please try again in ten minutes.");
    ++attempts;
}

void AttemptLimiter::Forgive(const std::string& key) {
    const std::scoped_lock lock(mMutex);
    mAttempts.erase(key);
}

}  // namespace wm::online
