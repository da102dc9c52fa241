#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"

namespace wm {

class Label;

/// The timing of a blink. One is counted each time the thing is shown again, so it always ends shown.
class Blinker : public Component {
protected:
    /// Steps the clock and, at each interval, calls `Flip`.
    void Step(float& blinksLeft, float interval);
    /// Says whether it is now shown.
    virtual bool Flip() = 0;

    float mTimeElapsed = 0;
};

/// Blinks its object's sprite, and the children with it, from each time that it is enabled.
class BlinkSprite : public Blinker {
public:
    /// The first flip comes in the next frame.
    void Blink(float vmBlinkCntLeft, float vmBlinkInterval);
    bool IsInIgnoreList(const std::string& tag) const;

    std::vector<std::string> m_IgnoreTags;  ///< Of children that do not blink.
    float m_BlinkInterval = 1;
    int m_BlinkCount = 100000;

protected:
    void OnEnable() override { mBlinkCntLeft = static_cast<float>(m_BlinkCount); }
    void OnFrame() override { Step(mBlinkCntLeft, m_BlinkInterval); }
    bool Flip() override;

private:
    float mBlinkCntLeft = 0;
    bool mCurEnableState = true;
};

/// Blinks its object's label.
class BlinkUIText : public Blinker {
public:
    /// The first flip comes in the next frame.
    void Blink(float vblinkCnt, float vblinkInterval);

    Handle<Label> text;
    float blinkCnt = 0;
    float blinkInterval = 1;

protected:
    void OnStart() override { FindLabel(); }
    void OnFrame() override;
    bool Flip() override;

private:
    bool FindLabel();
};

}  // namespace wm
