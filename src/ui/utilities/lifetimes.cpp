// Components that scene files put on an object to say how long it, or something else, lasts. No code calls them.

#include "engine/core/reflection.h"

namespace wm {

/// Keeps its object across scene loads.
class DontDestroy : public Component {
protected:
    void OnStart() override { GetObject().KeepAcrossScenes(); }
};
WM_COMPONENT(DontDestroy, Component);

/// Destroys its object some seconds after it starts.
class AutoDestroy : public Component {
public:
    float time = 1;

protected:
    void OnStart() override { GetObject().Destroy(time); }
};
WM_COMPONENT(AutoDestroy, Component, time);

/// Switches its object off some seconds after each time that it is switched on.
class DelayDisactive : public Component {
public:
    void DisableObj() { GetObject().SetActive(false); }

    float m_DelayTime = 1;

protected:
    void OnEnable() override {
        DelayCall(m_DelayTime, [this] { DisableObj(); });
    }
};
WM_COMPONENT(DelayDisactive, Component, m_DelayTime, DisableObj);

/// Switches other objects on and off with its own.
class ControlObjectActive : public Component {
public:
    std::vector<Handle<Object>> objects;

protected:
    void OnEnable() override { SetAll(true); }
    void OnDisable() override { SetAll(false); }

private:
    void SetAll(bool active) {
        for (const auto& object : objects) SetActive(object, active);
    }
};
WM_COMPONENT(ControlObjectActive, Component, objects);

/// Releases, at an interval, the cached resources that nothing uses.
class AutoCollect : public Component {
public:
    float interval = 1;

protected:
    void OnStart() override { StartRoutine(Collect()); }

private:
    Routine Collect() const {
        for (;;) {
            co_await Seconds(interval);
            Resources::ReleaseUnused();
        }
    }
};
WM_COMPONENT(AutoCollect, Component, interval);

}  // namespace wm
