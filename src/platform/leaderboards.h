#pragma once

#include "engine/core/future.h"
#include "platform/leaderboard_entry.h"
#include "platform/online_error.h"
#include "platform/platform_service.h"

namespace wm {

/// One board for each level ("level7"), with every account's best score. Any session may read. Entries come in rank
/// order, and calls happen in the order made. Futures fail with an OnlineError.
class Leaderboards : public PlatformService {
public:
    virtual Future<> AddPlayerScore(const std::string& board, int score) = 0;
    /// `limit` is at most 100.
    virtual Future<std::vector<LeaderboardEntry>> GetScores(const std::string& board, int offset, int limit) = 0;

    /// These two fail with ScoreRequired when the player is not on the board.
    virtual Future<LeaderboardEntry> GetPlayerScore(const std::string& board) = 0;
    /// The player's entry with up to `range` above and below it.
    virtual Future<std::vector<LeaderboardEntry>> GetPlayerRange(const std::string& board, int range) = 0;
};

}  // namespace wm
