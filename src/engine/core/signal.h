#pragma once

#include <functional>
#include <string>
#include <variant>
#include <vector>

#include "engine/base/math.h"
#include "engine/core/guarded.h"
#include "engine/core/handle.h"

namespace wm {

class Component;

/// The one argument of a handler that is called by name.
using MessageArgument = std::variant<std::monostate, bool, int, float, std::string, Vec2>;

/// Calls one declared handler on a component of the class that declared it.
using HandlerCall = void (*)(Component&, const MessageArgument&);

/// A handler of a component, as a scene file binds it to a signal.
struct Binding {
    /// Does nothing once the target is gone.
    void Call(const MessageArgument& value) const {
        if (target) call(*target, std::holds_alternative<std::monostate>(argument) ? value : argument);
    }

    Handle<Component> target;
    HandlerCall call = nullptr;
    MessageArgument argument;  ///< Passed in place of the signal's own value when set.
};

/// An event of one component, such as a button's click, with no value or one. It calls the handlers that the scene
/// bound (which a clone inherits) and then the listeners that code added (which it does not).
template <class... Value>
class Signal {
public:
    /// The listener is never called once its owner is gone.
    void Add(const Tracked& owner, std::function<void(Value...)> listener) {
        std::erase_if(mListeners, [](const Listener& old) { return !old.owner; });
        mListeners.push_back({&owner, std::move(listener)});
    }

    void Remove(const Tracked& owner) {
        std::erase_if(mListeners, [&](const Listener& listener) { return listener.owner == &owner; });
    }

    /// Removes bindings and listeners alike.
    void Clear() { *this = {}; }

    void Invoke(Value... value) const {
        const Signal snapshot = *this;
        if constexpr (std::is_constructible_v<MessageArgument, Value...>) {
            for (const Binding& binding : snapshot.mBindings) binding.Call(MessageArgument(value...));
        }
        for (const Listener& listener : snapshot.mListeners) {
            if (listener.owner) listener.call(value...);
        }
    }

    std::vector<Binding> mBindings;

private:
    struct Listener {
        Handle<const Tracked> owner;
        std::function<void(Value...)> call;
    };

    std::vector<Listener> mListeners;
};

}  // namespace wm
