/*
 * Turns the screen's aspect into a progress t between two named ratios, 0 at the first and 1 at
 * the second, and applies every adjustment in proportion to it. The changes add to what the object
 * already has, so a flag lets them happen once, whether creation or CheckUIAdapt comes first.
 */
#include "ui/screen/ui_ajust_for_screen.h"

#include "engine/base/error.h"
#include "engine/core/reflection.h"
#include "engine/input/screen.h"

namespace wm {

WM_COMPONENT(UIAjustForScreen, Component, m_LocalPosDelta, m_TopDelta, m_BottomDelta, m_LeftDelta, m_RightDelta,
             m_ScaleValue, m_StartFromRatio, m_AtRatio, AlreadyAdapted, ResultScale);

float UIAjustForScreen::GetRatioValue(ECommonScreenRatio ratio) {
    // In the order of the enum, whose value is the index.
    constexpr float kTallRatios[] = {0.75f, 2.0f / 3, 0.625f, 0.5625f, 0.5f, 10.0f / 24};
    const int index = static_cast<int>(ratio);
    if (!InRange(kTallRatios, index)) {
        Log::Error("No value returned for ratio:" + EnumName(ratio));
        return 1;
    }
    return Screen::Width() > Screen::Height() ? 1 / kTallRatios[index] : kTallRatios[index];
}

float UIAjustForScreen::LearpCalculateValue(ECommonScreenRatio startScreen, ECommonScreenRatio endScreen,
                                            float startValue, float endValue) {
    const float start = GetRatioValue(startScreen);
    const float end = GetRatioValue(endScreen);
    // Equal ratios would divide by zero. From 2:3 to 3:4, a 1700x2400 screen gives (0.7083 -
    // 0.6667) / 0.0833 = 0.5, halfway between the values.
    return start == end ? startValue : Lerp(startValue, endValue, (Screen::Aspect() - start) / (end - start));
}

float UIAjustForScreen::LerpCalculateScaleValue(ECommonScreenRatio startScreen, ECommonScreenRatio endScreen,
                                                float endAtValue) {
    return LearpCalculateValue(startScreen, endScreen, 1, endAtValue);
}

void UIAjustForScreen::Do() {
    if (std::exchange(AlreadyAdapted, true)) return;
    const float t = LearpCalculateValue(m_StartFromRatio, m_AtRatio, 0, 1);
    Object& object = GetObject();
    object.SetLocalPosition(object.LocalPosition() + m_LocalPosDelta * t);
    object.SetLocalScale(object.LocalScale() * Lerp(1.0f, m_ScaleValue, t));
    ResultScale = object.LocalScale().x;

    LayoutRect* rect = object.Layout();
    if (!rect) return;
    const Vec2 span = rect->AnchorMax() - rect->AnchorMin();
    // Only an axis whose anchors span the whole parent is inset. Positive deltas move the edges
    // inwards: at t = 0.5 a left delta of 40 moves the left edge by 20.
    const Vec2 weight(span.x == 1 ? t : 0, span.y == 1 ? t : 0);
    rect->SetOffsets(rect->OffsetMin() + weight * Vec2(m_LeftDelta, m_BottomDelta),
                     rect->OffsetMax() - weight * Vec2(m_RightDelta, m_TopDelta));
}

void H::CheckUIAdapt(ObjectRef uiObject) {
    for (UIAjustForScreen* adapter : uiObject.object.GetAll<UIAjustForScreen>()) adapter->Do();
}

}  // namespace wm
