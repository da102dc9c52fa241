/*
 * Checks level scores and achievements, the two kinds of progress in a profile. Scores are set
 * through the progress object and read back after better, worse or missing records. Achievements
 * are driven by counters and states, and their events, order and compact "state,counter" text are
 * compared.
 */
#include "tests/profile/profile_fixture.h"

namespace wm::test {
namespace {

using testing::ElementsAre;
using testing::Pair;

TEST_F(ProfileTest, OnlyABetterScoreIsKeptAndSubmitted) {
    std::vector<std::pair<std::uint32_t, int>> submitted;
    ProfileServices::Instance().SubmitLevelScore = [&](std::uint32_t level, int score) {
        submitted.emplace_back(level, score);
    };
    // The repeated 50 and the lower 49 are neither stored nor submitted.
    for (const std::uint32_t score : {50, 50, 49, 51}) progress.SetLevelRecord(4, score);
    EXPECT_THAT(submitted, ElementsAre(Pair(4, 50), Pair(4, 51)));
    EXPECT_EQ(progress.GetLevelBattleScore(4), 51U);
    EXPECT_EQ(progress.GetLevelBattleScore(5), 0U);
}

// Missing records are filled with 50 plus the level, capped at 100: level 3 gets 53, and levels 50
// and 100 both get 100. A score of 0 does not count as a record, while the 7 of level 2 is kept.
// Filling stops at level 100, however large the passed level is.
TEST_F(ProfileTest, PassedLevelsWithoutARecordGetOneUpToTheLastLevel) {
    progress.SetLevelRecord(2, 7);
    progress.SetLevelRecord(3, 0);
    progress.SetCurPassedLevel(4'000'000'000);
    RestartGameData();
    for (const auto& [level, score] :
         {std::pair(1U, 51U), {2, 7}, {3, 53}, {49, 99}, {50, 100}, {100, 100}, {101, 0}}) {
        EXPECT_EQ(progress.GetLevelBattleScore(level), score) << "level " << level;
    }
}

TEST_F(ProfileTest, AchievementCountsUpToItsGoalAndCanBeReset) {
    Listen({"AchievementCounterChanged", "成就状态变化", "AchievementStateChanged"});
    Achievement& win3 = *achievements.GetAchievement("win3");
    // Has no effect yet, because the goal of 3 is not reached: no event is heard, and the state is
    // 1 once the counter is full.
    win3.SetAwarded();
    win3.IncreaseCounter(2);
    // Stops at the goal, 3, without overflowing on 2 + INT32_MAX. The increase after it changes
    // nothing and raises no event.
    win3.IncreaseCounter(INT32_MAX);
    win3.IncreaseCounter(1);
    EXPECT_EQ(win3.SaveToCloudDataString(), "1,3");
    EXPECT_EQ(achievements.AwardableAchievementCount(), 1);
    win3.SetAwarded();
    EXPECT_THAT(heard, ElementsAre("AchievementCounterChanged", "AchievementCounterChanged", "成就状态变化",
                                   "AchievementStateChanged"));

    achievements.ResetAchievementCounter("win3");
    EXPECT_EQ(win3.SaveToCloudDataString(), "0,0");
    heard.clear();
    // A negative count leaves the counter at 0 and is silent. The 99 then completes the goal, and
    // here the state event comes before the counter event, the reverse of IncreaseCounter.
    win3.SetCounter(-4);
    win3.SetCounter(99);
    EXPECT_THAT(heard, ElementsAre("成就状态变化", "AchievementCounterChanged"));
}

TEST_F(ProfileTest, AchievementsOfATypeAreSortedById) {
    constexpr auto kWins = EAchievementType::累计整场胜利次数;
    // The full list keeps table order, while the index within a type follows the ID: win3 with ID
    // 4 is 0 and win10 with ID 9 is 1.
    EXPECT_EQ(achievements.AchievementList().front()->Proto->RefName, "win10");
    EXPECT_EQ(achievements.GetAchievementByTypeAndIndex(kWins, 0)->Proto->RefName, "win3");
    EXPECT_EQ(achievements.GetAchievementByTypeAndIndex(kWins, 2), nullptr);
    EXPECT_EQ(achievements.GetAchievementIndexInType(achievements.GetAchievement("win10")), 1);
    EXPECT_EQ(achievements.GetAchievementIndexInType(achievements.GetAchievement("unknown")), -1);
    EXPECT_EQ(achievements.GetAchievementCountByType(EAchievementType::十回合连胜次数), 0);

    // Names must be unique even when the IDs differ, since achievements are looked up by name.
    EXPECT_THROW(StartGameData("Achievement: [{ID: 1, RefName: twin}, {ID: 2, RefName: twin}]"), Error);
}

TEST_F(ProfileTest, AchievementReadsItsCompactText) {
    Achievement& win3 = *achievements.GetAchievement("win3");
    // Empty parts are skipped, so ",,1,,4" reads as "1,4", and a part that is not a number reads
    // as 0. The counter is not cut to the goal: 7 stays 7. Empty text resets quietly, but a lone
    // "2" resets and logs the error.
    for (const auto& [text, result] :
         {std::pair("2,7", "2,7"), {",,1,,4", "1,4"}, {"", "0,0"}, {"x,5", "0,5"}, {"2", "0,0"}}) {
        win3.RestoreFromCloudDataString(text);
        EXPECT_EQ(win3.SaveToCloudDataString(), result) << text;
    }
    EXPECT_THAT(TakeErrors(), ElementsAre("Invalid cloud data format for Achievement:2"));
}

}  // namespace
}  // namespace wm::test
