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
    Require(attempts < mAllowed, ERefusal::TooManyAttempts, mReason);
    ++attempts;
}

void AttemptLimiter::Forgive(const std::string& key) {
    const std::scoped_lock lock(mMutex);
    mAttempts.erase(key);
}

void AttemptLimiter::ForgiveOne(const std::string& key) {
    const std::scoped_lock lock(mMutex);
    if (const auto found = mAttempts.find(key); found != mAttempts.end() && --found->second == 0)
        mAttempts.erase(found);
}

}  // namespace wm::online
