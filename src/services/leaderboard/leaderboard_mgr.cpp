/*
 * Answers reads of a board from a cache of rows and asks the service when the cache falls short.
 * The static entry points check the preconditions, tie the callbacks to their owner and start a
 * routine on mInstance. That routine looks in the cache, merges the service's answer into it if
 * needed, and looks again. Received entries pass through CacheReceivedLeaderboardData, which keeps
 * the rank order that the cache lookups build on. A submitted score is followed by a fetch of the
 * player's row, so that later reads find the new standing.
 */
#include "services/leaderboard/leaderboard_mgr.h"

#include <algorithm>

#include "engine/base/format.h"
#include "engine/core/reflection.h"
#include "platform/leaderboards.h"
#include "platform/platform.h"
#include "services/account/authentication_mgr.h"
#include "services/reply.h"

namespace wm {
namespace {

Leaderboards& Service() {
    return *Platform::Current().leaderboards;
}

bool CanRead() {
    if (!LeaderboardMgr::mInstance) Log::Error("LeaderboardMgr is null");
    return LeaderboardMgr::mInstance && AuthenticationMgr::IsAuthorized();
}

void Fail(const Action& onFail, std::string_view error) {
    Log::Error(error);
    onFail();
}

void AppendOwnRow(LeaderboardRows& rows, const LeaderboardData* own) {
    if (!own || std::ranges::any_of(rows, &LeaderboardData::IsSelf)) return;
    rows.push_back(*own);
    Log::Info("SelfPlayerData:Name=" + own->PlayerName);
}

LeaderboardRows MakeTestRows(int count, int firstRank) {
    LeaderboardRows rows;
    for (int i = 0; i < count; ++i) {
        // With a count of 3 and a first rank of 100001, the scores are 300, 290 and 280 and the
        // ranks 100001 to 100003.
        rows.emplace_back(Format("TestPlayer{0}", i + 1), count * 100 - 10 * i, firstRank + i,
                          Format("TestPlayerID{0}", i + 1));
    }
    return rows;
}

}  // namespace

WM_COMPONENT(LeaderboardMgr, Component);

bool LeaderboardMgr::CanSubmitScore() {
    return mInstance && AuthenticationMgr::HasAccount();
}

std::string LeaderboardMgr::LearderboardIdForLevel(std::uint32_t levelId) {
    return Format("level{0}", levelId);
}

std::string LeaderboardMgr::GetLeaderboardNameByType(ELeaderboardType type) {
    Log::Error(type == ELeaderboardType::关卡排行榜
                   ? "关卡排行榜的排行榜id使用LearderboardIdForLevel方法获取，不需要用这个方法获得"
                   : "未知的排行榜类型");
    return "";
}

Job LeaderboardMgr::SubmitScore(const std::string& leaderboardId, int newScore) {
    return CanSubmitScore() ? mInstance->StartRoutine(mInstance->Submit(leaderboardId, newScore)) : Job();
}

// The routines take the board by value because they go on after the call that started them, when a
// referenced string could be gone.
Routine LeaderboardMgr::Submit(std::string board, int score) {
    try {
        co_await Service().AddPlayerScore(board, score);
        Log::Info(Format("提交分数到排行榜{0}:{1}", board, score));
        // The cache takes the score and rank that the service reports, not the number passed in.
        co_await FetchOwnRow(board);
    } catch (const Error& error) {
        Log::Error(Concat("提交分数到排行榜", board, "失败: ", error.what()));
    }
}

void LeaderboardMgr::GetTopRankPlayers(const Tracked& owner, const std::string& leaderboardId, int topCount,
                                       bool includeSelf, RowsAction onSuccess, Action onFail) {
    if (!CanRead()) return RunIfSet(onFail);
    // At least one row is requested, and a player without an account is left out even when the
    // caller asked for the own row.
    mInstance->StartRoutine(mInstance->ReadTop(leaderboardId, std::max(topCount, 1), includeSelf && CanSubmitScore(),
                                               BindReply(owner, std::move(onSuccess)),
                                               BindReply(owner, std::move(onFail))));
}

Routine LeaderboardMgr::ReadTop(std::string board, int topCount, bool includeSelf, RowsAction onSuccess,
                                Action onFail) {
    LeaderboardRows rows = CachedTop(board, topCount);
    // Too few cached rows send the whole range to the service: with 12 of 20 known, all 20 are
    // requested again. A board that has only 12 players is therefore requested at each read.
    if (Count(rows) < topCount) {
        try {
            co_await Merge(board, Service().GetScores(board, 0, topCount));
        } catch (const OnlineError& error) {
            // This code counts as an answer, not a failure: the caller gets the rows that were
            // cached before the request.
            if (error.Code() == EOnlineError::ScoreRequired) co_return onSuccess(rows);
            co_return Fail(onFail, Concat("GetScoresAsync failed: ", error.what()));
        }
        // The first result is a copy made before the merge, so it has to be taken anew.
        rows = CachedTop(board, topCount);
        try {
            if (includeSelf && !CachedOwnRow(board)) co_await FetchOwnRow(board);
        } catch (const OnlineError&) {
            includeSelf = false;  // Most often the player has no score here yet.
        }
    }
    if (includeSelf) AppendOwnRow(rows, CachedOwnRow(board));
    onSuccess(rows);
}

void LeaderboardMgr::GetSurroundingPlayers(const Tracked& owner, const std::string& leaderboardId, int range,
                                           RowsAction onSuccess, Action onFail) {
    if (!CanRead()) return RunIfSet(onFail);
    mInstance->StartRoutine(mInstance->ReadSurrounding(leaderboardId, range, BindReply(owner, std::move(onSuccess)),
                                                       BindReply(owner, std::move(onFail))));
}

Routine LeaderboardMgr::ReadSurrounding(std::string board, int range, RowsAction onSuccess, Action onFail) {
    LeaderboardRows rows = TryGetSurroundingPlayersFromCache(board, range);
    // A range of 2 needs 5 rows. A player at rank 1 can have 3 at most, so such a read goes to the
    // service each time.
    if (Count(rows) != 2 * range + 1) {
        try {
            co_await Merge(board, Service().GetPlayerRange(board, range));
        } catch (const OnlineError&) {
            co_return onFail();
        }
        rows = TryGetSurroundingPlayersFromCache(board, range);
    }
    // The result is empty only when the player's own row is unknown. Fewer neighbours than
    // requested still count as success.
    if (rows.empty()) co_return onFail();
    onSuccess(rows);
}

void LeaderboardMgr::GetPlayerRankInLeaderboard(const Tracked& owner, const std::string& leaderboardId,
                                                std::function<void(int)> onSuccess, Action onFail) {
    // Bound before the checks, so that an early failure and one from the routine take the same
    // path to the owner.
    const Action fail = BindReply(owner, std::move(onFail));
    if (!mInstance) return Fail(fail, "LeaderboardMgr实例为空");
    if (!AuthenticationMgr::IsAuthorized()) return Fail(fail, "用户未授权，无法获取排名");
    mInstance->StartRoutine(mInstance->ReadRank(leaderboardId, BindReply(owner, std::move(onSuccess)), fail));
}

Routine LeaderboardMgr::ReadRank(std::string board, std::function<void(int)> onSuccess, Action onFail) {
    try {
        // A range of 0 asks for no neighbours. An own row that is already cached is used as it is,
        // with the rank of its last fetch.
        if (!CachedOwnRow(board)) co_await Merge(board, Service().GetPlayerRange(board, 0));
    } catch (const OnlineError& error) {
        co_return Fail(onFail, Concat("获取排行榜数据失败: ", error.what()));
    }
    // Points into the cache, which a merge can reallocate, so nothing may be awaited between this
    // lookup and the use of the rank.
    const LeaderboardData* const own = CachedOwnRow(board);
    if (!own) co_return Fail(onFail, "在服务器数据中未找到当前玩家的排名");
    onSuccess(own->Rank);
}

// An error from the request is not caught here; it reaches the routine that awaits the merge,
// inside its try block.
Routine LeaderboardMgr::Merge(std::string board, Future<std::vector<LeaderboardEntry>> request) {
    const std::vector<LeaderboardEntry> entries = co_await request;
    CacheReceivedLeaderboardData(board, entries);
}

Routine LeaderboardMgr::FetchOwnRow(std::string board) {
    const LeaderboardEntry own = co_await Service().GetPlayerScore(board);
    CacheReceivedLeaderboardData(board, {own});
}

void LeaderboardMgr::CacheReceivedLeaderboardData(const std::string& leaderboardId,
                                                  const std::vector<LeaderboardEntry>& entries) {
    LeaderboardRows& rows = mLeaderboardDataDic[leaderboardId];
    for (const LeaderboardEntry& entry : entries) {
        auto row = std::ranges::find(rows, entry.playerId, &LeaderboardData::PlayerID);
        // A player not seen before gets a new row with placeholder numbers, filled in just below.
        // The iterator is assigned again because growth may invalidate the old one.
        if (row == rows.end()) row = rows.emplace(row, entry.playerName, 0, 0, entry.playerId);
        row->Score = static_cast<int>(entry.score);
        // The service counts ranks from 0, the rows from 1.
        row->Rank = entry.rank + 1;
        // To the front, so that it comes before an outdated row that claims the same rank.
        std::rotate(rows.begin(), row, row + 1);
    }
    // The sort must be stable for the move above to settle ties. With A cached at rank 1, a new B
    // received as 0 gives B, A, both at rank 1.
    std::ranges::stable_sort(rows, {}, &LeaderboardData::Rank);
}

LeaderboardRows LeaderboardMgr::CachedTop(const std::string& board, int topCount) {
    LeaderboardRows top;
    for (const LeaderboardData& row : mLeaderboardDataDic[board]) {
        // Both limits matter. Ranks 1, 2 and 5 with a topCount of 3 give two rows, which makes
        // ReadTop ask the service; outdated rows that share a rank could otherwise give more than
        // topCount.
        if (row.Rank <= topCount && Count(top) < topCount) top.push_back(row);
    }
    return top;
}

// Null when the player has no cached row. The pointer holds only until the board's rows next
// change.
const LeaderboardData* LeaderboardMgr::CachedOwnRow(const std::string& board) {
    const LeaderboardRows& rows = mLeaderboardDataDic[board];
    const auto own = std::ranges::find_if(rows, &LeaderboardData::IsSelf);
    return own == rows.end() ? nullptr : &*own;
}

LeaderboardRows LeaderboardMgr::TryGetSurroundingPlayersFromCache(const std::string& leaderboardId, int range) {
    const LeaderboardData* const own = CachedOwnRow(leaderboardId);
    if (!own) return {};
    const LeaderboardRows& rows = mLeaderboardDataDic[leaderboardId];
    LeaderboardRows around{*own};
    for (const int step : {-1, 1}) {
        int taken = 0;
        for (auto i = own - rows.data() + step; InRange(rows, i) && taken < range; i += step) {
            // Walks outward from the own row and takes only the next consecutive rank, skipping
            // the others. With an own rank of 5, a range of 2 and cached ranks 2, 4, 5, 6, 7, the
            // result is 4, 5, 6, 7: rank 3 is missing, so 2 is not taken.
            if (At(rows, i).Rank - own->Rank != step * (taken + 1)) continue;
            around.insert(step < 0 ? around.begin() : around.end(), At(rows, i));
            ++taken;
        }
    }
    return around;
}

LeaderboardRows LeaderboardMgr::MakeTopRankTestData(int topCount) {
    LeaderboardRows rows = MakeTestRows(topCount, 999);
    // Needs a topCount of at least 1. For 3, the ranks are 999, 1000 and 104324, the last being
    // the player's.
    LeaderboardData& own = At(rows, topCount - 1);
    own.PlayerID = AuthenticationMgr::PlayerID();
    own.Rank = 104324;
    return rows;
}

LeaderboardRows LeaderboardMgr::MakeSurroundingRankTestData() {
    LeaderboardRows rows = MakeTestRows(3, 100001);
    rows[1].PlayerID = AuthenticationMgr::PlayerID();
    return rows;
}

}  // namespace wm
