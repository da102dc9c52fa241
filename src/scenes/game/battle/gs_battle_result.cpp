// The end of the battle, and the ways on from its result page.
#include "engine/base/format.h"
#include "engine/base/random.h"
#include "profile/global_data.h"
#include "rules/battle.h"
#include "scenes/game/battle/gs_battle.h"
#include "scenes/game/battle/ui_final_result_page.h"
#include "scenes/game/game_data_center.h"
#include "scenes/game/game_logic.h"
#include "scenes/game/playback/presentation.h"
#include "services/ads/ad_manager.h"
#include "ui/sound/role_voice_mgr.h"
#include "ui/sound/sound_mgr.h"

namespace wm {

namespace {

using EResult = UIBattleResultPage::EResult;

// The passed level only ever rises: claiming level 3 with level 7 already passed leaves it at 7.
// The diamonds and the record are handed on each time.
void ClaimLevel(uint32_t level, int diamonds, uint32_t record) {
    GlobalData::PlayerData.AddDiamond(diamonds);
    if (GlobalData::LevelProgress.CurPassedLevel < level) GlobalData::LevelProgress.SetCurPassedLevel(level);
    GlobalData::LevelProgress.SetLevelRecord(level, record);
}

}  // namespace

void GS_Battle::ShowResult(Operation operation) {
    // No further operation will bring these cards into a row.
    ForgetWaitingSummons();
    RoleVoiceMgr::ClearQueuedSound();
    m_ControlButtonPanel->SetActive(false);
    SetActive(m_ResultUI, true);
    // The effect and sound play right away, ahead of an advertisement or the page.
    const EResult result = AnnounceResult(operation.Value);
    while (UITip::IsShowing()) UITip::Hide();

    // The result is captured by value, because with an advertisement the page may open after this
    // method has returned.
    const Action openPage = [this, result] {
        m_ResultUI->Show(result, GameDataCenter::WinCount, GameDataCenter::Lives, mBeforeBattleScore,
                         GameDataCenter::Score);
    };
    // The action goes to the advertisement or is run directly, never both from here.
    GameLogic::Instance->WillShowInterstitialAdThisRound() ? AdManager::ShowInterstitial(*this, openPage) : openPage();
}

// The winner is a team ID, compared with the rows, so the answer is from the player's point of
// view.
EResult GS_Battle::AnnounceResult(int winner) const {
    if (winner == m_RightTeam->TeamID()) {
        Log::Info("我方胜利");
        Playback::ShowEffect("ZhanDouShengLi", {});
        SoundMgr::PlaySoundEffect(Concat("BattleResult_Win", Random::Range(1, 3)));
        return EResult::Win;
    }
    if (winner == m_LeftTeam->TeamID()) {
        Log::Info("敌方胜利");
        SoundMgr::PlaySoundEffect("BattleResult_Lose");
        return EResult::Lose;
    }
    // Any other value also ends as a draw, but only the real draw value is logged and gets the
    // sound.
    if (winner == Battle::kDraw) {
        Log::Info("平局");
        SoundMgr::PlaySoundEffect("BattleResult_Draw");
    }
    return EResult::Draw;
}

void GS_Battle::OnGameResultUIReturnBtn() {
    GameCoreLogic* rules = GameLogic::GameCoreLogic();
    if (!rules) return;  // The level has been left.
    // Checked before the flag below, so the end of the level doesn't count as a request for a
    // round.
    if (mBattleStartInfo && mBattleStartInfo->GameOver) return ShowFinalResult();
    // Sets the flag and tests its old value in one go: only the first press gets through to
    // StartRound, however often the button is tapped. OnStateEnter clears it for the next battle.
    if (std::exchange(mSentStartRoundRequest, true)) return;

    const std::optional<StartRoundResult> round = rules->StartRound();
    if (!round) return Log::Error("GS_Battle.OnGameResultUIReturnBtn error: StartRoundResponse ");
    // The started round travels to the shop state as its parameter.
    mStateMachine->ChangeState(GameLogic::kShop, *round);
}

void GS_Battle::ShowFinalResult() {
    // The rewards are kept by team, so the player's side has to be worked out first.
    const RewardMap& rewards = IsMySideTeam1() ? mBattleStartInfo->Team1RewardMap : mBattleStartInfo->Team2RewardMap;
    const auto reward = rewards.find(static_cast<uint32_t>(EAwardType::钻石));
    // A map without an entry for 钻石, diamonds, means 0.
    const int diamonds = reward == rewards.end() ? 0 : reward->second;
    // The amount and the record are copied, so the action doesn't depend on mBattleStartInfo when
    // it runs later.
    const Action claim = [diamonds, record = mBattleStartInfo->MyTeamTotalScoreOfAllWinRounds] {
        ClaimLevel(GameDataCenter::CurLevelID, diamonds, record);
    };
    SetActive(m_ResultUI, false);
    SetActive(m_FinalResultUI, true);
    // With 0 diamonds the page gets no claim action, so ClaimLevel isn't run from it and neither
    // the passed level nor the record is touched.
    m_FinalResultUI->Show(GameDataCenter::Score, diamonds, diamonds > 0 ? claim : nullptr);
}

}  // namespace wm
