#pragma once

#include <deque>
#include <string_view>

#include "engine/core/component.h"

namespace wm {

/// Fires an event when the device's acceleration jumps well above that of the last few frames.
class ShakePhoneEvent : public Component {
public:
    static constexpr std::string_view ShakePhoneEventName = "ShakePhoneEvent";

    float m_ShakeStrength = 1.5f;  ///< How many times the recent average counts as a shake.

protected:
    void OnEnable() override { mValues.clear(); }
    void OnFrame() override;

private:
    std::deque<float> mValues;
};

}  // namespace wm
