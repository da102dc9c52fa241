/*
 * Builds three rows from one template and refills them each time a level is loaded. OnStart clones
 * the rows and records their resting places. Load starts LoadRows, which hides the rows, waits for
 * the future that Request makes out of callback-style reads, then fills and animates them.
 * mLevelID is shared by the reads, the full page and the score submission, so Load sets it before
 * anything else uses it. A successful sign-in leads back into Load, after a submission if one is
 * due.
 */
#include "services/leaderboard/ui_level_leader_board.h"

#include "engine/base/format.h"
#include "engine/core/reflection.h"
#include "engine/core/tween.h"
#include "foundation/events/event_mgr.h"
#include "foundation/text/string_mgr.h"
#include "profile/global_data.h"
#include "profile/profile_support.h"
#include "services/account/account_prompts.h"
#include "services/account/authentication_mgr.h"
#include "services/leaderboard/ui_leader_board_page.h"
#include "services/leaderboard/ui_level_leader_board_item.h"
#include "ui/dialogs/message_dlg.h"

namespace wm {

WM_COMPONENT(UILevelLeaderBoard, Component, m_Type, m_LevelBoardItemPrefab, OnShowInfoBtnClicked,
             OnPlayerInfoCardClicked, AskChangeName);

void UILevelLeaderBoard::OnStart() {
    m_LevelBoardItemPrefab->SetActive(false);
    const LayoutRect* const first = m_LevelBoardItemPrefab->Layout();
    if (!first) return Log::Error("预制体未找到矩形变换组件，无法计算间隔！");
    for (int i = 0; i < MaxItemCount; ++i) {
        Object& row = m_LevelBoardItemPrefab->Clone(&GetObject());
        // Rows are 1.1 heights apart, measured from the template. With a height of 100 and a first
        // y of -50 they land at -50, -160 and -270.
        const Vec2 position(0, first->AnchoredPosition().y - 1.1f * first->Size().y * i);
        row.SetName(Format("Place_{0}", i));
        row.Layout()->SetAnchoredPosition(position);
        mLevelBoardItemList.push_back(row.Get<UILevelLeaderBoardItem>());
        mLevelBoardItemsInitPos.push_back(position);
        mLevelBoardItemList.back()->Load(std::nullopt, i);
        row.SetActive(true);
    }
}

void UILevelLeaderBoard::OnEnable() {
    EventMgr::AddEventHandler(AuthenticationMgr::kAccountLoginSuccess,
                              {this, &UILevelLeaderBoard::OnAccountLoginSuccess});
}

void UILevelLeaderBoard::OnDisable() {
    EventMgr::RemoveEventHandler(AuthenticationMgr::kAccountLoginSuccess,
                                 {this, &UILevelLeaderBoard::OnAccountLoginSuccess});
}

void UILevelLeaderBoard::Load(std::uint32_t levelID) {
    // The old routine is stopped before the level changes, so a late answer for the previous level
    // cannot fill the rows.
    mLoading.Stop();
    mLevelID = levelID;
    mLoading = StartRoutine(LoadRows());
}

Future<LeaderboardRows> UILevelLeaderBoard::Request() const {
    const std::string board = LeaderboardMgr::LearderboardIdForLevel(mLevelID);
    const Promise<LeaderboardRows> answer;
    const auto give = [answer](const LeaderboardRows& rows) { answer.SetValue(rows); };
    const auto askForTop = [=, this] {
        LeaderboardMgr::GetTopRankPlayers(*this, board, MaxItemCount, false, give, [answer] { answer.SetValue(); });
    };
    // With level 4 passed, level 5 asks for the top players and level 4 for the neighbours. The
    // neighbour read is given askForTop where the top read has its empty answer, so the board ends
    // up without rows only after that second attempt.
    if (GlobalData::LevelProgress.CurPassedLevel < mLevelID) {
        askForTop();
    } else {
        LeaderboardMgr::GetSurroundingPlayers(*this, board, 2, give, askForTop);
    }
    return answer.GetFuture();
}

Routine UILevelLeaderBoard::LoadRows() {
    // Load can come before OnStart has cloned the rows, and a frame's wait lets that happen.
    if (mLevelBoardItemList.empty()) co_await NextFrame();
    for (const auto& item : mLevelBoardItemList) SetActive(item, false);
    const LeaderboardRows rows = co_await Request();

    Handle<Object> ownRow;
    for (int i = 0; i < Count(mLevelBoardItemList); ++i) {
        Object& row = mLevelBoardItemList[i]->GetObject();
        // A short answer still fills all the places: with two rows returned, the third is loaded
        // without data and shows as vacant.
        const auto data = InRange(rows, i) ? std::optional(rows[i]) : std::nullopt;
        if (data && data->IsSelf()) ownRow = &row;
        row.SetActive(true);
        mLevelBoardItemList[i]->Load(data, i);
        // A reload may interrupt a pop-in or a hop halfway. Stopping the tweens, then setting
        // scale and position afresh, keeps a row from staying displaced.
        Tween::StopAll(row);
        row.SetLocalScale(0.3f);
        Tween::Scale(row, 1, 0.25f).Delay(0.05f * i).Ease(EEase::OutBack);
        row.Layout()->SetAnchoredPosition(mLevelBoardItemsInitPos[i]);
    }
    if (!ownRow) co_return;

    // Two hops of 0.15 and 0.1 units, which are design pixels here.
    co_await Seconds(0.85f);
    Tween::PunchPosition(*ownRow, {0, 15, 0}, 0.7f);
    // Slightly longer than the first hop's 0.7 seconds, so the second starts from rest.
    co_await Seconds(0.71f);
    Tween::PunchPosition(*ownRow, {0, 10, 0}, 0.5f);
}

void UILevelLeaderBoard::OnShowInfoBtnClicked() {
    if (LeaderboardMgr::CanSubmitScore()) return ShowPage();
    OkCancelDlg::Show(AccountPrompts::SignInOffer("ui_排行榜_未登录提示"), [self = Handle(this)] {
        // A repeated confirmation replaces the waiting routine, so the page is not opened once for
        // each.
        self->mSigningIn.Stop();
        self->mSigningIn = self->StartRoutine(self->SignInAndShowPage());
    });
}

void UILevelLeaderBoard::ShowPage() const {
    UILeaderBoardPage::Show(LeaderboardMgr::ELeaderboardType::关卡排行榜, mLevelID);
}

Routine UILevelLeaderBoard::SignInAndShowPage() {
    const Job signIn = AuthenticationMgr::SignInVornicPlayerAccountsAsync();
    co_await signIn;
    co_await Seconds(0.5f);
    ShowPage();
}

void UILevelLeaderBoard::OnAccountLoginSuccess() {
    StartRoutine(ReloadAfterSignIn());
}

Routine UILevelLeaderBoard::ReloadAfterSignIn() {
    const int score = SaturatedSum(0, GlobalData::LevelProgress.GetLevelBattleScore(mLevelID));
    // A score of zero counts as no record and is not submitted.
    if (m_Type == EType::GameResult && score != 0) {
        const Job submission = LeaderboardMgr::SubmitScore(LeaderboardMgr::LearderboardIdForLevel(mLevelID), score);
        // The submission is awaited before the reload, so the rows are requested after it has
        // ended.
        co_await submission;
    }
    Load(mLevelID);
    DelayCall(1, [this] { AskChangeName(); });
}

void UILevelLeaderBoard::AskChangeName() {
    // Declining shows this hint directly, while accepting hands it on to the nickname prompt.
    const auto mentionLater = [] { OkDlg::Show(StringMgr::Get("ui_稍后可以在设置中修改昵称提示")); };
    OkCancelDlg::Show(
        Format(StringMgr::Get("ui_是否要修改昵称提示"), AuthenticationMgr::GetPlayerDisplayName()),
        [mentionLater] { AccountPrompts::AskForNickname(mentionLater); }, mentionLater);
}

}  // namespace wm
