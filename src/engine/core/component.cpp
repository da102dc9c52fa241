/*
 * Delivers a component's life-cycle callbacks and runs its routines and delayed calls. The Sync
 * methods compare what the component should be with flags of what it has been told, and send only
 * the difference, so they may be called again at any time. Jobs are listed twice: in the world,
 * which steps them, and in the component, which can stop them.
 */
#include "engine/core/component.h"

#include <algorithm>

#include "engine/core/routine_run.h"
#include "engine/core/world.h"

namespace wm {
namespace {

struct DelayedCall final : detail::Timed {
    void Step() override {
        // Never runs in the frame that made it, even with a delay of 0.
        if (Time::FrameCount() == frame || !Time::HasPassed(due)) return;
        // Tests whether an interval is present, not its size: an interval of 0 repeats on every
        // frame.
        done = !interval;
        // Due at 10 with interval 2 but run at 15, it is next due at 15, not 12, so missed runs do
        // not pile up. This is settled before the action, which may act on its own job.
        due = std::max(due + interval.value_or(0), Time::Now());
        Guarded([this] { RunIfSet(action); });
    }
    bool HasOwner() const override { return owner; }

    Handle<Component> owner;
    Action action;
    double due = 0;
    std::optional<float> interval;
    long long frame = Time::FrameCount();
};

Job Track(std::vector<Job>& owned, World::Schedule& schedule, const std::shared_ptr<detail::Timed>& timed) {
    // Finished jobs are dropped at each addition, so the list does not grow forever.
    std::erase_if(owned, [](const Job& job) { return !job.IsRunning(); });
    schedule.push_back(timed);
    return owned.emplace_back(timed);
}

Job Delay(Component& owner, std::vector<Job>& owned, float seconds, std::optional<float> interval, Action action) {
    auto call = std::make_shared<DelayedCall>();
    call->owner = &owner;
    call->action = std::move(action);
    call->due = Time::Now() + seconds;
    call->interval = interval;
    return Track(owned, World::Current().mDelayedCalls, call);
}

/// Game code that is called between frames counts as inside one: a scene load must not free what is running.
class CallbackScope {
public:
    CallbackScope() = default;
    ~CallbackScope() { World::Current().mBusy = mWasBusy; }
    CallbackScope(const CallbackScope&) = delete;
    CallbackScope& operator=(const CallbackScope&) = delete;

private:
    // Keeps the earlier value, so the end of a nested scope does not clear the flag for the outer
    // one.
    bool mWasBusy = std::exchange(World::Current().mBusy, true);
};

void StopAll(std::vector<Job>& jobs) {
    for (const Job& job : jobs) job.Stop();
    jobs.clear();
}

}  // namespace

void Component::SetEnabled(bool enabled) {
    const CallbackScope scope;
    mEnabled = enabled;
    SyncEnabled();
}

void Component::Remove() {
    World::Current().mRemoved.emplace_back(this);
}

Job Component::StartRoutine(Routine routine) {
    if (!mObject->IsActive() || mEnded) return {};
    const auto run = std::make_shared<detail::RoutineRun>(*this, std::move(routine));
    // Listed before its first stretch runs, so that StopAllRoutines called from inside the routine
    // reaches it.
    Job job = Track(mRoutines, World::Current().mRoutines, run);
    const CallbackScope scope;
    run->Resume();
    return job;
}

void Component::StopAllRoutines() {
    StopAll(mRoutines);
}

Job Component::DelayCall(float seconds, Action action) {
    return Delay(*this, mDelayedCalls, seconds, std::nullopt, std::move(action));
}

Job Component::RepeatCall(float seconds, float interval, Action action) {
    return Delay(*this, mDelayedCalls, seconds, interval, std::move(action));
}

void Component::CancelDelayedCalls() {
    StopAll(mDelayedCalls);
}

// Each step asks afresh what is owed, because any callback may switch any object on or off again.
void Component::CatchUp(std::vector<Component*> components) {
    const CallbackScope scope;
    // Stable, so components of equal order keep the order they were given in.
    std::ranges::stable_sort(components, {}, &Component::mOrder);
    // A separate pass, so every OnEnable finds the whole group created.
    for (Component* component : components) component->SyncCreated();
    for (Component* component : components) component->SyncEnabled();
}

void Component::SyncCreated() {
    if (mCreated || mEnded || !mObject->IsActive()) return;
    mCreated = true;
    Guarded([this] { OnCreate(); });
}

void Component::SyncEnabled() {
    const bool live = mCreated && !mEnded && IsActiveAndEnabled();
    if (live == mLive) return;
    // Set before the callback: if that switches the component again, the nested call sees the
    // current state.
    mLive = live;
    if (!live) return Guarded([this] { OnDisable(); });

    World& world = World::Current();
    if (!mStarted) world.mStarting.emplace_back(this);
    // Switching on again adds no second entry. Appending may break the order, so the world is
    // told.
    if (!std::exchange(mStepped, true)) {
        world.mStepped.emplace_back(this);
        world.mSteppedInOrder = false;
    }
    Guarded([this] { OnEnable(); });
}

void Component::End() {
    // The flag makes SyncEnabled see the component as no longer live and send a due OnDisable.
    // OnDestroy follows, and handles expire only after it.
    if (std::exchange(mEnded, true)) return;
    StopAllRoutines();
    SyncEnabled();
    if (mCreated) Guarded([this] { OnDestroy(); });
    Expire();
}

}  // namespace wm
