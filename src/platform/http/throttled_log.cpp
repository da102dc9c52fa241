/*
 * Holds one counter per kind of warning and starts it afresh by erasing the kind once its minute
 * is over, which happens at the next WarnLine of whatever kind or the next Flush.
 */
#include "platform/http/throttled_log.h"

#include "engine/base/format.h"
#include "engine/base/log.h"

namespace wm {

void ThrottledLog::WarnLine(std::string_view kind, std::string_view line) {
    // Before the lock is taken: Flush locks the same mutex, which is not recursive.
    Flush(false);
    const std::scoped_lock lock(mMutex);
    auto found = mKinds.find(kind);
    if (found == mKinds.end()) found = mKinds.emplace(kind, Minute{mClock()}).first;
    Minute& minute = found->second;
    if (minute.lines < mLinesPerMinute) {
        ++minute.lines;
        Log::Warning(line);
    } else {
        // With 10 lines allowed, 25 in a minute log 10 and leave 15 here.
        ++minute.unlogged;
    }
}

void ThrottledLog::Flush(bool all) {
    const std::scoped_lock lock(mMutex);
    const auto now = mClock();
    for (auto kind = mKinds.begin(); kind != mKinds.end();) {
        const Minute& minute = kind->second;
        if (!all && now - minute.start < std::chrono::minutes(1)) {
            ++kind;
            continue;
        }
        if (minute.unlogged > 0) {
            Log::Warning(
                Concat("Left out of the log in a minute: ", minute.unlogged, " more of \"", kind->first, "\""));
        }
        kind = mKinds.erase(kind);
    }
}

}  // namespace wm
