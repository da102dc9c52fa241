#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

#include "engine/core/job.h"

namespace wm {

/// What a routine waits for with `co_await`. It is looked at once a frame, from the next frame on.
struct Wait {
    double seconds = 0;
    bool scaled = true;
    std::function<bool()> condition;
};

inline Wait NextFrame() {
    return {};
}
/// Seconds of game time; always at least a frame.
inline Wait Seconds(float seconds) {
    return {.seconds = seconds};
}
inline Wait UnscaledSeconds(float seconds) {
    return {.seconds = seconds, .scaled = false};
}
/// Does not wait at all when the condition already holds.
inline Wait Until(std::function<bool()> condition) {
    return {.condition = std::move(condition)};
}

namespace detail {
class RoutineRun;
}

/// Behaviour over time, written as a coroutine and begun with Component::StartRoutine. It can `co_await` a Wait,
/// another Routine (which runs inside it, and stops with it), a Job or a Future.
///
/// Take parameters by value: a reference is dead after the first wait. g++ 12 miscompiles a lambda or a braced
/// aggregate that owns memory when it is written inside a `co_await` expression; name it on the line before.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    struct promise_type {
        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        /// Parks the whole routine until the wait is over.
        void Park(Wait wait) const;

        detail::RoutineRun* run = nullptr;
        Frame parent;
        std::exception_ptr error;
    };

    Routine(Routine&& other) noexcept : mFrame(std::exchange(other.mFrame, nullptr)) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine() {
        if (mFrame) mFrame.destroy();
    }

    bool await_ready() const noexcept { return false; }
    void await_suspend(Frame parent) const;
    void await_resume() const {
        if (mFrame.promise().error) std::rethrow_exception(mFrame.promise().error);
    }

private:
    friend class detail::RoutineRun;
    explicit Routine(Frame frame) : mFrame(frame) {}

    Frame mFrame;
};

namespace detail {

struct WaitAwaiter {
    bool await_ready() const { return wait.condition && wait.condition(); }
    void await_suspend(Routine::Frame frame) { frame.promise().Park(std::move(wait)); }
    void await_resume() const noexcept {}

    Wait wait;
};

}  // namespace detail

inline detail::WaitAwaiter operator co_await(Wait wait) {
    return {std::move(wait)};
}

inline detail::WaitAwaiter operator co_await(const Job& job) {
    return {Until([job] { return !job.IsRunning(); })};
}

}  // namespace wm
