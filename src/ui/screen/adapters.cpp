/*
 * Fits objects to screens of different shapes, through three components that work independently.
 * UIAdapter multiplies the scale its object already has, so a flag holds its creation step to one
 * run. AutoFitBackground sets the scale outright from the sizes it measures, so it can fit again
 * at any time. CanvasAdapter chooses once, at start, which side its canvas keeps.
 */
#include "ui/screen/adapters.h"

#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "engine/core/reflection.h"
#include "engine/input/screen.h"
#include "engine/stage/camera.h"
#include "engine/stage/sprite_renderer.h"

namespace wm {

namespace {

constexpr float kStandardRatio = 2.0f / 3;
constexpr float kRetryTime = 0.05f;

void ScaleFlat(Object& object, float factor) {
    object.SetLocalScale(object.LocalScale() * Vec3(factor, factor, 1));
}

// The larger ratio wins, so the area is filled and the other side overhangs: 400x300 over 800x900
// gives max(2, 3) = 3, hence 1200x900. An empty size is left alone, as it would divide by zero.
void Cover(Object& object, Vec2 size, Vec2 area) {
    if (size.x <= 0 || size.y <= 0) return;
    object.SetLocalScale(Vec3(Vec2(std::max(area.x / size.x, area.y / size.y)), 1));
}

}  // namespace

WM_COMPONENT(UIAdapter, Component, m_Type, m_ClampMaxValue, m_ClampMinValue, mAlreadyAdapted);
WM_COMPONENT(AutoFitBackground, Component, AutoFitOnStart, DelayFit, m_FollowScreen, AutoFit);
WM_COMPONENT(CanvasAdapter, Component);

float UIAdapter::AccrodingScreenRatio() {
    return Screen::Width() < Screen::Height() ? kStandardRatio : 1.5f;
}

// A 1080x1920 screen gives 0.5625 / 0.667 = 0.84, and a 1920x1080 one 1.78 / 1.5 = 1.19.
float UIAdapter::ScreenRatioChangedValue() {
    return Screen::Aspect() / AccrodingScreenRatio();
}

void UIAdapter::OnCreate() {
    if (std::exchange(mAlreadyAdapted, true)) return;
    m_Type == EObjType::Simple ? AdaptSimpleGameObject() : AdaptFullScreenSprite();
}

void UIAdapter::AdaptSimpleGameObject() const {
    ScaleFlat(GetObject(), std::min(std::max(ScreenRatioChangedValue(), m_ClampMinValue), m_ClampMaxValue));
}

void UIAdapter::AdaptFullScreenSprite() const {
    AdaptSimpleGameObject();
    const auto* renderer = GetObject().Get<SpriteRenderer>();
    if (!renderer || !renderer->m_Sprite) return;
    // Measured after the first scaling, in screen pixels, so the gaps below are those that remain.
    const Rect seen = Camera::MainView().Bounds(renderer->Bounds());
    if (seen.IsEmpty()) return;
    const Vec2 before = seen.min / seen.Size();
    const Vec2 after = (Screen::Size() - seen.max) / seen.Size();
    // Growth about a central pivot is shared by both sides, hence the 2. A sprite seen from 100 to
    // 900 on a screen 1000 wide has gaps of 100 / 800 = 0.125 and grows by 1.25 to 1000. The 0 in
    // the list keeps a sprite that already covers the screen from shrinking.
    ScaleFlat(GetObject(), 1 + 2 * std::max({0.0f, before.x, before.y, after.x, after.y}));
}

void AutoFitBackground::OnStart() {
    if (!AutoFitOnStart) return;
    if (DelayFit <= 0) return AutoFit();
    DelayCall(DelayFit, [this] { AutoFit(); });
}

void AutoFitBackground::OnLateFrame() {
    if (m_FollowScreen) AutoFit();
}

void AutoFitBackground::AutoFit() {
    Object& object = GetObject();
    const auto* renderer = object.Get<SpriteRenderer>();
    const auto* image = object.Get<Image>();
    if (!renderer && !image) {
        Log::Error("AutoFitBackground: Neither SpriteRenderer nor Image component found!");
    } else if (!(renderer ? renderer->m_Sprite : image->m_Sprite)) {
        DelayCall(kRetryTime, [this] { AutoFit(); });
    } else if (renderer) {
        Cover(object, renderer->LocalBounds().Size(), Camera::Main().WorldRect().Size());
    } else if (const auto* canvas = object.Parent() ? object.Parent()->GetInParents<Canvas>() : nullptr) {
        // The search starts at the parent, so a canvas on the object itself is not used. Without
        // one above, the scale stays as it is.
        Cover(object, object.EnsureLayout().Size(), canvas->GetObject().EnsureLayout().Size());
    }
}

bool CanvasAdapter::IsWiderThanStandard() {
    return Screen::Aspect() > kStandardRatio;
}

void CanvasAdapter::OnStart() {
    if (auto* canvas = GetObject().Get<Canvas>()) canvas->m_Match = IsWiderThanStandard() ? 1.0f : 0.0f;
}

}  // namespace wm
