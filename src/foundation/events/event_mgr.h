#pragma once

#include <any>
#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "foundation/events/event_call_back.h"

namespace wm {

/// The bus for notices between components that do not know each other: a name and one argument of any type, delivered
/// at once. Registering and firing need no instance, but creating one drops all earlier registrations. Delayed and
/// queued actions belong to the instance: without one they are dropped. Main thread only, except `RunInMainThread`.
class EventMgr : public Component {
public:
    /// An equal handler is held only once.
    static void AddEventHandler(std::string_view eventName, const EventCallBack& handler);
    static void RemoveEventHandler(std::string_view eventName, const EventCallBack& handler);

    /// Calls the handlers by position, in the order of registration. One that is added meanwhile is called too; when
    /// one removes itself or an earlier one, the next misses this delivery. A handler's error reaches the caller.
    static void FireEvent(std::string_view eventName, const std::any& mParam = {});
    /// A literal arrives as a `std::string`.
    static void FireEvent(std::string_view eventName, const char* mParam) { FireEvent(eventName, std::string(mParam)); }

    /// Runs the action on a later frame, after that much game time, unless its owner is gone by then. The owner need
    /// not be active.
    static void DelayAction(const Tracked& owner, Action action, float time);
    /// Runs the action at the next frame, unless its owner is gone by then. Any thread.
    static void RunInMainThread(Handle<const Tracked> owner, Action action);

    /// For the platform's native side: "name&&parameter" fires that event with the parameter's text.
    void FireEventFromMessage(const std::string& msg);

    /// Makes the instance, on an object of its own, when there is none.
    static void CreateInstance();
    /// Logs how many handlers each event has.
    static void Report();

protected:
    void OnCreate() override;
    void OnFrame() override;
    void OnDestroy() override;

private:
    static inline Handle<EventMgr> mInstance;
};

/// The most actions that one frame takes from a queue which they may be refilling. The rest wait for the next frame.
constexpr int kMaxActionsPerFrame = 10'000;

}  // namespace wm
