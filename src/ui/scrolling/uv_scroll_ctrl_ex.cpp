/*
 * Adds speed times frame time to a texture offset and hands it to the sprite, until Stopped is
 * set.
 */
#include "ui/scrolling/uv_scroll_ctrl_ex.h"

#include "engine/core/reflection.h"
#include "engine/stage/sprite_renderer.h"

namespace wm {

namespace {

/// Whole turns taken off, until it is within -1 to 1.
float Wrapped(float offset) {
    // Keeps the offset small, so that it does not lose precision over time: 2.25 becomes 2.25 - (3
    // - 1) = 0.25, and -1.25 becomes -0.25.
    return std::abs(offset) > 1 ? offset - std::copysign(std::ceil(std::abs(offset)) - 1, offset) : offset;
}

}  // namespace

WM_COMPONENT(UVScrollCtrlEx, Component, SpeedX, SpeedY, Stopped);

void UVScrollCtrlEx::OnFrame() {
    if (Stopped) return;
    mScrollVector = {Wrapped(mScrollVector.x + SpeedX * Time::Delta()),
                     Wrapped(mScrollVector.y + SpeedY * Time::Delta())};
    UpdateUV();
}

void UVScrollCtrlEx::Stop(bool resetPos) {
    Stopped = true;
    if (resetPos) mScrollVector = {};
    // OnFrame no longer writes the offset once stopped, so a reset has to be shown here.
    UpdateUV();
}

void UVScrollCtrlEx::UpdateUV() const {
    if (auto* sprite = GetObject().Get<SpriteRenderer>()) sprite->m_TextureOffset = mScrollVector;
}

}  // namespace wm
