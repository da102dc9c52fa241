/*
 * Fills one row's labels and frame from a leaderboard entry, or turns the row into a vacant place
 * when there is none. Each Load sets every visual property it governs, so a row can be reused for
 * another player without leftovers.
 */
#include "services/leaderboard/ui_level_leader_board_item.h"

#include "engine/base/format.h"
#include "engine/core/reflection.h"
#include "foundation/text/string_mgr.h"
#include "services/leaderboard/ui_leader_board_page_item.h"

namespace wm {

WM_RECORD(UILevelLeaderBoardItem::FontMaterial, m_Outline, m_OutlineColor);
WM_COMPONENT(UILevelLeaderBoardItem, Component, m_Frame, m_FrameSprite_Normal, m_FrameSprite_Self, m_FrameColor_Gray,
             m_NameText, m_ScoreText, m_RankText, m_NameTextMaterial_Normal, m_NameTextMaterial_Self,
             m_NameColor_Normal, m_NameColor_Self);

void UILevelLeaderBoardItem::Load(const std::optional<wm::LeaderboardData>& data, int elementIndex) {
    // Read once, at the first Load; a value below 1 means it has not been read yet. Both kinds of
    // rank text start from this size.
    if (mRankNumberInitFontSize < 1) mRankNumberInitFontSize = m_RankText->m_FontSize;
    LeaderboardData = data;
    const bool isSelf = data && data->IsSelf();
    m_Frame->m_Sprite = isSelf ? m_FrameSprite_Self : m_FrameSprite_Normal;
    m_Frame->m_Color = data ? Color() : m_FrameColor_Gray;
    m_ScoreText->m_Text = Concat(StringMgr::Get("ui_得分"), ":", data ? ToText(data->Score) : "--");
    if (data) {
        m_RankText->m_Text = UILeaderBoardPageItem::GetRankNunmberString(data->Rank, mRankNumberInitFontSize) + ".";
        m_NameText->m_Text = data->Caption();
    } else {
        // A vacant place has no rank, so its position stands in: index 2 shows as 3.
        m_RankText->m_Text = Format("<size={0}>{1}.</size>", mRankNumberInitFontSize, elementIndex + 1);
        m_NameText->m_Text = Concat("(", StringMgr::Get("ui_排行榜_空缺"), ")");
    }
    const FontMaterial& material = isSelf ? m_NameTextMaterial_Self : m_NameTextMaterial_Normal;
    // Name and rank share outline and colour, and the score label keeps its own.
    for (Label* label : {m_NameText, m_RankText}) {
        label->m_Outline = material.m_Outline;
        label->m_OutlineColor = material.m_OutlineColor;
        label->m_Color = isSelf ? m_NameColor_Self : m_NameColor_Normal;
    }
}

}  // namespace wm
