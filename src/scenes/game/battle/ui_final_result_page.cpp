/*
 * Plays the closing page of a level and leads back to the menu. Show keeps the claim action, hides
 * the pieces and starts Sequence, which announces the result, slides in the rewards, starts the
 * diamond count and at last slides in the button. Pressing the button runs the action and loads
 * the menu. The resting positions are read once in OnCreate, before anything slides.
 */
#include "scenes/game/battle/ui_final_result_page.h"

#include "engine/base/format.h"
#include "engine/core/reflection.h"
#include "scenes/game/battle/entrances.h"
#include "scenes/game/game_data_center.h"
#include "scenes/game/game_logic.h"
#include "scenes/game/playback/presentation.h"
#include "services/analytics/brenlow_mgr.h"
#include "ui/screen/ui_ajust_for_screen.h"
#include "ui/sound/sound_mgr.h"

namespace wm {

WM_COMPONENT(UIFinalResultPage, Component, m_WinTitleObject, m_WinTitleText, m_LostTitleObject, m_RewardsObject,
             m_ScoreText, m_DiamondText, m_ContinueButtonObject, OnContinueBtn);

namespace {

Vec3 AdaptedPosition(Object& object) {
    H::CheckUIAdapt(object);
    return object.LocalPosition();
}

}  // namespace

void UIFinalResultPage::OnCreate() {
    mLoseTitleObjectInitLocalPos = AdaptedPosition(*m_LostTitleObject);
    mRewardsObjectInitLocalPos = AdaptedPosition(*m_RewardsObject);
    mContinueBtnInitLocalPos = AdaptedPosition(*m_ContinueButtonObject);
}

void UIFinalResultPage::Show(int score, int diamondCount, Action onClaimFinishAction) {
    mOnClaimFinishAction = std::move(onClaimFinishAction);
    for (Object* piece : {m_LostTitleObject, m_WinTitleObject, m_RewardsObject, m_ContinueButtonObject}) {
        piece->SetActive(false);
    }
    m_ScoreText->m_Text = ToText(score);
    // The score stands there in full from the beginning; only the diamonds are counted up, and
    // they start with the rewards already in view.
    m_DiamondText->m_Text = "0";
    StopAllRoutines();
    StartRoutine(Sequence(diamondCount));
}

void UIFinalResultPage::OnContinueBtn() {
    // The flag is set before the action runs, so a second press cannot claim again, not even one
    // that arrives during the action. It stays set from then on.
    if (std::exchange(mLeft, true)) return;
    // The menu is loaded even when the claim throws.
    Guarded([&] { RunIfSet(mOnClaimFinishAction); });
    GameLogic::ReturnToMenu();
}

Routine UIFinalResultPage::Sequence(int diamondCount) {
    // Won or lost is not an argument of Show: it is read from the blackboard, where fewer than 1
    // life means a loss.
    GameDataCenter::Lives < 1 ? AnnounceLoss() : AnnounceWin();
    co_await Seconds(0.3f);
    Entrance::Slide(*m_RewardsObject, mRewardsObjectInitLocalPos, -500);
    co_await Seconds(0.5f);
    StartRoutine(CountDiamonds(diamondCount));
    // The button does not wait for the count: it comes half a second after the count begins, while
    // a large one may still be running.
    co_await Seconds(0.5f);
    Entrance::Slide(*m_ContinueButtonObject, mContinueBtnInitLocalPos, -500);
}

void UIFinalResultPage::AnnounceWin() {
    m_WinTitleObject->SetActive(true);
    const auto* adapter = m_WinTitleObject->Get<UIAjustForScreen>();
    // Without an adapter on the title, the plain scale of 1 is used.
    Entrance::Pop(*m_WinTitleObject, adapter ? adapter->ResultScale : 1);
    Entrance::Pop(*m_WinTitleText).Delay(0.2f);
    Playback::ShowEffect("ZuiZhongShengLi", {}, 3);
    SoundMgr::PlaySoundEffect("FinalWin");
    BrenlowMgr::LogEvent(Format("LevelPassed-{0}", GameDataCenter::CurLevelID));
}

void UIFinalResultPage::AnnounceLoss() {
    Entrance::Slide(*m_LostTitleObject, mLoseTitleObjectInitLocalPos, 250);
    SoundMgr::PlaySoundEffect("FinalLose");
    BrenlowMgr::LogEvent(Format("LevelFailed-{0}", GameDataCenter::CurLevelID));
}

Routine UIFinalResultPage::CountDiamonds(int count) {
    // One a frame, and never more than about a hundred frames.
    const double step = std::max(count / 100.0, 1.0);
    // For 250 the step is 2.5, and the label shows 2, 5, 7 and so on, cut to whole numbers.
    // Amounts up to 100 go up by one.
    for (double counted = step; counted < count; counted += step) {
        m_DiamondText->m_Text = ToText(static_cast<int>(counted));
        co_await NextFrame();
    }
    // The steps stop short of the total, so it is written here; 0 and 1 skip the loop and come
    // straight to this line.
    m_DiamondText->m_Text = ToText(count);
}

}  // namespace wm
