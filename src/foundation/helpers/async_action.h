#pragma once

#include <atomic>
#include <memory>

#include "engine/core/component.h"

namespace wm::Helper {

/// Runs an action on a thread of its own, then a callback on the main thread, and then destroys its object. The action
/// must own all that it uses: stopping or destroying the component only abandons it. An error on the worker is logged,
/// and the callback is not called.
class AsyncAction : public Component {
public:
    /// Runs it on a new object. The callback is skipped when its owner is gone.
    static AsyncAction& Start(const Tracked& owner, Action runAction, Action onFinishedCallback);

    void Run(const Tracked& owner, Action runAction, Action onFinishedCallback);
    /// The callback will not be called.
    void Stop() { mTaskInfo.reset(); }

protected:
    void OnFrame() override;

private:
    /// What the worker shares with the component.
    struct TaskInfo {
        std::exception_ptr error;  ///< Written before IsDone.
        std::atomic<bool> IsDone = false;
    };

    std::shared_ptr<TaskInfo> mTaskInfo;
    Handle<const Tracked> mOwner;
    Action mOnFinishedCallback;
};

}  // namespace wm::Helper
