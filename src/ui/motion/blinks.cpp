/*
 * Switches a sprite with its children, or a label, off and on at an interval. Each frame the
 * subclasses hand their remaining count to Blinker::Step, which calls back their Flip when the
 * interval is over.
 */
#include "ui/motion/blinks.h"

#include "engine/canvas/label.h"
#include "engine/core/reflection.h"
#include "engine/stage/sprite_renderer.h"

namespace wm {

WM_COMPONENT(Blinker, Component);
WM_COMPONENT(BlinkSprite, Blinker, m_IgnoreTags, m_BlinkInterval, m_BlinkCount);
WM_COMPONENT(BlinkUIText, Blinker, text, blinkCnt, blinkInterval);

void Blinker::Step(float& blinksLeft, float interval) {
    if (blinksLeft <= 0) return;
    mTimeElapsed += Time::Delta();
    if (mTimeElapsed + Time::kSlack < interval) return;
    // The rest of a long frame is dropped, so there is at most one flip a frame.
    mTimeElapsed = 0;
    // Only showing counts: from a shown start, 2 blinks take four flips, off, on, off, on.
    if (Flip()) --blinksLeft;
}

void BlinkSprite::Blink(float vmBlinkCntLeft, float vmBlinkInterval) {
    // Call this once the object is enabled, since OnEnable sets the count back to m_BlinkCount.
    // The new interval stays for later blinks.
    mBlinkCntLeft = vmBlinkCntLeft;
    mTimeElapsed = m_BlinkInterval = vmBlinkInterval;
}

bool BlinkSprite::IsInIgnoreList(const std::string& tag) const {
    return std::ranges::count(m_IgnoreTags, tag) > 0;
}

bool BlinkSprite::Flip() {
    mCurEnableState = !mCurEnableState;
    if (auto* sprite = GetObject().Get<SpriteRenderer>()) sprite->SetEnabled(mCurEnableState);
    for (Object* child : GetObject().Children()) {
        if (!IsInIgnoreList(child->Tag())) child->SetActive(mCurEnableState);
    }
    return mCurEnableState;
}

void BlinkUIText::Blink(float vblinkCnt, float vblinkInterval) {
    if (!FindLabel()) return;
    blinkCnt = vblinkCnt;
    mTimeElapsed = blinkInterval = vblinkInterval;
}

bool BlinkUIText::FindLabel() {
    if (!text) text = GetObject().Get<Label>();
    return text;
}

void BlinkUIText::OnFrame() {
    if (text) Step(blinkCnt, blinkInterval);
}

bool BlinkUIText::Flip() {
    text->SetEnabled(!text->IsEnabled());
    return text->IsEnabled();
}

}  // namespace wm
