#pragma once

#include <vector>

#include "engine/canvas/image.h"
#include "engine/canvas/label.h"
#include "engine/core/component.h"

namespace wm {

/// The page after each battle. One after another come its title, the trophies, the hearts and the continue button,
/// while the score counts up. From its activation until `Show`, when an ad may be running, it is empty.
class UIBattleResultPage : public Component {
public:
    enum class EResult { Win, Lose, Draw };

    /// With the wins and lives after the battle. The page must be active.
    void Show(EResult result, int winCount, int lives, int startScore, int endScore);

    void UpdateBgAlpha(float value) { m_BlackBackground->m_Color.a = value; }
    void UpdateWinIconBgAlpha(float value) { m_WinIconAndHeartsBg->m_Color.a = value; }

    Handle<Image> m_BlackBackground;
    Handle<Object> m_WinTitleObject;
    Handle<Object> m_LoseTitleObject;
    Handle<Object> m_DrawTitleObject;
    Handle<Image> m_WinIconAndHeartsBg;
    Handle<Object> m_WinIconsObject;
    std::vector<Handle<Image>> m_WinIcons;
    Asset<Sprite> m_WinIconSprite_Active;
    Asset<Sprite> m_WinIconSprite_Inactive;
    Handle<Object> m_HeartIconsObject;
    std::vector<Handle<Image>> m_HeartIcons;
    Asset<Sprite> m_HeartSprite_Active;
    Asset<Sprite> m_HeartSprite_Inactive;
    Handle<Label> m_TotalScore;
    Handle<Object> m_ContinueButtonObject;

protected:
    void OnCreate() override { Init(); }
    void OnEnable() override { Clear(); }

private:
    void Init();
    void Clear();
    Routine Sequence(EResult result, int winCount, int lives, int startScore, int endScore);
    void ShowTitle(EResult result);
    void ShowTrophies(int winCount, bool justWon);
    void ShowHearts(int lives, bool justLost);
    void ShowContinueButton();
    Routine CountScore(int startScore, int endScore);

    Vec3 mTitleObjectInitLocalPos;
    Vec3 mContinueBtnInitLocalPos;
};

}  // namespace wm
