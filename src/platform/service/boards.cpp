/*
 * Stores one score per player and board and works out ranks on reading, counted from 0. ReadAround
 * finds the player's rank and lets ReadPage fetch the rows about it, in the same transaction, so
 * the rank still holds.
 */
#include "platform/service/boards.h"

#include <algorithm>

#include "platform/service/refusal.h"

namespace wm::online {

void AddScore(Transaction& db, const std::string& board, const std::string& playerId, int64_t score) {
    // An equal or lower score selects no row, so the old one keeps its arrival and its place among
    // ties.
    db.Run(
        "INSERT OR REPLACE INTO scores (board, player, score) SELECT ?1, ?2, ?3 "
        "WHERE NOT EXISTS (SELECT 1 FROM scores WHERE board = ?1 AND player = ?2 AND score >= ?3)",
        {board, playerId, score});
}

std::vector<LeaderboardEntry> ReadPage(Transaction& db, const std::string& board, int64_t offset, int64_t limit) {
    // The inner query skips along the index alone; only the page's own rows are looked up.
    const auto rows = db.Run(
        "SELECT id, name, score FROM scores JOIN players ON id = player WHERE arrival IN "
        "(SELECT arrival FROM scores WHERE board = ? ORDER BY score DESC, arrival LIMIT ? OFFSET ?) "
        "ORDER BY score DESC, arrival",
        {board, limit, offset});
    std::vector<LeaderboardEntry> entries;
    entries.reserve(rows.size());
    for (const Row& row : rows) {
        entries.push_back({row.Text(0), row.Text(1), static_cast<int>(offset++), static_cast<double>(row.Number(2))});
    }
    return entries;
}

std::vector<LeaderboardEntry> ReadAround(Transaction& db, const std::string& board, const std::string& playerId,
                                         int64_t range) {
    // Counts the higher scores, then the equal ones that arrived earlier, which matches the order
    // of ReadPage.
    const auto own = db.Run(
        "SELECT (SELECT count(*) FROM scores WHERE board = ?1 AND score > own.score) + "
        "(SELECT count(*) FROM scores WHERE board = ?1 AND score = own.score AND arrival < own.arrival) "
        "FROM scores AS own WHERE board = ?1 AND player = ?2",
        {board, playerId});
    Require(!own.empty(), ERefusal::ScoreRequired, "The player has no score on this board.");
    const int64_t rank = own[0].Number(0);
    // Near the top fewer rows lie above: rank 2 with range 5 reads 2 + 1 + 5 = 8 rows from offset
    // 0.
    const int64_t above = std::min(rank, range);
    return ReadPage(db, board, rank - above, above + 1 + range);
}

}  // namespace wm::online
