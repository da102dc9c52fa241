/*
 * A tap flips the state, slides there and raises the event; SetIsOn jumps there silently. Both end
 * in Place, which sets fill and handle from one position.
 */
#include "ui/widgets/switch_toggle.h"

#include "engine/canvas/button.h"
#include "engine/canvas/image.h"
#include "engine/core/reflection.h"
#include "ui/motion/steps.h"

namespace wm {

WM_COMPONENT(SwitchToggle, Component, IsOn, m_Background, m_Handle, OnValueChanged, SetIsOn);

void SwitchToggle::OnStart() {
    mStartCalled = true;
    SetIsOn(IsOn);
    GetObject().GetOrAdd<Button>().m_OnClick.Add(*this, [this] { Flip(); });
}

void SwitchToggle::SetIsOn(bool isOn) {
    IsOn = isOn;
    StopAllRoutines();
    // Before OnStart the state is only stored, and OnStart then places it.
    if (mStartCalled) Place(IsOn ? 1 : 0);
}

void SwitchToggle::Flip() {
    IsOn = !IsOn;
    StopAllRoutines();
    StartRoutine(SlideTo(IsOn ? 1 : 0));
    OnValueChanged.Invoke(IsOn);
}

Routine SwitchToggle::SlideTo(float position) {
    // Starts from the current fill, so a tap during a slide turns it round without a jump.
    return AtSpeed(m_Background->m_FillAmount, position, 20, [this](float between) { Place(between); });
}

void SwitchToggle::Place(float position) {
    // At a width of 100 the handle runs from -45 to 45.
    const float travel = 0.9f * m_Background->GetObject().Layout()->Size().x;
    m_Background->m_FillAmount = position;
    m_Handle->GetObject().SetLocalPosition(Vec3((position - 0.5f) * travel, 0, 0));
}

}  // namespace wm
