#pragma once

#include <optional>

#include "engine/canvas/image.h"
#include "engine/canvas/label.h"
#include "services/leaderboard/leaderboard_data.h"

namespace wm {

/// One row of the leaderboard page. The first three places get a crown and a medal's frame, and the player their own.
class UILeaderBoardPageItem : public Component {
public:
    /// None hides the row.
    void Load(const std::optional<wm::LeaderboardData>& data);

    /// A rank as rich text, set smaller the more digits it has.
    static std::string GetRankNunmberString(int rank, float defaultFontSize);

    std::optional<wm::LeaderboardData> LeaderboardData;

    Handle<Image> m_Frame;
    Handle<Image> m_FrameDeco;
    Handle<Image> m_RankCrown;
    Handle<Image> m_PlayerImage;
    Handle<Image> m_PlayerImageBg;
    Handle<Label> m_RankNumberText;
    Handle<Label> m_NameText;
    Handle<Label> m_ScoreText;
    Asset<Sprite> m_FrameSprite_Gold, m_FrameSprite_Silver, m_FrameSprite_Bronze;
    Asset<Sprite> m_FrameSprite_Self, m_FrameSprite_Normal;
    Asset<Sprite> m_FrameDecoSprite_Gold, m_FrameDecoSprite_Silver, m_FrameDecoSprite_Bronze, m_FrameDecoSprite_Self;
    Asset<Sprite> m_RankCrown_Gold, m_RankCrown_Silver, m_RankCrown_Bronze;
    Asset<Sprite> m_PlayerImageBgSprite_Gold, m_PlayerImageBgSprite_Silver, m_PlayerImageBgSprite_Bronze;
    Asset<Sprite> m_PlayerImageBgSprite_Self, m_PlayerImageBgSprite_Normal;

private:
    /// A row has no decoration or crown where these are none.
    struct Look {
        Asset<Sprite> frame, deco, portraitBg, crown;
    };

    Look LookOfRank(int rank) const;

    float mRankNumberInitFontSize = 0;
};

}  // namespace wm
