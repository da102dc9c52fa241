#pragma once

#include <map>
#include <string>

#include "engine/core/component.h"
#include "engine/core/future.h"
#include "platform/leaderboard_entry.h"
#include "services/leaderboard/leaderboard_data.h"

namespace wm {

/// The client of the levels' boards. It keeps every row that it has ever received and answers from those when it can,
/// so other players' ranks may be out of date. A read needs a session, an anonymous one will do; it calls exactly one
/// of its callbacks, possibly inside the call, unless `owner` is gone by then.
class LeaderboardMgr : public Component {
public:
    enum class ELeaderboardType { 关卡排行榜 };
    using RowsAction = std::function<void(const LeaderboardRows&)>;

    static inline Handle<LeaderboardMgr> mInstance;

    /// Only a player with an account has a row.
    static bool CanSubmitScore();
    static std::string LearderboardIdForLevel(std::uint32_t levelId);
    /// No kind of board has a name yet: this logs an error and gives the empty text.
    static std::string GetLeaderboardNameByType(ELeaderboardType type);

    /// A failure is only logged.
    static Job SubmitScore(const std::string& leaderboardId, int newScore);

    /// With `includeSelf`, the player's row follows the top ones unless it is among them.
    static void GetTopRankPlayers(const Tracked& owner, const std::string& leaderboardId, int topCount,
                                  bool includeSelf, RowsAction onSuccess, Action onFail);
    /// The player's row with up to `range` rows on each side.
    static void GetSurroundingPlayers(const Tracked& owner, const std::string& leaderboardId, int range,
                                      RowsAction onSuccess, Action onFail);
    static void GetPlayerRankInLeaderboard(const Tracked& owner, const std::string& leaderboardId,
                                           std::function<void(int)> onSuccess, Action onFail);

    /// A gap in the known ranks ends the rows on that side.
    LeaderboardRows TryGetSurroundingPlayersFromCache(const std::string& leaderboardId, int range);
    void CacheReceivedLeaderboardData(const std::string& leaderboardId, const std::vector<LeaderboardEntry>& entries);

    /// Rows for laying out a board without the service.
    static LeaderboardRows MakeTopRankTestData(int topCount);
    static LeaderboardRows MakeSurroundingRankTestData();

protected:
    void OnStart() override { mInstance = this; }

private:
    Routine Submit(std::string board, int score);
    Routine ReadTop(std::string board, int topCount, bool includeSelf, RowsAction onSuccess, Action onFail);
    Routine ReadSurrounding(std::string board, int range, RowsAction onSuccess, Action onFail);
    Routine ReadRank(std::string board, std::function<void(int)> onSuccess, Action onFail);

    Routine Merge(std::string board, Future<std::vector<LeaderboardEntry>> request);
    Routine FetchOwnRow(std::string board);
    LeaderboardRows CachedTop(const std::string& board, int topCount);
    const LeaderboardData* CachedOwnRow(const std::string& board);

    /// Each board's rows in rank order, one for a player.
    std::map<std::string, LeaderboardRows> mLeaderboardDataDic;
};

}  // namespace wm
