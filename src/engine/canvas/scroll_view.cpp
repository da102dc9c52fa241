/*
 * Scrolls by moving the content's anchored position, with the current offset read back from the
 * layout whenever it is needed. A content drag sets the offset directly and a thumb drag does so
 * in reverse proportion, while the wheel only queues a distance. The late frame step measures the
 * drag's speed, lets a free content coast or spring back, places the thumb and then reports
 * changes. Drag, wheel, coasting and scripted positions all end in SetOffset.
 */
#include "engine/canvas/scroll_view.h"

#include "engine/canvas/canvas.h"
#include "engine/canvas/clip_rect.h"
#include "engine/canvas/image.h"
#include "engine/core/reflection.h"
#include "engine/input/input.h"

namespace wm {
namespace {

/// The offset grows as the content moves left and up.
constexpr Vec2 kOffsetDirection{-1, 1};

// Rates are per second, of exponential approaches.
constexpr float kFriction = 2.5f;
// Past an end a flick dies twelve times as fast, so it overshoots only a little.
constexpr float kFrictionPastEnd = 30;
constexpr float kSpringRate = 14;
constexpr float kWheelRate = 20;
constexpr float kVelocityRate = 20;

// Slower than this, in units per second, coasting stops; an exponential decay alone would never
// reach zero.
constexpr float kRestingSpeed = 8;
constexpr float kRestingDistance = 0.25f;
constexpr float kWheelStep = 90;
constexpr float kLeastThumbShare = 0.12f;

// The share of the remaining distance to cover in this time. At rate 20 a frame of 1/60 s covers
// about 28%. Two half steps leave as much as one whole step, so the motion does not depend on the
// frame rate.
float Approach(float rate, float seconds) {
    return 1 - std::exp(-rate * seconds);
}

/// How far the content follows a pull past its end: less and less, and never a whole viewport.
float Resisted(float pull, float viewSize) {
    constexpr float kGive = 0.55f;
    // With a viewport of 400, a pull of 100 gives 55 / (1 + 55 / 400), about 48.
    return pull * kGive / (1 + std::abs(pull) * kGive / std::max(viewSize, 1.0f));
}

}  // namespace

WM_COMPONENT(ScrollView, Component, m_Content, m_Viewport, m_Horizontal, m_Vertical, m_Elastic, m_Inertia, m_ScrollBar,
             m_OnValueChanged);

void ScrollView::OnCreate() {
    Viewport().GetOrAdd<ClipRect>();
    // A fully transparent image gives the pointer something to hit where the viewport draws
    // nothing itself.
    if (!Viewport().Get<Drawable>()) Viewport().Add<Image>().m_Color.a = 0;
}

void ScrollView::OnDisable() {
    // A drag outlives deactivation, so OnDrag may still be called; this makes it do nothing.
    mDrag = EDrag::None;
    StopMovement();
}

Vec2 ScrollView::ViewSize() const {
    return Viewport().EnsureLayout().Size();
}

Rect ScrollView::ContentBounds() const {
    Affine toViewport;
    // Climbs from the content to the viewport, putting each parent's transform in front of those
    // below it. Rotation is left out.
    for (const Object* object = &*m_Content; object && object != &Viewport(); object = object->Parent()) {
        toViewport = Affine::From(object->LocalPosition(), 0, object->LocalScale()) * toViewport;
    }
    const LayoutRect& content = m_Content->EnsureLayout();
    const Rect bounds = toViewport.Bounds(content.LocalRect());
    // Content that is too small counts as grown about its pivot until it fills the viewport.
    const Vec2 lack = ViewSize() - bounds.Size();
    // With a viewport 300 high, content 200 high and a pivot at the top (y = 1), all 100 missing
    // units are added below, so the content rests at the top.
    const Vec2 growth(std::max(lack.x, 0.0f), std::max(lack.y, 0.0f));
    return {bounds.min - growth * content.Pivot(), bounds.max + growth * (Vec2(1) - content.Pivot())};
}

Vec2 ScrollView::Range() const {
    const Vec2 excess = ContentBounds().Size() - ViewSize();
    // An excess of a quarter unit or less counts as none, which also keeps NormalizedPosition from
    // dividing by it.
    return {excess.x > kRestingDistance ? excess.x : 0, excess.y > kRestingDistance ? excess.y : 0};
}

Vec2 ScrollView::Offset() const {
    const Rect view = Viewport().EnsureLayout().LocalRect();
    const Rect content = ContentBounds();
    return {view.min.x - content.min.x, content.max.y - view.max.y};
}

void ScrollView::SetOffset(int axis, float offset) {
    Vec2 move;
    // A larger offset moves the content left on x but up on y, hence the sign for each axis.
    move[axis] = (offset - Offset()[axis]) * kOffsetDirection[axis];
    LayoutRect& content = m_Content->EnsureLayout();
    if (std::abs(move[axis]) > 1e-3f) content.SetAnchoredPosition(content.AnchoredPosition() + move);
}

Vec2 ScrollView::NormalizedPosition() const {
    const Vec2 range = Range();
    const Vec2 offset = Offset();
    // An axis with nothing to scroll reports its start: left, or top.
    return {range.x > 0 ? offset.x / range.x : 0, range.y > 0 ? 1 - offset.y / range.y : 1};
}

void ScrollView::SetPosition(int axis, float position) {
    StopMovement();
    // Vertical positions count from the bottom and offsets from the top: with a range of 500,
    // position 0.8 is offset 100.
    SetOffset(axis, (axis == 0 ? position : 1 - position) * Range()[axis]);
}

void ScrollView::StopMovement() {
    mVelocity = mWheelLeft = {};
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
    if (!IsActiveAndEnabled()) return;
    // The thumb's parent is tested, so a press on the bare track drags the thumb too.
    const bool onBar = m_ScrollBar && event.pressed && event.pressed->IsWithin(*m_ScrollBar->Parent());
    mDrag = onBar ? EDrag::Thumb : EDrag::Content;
    // Measured from the press, so the pixels spent on reaching the drag threshold are not lost.
    mDragFrom = event.pressPosition;
    mDragOffset = mLastOffset = Offset();
    StopMovement();
}

void ScrollView::OnDrag(const PointerEvent& event) {
    if (mDrag == EDrag::None) return;
    Object& area = mDrag == EDrag::Thumb ? *m_ScrollBar->Parent() : Viewport();
    // The whole pull since the press, not a sum of frame deltas, so clamping at an end leaves no
    // lasting error.
    const Vec2 pulled = (ScreenToLocal(area, event.position) - ScreenToLocal(area, mDragFrom)) * kOffsetDirection;
    if (mDrag == EDrag::Thumb) {
        const int axis = MainAxis();
        // The thumb travels the track less its own length, and against the content. On a track of
        // 200 with a share of 0.25 that is 150; with a range of 600, pulling it down by 30 adds
        // 120 to the offset.
        const float travel = std::max(area.EnsureLayout().Size()[axis] * (1 - ThumbShare()), 1.0f);
        return SetOffset(axis,
                         std::clamp(mDragOffset[axis] - pulled[axis] / travel * Range()[axis], 0.0f, Range()[axis]));
    }
    for (int axis = 0; axis < 2; ++axis) {
        if (!Scrolls(axis)) continue;
        const float wanted = mDragOffset[axis] + pulled[axis];
        const float inside = std::clamp(wanted, 0.0f, Range()[axis]);
        // Only the part beyond the end is damped. Without elasticity the content stops dead there.
        SetOffset(axis, inside + (m_Elastic ? Resisted(wanted - inside, ViewSize()[axis]) : 0));
    }
}

void ScrollView::OnWheel(Vec2 notches) {
    const int axis = MainAxis();
    const float offset = Offset()[axis];
    // Counts from where the queued scrolling would end, so quick notches add up. At offset 100
    // with a range of 150, one notch down wants 190, is held to 150 and leaves 50 to scroll.
    const float wanted = offset + mWheelLeft[axis] + (notches.x - notches.y) * kWheelStep;
    mWheelLeft[axis] = std::clamp(wanted, 0.0f, Range()[axis]) - offset;
    mVelocity = {};
}

void ScrollView::Coast(int axis, float seconds) {
    float& velocity = mVelocity[axis];
    float& wheelLeft = mWheelLeft[axis];
    // The last quarter unit is taken whole, so the queue does empty.
    const float wheeled = wheelLeft * (std::abs(wheelLeft) < kRestingDistance ? 1 : Approach(kWheelRate, seconds));
    wheelLeft -= wheeled;

    const float offset = Offset()[axis] + velocity * seconds + wheeled;
    const float inside = std::clamp(offset, 0.0f, Range()[axis]);
    // What lies past an end shrinks by about a fifth per frame at 60 frames a second.
    const float past = m_Elastic ? (offset - inside) * (1 - Approach(kSpringRate, seconds)) : 0;
    SetOffset(axis, std::abs(past) < kRestingDistance ? inside : inside + past);

    velocity *= 1 - Approach(offset == inside ? kFriction : kFrictionPastEnd, seconds);
    if (std::abs(velocity) < kRestingSpeed) velocity = 0;
}

void ScrollView::OnLateFrame() {
    if (!m_Content) return;
    const float seconds = Time::UnscaledDelta();
    // Ends the drag even if no OnEndDrag has arrived.
    if (!Input::PointerHeld()) mDrag = EDrag::None;
    if (Input::PointerDown()) mVelocity = {};

    if (mDrag == EDrag::Content && m_Inertia && seconds > 0) {
        // Smoothed over several frames. Holding the content still before letting go brings the
        // speed down, so it does not fly off.
        mVelocity = Lerp(mVelocity, (Offset() - mLastOffset) / seconds, Approach(kVelocityRate, seconds));
    }
    for (int axis = 0; axis < 2; ++axis) {
        if (mDrag == EDrag::None && Scrolls(axis)) Coast(axis, seconds);
    }
    ShowScrollBar();

    const auto changed = [](Vec2& last, Vec2 now) { return Length(std::exchange(last, now) - now) > 0.01f; };
    // All three are evaluated before they are combined: a short-circuit would leave the later
    // snapshots stale and raise the event again.
    const bool moved = changed(mLastOffset, Offset());
    const bool contentResized = changed(mLastContentSize, m_Content->EnsureLayout().Size());
    const bool viewResized = changed(mLastViewSize, ViewSize());
    if (moved || contentResized || viewResized) m_OnValueChanged.Invoke(NormalizedPosition());
}

float ScrollView::ThumbShare() const {
    return std::max(Progress(ViewSize()[MainAxis()], ContentBounds().Size()[MainAxis()]), kLeastThumbShare);
}

void ScrollView::ShowScrollBar() {
    if (!m_ScrollBar) return;
    const int axis = MainAxis();
    m_ScrollBar->Parent()->SetActive(Range()[axis] > 0);
    Vec2 min(0);
    Vec2 max(1);
    // At position 0.5 with a share of 0.25 the thumb spans 0.375 to 0.625. The clamp keeps it on
    // the track while the content is past an end.
    min[axis] = Clamp01(NormalizedPosition()[axis]) * (1 - ThumbShare());
    max[axis] = min[axis] + ThumbShare();
    m_ScrollBar->EnsureLayout().SetAnchors(min, max);
}

}  // namespace wm
