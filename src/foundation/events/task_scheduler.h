#pragma once

#include <vector>

#include "engine/core/component.h"

namespace wm {

/// One-shot actions that are counted down frame by frame. It lives on an object that is kept across scenes.
class TaskScheduler : public Component {
public:
    /// Runs the action after `time` seconds, unless its owner is gone by then. With `useFixedTime` each frame counts
    /// as one fixed step, however long it took.
    static void Schedule(const Tracked& owner, Action action, float time, bool useFixedTime = false);

protected:
    void OnCreate() override { mInstance = this; }
    void OnFrame() override;

private:
    struct Task {
        Handle<const Tracked> mOwner;
        Action mAction;
        float mTimeLeft;
        bool mUseFixedTime;
    };

    static inline Handle<TaskScheduler> mInstance;
    std::vector<Task> mTaskList;
};

}  // namespace wm
