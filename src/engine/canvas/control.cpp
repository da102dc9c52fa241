/*
 * Turns the pressed, hovered and interactable state into looks. The late frame advances a spring,
 * and Shape only reads its result, writing the tint and the shrink into the scope instead of the
 * object. Sprite swaps go through the image's override, so its own sprite stays as it was.
 */
#include "engine/canvas/control.h"

#include "engine/core/reflection.h"

namespace wm {
namespace {

constexpr Vec2 kBackdropSize{900, 500};
constexpr float kMostSquashPixels = 18;
constexpr float kHoverSquash = -0.35f;

// The spring that the squash follows: it overshoots once and rests within a quarter of a second.
constexpr float kStiffness = 1100;
constexpr float kDamping = 34;
constexpr float kLongestSpringStep = 1.0f / 120;

}  // namespace

WM_COMPONENT(Control, Component, m_Interactable, m_Transition, m_PressScale, m_PressedColor, m_Image,
             m_HighlightedSprite, m_PressedSprite, m_DisabledSprite);

void Control::Shape(DrawScope& scope) {
    const LayoutRect* layout = GetObject().Layout();
    if (!layout) return;
    const Vec2 size = layout->Size();
    // Both sides must reach the limit: a 1000 by 100 bar still reacts.
    if (size.x >= kBackdropSize.x && size.y >= kBackdropSize.y) return;

    if (m_Transition == ETransition::Tint) {
        scope.grey = scope.grey || !m_Interactable;
        if (LooksPressed()) scope.tint = scope.tint * m_PressedColor;
    }
    if (mSquash == 0) return;
    // The cap limits the loss on the longer side: at the default scale a 100 wide button shrinks
    // by 7%, a 600 wide one by 18 / 600 = 3%. The 1 avoids a division by zero.
    const float shrink = mSquash * std::min(1 - m_PressScale, kMostSquashPixels / std::max({size.x, size.y, 1.0f}));
    // The shift keeps the centre c in place: c * shrink + c * (1 - shrink) = c.
    scope.drawnView = scope.drawnView * Affine::From(layout->WorldRect().Center() * shrink, 0, Vec2(1 - shrink));
}

void Control::OnLateFrame() {
    if (m_Transition == ETransition::SpriteSwap) SwapSprite();

    const float target = LooksPressed() ? 1 : mHovered && m_Interactable ? kHoverSquash : 0;
    // Snaps to the exact target, since Shape skips a resting control by comparing with 0.
    if (std::abs(target - mSquash) < 0.01f && std::abs(mSquashSpeed) < 0.5f) {
        mSquash = target;
        mSquashSpeed = 0;
        return;
    }
    // Long frames are split to keep the stiff spring stable: 0.02 s makes 3 steps.
    const int steps = 1 + static_cast<int>(Time::UnscaledDelta() / kLongestSpringStep);
    const float seconds = Time::UnscaledDelta() / static_cast<float>(steps);
    for (int step = 0; step < steps; ++step) {
        mSquashSpeed += (kStiffness * (target - mSquash) - kDamping * mSquashSpeed) * seconds;
        mSquash += mSquashSpeed * seconds;
    }
}

void Control::OnDisable() {
    mPressed = mHovered = false;
    mSquash = mSquashSpeed = 0;
    if (m_Transition == ETransition::SpriteSwap) SwapSprite();
}

void Control::SwapSprite() {
    Image* image = m_Image ? m_Image.Get() : GetObject().Get<Image>();
    if (!image) return;
    if (!m_Interactable) return image->SetOverrideSprite(m_DisabledSprite);
    if (LooksPressed()) return image->SetOverrideSprite(m_PressedSprite);
    image->SetOverrideSprite(mHovered ? m_HighlightedSprite : nullptr);
}

}  // namespace wm
