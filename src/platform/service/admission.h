#pragma once

#include <condition_variable>
#include <map>
#include <mutex>
#include <string>
#include <utility>

#include "platform/service/refusal.h"

namespace wm::online {

/// Lets so many calls for each key run at once and so many more wait for their turn, and refuses the rest at once: a
/// refusal costs nothing, whereas a waiting call holds one of the server's threads. Safe on any thread.
class Admission {
public:
    /// Held by a call while it runs.
    class Pass {
    public:
        Pass(Pass&& other) noexcept
            : mAdmission(std::exchange(other.mAdmission, nullptr)), mKey(std::move(other.mKey)) {}
        Pass& operator=(Pass&&) = delete;
        ~Pass();

    private:
        friend class Admission;
        Pass(Admission& admission, std::string key) : mAdmission(&admission), mKey(std::move(key)) {}

        Admission* mAdmission;
        std::string mKey;
    };

    Admission(int running, int waiting, ERefusal refusal, const char* reason)
        : mRunning(running), mWaiting(waiting), mRefusal(refusal), mReason(reason) {}

    /// Waits for the turn, or refuses.
    [[nodiscard]] Pass Enter(const std::string& key);
    /// How many calls for the key wait for their turn.
    int Waiting(const std::string& key) const;

private:
    struct Count {
        int running = 0;
        int waiting = 0;
    };

    void Leave(const std::string& key);

    const int mRunning;
    const int mWaiting;
    const ERefusal mRefusal;
    const char* mReason;
    mutable std::mutex mMutex;
    std::condition_variable mTurn;
    /// Only the keys with a call under way, so that it stays small.
    std::map<std::string, Count, std::less<>> mCounts;
};

}  // namespace wm::online
