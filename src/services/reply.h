#pragma once

#include <functional>

#include "engine/core/handle.h"

namespace wm {

/// The callback for an answer that comes later, made safe to call: nothing happens when it is empty, or once its owner
/// is gone.
template <class... Values>
std::function<void(Values...)> BindReply(const Tracked& owner, std::function<void(Values...)> callback) {
    return [owner = Handle(&owner), callback = std::move(callback)](Values... values) {
        if (owner && callback) callback(values...);
    };
}

}  // namespace wm
