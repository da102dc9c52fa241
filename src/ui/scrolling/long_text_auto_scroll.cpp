/*
 * Slides a label to the left inside a clipping parent when its text is wider than that parent.
 * Creation prepares the label and the mask; after that a change in the text's width, looked for
 * every few frames, puts the label back and restarts the routine.
 */
#include "ui/scrolling/long_text_auto_scroll.h"

#include "engine/canvas/clip_rect.h"
#include "engine/canvas/label.h"
#include "engine/core/reflection.h"
#include "ui/motion/steps.h"

namespace wm {

namespace {

constexpr char kMaskName[] = "TextMask";
constexpr int kFramesPerCheck = 10;

}  // namespace

WM_COMPONENT(LongTextAutoScroll, Component, IsLoop, ScrollSpeed);

void LongTextAutoScroll::OnCreate() {
    mLabel = GetObject().Get<Label>();
    if (!mLabel) return Log::Error("HorizontalMarquee: no label on " + GetObject().Name());
    // With wrapping or shrinking on, the preferred width would not stand for the whole text on one
    // line at full size.
    mLabel->m_Wrap = mLabel->m_Shrink = false;
    mLabel->m_Align = ETextAlign::Left;
    mLabel->m_VerticalAlign = ETextVerticalAlign::Middle;
    CreateMask();
}

void LongTextAutoScroll::CreateMask() {
    Object& text = GetObject();
    LayoutRect& box = text.EnsureLayout();
    mMask = text.Parent();
    if (mMask && mMask->Name() == kMaskName) return;

    // The mask takes over the text's place among its siblings, its scale and its layout. The box
    // must be copied before the text is stretched over the mask below, which overwrites its
    // anchors and offsets.
    mMask = &Object::Create(kMaskName, text.Parent());
    mMask->SetSiblingIndex(text.SiblingIndex());
    mMask->SetLocalScale(text.LocalScale());
    LayoutRect& mask = mMask->EnsureLayout();
    mask.SetAnchors(box.AnchorMin(), box.AnchorMax());
    mask.SetPivot(box.Pivot());
    mask.SetOffsets(box.OffsetMin(), box.OffsetMax());
    mMask->Add<ClipRect>();

    text.SetParent(mMask);
    box.SetAnchors(Vec2(0), Vec2(1));
    box.SetOffsets({}, {});
    mInitialPosition = box.AnchoredPosition();
}

float LongTextAutoScroll::ScrollDistance() const {
    return mLabel ? mLabel->PreferredWidth() - mMask->EnsureLayout().Size().x : 0;
}

void LongTextAutoScroll::OnFrame() {
    mFrameCount = (mFrameCount + 1) % kFramesPerCheck;
    if (mFrameCount == 0) CheckTextChanged();
}

void LongTextAutoScroll::CheckTextChanged() {
    // Only the width is compared, so a new text of the same width does not interrupt the
    // scrolling.
    if (!mLabel || mLabel->PreferredWidth() == mLastTextWidth) return;
    mLastTextWidth = mLabel->PreferredWidth();
    GetObject().Layout()->SetAnchoredPosition(mInitialPosition);
    StartScroll();
}

void LongTextAutoScroll::StartScroll() {
    // The old routine must end first, or two would move the label at once.
    StopScroll();
    if (CheckNeedScroll()) mScrolling = StartRoutine(Scroll(ScrollDistance()));
}

Routine LongTextAutoScroll::Scroll(float distance) {
    const auto shift = [this](float by) { GetObject().Layout()->SetAnchoredPosition(mInitialPosition - Vec2(by, 0)); };
    shift(0);
    for (;;) {
        co_await Seconds(2);
        // A text of 500 in a box of 300 has 200 to go: about 3.3 seconds at speed 60, and a third
        // of that on the way back.
        co_await AtSpeed(0, distance, ScrollSpeed, shift);
        co_await Seconds(1.5f);
        if (!IsLoop) co_return;
        co_await AtSpeed(distance, 0, 3 * ScrollSpeed, shift);
    }
}

}  // namespace wm
