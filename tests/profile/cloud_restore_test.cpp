/*
 * Drives the cloud copy of a profile both ways: SaveToCloudDataFormat turns it into a keyed map,
 * and RestoreFromCloudData reads such a map back or refuses it. The tests compare Describe texts
 * taken before and after, and restart the game data where the stored state matters too. Copies
 * that are complete, sparse, faulty in one key or randomly altered are tried in turn. A refusal
 * must log one error and leave the described profile unchanged.
 */
#include <cmath>
#include <random>

#include "engine/base/preferences.h"
#include "tests/profile/profile_fixture.h"

namespace wm::test {
namespace {

using testing::ElementsAre;
using namespace std::string_literals;

TEST_F(ProfileTest, CloudCopyBringsEverythingBackWithTheFirstDeckCurrent) {
    const BoxedMap newPlayer = GlobalData::SaveToCloudDataFormat();
    PlayForAWhile();
    const BoxedMap cloud = GlobalData::SaveToCloudDataFormat();
    // Card levels keep unlock order: 3, 1 and 2 from the initial collection, then 9, with card 1
    // upgraded once.
    EXPECT_EQ(cloud.At("GameCardLevelMap"), Boxed("3:1,1:2,2:1,9:1,"s));
    EXPECT_EQ(cloud.At("UnlockedCardCount"), Boxed(4));
    EXPECT_EQ(cloud.At("LevelRecord0_BattleScore"), Boxed(340U));
    EXPECT_FALSE(cloud.Contains("IsAdOff"));
    // The copy was taken while deck b was current, but a restore makes the first deck current.
    // Describe includes the current deck, so the expected text has to be taken after this switch.
    player.SetCurrentCardGroup(player.CardGroupList.front());
    const std::string played = Describe();

    ASSERT_TRUE(GlobalData::RestoreFromCloudData(newPlayer));
    EXPECT_EQ(player.Diamond, 100);
    ASSERT_TRUE(GlobalData::RestoreFromCloudData(cloud));
    RestartGameData();
    EXPECT_EQ(Describe(), played);
}

// List entries that don't parse are dropped singly: "4,,x,5" gives 4 and 5, and of the card levels
// only "1:2" is a plain pair of numbers. Gold 2.5 is cut to 2, and true counts as 1. The deck
// comes back with the initial cards, not with 8 and 9.
TEST_F(ProfileTest, RestoreTakesNumbersOfAnyKindAndMendsShortLists) {
    ASSERT_TRUE(GlobalData::RestoreFromCloudData({{"SaveDataVersion", 0},
                                                  {"LaunchCount", std::int64_t{12}},
                                                  {"Diamond", " 42 "s},
                                                  {"Gold", 2.5},
                                                  {"CurPassedLevel", std::int64_t{1}},
                                                  {"UnlockedGameItems", "4,,x,5"s},
                                                  {"GameCardLevelMap", "1:2,2,3:4:5,x:1"s},
                                                  {"CardGroupCount", 1},
                                                  {"CardGroup_0_Cards", "8,9,"s},
                                                  {"AchvCounter_win3", true}}));
    EXPECT_EQ(CountLogged("云存档已从版本为0数据升级到1"), 1);
    EXPECT_EQ(GlobalData::LaunchCount, 12);
    EXPECT_EQ(player.Diamond, 42);
    EXPECT_EQ(player.Gold, 2);
    EXPECT_THAT(player.UnlockedGameItems, ElementsAre(4, 5));
    EXPECT_EQ(player.GameCardLevelMap, (IdMap{{1, 2}}));
    EXPECT_THAT(player.GetCurrentCardGroup()->Cards, ElementsAre(3, 1, 2));
    // Level 1 is passed but has no record in the copy, so it gets 50 + 1.
    EXPECT_EQ(progress.GetLevelBattleScore(1), 51U);
    EXPECT_EQ(achievements.GetAchievement("win3")->Counter, 1);
}

TEST_F(ProfileTest, FailedRestoreChangesNothingButTheAdsFlag) {
    BoxedMap cloud = GlobalData::SaveToCloudDataFormat();
    cloud["IsAdOff"] = true;
    cloud["LaunchCount"] = 50;
    bool adOff = false;
    // The flag is never set back to false, so the check on keys ending in "Count" works only while
    // those faults come first in the map.
    ProfileServices::Instance().SetAdOff = [&] { adOff = true; };
    PlayForAWhile();
    const std::string before = Describe();
    const std::string savedAt = Preferences::GetString("LastSaveTime");
    const CardGroupPtr deck = player.GetCurrentCardGroup();

    // A copy that lies about its counts is refused before anything of it is taken, so those go first.
    const BoxedMap faults = {{"CardGroupCount", INT32_MAX},
                             {"LevelRecordCount", 1000},
                             {"Diamond", "many"s},
                             {"Gold", 3e10},
                             {"GameCardLevelMap", "1:1,1:2"s},
                             {"CardGroup_0_Items", 7},
                             {"CurLevel", -1},
                             {"AchvCounter_decks", std::nan("")}};
    for (const auto& [key, value] : faults) {
        BoxedMap broken = cloud;
        broken[key] = value;
        EXPECT_FALSE(GlobalData::RestoreFromCloudData(broken)) << key;
        EXPECT_EQ(TakeErrors("恢复云存档数据失败："), 1) << key;
        EXPECT_EQ(Describe(), before) << key;
        EXPECT_FALSE(adOff && key.ends_with("Count")) << key;
    }
    EXPECT_FALSE(GlobalData::RestoreFromCloudData({}));
    EXPECT_EQ(TakeErrors("云存档数据为空，无法恢复数据！"), 1);

    EXPECT_TRUE(adOff);
    EXPECT_EQ(GlobalData::LaunchCount, 1);
    // Compares pointers: the deck must still be the same object, not an equal one built anew.
    // LaunchCount and LastSaveTime are checked apart because Describe leaves them out.
    EXPECT_EQ(player.GetCurrentCardGroup(), deck);
    EXPECT_EQ(Preferences::GetString("LastSaveTime"), savedAt);
    RestartGameData();
    EXPECT_EQ(Describe(), before);
}

TEST_F(ProfileTest, MutatedCloudCopiesRestoreOrLeaveTheProfileAlone) {
    PlayForAWhile();
    const BoxedMap cloud = GlobalData::SaveToCloudDataFormat();
    const std::vector<Boxed> wild = {{},    true,  -1,  0,      INT32_MAX,  UINT32_MAX, INT64_MIN,
                                     1e300, -0.5f, ""s, ",:,"s, "1:1,1:1"s, "\xff"s,    "99999999999"s};
    // The fixed seed repeats the same mutations on each run of the test, so a failing run number
    // can be reproduced.
    std::mt19937 random(1);
    int failures = 0;
    for (int run = 0; run < 300; ++run) {
        BoxedMap mutated = cloud;
        for (int change = 0; change < 3; ++change) {
            // The key refers into cloud, which is not modified, so it stays valid when the entry
            // is removed from mutated.
            const std::string& key = (cloud.begin() + static_cast<int>(random() % cloud.size()))->first;
            mutated[key] = wild[random() % wild.size()];
            if (random() % 4 == 0) mutated.Remove(key);
        }
        // Taken anew in each run, since a mutated copy that was accepted has changed the profile.
        const std::string before = Describe();
        const bool restored = GlobalData::RestoreFromCloudData(mutated);
        ASSERT_EQ(TakeErrors("恢复云存档数据失败："), restored ? 0 : 1);
        ASSERT_TRUE(restored || Describe() == before) << "run " << run;
        failures += !restored;
    }
    // Both outcomes must be common among the 300 runs, or the loop would be testing just one of
    // the two paths.
    EXPECT_THAT(failures, testing::AllOf(testing::Gt(30), testing::Lt(270)));
}

}  // namespace
}  // namespace wm::test
