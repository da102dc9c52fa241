/*
 * Runs jobs on one background thread and brings their outcomes back to the main thread. Run queues
 * a job and remembers its callback; Serve runs the jobs in order and records one outcome for each;
 * Pump pairs outcomes with callbacks by position.
 */
#include "platform/worker.h"

#include <condition_variable>
#include <mutex>
#include <utility>

#include "engine/core/guarded.h"

namespace wm {

// Shared by the Worker and its thread, so it outlives the Worker if the thread is left behind.
struct Worker::Queue {
    /// After a stop it still runs what is queued, so that local writes are not lost.
    void Serve(const std::stop_token& stop) {
        std::unique_lock lock(mutex);
        while (changed.wait(lock, stop, [this] { return !jobs.empty(); })) {
            Job job = std::move(jobs.front());
            jobs.pop_front();
            lock.unlock();
            std::exception_ptr failure;
            try {
                // The job is moved into a temporary, so all that it captured is destroyed here,
                // unlocked and before its outcome is reported.
                std::exchange(job, {})(stop);
            } catch (...) {
                failure = std::current_exception();
            }
            lock.lock();
            outcomes.push_back(std::move(failure));
            changed.notify_all();
        }
        ended = true;
        changed.notify_all();
    }

    std::mutex mutex;
    std::condition_variable_any changed;
    std::deque<Job> jobs;
    std::deque<std::exception_ptr> outcomes;
    bool ended = false;
};

Worker::Worker() : mQueue(std::make_shared<Queue>()) {}

Worker::~Worker() {
    if (!mThread.joinable()) return;
    mThread.request_stop();
    std::unique_lock lock(mQueue->mutex);
    if (!mQueue->changed.wait_for(lock, std::chrono::milliseconds(500), [this] { return mQueue->ended; })) {
        // The jthread's destructor would join and wait for the job.
        mThread.detach();
    }
}

void Worker::Run(Job job, Done done) {
    if (!mThread.joinable()) mThread = std::jthread([queue = mQueue](std::stop_token stop) { queue->Serve(stop); });
    mAwaited.push_back(std::move(done));
    const std::scoped_lock lock(mQueue->mutex);
    mQueue->jobs.push_back(std::move(job));
    mQueue->changed.notify_all();
}

void Worker::Pump(EPace pace) {
    if (mAwaited.empty()) return;
    std::unique_lock lock(mQueue->mutex);
    // Lockstep waits until each awaited job has its outcome.
    if (pace == EPace::Lockstep)
        mQueue->changed.wait(lock, [this] { return mQueue->outcomes.size() == mAwaited.size(); });
    const auto outcomes = std::exchange(mQueue->outcomes, {});
    // Unlocked before the callbacks, so that one may call Run.
    lock.unlock();

    for (const std::exception_ptr& failure : outcomes) {
        const Done done = std::move(mAwaited.front());
        mAwaited.pop_front();
        Guarded([&] {
            if (done) return done(failure);
            if (failure) std::rethrow_exception(failure);
        });
    }
}

}  // namespace wm
