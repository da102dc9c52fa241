#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/future.h"
#include "engine/core/signal.h"

namespace wm {

/// Everything that lives in frames: the objects, the clock, and what is waiting for its time. There is one world at
/// a time; the engine's free functions act on it.
class World {
public:
    World();
    /// Tells every component that the game ends, then destroys the scene's objects and last the kept ones.
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    /// An Error when there is none.
    static World& Current();
    static bool Exists();

    /// One frame, `seconds` of real time after the last: `dispatchInput`, delayed calls, frame steps, tweens,
    /// routines, late frame steps, destruction, and a scene load if one was asked for. First activations that are
    /// due come between these, so nothing is stepped or drawn before it has started.
    void Step(float seconds, const Action& dispatchInput = nullptr);

    /// The nameless object whose children are the top-level objects. It is nobody's `Parent()`.
    Object& Root() const { return *mRoot; }

    /// Calls OnFocusChanged on every active component.
    void NotifyFocus(bool focused);

    // The rest is for the engine's own files.

    struct Clock {
        double now = 0;
        double unscaledNow = 0;
        float delta = 0;
        float unscaledDelta = 0;
        float scale = 1;
        long long frame = 0;
    };

    struct SceneRequest {
        std::string name;
        std::vector<Promise<>> waiting;
    };

    using Schedule = std::vector<std::shared_ptr<detail::Timed>>;

    void LoadScene(const std::string& name);

    Clock mClock;
    Schedule mDelayedCalls;
    Schedule mTweens;
    Schedule mRoutines;
    std::string mSceneName;
    std::optional<SceneRequest> mSceneRequest;
    Signal<const std::string&> mSceneLoaded;
    Signal<const std::string&> mSceneRefused;
    bool mBusy = false;  ///< Inside a frame or a scene load.

private:
    friend class Component;
    friend class Object;
    friend class Template;

    struct Doomed {
        Handle<Object> object;
        double due = 0;
    };

    void RunStarts();
    void RunSteps(void (Component::*step)());
    void RunDestruction();
    void ServeSceneRequest();
    void DestroyNow(const std::vector<Object*>& objects);
    void DestroyTopLevel(bool keptToo);

    std::unique_ptr<Object> mRoot;
    std::unique_ptr<Object> mShelf;  ///< Never active: holds the templates, and a scene while it is built.
    std::map<std::string, Handle<Object>> mTemplates;
    std::vector<Handle<Component>> mStarting;
    std::vector<Handle<Component>> mStepped;
    bool mSteppedInOrder = true;
    std::vector<Doomed> mDoomed;
    std::vector<Handle<Component>> mRemoved;
};

}  // namespace wm
