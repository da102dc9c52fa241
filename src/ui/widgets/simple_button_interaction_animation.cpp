#include <deque>
#include <span>

#include "engine/canvas/button.h"
#include "engine/core/reflection.h"
#include "ui/motion/steps.h"

namespace wm {

/// Squeezes a button when it is pressed and lets it wobble back when released, in place of the button's own response.
/// Presses and releases are queued, so that a quick tap shows both in full.
class SimpleButtonInteractionAnimation : public Component, public IPointerHandler {
public:
    void OnPointerDown(const PointerEvent&) override { Enqueue(mPressFrames); }
    void OnPointerUp(const PointerEvent&) override { Enqueue(mReleaseFrames); }

protected:
    void OnStart() override {
        mButton = GetObject().Get<Button>();
        if (!mButton) {
            return Log::Error(
                "SimpleButtonInteractionAnimation: SimpleButtonInteractionAnimation can only be attached to a Button "
                "component");
        }
        mOriginalScale = GetObject().LocalScale();
        mButton->m_PressedColor = Color{};
        mButton->m_PressScale = 1;
    }

    void OnEnable() override {
        if (mOriginalScale != Vec3(0)) GetObject().SetLocalScale(mOriginalScale);
    }

private:
    struct KeyFrame {
        Vec3 Scale;
        float Duration;  ///< Of the way to the next frame; the last is held for as long.
    };
    using Sequence = std::span<const KeyFrame>;

    void Enqueue(Sequence frames) {
        if (!mButton || !mButton->m_Interactable) return;
        mFrameQueue.push_back(frames);
        if (!mCurrentAnimation.IsRunning()) mCurrentAnimation = StartRoutine(PlayQueue());
    }

    Routine PlayQueue() {
        while (!mFrameQueue.empty()) {
            const Sequence frames = mFrameQueue.front();
            mFrameQueue.pop_front();
            for (std::size_t k = 0; k + 1 < frames.size(); ++k) {
                co_await Glide(&GetObject(), &Object::SetLocalScale, mOriginalScale * frames[k].Scale,
                               mOriginalScale * frames[k + 1].Scale, frames[k].Duration);
            }
            co_await Seconds(frames.back().Duration);
        }
    }

    static inline const KeyFrame mPressFrames[] = {{{1, 1, 1}, 0.05f}, {{1.15f, 0.85f, 1}, 0.1f}};
    static inline const KeyFrame mReleaseFrames[] = {{{1.15f, 0.85f, 1}, 0.1f},  {{0.92f, 1.08f, 1}, 0.15f},
                                                     {{1.06f, 0.94f, 1}, 0.1f},  {{0.98f, 1.02f, 1}, 0.08f},
                                                     {{1.01f, 0.99f, 1}, 0.06f}, {{1, 1, 1}, 0.04f}};

    Handle<Button> mButton;
    Vec3 mOriginalScale;
    std::deque<Sequence> mFrameQueue;
    Job mCurrentAnimation;
};
WM_COMPONENT(SimpleButtonInteractionAnimation, Component);

}  // namespace wm
