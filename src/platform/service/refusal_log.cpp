/*
 * Limits logged refusals with a separate one-minute window for each status, all under one mutex.
 */
#include "platform/service/refusal_log.h"

#include "engine/base/format.h"
#include "engine/base/log.h"

namespace wm::online {

void RefusalLog::Write(int kind, std::string_view line, int64_t now) {
    constexpr int kLinesPerMinute = 20;
    const std::scoped_lock lock(mMutex);
    Minute& minute = mMinutes[kind];
    // A window starts with the first line after the last one ended. The count is reported before
    // the reset clears it.
    if (now >= minute.end) {
        if (minute.leftOut > 0)
            Log::Warning(Concat("Left out of the log: ", minute.leftOut, " more refusals with status ", kind, "."));
        minute = {.end = now + 60};
    }
    if (minute.written == kLinesPerMinute) {
        ++minute.leftOut;
        return;
    }
    ++minute.written;
    Log::Warning(line);
}

}  // namespace wm::online
