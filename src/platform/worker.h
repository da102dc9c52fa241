#pragma once

#include <deque>
#include <exception>
#include <functional>
#include <memory>
#include <thread>

#include "platform/platform_service.h"

namespace wm {

/// A thread, started on first use, that runs jobs one after another and tells the main thread how each ended. It never
/// holds up the program's end: its last jobs are asked to stop, and one that cannot (a host name being looked up) is
/// left behind. So a job must own, or share, all that it touches.
class Worker {
public:
    using Job = std::function<void(const std::stop_token&)>;
    /// Gets what the job threw, or none. It lives and dies on the main thread.
    using Done = std::function<void(std::exception_ptr)>;

    Worker();
    ~Worker();

    /// Without `done`, a failure is logged.
    void Run(Job job, Done done = {});
    /// Calls `done` for the finished jobs, in order.
    void Pump(EPace pace);

private:
    struct Queue;

    std::shared_ptr<Queue> mQueue;
    std::deque<Done> mAwaited;
    std::jthread mThread;
};

}  // namespace wm
