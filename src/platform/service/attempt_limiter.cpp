/*
 * Counts attempts per key in one map, and all keys share a period that begins with the first
 * attempt counted after the previous one ended. Attempt and Count go through AttemptsOf, which
 * starts the period and makes room; it takes no lock, so its callers must hold mMutex.
 */
#include "platform/service/attempt_limiter.h"

#include <algorithm>
#include <vector>

#include "platform/service/refusal.h"

namespace wm::online {

int& AttemptLimiter::AttemptsOf(const std::string& key, int64_t now) {
    constexpr int kPeriodSeconds = 600;
    if (now >= mPeriodEnd) {
        mAttempts.clear();
        mPeriodEnd = now + kPeriodSeconds;
    }
    if (mAttempts.size() >= mMaxKeys && !mAttempts.contains(key)) MakeRoom();
    return mAttempts[key];
}

void AttemptLimiter::MakeRoom() {
    std::vector<int> counts;
    counts.reserve(mAttempts.size());
    for (const auto& [key, attempts] : mAttempts) counts.push_back(attempts);
    const auto middle = counts.begin() + static_cast<std::ptrdiff_t>(counts.size() / 2);
    std::nth_element(counts.begin(), middle, counts.end());
    const int median = *middle;
    std::erase_if(mAttempts, [&](const auto& entry) { return entry.second < median; });
    // Ties at the median can leave too many keys. With room for 4 and counts 1, 1, 1, 5 the median
    // is 1: the first pass removes nothing, the second the three ones.
    if (mAttempts.size() > mMaxKeys * 3 / 4) {
        std::erase_if(mAttempts, [&](const auto& entry) { return entry.second <= median; });
    }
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
    // Check does not clear an ended period, so its old counts must be ignored.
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
