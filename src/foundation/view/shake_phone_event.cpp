/*
 * Compares each frame's acceleration with the mean of up to five frames before it.
 */
#include "foundation/view/shake_phone_event.h"

#include <numeric>

#include "engine/core/reflection.h"
#include "engine/input/input.h"
#include "foundation/events/event_mgr.h"

namespace wm {

WM_COMPONENT(ShakePhoneEvent, Component, m_ShakeStrength);

void ShakePhoneEvent::OnFrame() {
    constexpr std::size_t kSamples = 5;
    const float magnitude = Length(Input::Acceleration());
    const float sum = std::accumulate(mValues.begin(), mValues.end(), 0.0f);
    // Without samples the sum is 0, which also prevents a division by zero. At a mean of 1 and a
    // strength of 1.5, a magnitude above 1.5 fires.
    if (sum > 0 && magnitude > sum / static_cast<float>(mValues.size()) * m_ShakeStrength) {
        EventMgr::FireEvent(ShakePhoneEventName, "");
        Log::Info("Fire Event : ShakePhoneEvent");
    }
    mValues.push_back(magnitude);
    if (mValues.size() > kSamples) mValues.pop_front();
}

}  // namespace wm
