/*
 * Enter counts a call as running for its key, waits or throws a Refusal, and the Pass it returns
 * calls Leave on destruction.
 */
#include "platform/service/admission.h"

namespace wm::online {

Admission::Pass::~Pass() {
    if (mAdmission) mAdmission->Leave(mKey);
}

Admission::Pass Admission::Enter(const std::string& key) {
    std::unique_lock lock(mMutex);
    Count& count = mCounts[key];
    if (count.running >= mRunning) {
        if (count.waiting >= mWaiting) throw Refusal(mRefusal, mReason);
        ++count.waiting;
        mTurn.wait(lock, [&] { return count.running < mRunning; });
        --count.waiting;
    }
    ++count.running;
    return Pass(*this, key);
}

int Admission::Waiting(const std::string& key) const {
    const std::scoped_lock lock(mMutex);
    const auto found = mCounts.find(key);
    return found == mCounts.end() ? 0 : found->second.waiting;
}

void Admission::Leave(const std::string& key) {
    {
        const std::scoped_lock lock(mMutex);
        const auto found = mCounts.find(key);
        // Waiters keep a reference to this entry, so it outlives them.
        if (--found->second.running == 0 && found->second.waiting == 0) mCounts.erase(found);
    }
    // All keys share mTurn, so notify_one could wake a waiter whose key is still full.
    mTurn.notify_all();
}

}  // namespace wm::online
