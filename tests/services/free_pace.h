#pragma once

#include "engine/core/world.h"
#include "platform/platform.h"

namespace wm::test {

/// One frame at the pace of a game with a window, which waits for no answer. Only such frames overlap with the other
/// threads' work, and so only they show a race to the thread checker.
inline void StepFreely() {
    Platform::Current().Pump(EPace::Free);
    World::Current().Step(1.0f / 60);
}

}  // namespace wm::test
