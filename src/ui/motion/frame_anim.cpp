/*
 * Steps through a list of sprites at a fixed frame time and ends in one of several ways. OnEnable
 * sets the starting index and clock, OnFrame counts down and moves the index through UpdatePing or
 * UpdatePong, and UpdateFrameImage shows the result.
 */
#include "engine/base/error.h"
#include "engine/core/reflection.h"
#include "ui/widgets/show_sprite.h"

namespace wm {

/// Shows a list of sprites one after another, from the first each time that it is enabled.
class FrameAnim : public Component {
public:
    enum class EAnimEndAction { KeepLast, KeepFirst, Loop, PingPong, DeactiveObj, DestroyObj };
    BOOST_DESCRIBE_NESTED_ENUM(EAnimEndAction, KeepLast, KeepFirst, Loop, PingPong, DeactiveObj, DestroyObj)

    std::vector<Asset<Sprite>> mFrames;
    float mPlayDelay = 0;  ///< Nothing is shown meanwhile.
    float mFrameTime = 0.1f;
    EAnimEndAction mEndActionType = EAnimEndAction::KeepLast;

protected:
    void OnEnable() override {
        // During a delay the index is -1, which UpdateFrameImage shows as no sprite; the first
        // UpdatePing then brings it to 0.
        mCurFrameIdx = mPlayDelay > 0 ? -1 : 0;
        mTime = mPlayDelay > 0 ? mPlayDelay : mFrameTime;
        mPlaying = true;
        mIsPong = false;
        UpdateFrameImage();
    }

    void OnFrame() override {
        // A frame time of 0 or less leaves the animation on the frame it has reached.
        if (!mPlaying || mFrames.empty() || mTime <= 0) return;
        mTime -= Time::Delta();
        if (mTime > Time::kSlack) return;
        mTime = mFrameTime;
        mIsPong ? UpdatePong() : UpdatePing();
        UpdateFrameImage();
    }

private:
    void UpdateFrameImage() const {
        ShowSprite(GetObject(), InRange(mFrames, mCurFrameIdx) ? mFrames[mCurFrameIdx] : nullptr);
    }

    void UpdatePing() {
        if (++mCurFrameIdx < Count(mFrames)) return;
        using enum EAnimEndAction;
        mIsPong = mEndActionType == PingPong;
        // The other end actions stop the clock until the object is enabled again.
        mPlaying = mIsPong || mEndActionType == Loop;
        switch (mEndActionType) {
            case KeepLast: mCurFrameIdx = Count(mFrames) - 1; break;
            case KeepFirst:
            case Loop: mCurFrameIdx = 0; break;
            // The last frame has just been shown, so the way back begins one before it: four
            // frames run 0 1 2 3 2 1 0 1. A single frame stays at 0.
            case PingPong: mCurFrameIdx = std::max(Count(mFrames) - 2, 0); break;
            case DeactiveObj: GetObject().SetActive(false); break;
            case DestroyObj: GetObject().Destroy(); break;
        }
    }

    void UpdatePong() {
        if (--mCurFrameIdx >= 0) return;
        mIsPong = false;
        mCurFrameIdx = std::min(1, Count(mFrames) - 1);
    }

    bool mPlaying = false;
    bool mIsPong = false;
    // May be -1 during the delay, or one past the end after DeactiveObj and DestroyObj.
    int mCurFrameIdx = 0;
    float mTime = 0;
};
WM_COMPONENT(FrameAnim, Component, mFrames, mPlayDelay, mFrameTime, mEndActionType);

}  // namespace wm
