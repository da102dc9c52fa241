/*
 * Clamps the value before storing it, so that Value() and the fill agree; a missing renderer is
 * skipped.
 */
#include "ui/widgets/sprite_progress.h"

#include "engine/core/reflection.h"
#include "engine/stage/sprite_renderer.h"

namespace wm {

WM_COMPONENT(SpriteProgress, Component, mValue, SetValue);

void SpriteProgress::SetValue(float value) {
    mValue = Clamp01(value);
    if (auto* renderer = GetObject().Get<SpriteRenderer>()) renderer->m_FillAmount = mValue;
}

}  // namespace wm
