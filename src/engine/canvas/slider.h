#pragma once

#include "engine/canvas/control.h"
#include "engine/core/signal.h"

namespace wm {

/// A value from 0 to 1, chosen by pressing or dragging along a horizontal track.
class Slider : public Control, public IDragHandler {
public:
    Slider() { m_PressScale = 1; }

    /// Raises the event if that is a change. Assigning `m_Value` changes it silently.
    void SetValue(float value);

    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;

    float m_Value = 0;
    Handle<Image> m_Fill;     ///< Filled as far as the value.
    Handle<Object> m_Handle;  ///< Travels across its parent's rectangle.
    Signal<float> m_OnValueChanged;

protected:
    void OnStart() override { ShowValue(); }
    void OnLateFrame() override;

private:
    void ShowValue();
};

}  // namespace wm
