#pragma once

#include <memory>

namespace wm {

namespace detail {

/// What routines, delayed calls and tweens have in common: the world steps them once a frame until they are done.
struct Timed {
    virtual ~Timed() = default;
    virtual void Step() = 0;
    virtual void Stop() { done = true; }
    virtual bool HasOwner() const = 0;
    bool IsRunning() const { return !done && HasOwner(); }

    bool done = false;
};

}  // namespace detail

/// Refers to a routine, delayed call or tween without keeping it alive. An empty job is not running.
class Job {
public:
    Job() = default;
    explicit Job(std::weak_ptr<detail::Timed> timed) : mTimed(std::move(timed)) {}

    bool IsRunning() const {
        const auto timed = mTimed.lock();
        return timed && timed->IsRunning();
    }

    /// May be called at any time, also from inside the job: a routine then goes on up to its next wait.
    void Stop() const {
        if (IsRunning()) mTimed.lock()->Stop();
    }

protected:
    std::weak_ptr<detail::Timed> mTimed;
};

}  // namespace wm
