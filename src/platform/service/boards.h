#pragma once

#include "platform/leaderboard_entry.h"
#include "platform/service/database.h"

/// The leaderboards: each player's best score, highest first, the earlier score winning a tie.
namespace wm::online {

void AddScore(Transaction& db, const std::string& board, const std::string& playerId, int64_t score);
std::vector<LeaderboardEntry> ReadPage(Transaction& db, const std::string& board, int64_t offset, int64_t limit);
/// The player's entry with up to `range` above and below it. Refuses a player who has no score there.
std::vector<LeaderboardEntry> ReadAround(Transaction& db, const std::string& board, const std::string& playerId,
                                         int64_t range);

}  // namespace wm::online
