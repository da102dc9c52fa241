#pragma once

#include "engine/canvas/control.h"
#include "engine/core/signal.h"

namespace wm {

/// A check box: a tap flips it.
class Toggle : public Control {
public:
    /// Raises the event if that is a change. Assigning `m_IsOn` changes it silently.
    void SetIsOn(bool on);

    void OnPointerClick(const PointerEvent&) override;

    bool m_IsOn = false;
    Handle<Object> m_Checkmark;  ///< Active while it is on.
    Signal<bool> m_OnValueChanged;

protected:
    void OnStart() override { SetActive(m_Checkmark, m_IsOn); }
    void OnLateFrame() override;
};

}  // namespace wm
