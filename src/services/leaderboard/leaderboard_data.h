#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace wm {

/// One player's row of a board.
struct LeaderboardData {
    LeaderboardData(std::string playerName, int score, int rank, std::string playerID)
        : PlayerID(std::move(playerID)), PlayerName(std::move(playerName)), Score(score), Rank(rank) {}

    /// The name without its "#1234". Another player chose it: draw it literally.
    std::string DisplayName() const;
    /// The same as a board shows it: the player's own is marked.
    std::string Caption() const;
    bool IsSelf() const;

    void SetProfileImage(std::uint16_t imgId) { PlayerImageId = imgId; }
    void SetProfileImageBg(std::uint16_t imgBgId) { PlayerImageBgId = imgBgId; }

    std::string PlayerID;
    std::string PlayerName;
    int Score;
    int Rank;  ///< From 1.
    std::uint16_t PlayerImageId = 1;
    std::uint16_t PlayerImageBgId = 1;
};

using LeaderboardRows = std::vector<LeaderboardData>;

}  // namespace wm
