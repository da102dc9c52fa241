#pragma once

#include "engine/canvas/label.h"
#include "engine/core/component.h"

namespace wm {

/// The page that closes a level, won or lost: its title, the score and the diamonds, and the way back to the menu.
class UIFinalResultPage : public Component {
public:
    /// The page must be active. The action, which may be none, pays the reward when the player continues.
    void Show(int score, int diamondCount, Action onClaimFinishAction);
    /// Only the first press counts.
    void OnContinueBtn();

    Handle<Object> m_WinTitleObject;
    Handle<Object> m_WinTitleText;
    Handle<Object> m_LostTitleObject;
    Handle<Object> m_RewardsObject;
    Handle<Label> m_ScoreText;
    Handle<Label> m_DiamondText;
    Handle<Object> m_ContinueButtonObject;

protected:
    void OnCreate() override;

private:
    Routine Sequence(int diamondCount);
    void AnnounceWin();
    void AnnounceLoss();
    Routine CountDiamonds(int count);

    Vec3 mLoseTitleObjectInitLocalPos;
    Vec3 mRewardsObjectInitLocalPos;
    Vec3 mContinueBtnInitLocalPos;
    Action mOnClaimFinishAction;
    bool mLeft = false;
};

}  // namespace wm
