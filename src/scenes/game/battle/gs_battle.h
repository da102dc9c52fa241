#pragma once

#include <optional>
#include <vector>

#include "foundation/logic_state_machine.h"
#include "rules/results.h"
#include "scenes/game/battle/ui_battle_result_page.h"
#include "scenes/game/views/ui_team.h"
#include "scenes/game/views/ui_tip.h"

namespace wm {

class FlyText;
class Projectile;
class UIBattleBackground;
class UIFinalResultPage;

/// The state "Battle". The rules fight the whole battle the moment it is entered; this class then plays their
/// operations back on two rows of cards, a step for each tap or by itself, and ends on the round's result page.
/// Playback changes the scene's own copy of the cards, so a battle that is watched to its end leaves the rules'
/// survivors standing.
class GS_Battle : public LogicStateBase {
public:
    void OnStateEnter(const std::any& param) override;
    void OnStateExit(const std::any& param) override;

    /// Also ends auto play, for this level only.
    void OnPlayNextStepBtn();
    void OnAutoPlayBtn();
    /// The board stays as it is, and the result follows what is playing now.
    void OnSkipBattleBtn();
    /// The result page's continue button: on to the next round, or to the end of the level.
    void OnGameResultUIReturnBtn();

    /// What is still to be played.
    BattleResultPtr mBattleResult;

    Handle<UIBattleBackground> m_Background;
    Handle<Object> m_ControlButtonPanel;
    Handle<UITeam> m_LeftTeam;   ///< The enemy.
    Handle<UITeam> m_RightTeam;  ///< The player.
    Handle<FlyText> m_FlyNumberPrefab;
    Handle<FlyText> m_RaceEffectPrefab;
    Handle<Projectile> m_ProjectilePrefab;
    Handle<UIBattleResultPage> m_ResultUI;
    Handle<UIFinalResultPage> m_FinalResultUI;
    Handle<Label> m_MyInfo_Name;
    Handle<Label> m_MyInfo_Lives;
    Handle<Label> m_MyInfo_WinCount;
    Handle<Label> m_MyInfo_Round;
    Handle<Label> m_EnemyInfo_Name;
    Handle<Label> m_EnemyInfo_Lives;
    Handle<Label> m_EnemyInfo_WinCount;
    Handle<Label> m_EnemyInfo_Round;
    Handle<Image> m_AutoPlayButtonImage;
    Asset<Sprite> m_AutoPlaySprite_On;   ///< Shown while a press would switch it on.
    Asset<Sprite> m_AutoPlaySprite_Off;  ///< Shown while it is on.
    Handle<Label> m_AutoPlayButtonText;
    Handle<Object> m_BattleStartAnimation;
    Handle<Label> m_BattleStartAnimationPlayerName_MyName;
    Handle<Label> m_BattleStartAnimationPlayerName_EnemyName;

protected:
    void OnCreate() override;
    void OnFrame() override;

private:
    using EType = EBattleOperationType;
    using Operation = const BattleOperation&;  ///< The playback loop holds it for as long as its presenter runs.
    using OperationGroup = std::vector<BattleResult::OperationPtr>;

    /// Asks the rules for the battle; false when they have none.
    bool Fight();
    void ShowOpponents();
    void BookOutcome();
    void SlideInControls();
    void SetAutoPlay(bool autoPlay);
    bool IsMySideTeam1() const;

    // gs_battle_playback.cpp
    Routine PlayBattle();
    Routine PlayIntro();
    Routine WaitForNextStep();
    Routine Present(BattleResult::OperationPtr operation);
    OperationGroup GetFollowingSameOperations(const BattleResult::OperationPtr& operation);
    /// Null for a team that is not in this battle.
    UITeam* RowOf(int teamID) const;
    /// Null for an empty slot.
    UICard* CardAt(int teamID, int index) const;
    UICard* CardOf(Operation operation) const { return CardAt(operation.TeamID, operation.CardIndex); }
    /// The card whose ability caused the operation, if it is still there.
    UICard* SourceOf(Operation operation) const;

    // gs_battle_blows.cpp
    Routine _PkProcess();
    Routine _HpAndAtkChangeProcess(OperationGroup group);
    /// Returns the projectile that will show the change, if it is thrown.
    Projectile* ChangeHpOrAtk(Operation operation);
    Routine _FaintProcess(OperationGroup group);
    Routine _RemoveCardProcess(OperationGroup group);
    Routine _EatProcess(Operation operation);
    Routine _PushForwardProcess(OperationGroup group);
    void FlyOut(UICard& card, bool leftwards);

    // gs_battle_abilities.cpp
    Routine _SkillProcess(Operation operation);
    Routine _BuffProcess(Operation operation);
    /// Places the tip over the operation's card and, unless in auto play, waits until the player has closed it.
    Routine ShowTip(Operation operation, UITip::QueuedTip tip);
    Routine _RaceEffectProcess(OperationGroup group);
    Routine _SetBuff(Operation operation);
    void RemoveBuff(Operation operation);
    void ChangeSkill(Operation operation);
    void UpdateCard(Operation operation);

    // gs_battle_summons.cpp
    Routine _SummonProcess(OperationGroup group);
    Routine _AllSummonJoinTeamProcess(Operation operation);
    void ForgetWaitingSummons();

    // gs_battle_result.cpp
    void ShowResult(Operation operation);
    UIBattleResultPage::EResult AnnounceResult(int winner) const;
    void ShowFinalResult();

    std::optional<BattleStartResult> mBattleStartInfo;
    int mBeforeBattleScore = 0;
    bool mAutoPlay = false;
    bool mPlayNextStep = false;  ///< Cleared by every operation, so a tap during a step is forgotten.
    double mLastPkTime = 0;
    bool mSentStartRoundRequest = false;
    Vec3 mTopButtonPanelInitPos;
};

}  // namespace wm
