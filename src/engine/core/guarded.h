#pragma once

#include <exception>
#include <functional>

#include "engine/base/log.h"

namespace wm {

using Action = std::function<void()>;

/// Runs game code on behalf of the frame loop: an error ends that one callback, is logged, and the frame goes on.
template <class Callback>
void Guarded(Callback&& callback) {
    try {
        callback();
    } catch (const std::exception& error) {
        Log::Error(error.what());
    }
}

/// Runs a stored action, if there is one. It takes a copy because the action may replace itself.
inline void RunIfSet(Action action) {
    if (action) action();
}

}  // namespace wm
