#pragma once

#include <optional>

#include "engine/canvas/image.h"
#include "engine/canvas/label.h"
#include "services/leaderboard/leaderboard_data.h"

namespace wm {

/// One row of a level's small board.
class UILevelLeaderBoardItem : public Component {
public:
    /// How a text is set, apart from its colour.
    struct FontMaterial {
        float m_Outline = 0;
        Color m_OutlineColor;
    };

    /// Without data it shows an empty place, numbered by its index.
    void Load(const std::optional<wm::LeaderboardData>& data, int elementIndex);

    std::optional<wm::LeaderboardData> LeaderboardData;

    Handle<Image> m_Frame;
    Asset<Sprite> m_FrameSprite_Normal;
    Asset<Sprite> m_FrameSprite_Self;
    Color m_FrameColor_Gray;
    Handle<Label> m_NameText;
    Handle<Label> m_ScoreText;
    Handle<Label> m_RankText;
    FontMaterial m_NameTextMaterial_Normal;
    FontMaterial m_NameTextMaterial_Self;
    Color m_NameColor_Normal;
    Color m_NameColor_Self;

private:
    float mRankNumberInitFontSize = 0;
};

}  // namespace wm
