/*
 * Hands work to a detached thread and polls for its end on each frame. The two sides meet only in
 * the shared TaskInfo.
 */
#include "foundation/helpers/async_action.h"

#include <thread>

namespace wm::Helper {

AsyncAction& AsyncAction::Start(const Tracked& owner, Action runAction, Action onFinishedCallback) {
    auto& action = Object::Create("AsyncAction").Add<AsyncAction>();
    action.Run(owner, std::move(runAction), std::move(onFinishedCallback));
    return action;
}

void AsyncAction::Run(const Tracked& owner, Action runAction, Action onFinishedCallback) {
    mOwner = &owner;
    mOnFinishedCallback = std::move(onFinishedCallback);
    mTaskInfo = std::make_shared<TaskInfo>();
    // The thread holds its own share of the task, so it can still write there after the component
    // has let go.
    std::thread([task = mTaskInfo, runAction = std::move(runAction)] {
        try {
            runAction();
        } catch (const std::exception&) {
            task->error = std::current_exception();
        }
        // Set last, so that a frame which sees it also sees the error.
        task->IsDone = true;
    }).detach();
}

void AsyncAction::OnFrame() {
    if (!mTaskInfo || !mTaskInfo->IsDone) return;
    const auto task = std::exchange(mTaskInfo, nullptr);
    // Destruction is requested before the rethrow, so the object goes away after a failure too.
    GetObject().Destroy();
    if (task->error) std::rethrow_exception(task->error);
    if (mOwner) RunIfSet(mOnFinishedCallback);
}

}  // namespace wm::Helper
