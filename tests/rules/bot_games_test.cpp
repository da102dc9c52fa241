/*
 * Lets bots play many games on randomly generated tables while a watcher checks invariants and
 * counts accepted and refused requests. A shared helper builds the tables for each seed, runs the
 * simulation and returns how many games ended without an error, which the tests compare with a
 * minimum. The remaining tests check that a seed reproduces a run and that coverage tells
 * abilities that fired from those that had an effect.
 */
#include <gmock/gmock.h>

#include "engine/base/format.h"
#include "tests/support/rules/random_tables.h"
#include "tests/support/rules/staged_game.h"
#include "tools/bots/ability_coverage.h"
#include "tools/bots/simulation.h"

namespace wm::test {
namespace {

/// Plays `games` games on each of several sets of tables. Returns how many ended with a result.
int PlayOnRandomTables(EFormulas formulas, uint32_t tableSets, int games, InvariantWatcher& watcher,
                       const std::string& bot = "random") {
    int finished = 0;
    // Stops at the first set of tables with a failure, so the traced seed is the one to look at.
    for (uint32_t seed = 1; seed <= tableSets && !testing::Test::HasFailure(); ++seed) {
        SCOPED_TRACE(Concat("tables of seed ", seed));
        try {
            StartRandomRules(seed, formulas);
            const auto totals = Simulation{.BotName = bot, .Level = 2, .Games = games, .Seed = seed}.Run(watcher);
            finished += totals.Games - Count(totals.Errors);
            // Garbled formulas may fail with other errors too, so the check below is skipped for
            // them.
            if (formulas == EFormulas::Garbled) continue;
            // Well-formed abilities fail in one way only: by happening to set each other off without end.
            EXPECT_THAT(totals.Errors, testing::Each(testing::HasSubstr("too many operations")));
        } catch (const Error& brokenSkill) {
            // An Error that escapes the run is acceptable only for garbled formulas. Such a set
            // adds nothing to the count of finished games.
            EXPECT_EQ(formulas, EFormulas::Garbled) << brokenSkill.what();
        }
    }
    return finished;
}

TEST(BotGames, RandomRequestsBreakNoInvariant) {
    InvariantWatcher watcher;
    // All 20 * 4 games must finish, so not even an endless chain of abilities is tolerated with
    // these seeds.
    EXPECT_EQ(PlayOnRandomTables(EFormulas::Sound, 20, 4, watcher), 80);
    // Taking the smaller count demands more than 1000 of both kinds, so the watcher has seen
    // refusals as well as accepted requests.
    EXPECT_GT(std::min(watcher.Accepted, watcher.Refused), 1000);
}

TEST(LongBotGames, RandomRequestsBreakNoInvariant) {
    InvariantWatcher watcher;
    // Of the 101 * 20 = 2020 games, up to 20 may end in an endless chain.
    EXPECT_GE(PlayOnRandomTables(EFormulas::Sound, 101, 20, watcher), 2000);
}

TEST(LongBotGames, AbilitiesThatFeedEachOtherEndWithAResultOrADataError) {
    InvariantWatcher watcher;
    // More than half of the 120 games must still reach a result.
    EXPECT_GT(PlayOnRandomTables(EFormulas::Greedy, 40, 3, watcher), 60);
}

TEST(BotGames, GarbledFormulasEndWithAResultOrADataError) {
    InvariantWatcher watcher;
    EXPECT_GT(PlayOnRandomTables(EFormulas::Garbled, 30, 2, watcher), 0);
}

TEST(BotGames, TheSensibleBotIsNeverRefused) {
    InvariantWatcher watcher;
    PlayOnRandomTables(EFormulas::Sound, 10, 2, watcher, "sensible");
    EXPECT_EQ(watcher.Refused, 0);
}

TEST(BotGames, TheSeedDecidesTheSignature) {
    StartRandomRules(1, EFormulas::Sound);
    const auto signatureOf = [](uint32_t seed) {
        Signature signature;
        Simulation{.BotName = "random", .Level = 2, .Games = 3, .Seed = seed}.Run(signature);
        return signature.Text();
    };
    // Both runs use the same tables, so this also fails if the first game run leaves behind state
    // that affects the second.
    EXPECT_EQ(signatureOf(7), signatureOf(7));
    EXPECT_NE(signatureOf(7), signatureOf(8));
}

TEST(AbilityCoverage, TellsWhatActedFromWhatOnlyFired) {
    StagedGame staged({.team = {{1, 1, {.does = "adddef(value:1)"}}, {1, 1, {.to = 任意敌人, .does = "faint()"}}}});
    // Has to exist before the round ends, or it would miss the abilities that fire then.
    AbilityCoverage coverage;
    staged.EndRound();
    EXPECT_TRUE(coverage.Acted(EffectOwnerType::Skill, 101));
    // The skill of 102 ran once, but the layout has no enemies for it to hit, so it counts as a
    // run and not as an act.
    EXPECT_FALSE(coverage.Acted(EffectOwnerType::Skill, 102));
    EXPECT_EQ(coverage.Runs(EffectOwnerType::Skill, 102), 1);
    EXPECT_EQ(coverage.NeverActed(EffectOwnerType::Buff), (std::vector{kArmour, kIdleBuff}));
}

}  // namespace
}  // namespace wm::test
