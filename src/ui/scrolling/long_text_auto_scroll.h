#pragma once

#include "engine/core/component.h"

namespace wm {

class Label;

/// Makes a marquee of its object's label while the text is wider than its box. The box is the parent if that is named
/// "TextMask"; otherwise such a parent is put in.
class LongTextAutoScroll : public Component {
public:
    bool CheckNeedScroll() const { return ScrollDistance() > 0; }
    /// From the beginning; a text that fits stays where it is.
    void StartScroll();
    void StopScroll() { mScrolling.Stop(); }
    void CheckTextChanged();

    bool IsLoop = true;
    float ScrollSpeed = 60;

protected:
    void OnCreate() override;
    void OnStart() override { CheckTextChanged(); }
    void OnEnable() override { StartScroll(); }
    void OnFrame() override;

private:
    void CreateMask();
    float ScrollDistance() const;
    Routine Scroll(float distance);

    Handle<Label> mLabel;
    Handle<Object> mMask;
    Job mScrolling;
    Vec2 mInitialPosition;
    int mFrameCount = 0;
    float mLastTextWidth = 0;
};

}  // namespace wm
