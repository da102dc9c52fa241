/*
 * Keeps handlers by event name and runs them at once when the event fires, and carries delayed or
 * cross-thread actions to a later point on the main thread. The handler map and the queue are
 * shared by the whole file rather than held by the instance. Delayed actions run as routines of
 * the instance, while queued ones wait until OnFrame takes them out. Both kinds pass through
 * BoundTo, which looks at the owner only when the action is due.
 */
#include "foundation/events/event_mgr.h"

#include <algorithm>
#include <deque>
#include <mutex>
#include <optional>

#include "engine/base/format.h"
#include "engine/base/ordered_map.h"
#include "engine/base/text.h"
#include "engine/core/reflection.h"

namespace wm {
namespace {

using Handlers = std::vector<EventCallBack>;

/// A delivery shares the list that it walks, because a handler may remove the name.
OrderedMap<std::string, std::shared_ptr<Handlers>> mEventMap;

/// The actions for the next frame. It stands apart from the instance so that other threads never touch that.
class MainThreadQueue {
public:
    void Reset(bool open) {
        const std::scoped_lock lock(mLock);
        mOpen = open;
        mActions.clear();
    }

    void Add(Action action) {
        const std::scoped_lock lock(mLock);
        // While the queue is closed, which it is before the first OnCreate and after OnDestroy,
        // the action is dropped without a message.
        if (mOpen) mActions.push_back(std::move(action));
    }

    /// Empty when there is none.
    Action Take() {
        const std::scoped_lock lock(mLock);
        if (mActions.empty()) return nullptr;
        Action action = std::move(mActions.front());
        mActions.pop_front();
        return action;
    }

private:
    std::mutex mLock;
    std::deque<Action> mActions;
    bool mOpen = false;
};

MainThreadQueue mActionForMainThread;

Action BoundTo(Handle<const Tracked> owner, Action action) {
    return [owner = std::move(owner), action = std::move(action)] {
        if (owner && action) action();
    };
}

// Both parameters are taken by value because a coroutine outlives the call that started it; a
// reference to the caller's action would dangle after the wait.
Routine RunAfter(float time, Action action) {
    co_await Seconds(time);
    action();
}

}  // namespace

WM_COMPONENT(EventMgr, Component, FireEventFromMessage);

void EventMgr::AddEventHandler(std::string_view eventName, const EventCallBack& handler) {
    auto& handlers = mEventMap[eventName];
    if (!handlers) handlers = std::make_shared<Handlers>();
    // A second holder of the list means that FireEvent is walking it. Clearing out dead handlers
    // then would shift the positions and make the walk skip living ones, so it waits for a later
    // registration.
    const bool beingDelivered = handlers.use_count() > 1;
    if (!beingDelivered) std::erase_if(*handlers, [](const EventCallBack& old) { return !old.HasOwner(); });
    if (std::find(handlers->begin(), handlers->end(), handler) == handlers->end()) handlers->push_back(handler);
}

void EventMgr::RemoveEventHandler(std::string_view eventName, const EventCallBack& handler) {
    const auto* const handlers = mEventMap.Find(eventName);
    if (!handlers) return;
    std::erase(**handlers, handler);
    if ((*handlers)->empty()) mEventMap.Remove(eventName);
}

void EventMgr::FireEvent(std::string_view eventName, const std::any& mParam) {
    const auto* const found = mEventMap.Find(eventName);
    if (!found) return;
    // This share keeps the list alive when a handler removes the last entry and with it the name.
    // A handler registered after that goes into a new list, which this delivery does not see.
    const std::shared_ptr<Handlers> handlers = *found;
    for (std::size_t position = 0; position < handlers->size(); ++position) {
        // The copy is needed because the handler may add to or remove from the list while it runs,
        // which could move or destroy the element being called.
        const EventCallBack handler = (*handlers)[position];
        handler(mParam);
    }
}

void EventMgr::DelayAction(const Tracked& owner, Action action, float time) {
    if (mInstance) mInstance->StartRoutine(RunAfter(time, BoundTo(&owner, std::move(action))));
}

void EventMgr::RunInMainThread(Handle<const Tracked> owner, Action action) {
    mActionForMainThread.Add(BoundTo(std::move(owner), std::move(action)));
}

void EventMgr::FireEventFromMessage(const std::string& msg) {
    Log::Info("!!!!!!!!!!!!!EventMgr.FireEventFromMessage:" + msg);
    Guarded([&] {
        const auto pieces = Split(msg, "&");
        // "Pay&&5" splits at each "&" into "Pay", an empty piece and "5", which is why the
        // parameter is piece 2 and fewer than three pieces are refused.
        if (pieces.size() < 3) throw Error("EventMgr: a native message must read name&&parameter");
        FireEvent(pieces[0], pieces[2]);
    });
}

void EventMgr::CreateInstance() {
    if (!mInstance) Object::Create("EventMgr").Add<EventMgr>();
}

void EventMgr::Report() {
    if (!mInstance) return;
    Log::Info(Concat("EventMgr.Report count=", mEventMap.size()));
    // The counts can include handlers whose owner is gone, since those stay until the next
    // registration under that name.
    for (const auto& [name, handlers] : mEventMap)
        Log::Info(Concat("--EventName=", name, " | count=", handlers->size()));
}

void EventMgr::OnCreate() {
    mInstance = this;
    mEventMap.clear();
    mActionForMainThread.Reset(true);
}

void EventMgr::OnFrame() {
    for (int count = 0; count < kMaxActionsPerFrame; ++count) {
        // The lock is held only inside Take, so a running action may queue another one without a
        // deadlock. BoundTo wraps even an empty action, so an empty result here means that the
        // queue has run out.
        const Action action = mActionForMainThread.Take();
        if (!action) return;
        Guarded(action);
    }
}

void EventMgr::OnDestroy() {
    // An instance that has been replaced must not close the queue that its successor opened.
    if (mInstance != this) return;
    mInstance = nullptr;
    mActionForMainThread.Reset(false);
}

}  // namespace wm
