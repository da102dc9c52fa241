/*
 * Holds actions in a list and counts each one down once per frame until its time is used up.
 * Schedule appends to the list of the current instance, and OnFrame runs and removes what is due.
 */
#include "foundation/events/task_scheduler.h"

#include "engine/base/error.h"
#include "engine/core/reflection.h"
#include "foundation/events/event_mgr.h"

namespace wm {

WM_COMPONENT(TaskScheduler, Component);

void TaskScheduler::Schedule(const Tracked& owner, Action action, float time, bool useFixedTime) {
    if (!mInstance)
        return Log::Error("TaskScheduler is not initialized: place it on an object that survives scene loads");
    mInstance->mTaskList.push_back({&owner, std::move(action), time, useFixedTime});
}

void TaskScheduler::OnFrame() {
    // What an action schedules is counted down in this same walk.
    int budget = Count(mTaskList) + kMaxActionsPerFrame;
    // The budget ends the walk even if actions keep scheduling new ones with no delay: three
    // waiting tasks allow 10,003 steps.
    for (int position = 0; position < Count(mTaskList) && budget > 0; --budget) {
        Task& task = mTaskList[position];
        task.mTimeLeft -= task.mUseFixedTime ? Time::kFixedDelta : Time::Delta();
        if (task.mTimeLeft > 0) {
            ++position;
            continue;
        }
        // The task is moved out and erased before it runs, since its action may call Schedule and
        // reallocate the list. The position stays, because the next task has slid into it.
        const Task due = std::move(task);
        mTaskList.erase(mTaskList.begin() + position);
        if (due.mOwner && due.mAction) Guarded(due.mAction);
    }
}

}  // namespace wm
