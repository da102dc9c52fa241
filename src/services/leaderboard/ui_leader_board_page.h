#pragma once

#include <vector>

#include "services/leaderboard/leaderboard_mgr.h"

namespace wm {

class Image;
class Label;
class ScrollView;
class UILeaderBoardPageItem;

/// The full-screen board of one level: the best twenty, with the player's own row last when it is not among them. The
/// template is Leaderboard/Page.
class UILeaderBoardPage : public Component {
public:
    /// Ignored while the page is open.
    static void Show(LeaderboardMgr::ELeaderboardType type, std::uint32_t levelId);
    static void Hide();

    void OnClickClose() { Hide(); }

    Handle<Object> m_UIRoot;
    Handle<Image> m_BackgroundMask;
    Handle<Object> m_LeaderBoardItemPrefab;
    Handle<Object> m_LeaderBoardListRoot;
    Handle<ScrollView> m_ScrollRect;
    Handle<Label> m_TitleText;
    Handle<Label> m_LoadingText;

protected:
    void OnStart() override;

private:
    static constexpr int MaxItemCount = 20;

    void BuildRows();
    void HideRows();
    void FitListTo(int rowCount);
    Routine Open(std::uint32_t levelId);
    Routine Fill(LeaderboardRows rows);
    Routine Close();
    void FadeBackground(float from, float to);
    void UpdateBackgroundAlpha(float value);

    static inline Handle<UILeaderBoardPage> mInstance;

    std::vector<Handle<UILeaderBoardPageItem>> mLeaderBoardItemList;
    float mLeaderBoardItemInitPosX = 0;
    Job mFade;
};

}  // namespace wm
