#include "scenes/game/playback/operations.h"

#include "engine/base/format.h"

namespace wm::Playback {

void ThrowBadParam(std::string_view key) {
    throw Error(Format("An operation was skipped: its parameter \"{0}\" is missing or of another type", key));
}

Routine SkipIfFaulty(Routine presenter) {
    try {
        co_await presenter;
    } catch (const std::exception& error) {
        Log::Error(error.what());
    }
}

bool AreOfOneTrigger(const ExtraParams& a, const ExtraParams& b) {
    bool same = false;
    Guarded([&] { same = OptionalParam<int>(a, "triggertimes") == OptionalParam<int>(b, "triggertimes"); });
    return same;
}

}  // namespace wm::Playback
