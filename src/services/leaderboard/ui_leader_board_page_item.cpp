/*
 * Fills one row of the board from its data, or hides it when there is none. Load takes the look
 * that belongs to the rank, then replaces all of it but the crown if the row is the player's own.
 * The crown and the rank number exclude each other.
 */
#include "services/leaderboard/ui_leader_board_page_item.h"

#include "engine/base/format.h"
#include "engine/core/reflection.h"
#include "foundation/view/h_view.h"

namespace wm {

WM_COMPONENT(UILeaderBoardPageItem, Component, m_Frame, m_FrameDeco, m_RankCrown, m_PlayerImage, m_PlayerImageBg,
             m_RankNumberText, m_NameText, m_ScoreText, m_FrameSprite_Gold, m_FrameSprite_Silver, m_FrameSprite_Bronze,
             m_FrameSprite_Self, m_FrameSprite_Normal, m_FrameDecoSprite_Gold, m_FrameDecoSprite_Silver,
             m_FrameDecoSprite_Bronze, m_FrameDecoSprite_Self, m_RankCrown_Gold, m_RankCrown_Silver, m_RankCrown_Bronze,
             m_PlayerImageBgSprite_Gold, m_PlayerImageBgSprite_Silver, m_PlayerImageBgSprite_Bronze,
             m_PlayerImageBgSprite_Self, m_PlayerImageBgSprite_Normal);

void UILeaderBoardPageItem::Load(const std::optional<wm::LeaderboardData>& data) {
    // The label's own size is read once, at the first Load, and serves as the base for the scaled
    // sizes. A value below 1 means that it has not been read.
    if (mRankNumberInitFontSize < 1) mRankNumberInitFontSize = m_RankNumberText->m_FontSize;
    LeaderboardData = data;
    GetObject().SetActive(data.has_value());
    if (!data) return;

    m_RankNumberText->m_Text = GetRankNunmberString(data->Rank, mRankNumberInitFontSize);
    m_NameText->m_Text = data->Caption();
    m_ScoreText->m_Text = ToText(data->Score);
    m_PlayerImage->m_Sprite =
        H::GetResourceSprite(Format("tx_{0}", data->PlayerImageId), "Leaderboard/PlayerImage_Small");
    m_PlayerImage->SetEnabled(m_PlayerImage->m_Sprite != nullptr);

    Look look = LookOfRank(data->Rank);
    // The crown is kept, so a player at rank 2 has the own frame with the silver crown.
    if (data->IsSelf()) look = {m_FrameSprite_Self, m_FrameDecoSprite_Self, m_PlayerImageBgSprite_Self, look.crown};
    m_Frame->m_Sprite = look.frame;
    m_PlayerImageBg->m_Sprite = look.portraitBg;
    m_FrameDeco->m_Sprite = look.deco;
    m_RankCrown->m_Sprite = look.crown;
    if (look.crown) m_RankCrown->SetNativeSize();
    SetActive(m_FrameDeco, look.deco != nullptr);
    SetActive(m_RankCrown, look.crown != nullptr);
    SetActive(m_RankNumberText, !look.crown);
}

UILeaderBoardPageItem::Look UILeaderBoardPageItem::LookOfRank(int rank) const {
    switch (rank) {
        case 1: return {m_FrameSprite_Gold, m_FrameDecoSprite_Gold, m_PlayerImageBgSprite_Gold, m_RankCrown_Gold};
        case 2:
            return {m_FrameSprite_Silver, m_FrameDecoSprite_Silver, m_PlayerImageBgSprite_Silver, m_RankCrown_Silver};
        case 3:
            return {m_FrameSprite_Bronze, m_FrameDecoSprite_Bronze, m_PlayerImageBgSprite_Bronze, m_RankCrown_Bronze};
        // The deco and the crown stay null, which makes Load hide both and show the number.
        default: return {.frame = m_FrameSprite_Normal, .portraitBg = m_PlayerImageBgSprite_Normal};
    }
}

// Longer numbers are drawn smaller. With a default size of 40, rank 57 stays plain, 500 gets 36,
// 5000 gets 32, and 10000 becomes 9999+ at 28.
std::string UILeaderBoardPageItem::GetRankNunmberString(int rank, float defaultFontSize) {
    if (rank < 100) return ToText(rank);
    if (rank > 9999) return Format("<size={0}>9999+</size>", 0.7f * defaultFontSize);
    return Format("<size={0}>{1}</size>", (rank < 1000 ? 0.9f : 0.8f) * defaultFontSize, rank);
}

}  // namespace wm
