/*
 * Scrolls the level map sideways by dragging, by gliding on after a drag, or by jumping to a
 * level. OnFrame first fits the scroll ranges to the screen, then begins, continues or ends a
 * drag, and otherwise lets the glide run on. Drags, glides and jumps move the icon root through
 * MoveRootTo, which clamps it to its range and shifts the background in proportion. While a drag
 * goes beyond the tap slack, the level page is told to ignore the next icon click.
 */
#include "scenes/menu/map/level_icon_scroller.h"

#include <numeric>

#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/core/reflection.h"
#include "engine/core/tween.h"
#include "engine/input/input.h"
#include "engine/input/screen.h"
#include "engine/stage/camera.h"
#include "foundation/view/h_view.h"
#include "profile/global_data.h"
#include "scenes/menu/map/level_icon.h"
#include "scenes/menu/map/menu_sub_page_level.h"

namespace wm {
namespace {

/// How far a press may wander and still be a tap.
constexpr float kTapSlack = 0.05f;
// The glide's speed is averaged over this many of the latest drag frames.
constexpr std::size_t kSpeedSamples = 10;
/// What is left of the speed after a sixtieth of a second.
constexpr float kSpeedKept = 0.9f;
// The decay never reaches zero by itself, so a slower glide is stopped.
constexpr float kRestingSpeed = 0.1f;

void SetWorldX(Object& object, float x) {
    object.SetPosition(Vec2(x, object.Position().y));
}

}  // namespace

WM_COMPONENT(LevelIconScroller, Component, m_LevelIconRoot, m_LevelBgObj, m_LevelBgLeftObj, m_LevelBgRightObj);

void LevelIconScroller::ScrollToCurrentLevel() {
    ScrollToLevel(static_cast<int>(GlobalData::LevelProgress.CurLevel));
}

void LevelIconScroller::ScrollToLevel(int toLevel) {
    // The ranges must match the screen before MoveRootTo clamps to them.
    FitToScreen();
    Log::Info(Concat("Scroll to level:", toLevel));
    if (toLevel <= 0) return;
    const LevelIcon* icon = GetLevelIcon(toLevel);
    if (!icon) return Log::Error(Concat("LevelIconScroller.自动滚动到指定关卡: 没有找到关卡id", toLevel));
    const float middle = Camera::Main().ScreenToWorld(Vec2(Screen::Width() / 2, Screen::Height() / 2)).x;
    // Moves the root by the icon's distance from the middle. With the middle at 0, the icon at 7
    // and the root at 2, the root goes to -5 and the icon lands on 0, unless the range stops it
    // earlier.
    MoveRootTo(middle - icon->GetObject().Position().x + RootX());
}

void LevelIconScroller::自动滚动一点点(float amount, float time) {
    FitToScreen();
    // The target is kept from falling below the range's minimum; a negative amount moves the map
    // left.
    Tween::MoveAxis(*m_LevelIconRoot, EAxis::X, std::max(RootX() + amount, mRootRange.min), time).Ease(EEase::Linear);
}

LevelIcon* LevelIconScroller::GetLevelIcon(int level) const {
    for (LevelIcon* icon : m_LevelIconRoot->GetAllInChildren<LevelIcon>()) {
        if (icon->LevelNumber == level) return icon;
    }
    return nullptr;
}

void LevelIconScroller::SetStopped(bool stopped) {
    mStopped = stopped;
    // Forgets the press, so that the map does not jump to the pointer when scrolling is allowed
    // again.
    if (stopped) mIsMouseDown = false;
}

void LevelIconScroller::FitToScreen() {
    // The exchange stores the new size and returns the old one, so the ranges are worked out again
    // only after a change of size.
    if (std::exchange(mFittedScreenSize, Screen::Size()) == Screen::Size()) return;
    InitLevelIconRootScrollRange();
    InitBackgroundScrollRange();
    MoveRootTo(RootX());
}

// At either end of the map, the outermost level stands a fifth of the screen inside the edge.
void LevelIconScroller::InitLevelIconRootScrollRange() {
    std::vector<float> offsets;
    for (const LevelIcon* icon : m_LevelIconRoot->GetAllInChildren<LevelIcon>()) {
        offsets.push_back(icon->GetObject().Position().x - RootX());
    }
    if (offsets.empty()) return;
    const auto [first, last] = std::minmax_element(offsets.begin(), offsets.end());
    const Rect view = Camera::Main().WorldRect();
    const float margin = view.Width() / 5;
    // With a view from -10 to 10 the margin is 4. For icon offsets from 0 to 50, the range is 10 -
    // 4 - 50 = -44 to -10 + 4 - 0 = -6. At -44 the last icon stands at 6, and at -6 the first
    // stands at -6.
    mRootRange = {.min = view.max.x - margin - *last, .max = view.min.x + margin - *first};
}

void LevelIconScroller::InitBackgroundScrollRange() {
    const Rect view = Camera::Main().WorldRect();
    const float x = m_LevelBgObj->Position().x;
    // The two side objects mark the background's ends, which may reach the screen's edges but not
    // come inside. With the background at 0, markers at -30 and 30 and a view from -10 to 10, it
    // may move from -20 to 20.
    mBackgroundRange = {.min = view.max.x - m_LevelBgRightObj->Position().x + x,
                        .max = view.min.x - m_LevelBgLeftObj->Position().x + x};
    SetWorldX(*m_LevelBgObj, mBackgroundRange.Clamp(x));
}

void LevelIconScroller::MoveRootTo(float x) {
    SetWorldX(*m_LevelIconRoot, mRootRange.Clamp(x));
    UpdateBackground();
}

void LevelIconScroller::UpdateBackground() {
    const float span = mRootRange.max - mRootRange.min;
    // With no room to scroll, the division below would have no usable divisor, so the background
    // stays put.
    if (span <= 0) return;
    // A root at -25 in a range from -44 to -6 is halfway, which puts a background ranging from -20
    // to 20 at 0.
    SetWorldX(*m_LevelBgObj, Lerp(mBackgroundRange.min, mBackgroundRange.max, (RootX() - mRootRange.min) / span));
}

void LevelIconScroller::OnFrame() {
    FitToScreen();
    if (mStopped) return;
    const Vec2 pointer = Camera::Main().ScreenToWorld(H::PointerPosition());
    // A press over the UI does not begin a drag. A running drag also ends when the pointer is no
    // longer held, even if its release was not seen.
    if (!mIsMouseDown) {
        if (H::IsPointerDown() && !H::IsPointerOverUIObject()) return BeginDrag(pointer);
    } else if (H::IsPointerUp() || !Input::PointerHeld()) {
        EndDrag();
    } else {
        return Drag(pointer);
    }
    更新惯性();
}

void LevelIconScroller::BeginDrag(Vec2 pointer) {
    // An earlier drag that ended beside the icons must not cost this press its tap.
    MenuSubPage_Level::取消忽略下次点击关卡图标();
    // Pressing stops a glide that is still running.
    mCurMoveSpeed = 0;
    mSpeedBuffer.clear();
    mIsMouseDown = true;
    mMouseDownWorldPos = mMouseOldWorldPos = pointer;
    mLevelIconRootMouseDownPos = m_LevelIconRoot->Position();
}

void LevelIconScroller::Drag(Vec2 pointer) {
    const float pulled = pointer.x - mMouseDownWorldPos.x;
    // Measured from the position at the press, not from the last frame, so the clamping at an end
    // adds up to no drift between map and pointer.
    MoveRootTo(mLevelIconRootMouseDownPos.x + pulled);
    // A frame of zero length has no speed and would divide by zero.
    if (Time::Delta() > 0) mSpeedBuffer.push_back((pointer.x - mMouseOldWorldPos.x) / Time::Delta());
    if (mSpeedBuffer.size() > kSpeedSamples) mSpeedBuffer.pop_front();
    mMouseOldWorldPos = pointer;
    // The map follows the pointer, so a drag that begins on an icon usually ends on it too.
    if (std::abs(pulled) > kTapSlack) MenuSubPage_Level::忽略下次点击关卡图标();
}

void LevelIconScroller::EndDrag() {
    mIsMouseDown = false;
    const float sum = std::accumulate(mSpeedBuffer.begin(), mSpeedBuffer.end(), 0.0f);
    // The glide starts at half the average speed: samples of 4 and 8 give 0.5 * 12 / 2 = 3. A
    // press released before a sample was taken gives 0.
    mCurMoveSpeed = mSpeedBuffer.empty() ? 0 : 0.5f * sum / static_cast<float>(mSpeedBuffer.size());
}

void LevelIconScroller::更新惯性() {
    if (mCurMoveSpeed == 0) return;
    MoveRootTo(RootX() + mCurMoveSpeed * Time::Delta());
    // Raising to the elapsed sixtieths makes the decay independent of the frame rate: a frame of
    // 1/30 second keeps 0.9 * 0.9 = 0.81 of the speed, as two frames of 1/60 would.
    mCurMoveSpeed *= std::pow(kSpeedKept, 60 * Time::Delta());
    if (std::abs(mCurMoveSpeed) < kRestingSpeed) mCurMoveSpeed = 0;
}

}  // namespace wm
