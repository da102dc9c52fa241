/*
 * Measures how hard and how varied the game is by letting bots play many simulated games, and
 * checks the stored enemy teams and the price of the first pack against the tables. Play runs a
 * Simulation, prints its win rate and hands back the totals, on which the tests set bounds.
 * StoredTeams reads one round's library of teams, used both to check their scores and, through
 * LibraryUse, to recognise them among the enemies met in battle.
 */
#include <gmock/gmock.h>

#include <iostream>
#include <map>
#include <set>

#include "engine/base/format.h"
#include "engine/base/resources.h"
#include "foundation/data/static_data_mgr.h"
#include "rules/buff.h"
#include "rules/game_card.h"
#include "rules/game_core_logic.h"
#include "rules/pve_game.h"
#include "rules/team_config_mgr.h"
#include "tools/bots/sandbox.h"
#include "tools/bots/simulation.h"

namespace wm {
namespace {

using testing::AllOf;
using testing::Ge;
using testing::Le;

// Win rates are samples: near one half, 500 independent games have a standard error of about
// 0.022. Bounds set much closer than that would fail by chance.
constexpr int kGames = 500;

Simulation::Totals Play(const Simulation& simulation) {
    GameWatcher watcher;
    const Simulation::Totals totals = simulation.Run(watcher);
    // An error inside a game fails the test even if the win rate lands within its bounds.
    EXPECT_THAT(totals.Errors, testing::IsEmpty());
    std::cout << simulation.BotName << " bot, level " << simulation.Level << ": wins " << totals.WinRate() << '\n';
    return totals;
}

std::vector<TeamConfigData> StoredTeams(int round) {
    std::vector<TeamConfigData> teams;
    for (const auto& file : Resources::LoadAll<TextAsset>(Concat("TeamConfigs/", round))) {
        // The entry is added first and loaded in place, so back() on the next line is the team of
        // this very file.
        EXPECT_TRUE(teams.emplace_back().Load(file->bytes));
        // The name must begin with the team's score and a hyphen: a team of score 42 is in a file
        // called "42-" and something more.
        EXPECT_TRUE(file->name.starts_with(Concat(teams.back().TotalScore, "-"))) << file->name;
    }
    return teams;
}

// The Sandbox lives exactly as long as one test, since GoogleTest makes a new fixture for each.
// The alias below gives the slow tests a suite name of their own, by which they can be filtered.
class Balance : public testing::Test {
    Sandbox mSandbox;
};
using LongBalance = Balance;

TEST_F(Balance, StoredTeamsAreNamedByTheScoreTheyFightWith) {
    IdGenerator ids;
    for (int round = 1; round <= 12; ++round) {
        const auto teams = StoredTeams(round);
        EXPECT_GT(teams.size(), 10u) << "round " << round;
        for (const TeamConfigData& stored : teams) {
            // The stored score is recomputed from the cards as they are built for battle, so a
            // change to the scoring or to the card tables shows up here as a stale library.
            int score = 0;
            for (const CardPtr& card : stored.Build(PveGame::ENEMY_TEAM_ID, nullptr, ids)->GetOnlyCards())
                score += card->Score();
            ASSERT_EQ(score, stored.TotalScore);
        }
    }
}

TEST_F(Balance, TheFirstPackTakesTwoOrThreeWonLevels) {
    const StaticDataMgr& tables = StaticDataMgr::Instance();
    const auto leastReward = [&](uint32_t level) { return tables.GameLevelDataMap.At(level).RewardDiamondParam; };
    // What a new player still lacks. With 50 diamonds at the start and a pack at 300 it is 250,
    // which rewards of 100, 120 and 140 satisfy: 200 is not above it and 360 not below.
    const int price = tables.IAPDataMap.At(1).DiamondPrice - tables.GlobalConstsDataMap.At(1).InitDiamonds;
    // A team's score adds to the reward, but it would take a thousand points to double it.
    EXPECT_THAT(price, AllOf(Ge(2 * leastReward(1)), Le(leastReward(1) + leastReward(2) + leastReward(3))));
}

TEST_F(LongBalance, TheLevelsGetHarderAndSkillCounts) {
    EXPECT_GE(Play({.Level = 1, .Games = kGames}).WinRate(), 0.9);
    const double halfway = Play({.Level = 50, .Games = kGames}).WinRate();
    EXPECT_THAT(halfway, AllOf(Ge(0.45), Le(0.75)));
    // This band ends at 0.45, where the band of level 50 begins, so level 100 can never pass as
    // the easier of the two.
    EXPECT_THAT(Play({.Level = 100, .Games = kGames}).WinRate(), AllOf(Ge(0.15), Le(0.45)));
    // The random bot must trail by more than 20 points: if the default bot wins 0.6 at this level,
    // random play has to stay under 0.4.
    EXPECT_LT(Play({.BotName = "random", .Level = 50, .Games = kGames}).WinRate(), halfway - 0.2);
}

TEST_F(LongBalance, NoCardIsInMostWinningTeamsAndWinsTakeTenToFifteenRounds) {
    std::map<std::string, int> winsOfCard;
    int winsOfUsualLength = 0;
    const auto count = [&](const GameOutcome& game) {
        if (!game.Won) return;
        winsOfUsualLength += game.Rounds <= 15;
        // A set, so that a team with three copies of one animal counts once for that animal.
        std::set<std::string> kinds;
        for (const CardPtr& card : game.LastTeam) kinds.insert(card->Proto->ImageName);
        for (const std::string& kind : kinds) ++winsOfCard[kind];
    };
    const int wins = Play({.Level = 50, .Games = 2 * kGames, .RandomDecks = true, .OnGameOver = count}).Wins;

    // Without a single win this fails, as 0 is not greater than 0. The loop below then has nothing
    // to visit, so its division by wins is not reached.
    EXPECT_GT(winsOfUsualLength, wins * 0.8);
    for (const auto& [card, teams] : winsOfCard) {
        EXPECT_LE(teams, wins / 2) << card;
        std::cout << card << " " << 100 * teams / wins << "%, ";
    }
    std::cout << "\nof " << wins << " wins, " << winsOfUsualLength << " took at most 15 rounds\n";
}

/// Counts, round by round, the enemies that are teams of the library.
class LibraryUse : public GameWatcher {
public:
    // OnBattle files its battle under the round noted here, so a shop move must come before the
    // battle of each round.
    void OnMove(const GameCoreLogic& logic, const ShopMove&, const ShopAnswer&) override {
        mRound = logic.Game()->GameRound;
    }

    void OnBattle(const GameCoreLogic&, const BattleStartResult& result) override {
        // Filled at the first battle of a round and kept, which spares reading the files again for
        // each game.
        std::set<std::string>& stored = mStored[mRound];
        if (stored.empty()) {
            for (const TeamConfigData& team : StoredTeams(mRound))
                stored.insert(TeamConfigData{.CardList = team.CardList}.Save());
        }
        // The enemy is brought into the same saved form, so the comparison is one of text: the
        // same cards, levels, places and buffs in the same order, with 0 for no buff.
        TeamConfigData enemy;
        for (const CardPtr& card : result.BattleData.Team2CardList) {
            enemy.CardList.push_back(
                {card->ProtoID(), card->Level, card->Index, card->Buff ? card->Buff->ProtoID() : 0});
        }
        ++mBattles[mRound];
        mFromLibrary[mRound] += stored.contains(enemy.Save());
    }

    // Not const, because [] adds missing rounds. A round without battles gives 0.0 / 0, which is
    // not a number and fails the comparison in the test.
    double Share(int round) { return static_cast<double>(mFromLibrary[round]) / mBattles[round]; }

private:
    int mRound = 0;
    std::map<int, std::set<std::string>> mStored;
    std::map<int, int> mBattles;
    std::map<int, int> mFromLibrary;
};

TEST_F(LongBalance, TheLibrarySuppliesMostEnemiesOfTheMiddleRounds) {
    LibraryUse use;
    Simulation{.Level = 50, .Games = kGames}.Run(use);
    for (int round = 2; round <= 7; ++round) {
        EXPECT_GT(use.Share(round), 0.5) << "round " << round;
        std::cout << "round " << round << ": " << use.Share(round) << '\n';
    }
}

}  // namespace
}  // namespace wm
