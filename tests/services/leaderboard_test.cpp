/*
 * Checks the leaderboard manager, its page and the small board of a level against one fake board,
 * whose size, own rank, failures and timing a test sets. Reads are queued in the fake and released
 * when the platform is pumped, so a test can hold answers back and deliver them late. Reads are
 * also counted, which shows what the manager took from its cache. The fake's entries count their
 * ranks from 0, while the ranks shown count from 1.
 */
#include "engine/canvas/label.h"
#include "foundation/events/event_mgr.h"
#include "platform/leaderboards.h"
#include "platform/platform.h"
#include "profile/global_data.h"
#include "services/leaderboard/ui_leader_board_page.h"
#include "services/leaderboard/ui_leader_board_page_item.h"
#include "services/leaderboard/ui_level_leader_board.h"
#include "tests/services/online_test.h"

namespace wm::test {
namespace {

using testing::ElementsAre;
using Entries = std::vector<LeaderboardEntry>;

const std::string kWidestName(AuthenticationMgr::kMaxNicknameLength, 'W');

/// The same board for every level, whose answers can be held back or refused.
struct OneBoard : Leaderboards {
    // A submitted score is recorded and answered at once. It neither waits in the queue nor counts
    // as a request.
    Future<> AddPlayerScore(const std::string& board, int score) override {
        submitted.push_back(Concat(board, ":", score));
        const Promise<> done;
        done.SetValue();
        return done.GetFuture();
    }
    Future<Entries> GetScores(const std::string&, int offset, int limit) override {
        return Answer(Slice(offset, offset + limit), failure);
    }
    Future<LeaderboardEntry> GetPlayerScore(const std::string&) override {
        return Answer(Entry(ownRank - 1), OwnFailure());
    }
    Future<Entries> GetPlayerRange(const std::string&, int range) override {
        // The end is exclusive. For rank 57 and a range of 2 the slice goes from index 54 up to
        // 59, which gives the ranks 55 to 59.
        return Answer(Slice(ownRank - 1 - range, ownRank + range), OwnFailure());
    }

    void Pump(EPace) override {
        if (held) return;
        // Takes the queue out before running it, so a request made by an answer goes into a new
        // queue and waits for the next pump.
        for (const Action& answer : std::exchange(answers, {})) answer();
    }

    // Having no rank comes first: such a player is told that a score is required, even while
    // another failure is set.
    std::optional<EOnlineError> OwnFailure() const { return ownRank == 0 ? EOnlineError::ScoreRequired : failure; }

    // Two rivals have special names: the second carries a markup tag and the fifth has the longest
    // name allowed. Scores fall by 10 for each place and never below 1, so index 56 has 430.5.
    LeaderboardEntry Entry(int index) const {
        const bool own = index + 1 == ownRank;
        const std::string rival = index == 4 ? kWidestName : Concat(index == 1 ? "<size=99>" : "", "Rival", index + 1);
        return {own ? AuthenticationMgr::PlayerID() : Concat("id", index), own ? "Ann#1" : rival + "#7", index,
                std::max(990.5 - 10 * index, 1.0)};
    }

    Entries Slice(int from, int to) const {
        Entries entries;
        // Cuts off what lies outside the board, so a range around the first place or near the end
        // is just shorter.
        for (int i = std::max(from, 0); i < std::min(to, size); ++i) entries.push_back(Entry(i));
        return entries;
    }

    // Value and error are fixed when the request is made. Changing the board later does not alter
    // an answer still in the queue.
    template <class T>
    Future<T> Answer(T value, std::optional<EOnlineError> error) {
        ++requests;
        const Promise<T> promise;
        answers.push_back([=] {
            if (error) promise.SetError(std::make_exception_ptr(OnlineError(*error, "Refused")));
            promise.SetValue(value);
        });
        return promise.GetFuture();
    }

    int size = 40;
    int ownRank = 0;  ///< 0 for none.
    std::optional<EOnlineError> failure;
    bool held = false;
    int requests = 0;
    std::vector<std::string> submitted;
    std::vector<Action> answers;
};

class LeaderboardTest : public OnlineTest {
protected:
    void Begin(bool withAccount = true) {
        StageOnline();
        Platform::Current().leaderboards = mBoard;
        if (!withAccount) return;
        Widget().SetEnabled(false);  // Or it would ask for a nickname.
        SignIn("ann");
        Widget().SetEnabled(true);
    }

    static UILevelLeaderBoard& Widget() { return The<UILevelLeaderBoard>(); }
    static void ShowPage(std::uint32_t level) {
        UILeaderBoardPage::Show(LeaderboardMgr::ELeaderboardType::关卡排行榜, level);
    }

    static std::vector<int> Ranks(const LeaderboardRows& rows) {
        std::vector<int> ranks;
        for (const LeaderboardData& row : rows) ranks.push_back(row.Rank);
        return ranks;
    }

    static std::vector<int> PageRanks() {
        LeaderboardRows rows;
        for (const auto* item : Find("BoardPage").GetAllInChildren<UILeaderBoardPageItem>()) {
            // Throws for a row that has no data, so such a row fails the test instead of being
            // left out.
            rows.push_back(item->LeaderboardData.value());
        }
        return Ranks(rows);
    }

    static std::string Places() {
        return Concat(TextOf("Place_0/Name"), " ", TextOf("Place_1/Name"), " ", TextOf("Place_2/Name"));
    }

    const std::shared_ptr<OneBoard> mBoard = std::make_shared<OneBoard>();
};

TEST(RankTextTest, ShrinksWithItsDigits) {
    // Up to two digits the text stays plain. Each further digit takes 4 off the size of 40: 36 for
    // three, 32 for four and 28 for five, where the number also stops at 9999 with a plus.
    for (const auto& [rank, text] : {std::pair{99, "99"},
                                     {100, "<size=36>100</size>"},
                                     {9999, "<size=32>9999</size>"},
                                     {10000, "<size=28>9999+</size>"}}) {
        EXPECT_EQ(UILeaderBoardPageItem::GetRankNunmberString(rank, 40), text);
    }
}

TEST_F(LeaderboardTest, CacheKeepsOneRowAPlayerAndIsUsedOnlyWhenComplete) {
    Begin();
    LeaderboardMgr& manager = *LeaderboardMgr::mInstance;
    mBoard->size = 99;
    mBoard->ownRank = 57;
    // An older row of the player, at rank 80. The entry at index 56 belongs to the same player and
    // takes its place, with the score 430 but still under the name First.
    manager.CacheReceivedLeaderboardData("level1", {{AuthenticationMgr::PlayerID(), "First#1", 80, 5}});
    manager.CacheReceivedLeaderboardData("level1",
                                         {mBoard->Entry(58), mBoard->Entry(56), mBoard->Entry(54), mBoard->Entry(55)});
    const LeaderboardRows known = manager.TryGetSurroundingPlayersFromCache("level1", 2);
    // Rank 58 was never received, so the rows end at 57, and 59 beyond the gap is left out.
    EXPECT_THAT(Ranks(known), ElementsAre(55, 56, 57));
    EXPECT_EQ(std::pair(known[2].DisplayName(), known[2].Score), std::pair(std::string("First"), 430));

    // The first round makes two requests for its three reads, as the own rank is known from the
    // cache. The second round makes none, so the count stays at 2.
    for (int round = 0; round < 2; ++round) {
        std::vector<int> around, top;
        int rank = 0;
        LeaderboardMgr::GetSurroundingPlayers(
            mOwner, "level1", 2, [&](const auto& rows) { around = Ranks(rows); }, nullptr);
        LeaderboardMgr::GetTopRankPlayers(
            mOwner, "level1", 2, true, [&](const auto& rows) { top = Ranks(rows); }, nullptr);
        LeaderboardMgr::GetPlayerRankInLeaderboard(
            mOwner, "level1", [&](int own) { rank = own; }, nullptr);
        Frames(2);
        EXPECT_THAT(around, ElementsAre(55, 56, 57, 58, 59));
        // The two best, followed by the player's own row, which the flag in the call asks for.
        EXPECT_THAT(top, ElementsAre(1, 2, 57));
        EXPECT_EQ(rank, 57);
        EXPECT_EQ(mBoard->requests, 2);
    }
}

TEST_F(LeaderboardTest, EachReadCallsBackExactlyOnce) {
    Begin(false);
    std::vector<std::string> heard;
    const auto read = [&](const char* board) {
        LeaderboardMgr::GetTopRankPlayers(
            mOwner, board, 3, true,
            [&](const LeaderboardRows& rows) {
                heard.push_back(ToText(rows.size()));
                // Throws the kind of error a failed request would give. It must still be logged as
                // the caller's and not lead to the failure callback.
                throw OnlineError(EOnlineError::BadAnswer, "a faulty caller");
            },
            [&] { heard.push_back("failed"); });
        Frames(3);
    };
    read("level1");
    // A player without a score is no failure: the read succeeds with no rows, heard as 0.
    mBoard->failure = EOnlineError::ScoreRequired;
    read("level2");
    mBoard->failure = EOnlineError::Unreachable;
    read("level3");
    EXPECT_THAT(heard, ElementsAre("3", "0", "failed"));
    EXPECT_THAT(TakeErrors(), ElementsAre("a faulty caller", "a faulty caller", "GetScoresAsync failed: Refused"));

    GlobalData::LevelProgress.SetLevelRecord(1, 50);
    EXPECT_TRUE(mBoard->submitted.empty()) << "anonymous";
}

TEST_F(LeaderboardTest, PageShowsTheTopAndKeepsItsLastRowForThePlayer) {
    Begin();
    // With 40 players and rank 2 the page is simply the top 20. At rank 12345 it has the top 19
    // and then the player. With five players and no own rank it has just those five.
    const struct {
        int size, ownRank, rows, lastRank;
    } cases[] = {{40, 2, 20, 20}, {20000, 12345, 20, 12345}, {5, 0, 5, 5}};
    for (std::uint32_t level = 0; const auto& each : cases) {
        mBoard->size = each.size;
        mBoard->ownRank = each.ownRank;
        // Each case uses a new level, because rows cached for an earlier one would still describe
        // the board before its change.
        ShowPage(++level);
        Wait(1.5f);
        ASSERT_EQ(Count(PageRanks()), each.rows);
        EXPECT_EQ(PageRanks().back(), each.lastRank);
        // This row has the name with the tag, which must be shown as text and not change the size.
        EXPECT_TRUE(Find("Row_1/Name").Get<Label>()->m_Literal);
        Look(Concat("board_page_", level));
        Drag("Row_4", ScreenPointOf(Find("Row_4")) + Vec2(0, 2000));
        Wait(1);
        Look(Concat("board_page_", level, "_end"));
        TapWhenReady("CloseBoard");
        Frames(2);
    }
}

TEST_F(LeaderboardTest, LateAnswersChangeNeitherThePageNorTheWidget) {
    Begin();
    mBoard->held = true;
    ShowPage(1);
    Widget().Load(1);
    Wait(0.5f);
    UILeaderBoardPage::Hide();
    Frames(2);
    // Takes the held answers out of the fake. Left in the queue, they would arrive as soon as the
    // hold ends, before the failures they are meant to follow.
    const auto late = std::exchange(mBoard->answers, {});

    mBoard->held = false;
    mBoard->failure = EOnlineError::Unreachable;
    ShowPage(2);
    Widget().Load(2);
    WaitForText("ui_排行榜加载失败");
    // Good rows for level 1 arrive after level 2 has failed. Neither view may show them: the page
    // keeps its failure text and the places stay vacant.
    for (const Action& answer : late) answer();
    Wait(1);
    EXPECT_TRUE(PageRanks().empty());
    EXPECT_EQ(TextOf("Loading"), StringMgr::Get("ui_排行榜加载失败"));
    EXPECT_EQ(Places(), "(Vacant) (Vacant) (Vacant)");
    EXPECT_EQ(TakeErrors("GetScoresAsync failed"), 2);
}

TEST_F(LeaderboardTest, WidgetShowsTheBestUntilTheLevelIsPassedAndThenTheNeighbours) {
    Begin();
    // Level 5 is therefore not passed yet and shows the three best, although the player has rank 9
    // there. The levels below show the rows around the player, or the best again if there is no
    // own score.
    GlobalData::LevelProgress.CurPassedLevel = 4;
    const struct {
        std::uint32_t level;
        int size, ownRank;
        std::string places;
    } cases[] = {{5, 40, 9, "Rival1 <size=99>Rival2 Rival3"},
                 {4, 2000, 1234, "Rival1232 Rival1233 (You)Ann"},
                 {3, 1, 1, "(You)Ann (Vacant) (Vacant)"},
                 {1, 9, 6, "Rival4 " + kWidestName + " (You)Ann"},
                 {2, 1, 0, "Rival1 (Vacant) (Vacant)"}};
    for (const auto& each : cases) {
        mBoard->size = each.size;
        mBoard->ownRank = each.ownRank;
        Widget().Load(each.level);
        Wait(0.6f);
        EXPECT_EQ(Places(), each.places);
        Look(Concat("board_widget_", each.level));
        const float rest = Find("Place_2").LocalPosition().y;
        // Measures the third place twice. It may rise by more than 3 only if the player stands
        // there, so in the case where the player is first it has to keep still.
        Wait(0.35f);
        EXPECT_EQ(Find("Place_2").LocalPosition().y > rest + 3, each.places.ends_with("Ann"))
            << "only the player's row hops";
    }
}

TEST_F(LeaderboardTest, SigningInFromAResultBoardSubmitsItsOwnLevelAndOffersANickname) {
    Begin(false);
    // Both records are set while the session is anonymous, so neither has been submitted yet. The
    // board shows level 2 although level 3 is the current one, and signing in from it must submit
    // the 220 of level 2 alone.
    GlobalData::LevelProgress.SetLevelRecord(2, 220);
    GlobalData::LevelProgress.SetLevelRecord(3, 330);
    GlobalData::LevelProgress.SetCurLevel(3);
    mBoard->ownRank = 5;
    Widget().m_Type = UILevelLeaderBoard::EType::GameResult;
    Widget().Load(2);
    FinishSignInPage(PageOpenedBy([&] { TapAndConfirm("Place_0"); }), "ann", "create");
    WaitFor("BoardPage");
    EXPECT_THAT(mBoard->submitted, ElementsAre("level2:220"));

    TapWhenReady("OkCancelDlg/Dialog/Panel/Answers/Ok");
    EnterText("Annie");
    WaitForText("ui_稍后可以在设置中修改昵称提示");
    // The toast is not taken as proof: the name has to arrive in the profile as well.
    WaitUntil([] { return GlobalData::PlayerData.NickName == "Annie"; }, "the new name");
}

}  // namespace
}  // namespace wm::test
