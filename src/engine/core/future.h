#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <variant>
#include <vector>

#include "engine/base/error.h"
#include "engine/core/guarded.h"
#include "engine/core/handle.h"
#include "engine/core/routine.h"

namespace wm {

namespace detail {

template <class T>
struct FutureState {
    std::optional<std::conditional_t<std::is_void_v<T>, std::monostate, T>> value;
    std::exception_ptr error;
    std::vector<Action> continuations;
};

}  // namespace detail

/// An answer that comes later: a value or an error. A routine gets it with `co_await`. Main thread only.
template <class T = void>
class Future {
public:
    explicit Future(std::shared_ptr<detail::FutureState<T>> state) : mState(std::move(state)) {}

    bool IsDone() const { return mState->value || mState->error; }

    /// The value; throws the error.
    T Get() const {
        if (mState->error) std::rethrow_exception(mState->error);
        if (!mState->value) throw Error("The answer has not come yet");
        if constexpr (!std::is_void_v<T>) return *mState->value;
    }

    /// Calls back the moment the answer is there, which may be now, unless the owner is gone by then.
    void Then(const Tracked& owner, std::function<void(const Future&)> callback) const {
        Action continuation = [state = std::weak_ptr(mState), owner = Handle(&owner), callback = std::move(callback)] {
            if (owner) callback(Future(state.lock()));
        };
        if (IsDone()) return continuation();
        mState->continuations.push_back(std::move(continuation));
    }

    bool await_ready() const { return IsDone(); }
    void await_suspend(Routine::Frame frame) const {
        frame.promise().Park(Until([future = *this] { return future.IsDone(); }));
    }
    T await_resume() const { return Get(); }

private:
    std::shared_ptr<detail::FutureState<T>> mState;
};

/// The giving end of a Future. The first answer counts; later ones are ignored.
template <class T = void>
class Promise {
public:
    Future<T> GetFuture() const { return Future<T>(mState); }

    template <class... Value>
    void SetValue(Value&&... value) const {
        if (GetFuture().IsDone()) return;
        mState->value.emplace(std::forward<Value>(value)...);
        Continue();
    }

    void SetError(std::exception_ptr error) const {
        if (GetFuture().IsDone()) return;
        mState->error = std::move(error);
        Continue();
    }

private:
    void Continue() const {
        const auto state = mState;  // A continuation may destroy this promise.
        for (const Action& continuation : std::exchange(state->continuations, {})) Guarded(continuation);
    }

    std::shared_ptr<detail::FutureState<T>> mState = std::make_shared<detail::FutureState<T>>();
};

}  // namespace wm
