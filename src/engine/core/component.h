#pragma once

#include <vector>

#include "engine/core/guarded.h"
#include "engine/core/handle.h"
#include "engine/core/job.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/core/time.h"

namespace wm {

/// Names the fields and handlers of T; see reflection.h. Befriend it to declare private members.
template <class T>
struct Reflection;

/// A piece of looks or behaviour on an object. Derive from it, override the callbacks you need, and declare the
/// class's fields and handlers with WM_COMPONENT.
class Component : public Tracked {
public:
    /// Not yet available in the constructor.
    Object& GetObject() const { return *mObject; }

    /// Its own switch.
    bool IsEnabled() const { return mEnabled; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const { return mEnabled && mObject->IsActive(); }

    /// Takes it off its object at the end of the frame.
    void Remove();

    /// Runs the routine up to its first wait inside this call. It ends when it is stopped or when the object is
    /// deactivated, and does not begin on an inactive object.
    Job StartRoutine(Routine routine);
    void StopAllRoutines();

    /// Calls the action on a later frame, after that much game time. Unlike a routine it survives deactivation.
    Job DelayCall(float seconds, Action action);
    /// The same, and then again at every interval.
    Job RepeatCall(float seconds, float interval, Action action);
    void CancelDelayedCalls();

    /// The engine tells the components of an object that its sprite has entered or left the view.
    virtual void OnVisible() {}
    virtual void OnInvisible() {}
    /// The window has gained or lost the focus.
    virtual void OnFocusChanged(bool /*focused*/) {}

protected:
    Component() = default;
    /// For a class whose callbacks must come before or after the others' unless the scene says otherwise.
    explicit Component(int order) : mOrder(order) {}

    /// Once, when its object is first active, even while the component is disabled.
    virtual void OnCreate() {}
    /// Whenever it becomes active and enabled; after every OnCreate of the same activation.
    virtual void OnEnable() {}
    /// First activation: once, later in the frame in which it was first enabled, before its first OnFrame.
    virtual void OnStart() {}
    virtual void OnFrame() {}
    /// After the frame's tweens and routines, for what has to see their results.
    virtual void OnLateFrame() {}
    virtual void OnDisable() {}
    /// The game is ending; nothing has been destroyed yet.
    virtual void OnQuit() {}
    /// Only for a component that was created. Handles to it are still good during the call.
    virtual void OnDestroy() {}

private:
    friend class Object;
    friend class ObjectBuilder;
    friend class World;

    /// Delivers the callbacks that the components owe after a change of activity, in their order.
    static void CatchUp(std::vector<Component*> components);
    void SyncCreated();
    void SyncEnabled();
    void End();

    Object* mObject = nullptr;
    std::vector<Job> mRoutines;
    std::vector<Job> mDelayedCalls;
    int mOrder = 0;  ///< Lower goes first, in every kind of callback.
    bool mEnabled = true;
    bool mCreated = false;
    bool mLive = false;  ///< Between OnEnable and OnDisable.
    bool mStarted = false;
    bool mStepped = false;  ///< In the world's list of frame steps.
    bool mEnded = false;
};

/// An object, given as itself or as one of its components.
struct ObjectRef {
    ObjectRef(Object& target) : object(target) {}
    ObjectRef(const Component& component) : object(component.GetObject()) {}

    Object& object;
};

/// Switches an object on or off; none is ignored.
inline void SetActive(Object* object, bool active) {
    if (object) object->SetActive(active);
}
inline void SetActive(const Component* component, bool active) {
    if (component) component->GetObject().SetActive(active);
}

/// Destroys an object, now or after a delay; none is ignored.
inline void Destroy(Object* object, float delay = 0) {
    if (object) object->Destroy(delay);
}

/// Clones the object that a component is on and gives the copy's component of that type.
template <std::derived_from<Component> T>
T& Clone(const T& component, Object* parent = nullptr) {
    return *component.GetObject().Clone(parent).template Get<T>();
}

}  // namespace wm
