/*
 * Runs the board page on the one instance that OnStart registers. Show starts Open, which clears
 * the rows, fades the background in, waits for the reply of LeaderboardMgr and passes the rows to
 * Fill; Hide starts Close. Each stops the running routines first, so an Open that is still waiting
 * cannot fill a page that is being closed. The row objects are cloned at the first Show and reused
 * afterwards.
 */
#include "services/leaderboard/ui_leader_board_page.h"

#include "engine/base/format.h"
#include "engine/canvas/scroll_view.h"
#include "engine/core/reflection.h"
#include "engine/core/tween.h"
#include "foundation/text/string_mgr.h"
#include "services/leaderboard/ui_leader_board_page_item.h"

namespace wm {
namespace {

constexpr float kFadeTime = 0.3f;
/// From one row to the next, in row heights.
constexpr float kRowStep = 1.03f;
constexpr int kSlidingRows = 10;

}  // namespace

WM_COMPONENT(UILeaderBoardPage, Component, m_UIRoot, m_BackgroundMask, m_LeaderBoardItemPrefab, m_LeaderBoardListRoot,
             m_ScrollRect, m_TitleText, m_LoadingText, OnClickClose);

void UILeaderBoardPage::OnStart() {
    mInstance = this;
    m_LeaderBoardItemPrefab->SetActive(false);
    m_UIRoot->SetActive(false);
}

void UILeaderBoardPage::Show(LeaderboardMgr::ELeaderboardType /*type*/, std::uint32_t levelId) {
    // The root stays active until the last step of Close, so a Show in the frame between is
    // ignored too.
    if (!mInstance || mInstance->m_UIRoot->IsActiveSelf()) return;
    if (mInstance->mLeaderBoardItemList.empty()) mInstance->BuildRows();
    mInstance->m_UIRoot->SetActive(true);
    mInstance->StopAllRoutines();
    mInstance->StartRoutine(mInstance->Open(levelId));
}

void UILeaderBoardPage::Hide() {
    if (!mInstance || !mInstance->m_UIRoot->IsActiveSelf()) return;
    mInstance->StopAllRoutines();
    mInstance->StartRoutine(mInstance->Close());
}

void UILeaderBoardPage::BuildRows() {
    const LayoutRect& first = m_LeaderBoardItemPrefab->EnsureLayout();
    mLeaderBoardItemInitPosX = m_LeaderBoardItemPrefab->LocalPosition().x;
    for (int i = 0; i < MaxItemCount; ++i) {
        Object& row = m_LeaderBoardItemPrefab->Clone(m_LeaderBoardListRoot);
        row.SetName(Format("Row_{0}", i));
        // For a template 100 high, row 2 lies 206 below the first.
        row.Layout()->SetAnchoredPosition(first.AnchoredPosition() - Vec2(0, kRowStep * first.Size().y * i));
        mLeaderBoardItemList.push_back(row.Get<UILeaderBoardPageItem>());
    }
    FitListTo(MaxItemCount);
}

void UILeaderBoardPage::HideRows() {
    for (const auto& item : mLeaderBoardItemList) item->Load(std::nullopt);
    SetActive(m_LoadingText, false);
}

void UILeaderBoardPage::FitListTo(int rowCount) {
    const float height = m_LeaderBoardItemPrefab->Layout()->Size().y;
    LayoutRect& list = m_LeaderBoardListRoot->EnsureLayout();
    // For a height of 100, 20 rows give 2160, and no rows still leave 100.
    list.SetSize({list.Size().x, height + kRowStep * height * rowCount});
}

Routine UILeaderBoardPage::Open(std::uint32_t levelId) {
    HideRows();
    m_ScrollRect->SetVerticalPosition(1);
    m_TitleText->m_Text = Format(StringMgr::Get("ui_关卡榜标题"), levelId);
    FadeBackground(0, 1);
    co_await Seconds(kFadeTime);

    SetActive(m_LoadingText, true);
    m_LoadingText->m_Text = StringMgr::Get("ui_排行榜加载中");
    // Only this routine looks at the answer, so one that comes after the page was closed changes nothing.
    const Promise<std::optional<LeaderboardRows>> answer;
    LeaderboardMgr::GetTopRankPlayers(
        *this, LeaderboardMgr::LearderboardIdForLevel(levelId), MaxItemCount, true,
        [answer](const LeaderboardRows& rows) { answer.SetValue(rows); }, [answer] { answer.SetValue(); });
    std::optional<LeaderboardRows> rows = co_await answer.GetFuture();
    // No value means that the read failed, and the message stays up. A board without players
    // arrives as an empty list and goes on to Fill.
    if (!rows) {
        m_LoadingText->m_Text = StringMgr::Get("ui_排行榜加载失败");
        co_return;
    }
    SetActive(m_LoadingText, false);
    // 21 rows mean that the player was added after the top 20. Removing index 19 drops the
    // twentieth and keeps the player last.
    if (Count(*rows) > MaxItemCount) rows->erase(rows->begin() + MaxItemCount - 1);  // Room for the player's own.
    co_await Fill(*rows);
}

Routine UILeaderBoardPage::Fill(LeaderboardRows rows) {
    const int count = std::min(Count(rows), MaxItemCount);
    FitListTo(count);
    for (int i = 0; i < count; ++i) {
        mLeaderBoardItemList[i]->Load(rows[i]);
        Object& row = mLeaderBoardItemList[i]->GetObject();
        // The first ten rows start 500 to the side and slide in 0.03 seconds apart. The rest are
        // put in place without a wait once the tenth has had its turn, about 0.3 seconds in.
        const bool slides = i < kSlidingRows;
        row.SetLocalPosition(Vec2(mLeaderBoardItemInitPosX + (slides ? 500 : 0), row.LocalPosition().y));
        if (!slides) continue;
        Tween::MoveAxis(row, EAxis::X, mLeaderBoardItemInitPosX, 0.5f, ESpace::Local).Ease(EEase::OutBack);
        co_await Seconds(0.03f);
    }
}

Routine UILeaderBoardPage::Close() {
    FadeBackground(1, 0);
    HideRows();
    co_await NextFrame();
    m_UIRoot->SetActive(false);
}

void UILeaderBoardPage::FadeBackground(float from, float to) {
    // An earlier fade that is still running would write the same alpha as the new one.
    mFade.Stop();
    UpdateBackgroundAlpha(from);
    mFade = Tween::Value(*this, from, to, kFadeTime, [this](float value) { UpdateBackgroundAlpha(value); });
}

void UILeaderBoardPage::UpdateBackgroundAlpha(float value) {
    m_BackgroundMask->m_Color.a = value;
}

}  // namespace wm
