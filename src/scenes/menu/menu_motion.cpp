/*
 * Starts two kinds of shared movement, each of which first stops the tweens on its target so that
 * they do not compete.
 */
#include "scenes/menu/menu_motion.h"

#include "engine/canvas/image.h"
#include "engine/core/tween.h"

namespace wm {

void RaisePanel(Object& panel, Vec3 restPosition) {
    Tween::StopAll(panel);
    panel.SetPosition(restPosition - Vec3(0, 10, 0));
    Tween::Move(panel, restPosition, 0.5f).Ease(EEase::OutBack, 0.5f);
}

void FadeMask(Image& mask, float from, float to, float seconds) {
    Tween::StopAll(mask);
    // Sets the starting alpha at once, whatever an interrupted fade has left behind.
    mask.m_Color.a = from;
    Tween::Value(mask, from, to, seconds, [&mask](float alpha) { mask.m_Color.a = alpha; });
}

}  // namespace wm
