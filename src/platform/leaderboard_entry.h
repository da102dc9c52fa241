#pragma once

#include <string>

namespace wm {

/// One player's place on a board.
struct LeaderboardEntry {
    std::string playerId;
    /// With its "#1234". Another player chose it: draw it literally.
    std::string playerName;
    /// From 0, and below the largest int.
    int rank = 0;
    /// Within the range of an int.
    double score = 0;
};

}  // namespace wm
