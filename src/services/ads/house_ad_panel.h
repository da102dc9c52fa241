#pragma once

#include "engine/core/component.h"

namespace wm {

class Label;

/// The card that the house ads show over everything else: the game's logo, a close button, and for a rewarded ad a
/// countdown that turns into the claim button.
class HouseAdPanel : public Component {
public:
    /// The ad counts as watched after `seconds`. Without a panel it closes at once, unwatched.
    static void Show(float seconds, std::function<void(bool watched)> closed);

    void OnCloseBtn();

    Handle<Object> m_UIRoot;
    Handle<Object> m_CountDown;
    Handle<Label> m_TimeText;
    Handle<Object> m_ClaimBtn;

protected:
    void OnCreate() override { mInstance = this; }

private:
    Routine CountDown(float seconds);

    static inline Handle<HouseAdPanel> mInstance;

    std::function<void(bool)> mClosed;
    Job mCountingDown;
};

}  // namespace wm
