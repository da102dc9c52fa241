/*
 * Turns a press or drag into a value by measuring the pointer along the track, and mirrors the
 * value in the fill and the handle each late frame. Pressing and dragging share one path through
 * SetValue, which raises the event on a change.
 */
#include "engine/canvas/slider.h"

#include "engine/canvas/canvas.h"
#include "engine/core/reflection.h"

namespace wm {

WM_COMPONENT(Slider, Control, m_Value, m_Fill, m_Handle, m_OnValueChanged, SetValue);

void Slider::SetValue(float value) {
    value = Clamp01(value);
    if (std::exchange(m_Value, value) != value) m_OnValueChanged.Invoke(value);
}

void Slider::OnPointerDown(const PointerEvent& event) {
    Control::OnPointerDown(event);
    OnDrag(event);
}

void Slider::OnDrag(const PointerEvent& event) {
    if (!IsUsable()) return;
    // The track is the handle's parent, or the slider itself when there is no handle.
    Object& track = m_Handle ? *m_Handle->Parent() : GetObject();
    const Rect rect = track.EnsureLayout().LocalRect();
    SetValue(Progress(ScreenToLocal(track, event.position).x - rect.min.x, rect.Width()));
}

void Slider::OnLateFrame() {
    Control::OnLateFrame();
    ShowValue();
}

void Slider::ShowValue() {
    if (m_Fill) m_Fill->m_FillAmount = m_Value;
    if (!m_Handle) return;
    LayoutRect& handle = m_Handle->EnsureLayout();
    // Only the horizontal anchors follow the value; the vertical ones stay as laid out.
    handle.SetAnchors({m_Value, handle.AnchorMin().y}, {m_Value, handle.AnchorMax().y});
}

}  // namespace wm
