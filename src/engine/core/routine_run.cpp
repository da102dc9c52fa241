/*
 * Drives a started routine by keeping hold of its innermost coroutine and resuming that one.
 * Awaiting a child makes it the innermost, with its awaiter as parent; awaiting a Wait fills
 * mWait, which Step then polls.
 */
#include "engine/core/routine_run.h"

namespace wm {

void Routine::promise_type::Park(Wait wait) const {
    run->Park(std::move(wait));
}

void Routine::await_suspend(Frame parent) const {
    parent.promise().run->Enter(mFrame);
}

namespace detail {

RoutineRun::RoutineRun(Component& owner, Routine routine) : mOwner(&owner), mRoutine(std::move(routine)) {
    Enter(mRoutine.mFrame);
}

void RoutineRun::Enter(Routine::Frame child) {
    child.promise().run = this;
    child.promise().parent = std::exchange(mInnermost, child);
}

void RoutineRun::Park(Wait wait) {
    mWaitBegan = wait.scaled ? Time::Now() : Time::UnscaledNow();
    mWaitFrame = Time::FrameCount();
    mWait = std::move(wait);
}

// Entering and leaving a child both come back to this loop, so the stack does not grow with the routine's length.
void RoutineRun::Resume() {
    mWait.reset();
    while (!done && !mWait) {
        const Routine::Frame frame = mInnermost;
        // When this returns, a child may have become the innermost or a wait may be parked, which
        // the loop's condition picks up.
        frame.resume();
        if (!frame.done()) continue;
        mInnermost = frame.promise().parent;
        // A parent, if there is one, rethrows the child's error as it resumes.
        if (!mInnermost) {
            done = true;
            Guarded([this] { mRoutine.await_resume(); });
        }
    }
}

bool RoutineRun::IsWaitOver() const {
    // Even zero seconds last until the next frame.
    if (Time::FrameCount() == mWaitFrame) return false;
    if (mWait->condition) return mWait->condition();
    return (mWait->scaled ? Time::Now() : Time::UnscaledNow()) + Time::kSlack >= mWaitBegan + mWait->seconds;
}

void RoutineRun::Step() {
    if (IsWaitOver()) Resume();
}

}  // namespace detail
}  // namespace wm
