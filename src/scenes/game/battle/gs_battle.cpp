/*
 * Enters the battle state, gets the whole battle from the rules at once and starts the routine
 * that plays it back. The state's entry first fetches the result, then fills the labels and both
 * rows, books the outcome and only then starts playback. Taps, auto play and the buttons don't
 * drive the presenters directly: they raise one flag, which the playback routine polls. Skipping
 * works on the queue of operations instead, dropping those ahead of the final result.
 */
#include "scenes/game/battle/gs_battle.h"

#include "engine/base/device.h"
#include "engine/base/format.h"
#include "engine/base/random.h"
#include "engine/core/reflection.h"
#include "engine/stage/box_collider.h"
#include "foundation/save/crypto_prefs.h"
#include "foundation/text/string_mgr.h"
#include "foundation/view/h_view.h"
#include "scenes/game/battle/entrances.h"
#include "scenes/game/battle/ui_battle_background.h"
#include "scenes/game/battle/ui_final_result_page.h"
#include "scenes/game/game_data_center.h"
#include "scenes/game/game_logic.h"
#include "scenes/game/views/projectile.h"
#include "ui/effects/fly_text.h"
#include "ui/guide/ui_guide_mgr.h"
#include "ui/sound/sound_mgr.h"

namespace wm {

WM_COMPONENT(GS_Battle, LogicStateBase, m_Background, m_ControlButtonPanel, m_LeftTeam, m_RightTeam, m_FlyNumberPrefab,
             m_RaceEffectPrefab, m_ProjectilePrefab, m_ResultUI, m_FinalResultUI, m_MyInfo_Name, m_MyInfo_Lives,
             m_MyInfo_WinCount, m_MyInfo_Round, m_EnemyInfo_Name, m_EnemyInfo_Lives, m_EnemyInfo_WinCount,
             m_EnemyInfo_Round, m_AutoPlayButtonImage, m_AutoPlaySprite_On, m_AutoPlaySprite_Off, m_AutoPlayButtonText,
             m_BattleStartAnimation, m_BattleStartAnimationPlayerName_MyName,
             m_BattleStartAnimationPlayerName_EnemyName, OnPlayNextStepBtn, OnAutoPlayBtn, OnSkipBattleBtn,
             OnGameResultUIReturnBtn);

namespace {

constexpr char kAutoPlayPreference[] = "BattleAutoPlay";
constexpr uint32_t kBackgroundCount = 22;
constexpr int kRandomNameCount = 30;

// A team missing from the map yields `whenAbsent` rather than a failed lookup.
int CountOf(const TeamCounts& counts, int teamID, int whenAbsent = 0) {
    return counts.contains(teamID) ? counts.at(teamID) : whenAbsent;
}

/// One side as it enters the battle.
struct Standing {
    std::string name;
    int lives = 0;
    int wins = 0;
};

// A team missing from the maps enters with 1 life and 0 wins.
Standing StandingOf(const BattleStartResult& battle, bool team1) {
    const BattleData& teams = battle.BattleData;
    const int teamID = team1 ? teams.Team1ID : teams.Team2ID;
    return {team1 ? teams.Team1Name : teams.Team2Name, CountOf(battle.BeforeLivesDic, teamID, 1),
            CountOf(battle.BeforeWinCountDic, teamID)};
}

/// A computer team has no past, so it is given one.
Standing MadeUp(Standing enemy) {
    // Each field is judged by itself: a team with a name, 4 lives and 0 wins keeps its name and
    // lives and gets only its wins made up.
    if (enemy.name.empty()) enemy.name = StringMgr::Get(Concat("RandomName", Random::Range(1, kRandomNameCount + 1)));
    if (enemy.lives == 0) enemy.lives = Random::Range(3, 6);
    if (enemy.wins == 0) enemy.wins = Random::Range(1, GameDataCenter::GameRound);
    return enemy;
}

}  // namespace

void GS_Battle::OnCreate() {
    SetActive(m_ProjectilePrefab, false);
    // The resting place is read once, before any slide. SlideInControls moves the panel away from
    // it on every entry, so reading it later could pick up a position in mid-slide.
    mTopButtonPanelInitPos = m_ControlButtonPanel->LocalPosition();
    // In the editor the stored preference is not even read, and auto play starts off.
    SetAutoPlay(!Device::IsEditor() && CryptoPrefs::GetBool(kAutoPlayPreference));
}

void GS_Battle::OnStateEnter(const std::any&) {
    // Stays null if Fight() fails, which makes OnSkipBattleBtn do nothing.
    mBattleResult = nullptr;
    mSentStartRoundRequest = false;
    // Backgrounds repeat after 22 levels: level 22 gives 21 % 22 + 1 = 22, so BG22, and level 23
    // gives 22 % 22 + 1 = 1, so BG1.
    m_Background->Load(Format("BG{0}", (GameDataCenter::CurLevelID - 1) % kBackgroundCount + 1));
    m_BattleStartAnimation->SetActive(false);
    m_ControlButtonPanel->SetActive(false);
    SetActive(m_ResultUI, false);
    SetActive(m_FinalResultUI, false);
    // Everything below dereferences mBattleStartInfo, so a failed fight has to leave here.
    if (!Fight()) {
        Log::Error("There is no battle to show; returning to the menu");
        return GameLogic::ReturnToMenu();
    }

    ShowOpponents();
    // The rows are filled before PlayBattle starts, since its intro walks the slots and passes
    // over the left row's empty ones.
    m_RightTeam->LoadCards();
    m_LeftTeam->LoadCards();
    SoundMgr::PlaySoundEffect("BattleStart");
    // Booked before the first operation is shown, so skipping the playback changes nothing in
    // lives, wins or score.
    BookOutcome();
    SlideInControls();
    StartRoutine(PlayBattle());
    if (GameDataCenter::GameRound == 1) UIGuideMgr::ShowGuide("第一次战斗提示");
    if (GameDataCenter::GameRound == 5) UIGuideMgr::ShowGuide("第五次战斗提示");
}

void GS_Battle::OnStateExit(const std::any&) {
    m_LeftTeam->DeleteAllCards();
    m_RightTeam->DeleteAllCards();
}

// The old battle is dropped first. Without rules, or when BattleStart delivers nothing, the
// optional is still empty and the last round's battle can't pass for a new one.
bool GS_Battle::Fight() {
    mBattleStartInfo.reset();
    if (GameCoreLogic* rules = GameLogic::GameCoreLogic()) Guarded([&] { mBattleStartInfo = rules->BattleStart(); });
    if (!mBattleStartInfo) return false;
    GameDataCenter::BattleData = mBattleStartInfo->BattleData;
    mBattleResult = mBattleStartInfo->BattleResult;
    return true;
}

// Needs a successful Fight(), as mBattleStartInfo is dereferenced unchecked.
bool GS_Battle::IsMySideTeam1() const {
    return mBattleStartInfo->BattleData.Team1ID == GameDataCenter::MyTeamID;
}

void GS_Battle::ShowOpponents() {
    const Standing me = StandingOf(*mBattleStartInfo, IsMySideTeam1());
    m_MyInfo_Name->m_Text = m_BattleStartAnimationPlayerName_MyName->m_Text = me.name;
    m_MyInfo_Lives->m_Text = ToText(me.lives);
    m_MyInfo_WinCount->m_Text = ToText(me.wins);

    // Only the enemy's figures may be made up; the player's own are shown as the battle gives
    // them, even when they are zero.
    const Standing enemy = MadeUp(StandingOf(*mBattleStartInfo, !IsMySideTeam1()));
    m_EnemyInfo_Name->m_Text = m_BattleStartAnimationPlayerName_EnemyName->m_Text = enemy.name;
    m_EnemyInfo_Lives->m_Text = ToText(enemy.lives);
    m_EnemyInfo_WinCount->m_Text = ToText(enemy.wins);

    m_MyInfo_Round->m_Text = m_EnemyInfo_Round->m_Text = ToText(GameDataCenter::GameRound);
}

void GS_Battle::BookOutcome() {
    GameDataCenter::Lives = CountOf(mBattleStartInfo->AfterLivesDic, GameDataCenter::MyTeamID);
    GameDataCenter::WinCount = CountOf(mBattleStartInfo->AfterWinCountDic, GameDataCenter::MyTeamID);
    // Keeps the score from before the battle while storing the new one, because the result page is
    // given both.
    mBeforeBattleScore = std::exchange(GameDataCenter::Score, mBattleStartInfo->Score);
    Log::Info(Concat("Lives:", GameDataCenter::Lives, " WinCount:", GameDataCenter::WinCount));
}

void GS_Battle::SlideInControls() {
    // Starts 300 units below the resting position. Slide also activates the panel, which
    // OnStateEnter has hidden.
    Entrance::Slide(*m_ControlButtonPanel, mTopButtonPanelInitPos, -300).Delay(0.5f);
}

void GS_Battle::OnFrame() {
    // A tap on a card is for that card's tip.
    const bool tapped =
        H::IsPointerDown() && !H::IsPointerOverUIObject() && !BoxCollider::Pick(H::PointerPosition(), "Card");
    // In auto play the flag is raised again on every frame, so it doesn't matter that PlayBattle
    // clears it for each operation.
    if (tapped || mAutoPlay) mPlayNextStep = true;
}

// Changes only the running mode and the button. Storing the preference is left to OnAutoPlayBtn,
// so switching off through OnPlayNextStepBtn is not remembered.
void GS_Battle::SetAutoPlay(bool autoPlay) {
    mAutoPlay = autoPlay;
    m_AutoPlayButtonImage->m_Sprite = autoPlay ? m_AutoPlaySprite_Off : m_AutoPlaySprite_On;
    m_AutoPlayButtonText->m_Text = StringMgr::Get(autoPlay ? "ui_自动战斗" : "ui_手动战斗");
}

void GS_Battle::OnPlayNextStepBtn() {
    mPlayNextStep = true;
    SetAutoPlay(false);
}

void GS_Battle::OnAutoPlayBtn() {
    SetAutoPlay(!mAutoPlay);
    CryptoPrefs::SetBool(kAutoPlayPreference, mAutoPlay);
}

// Drops operations until the battle's result is at the front, so the next Get() in PlayBattle
// returns it. An operation already being presented runs on.
void GS_Battle::OnSkipBattleBtn() {
    if (!mBattleResult) return;
    while (mBattleResult->Count() > 0 && mBattleResult->Peek(0)->OprType != EType::战斗结果) mBattleResult->Get();
    // The operations that would have brought the waiting cards into the row may just have been
    // dropped.
    ForgetWaitingSummons();
    // Wakes WaitForNextStep if playback is pausing there; otherwise the result would still wait
    // for a tap.
    mPlayNextStep = true;
}

}  // namespace wm
