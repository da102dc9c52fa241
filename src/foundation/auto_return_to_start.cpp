#include "engine/base/device.h"
#include "engine/core/reflection.h"
#include "engine/core/scenes.h"

namespace wm {

/// A guard for developers, placed in every scene but the first: under --editor, a scene that is opened without the
/// kept managers goes to "Start" instead.
class AutoReturnToStart : public Component {
protected:
    void OnCreate() override {
        if (Device::IsEditor() && !Object::Find("GlobalObjects")) Scenes::Load("Start");
    }
};

WM_COMPONENT(AutoReturnToStart, Component);

}  // namespace wm
