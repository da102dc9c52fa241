#pragma once

#include "engine/core/component.h"
#include "engine/core/signal.h"

namespace wm {

class Image;

/// An on/off switch: a filled picture shows its position, and a handle slides across it.
class SwitchToggle : public Component {
public:
    using SwitchToggleEvent = Signal<bool>;

    /// Snaps to the state without raising the event.
    void SetIsOn(bool isOn);

    bool IsOn = false;
    Handle<Image> m_Background;
    Handle<Image> m_Handle;
    SwitchToggleEvent OnValueChanged;  ///< Raised by taps only.

protected:
    void OnStart() override;

private:
    void Flip();
    void Place(float position);
    Routine SlideTo(float position);

    bool mStartCalled = false;
};

}  // namespace wm
