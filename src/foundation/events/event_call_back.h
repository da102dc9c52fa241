#pragma once

#include <any>
#include <functional>
#include <string>
#include <type_traits>
#include <typeindex>

#include "engine/core/handle.h"

namespace wm {

/// A handler of a named event: an owner, and a method of the owner or a lambda, taking the event's `const std::any&`
/// or nothing. Two handlers are equal when owner and operation are, so `{this, &Hud::OnDiamondChanged}` can be written
/// anew for the removal. It is never called once its owner is gone.
class EventCallBack {
public:
    template <std::derived_from<Tracked> Owner, class Method>
    requires std::is_member_function_pointer_v<Method> EventCallBack(Owner* owner, Method method)
        : EventCallBack(owner, std::bind_front(method, owner)) {
        mMethod.assign(reinterpret_cast<const char*>(&method), sizeof(method));
    }

    template <class Lambda>
    requires std::is_class_v<Lambda> EventCallBack(const Tracked* owner, Lambda lambda)
        : mOwner(owner), mOperation(typeid(Lambda)) {
        if constexpr (std::is_invocable_v<Lambda, const std::any&>) {
            mCall = std::move(lambda);
        } else {
            mCall = [lambda = std::move(lambda)](const std::any&) { lambda(); };
        }
    }

    bool HasOwner() const { return mOwner.Get() != nullptr; }

    void operator()(const std::any& param) const {
        if (HasOwner()) mCall(param);
    }

    bool operator==(const EventCallBack& other) const {
        return mOwner.Get() == other.mOwner.Get() && mOperation == other.mOperation && mMethod == other.mMethod;
    }

private:
    Handle<const Tracked> mOwner;
    std::type_index mOperation;
    std::string mMethod;  ///< The bytes of the pointer to the method; empty for a lambda.
    std::function<void(const std::any&)> mCall;
};

}  // namespace wm
