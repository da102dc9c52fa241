/*
 * Exercises the player's own data: starting values, currencies, cards, items and decks, and how
 * they are saved. Most tests change the profile through the fixture's player reference and then
 * look at the fields, the events heard or the stored page. A restart of the game data shows what
 * really reached the store, including when a stored page is damaged.
 */
#include <gmock/gmock.h>

#include <climits>

#include "engine/base/files.h"
#include "engine/base/preferences.h"
#include "engine/base/text.h"
#include "foundation/helpers/binary_date.h"
#include "foundation/save/page_store.h"
#include "foundation/save/paged_data_base.h"
#include "tests/profile/profile_fixture.h"

namespace wm::test {
namespace {

using testing::ElementsAre;

TEST_F(ProfileTest, NewPlayerGetsTheInitialCollectionAndOneDeck) {
    EXPECT_EQ(GlobalData::LaunchCount, 1);
    EXPECT_THAT(player.NickName, testing::MatchesRegex("Player [0-9]+"));
    EXPECT_EQ(player.Diamond, 100);
    EXPECT_EQ(player.Gold, 20);
    EXPECT_EQ(player.GameCardLevelMap, (IdMap{{3, 1}, {1, 1}, {2, 1}})) << "unfilled slots unlock nothing";
    EXPECT_THAT(player.UnlockedGameItems, ElementsAre(7));
    ASSERT_EQ(player.CardGroupList.size(), 1U);
    const CardGroupData& deck = *player.GetCurrentCardGroup();
    EXPECT_EQ(deck.Name, "My deck");
    EXPECT_THAT(deck.Cards, ElementsAre(3, 1, 2));
    EXPECT_THAT(deck.UID, testing::MatchesRegex("[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}"));

    // The save time is decimal text of a signed 64-bit number, negative for a present date, so it
    // has to go through ToUnixSeconds before it can be compared with the clock. Ten minutes of
    // difference are allowed.
    const std::int64_t saved = ParseNumber<std::int64_t>(Preferences::GetString("LastSaveTime")).value();
    EXPECT_LT(saved, 0);
    EXPECT_NEAR(BinaryDate::ToUnixSeconds(saved), time(nullptr), 600);
}

TEST_F(ProfileTest, SurvivesARestart) {
    PlayForAWhile();
    const std::string before = Describe();
    RestartGameData();
    EXPECT_EQ(Describe(), before);
    EXPECT_EQ(GlobalData::LaunchCount, 2);
}

// Each page in turn gets a record count of 1000. Only that page falls back to defaults while the
// other loads as played: damaged deck data gives 100 diamonds but keeps the score of 340, and
// damaged progress gives score 0 but keeps 107 diamonds.
TEST_F(ProfileTest, PageThatCountsMoreRecordsThanItHoldsIsKeptAndPlayedFromDefaults) {
    for (const auto& [page, key] : {std::pair("PlayerData", "CardGroupCount"), {"LevelProgress", "LevelRecordCount"}}) {
        SCOPED_TRACE(page);
        PagedDataBase::DeleteAllPages();
        Files::Remove(PageStore::StoragePath());  // The store keeps the damaged file of the case before.
        RestartGameData();
        PlayForAWhile();
        // Written straight to the page, behind the back of the classes that own the count, so that
        // the next restart finds the mismatch.
        PagedDataBase::SetInt(page, key, 1000);
        RestartGameData();
        const std::string file = PageStore::StoragePath() + page + ".dat";
        const std::string damaged = Files::Read(file);
        EXPECT_THAT(PagedDataBase::DamagedPages(), ElementsAre(page));
        EXPECT_GT(TakeErrors(Concat("Page ", page, " cannot be trusted and is kept as it is: ", key, " is 1000")), 0);
        TakeErrors(page);

        const bool isDeckPage = page == std::string_view("PlayerData");
        EXPECT_EQ(player.Diamond, isDeckPage ? 100 : 107);
        EXPECT_EQ(player.CardGroupList.size(), isDeckPage ? 1U : 2U);
        EXPECT_EQ(progress.GetLevelBattleScore(2), isDeckPage ? 340U : 0U);
        EXPECT_EQ(progress.CurPassedLevel, isDeckPage ? 2U : 0U);
        // A second start on the damaged page must not write the defaults over it; the file has to
        // stay equal byte for byte.
        RestartGameData();
        TakeErrors(page);
        EXPECT_EQ(Files::Read(file), damaged);
    }
}

// A refused payment announces nothing, so four of the five diamond calls are heard: 100 - 100 = 0,
// then 5, then INT_MAX instead of an overflowing sum. Consuming INT_MIN, which has no positive
// counterpart in int, leaves the amount at INT_MAX and is still announced.
TEST_F(ProfileTest, CurrenciesAnnounceChangesRefuseDebtAndSaturate) {
    std::vector<int> announced;
    const Tracked listener;
    EventMgr::AddEventHandler("DiamondChanged",
                              {&listener, [&](const std::any& amount) {
                                   announced.push_back(std::any_cast<int>(amount));
                                   EXPECT_EQ(PagedDataBase::GetInt("PlayerData", "Diamond"), announced.back())
                                       << "saved first";
                               }});
    EXPECT_FALSE(player.ConsumeDiamond(101));
    EXPECT_TRUE(player.ConsumeDiamond(100));
    player.AddDiamond(5);
    player.AddDiamond(INT_MAX);
    EXPECT_TRUE(player.ConsumeDiamond(INT_MIN));
    EXPECT_THAT(announced, ElementsAre(0, 5, INT_MAX, INT_MAX));
    EXPECT_FALSE(player.ConsumeGold(21));
    EXPECT_TRUE(player.ConsumeGold(8));
    EXPECT_EQ(player.Gold, 12);
}

TEST_F(ProfileTest, CardsUnlockOnceAndUpgradeToTheMaximum) {
    Listen({"UnlockGameCard", "UnlockGameItem"});
    player.UpgradeGameCard(9);
    EXPECT_EQ(player.GetCardLevel(9), 0);
    // The first pass unlocks at level 1 and upgrades to 2, the second reaches 3, and the others
    // change nothing. If a repeated unlock reset the level, the loop would end at 2.
    for (int i = 0; i < 4; ++i) {
        player.UnlockGameCard(9);
        player.UnlockGameItem(8);
        player.UpgradeGameCard(9);
    }
    EXPECT_EQ(player.GetCardLevel(9), 3);
    EXPECT_TRUE(player.HasItem(8));
    EXPECT_THAT(heard, ElementsAre("UnlockGameCard", "UnlockGameItem"));
}

TEST_F(ProfileTest, DeckBoundsCountRepeatsAndKeepTheOldSet) {
    // The two equal cards satisfy the minimum of 2 but are stored once, as the last check shows.
    // The three items exceed the maximum of 2, so none of them is taken.
    CardGroupData deck("id", "Deck", {5, 5}, {1, 2, 3});
    EXPECT_EQ(TakeErrors("SetItems failed, item count is greater than max count"), 1);
    EXPECT_TRUE(deck.Items.empty());
    EXPECT_FALSE(deck.SetCards({6}));
    EXPECT_EQ(TakeErrors("SetCards failed, card count is less than min count"), 1);
    EXPECT_THAT(deck.Cards, ElementsAre(5));
}

TEST_F(ProfileTest, OneDeckIsAlwaysCurrentWhileThereAreAny) {
    const CardGroupPtr first = player.GetCurrentCardGroup();
    player.AddCardGroup(Deck("b"));
    // A deck whose UID is already in the list is not added again, so the count stays at 2.
    player.AddCardGroup(Deck("b"));
    player.SetCurrentCardGroup("b");
    player.SetCurrentCardGroup("unknown");
    EXPECT_EQ(player.CardGroupList.size(), 2U);
    EXPECT_FALSE(first->IsCurrent);

    // Removing the current deck hands the role to the remaining one and also clears the removed
    // deck's keys from the page. Only an empty list has no current deck.
    player.RemoveCardGroup(player.GetCurrentCardGroup()->UID);
    EXPECT_EQ(player.GetCurrentCardGroup(), first);
    EXPECT_FALSE(PagedDataBase::HasKey("PlayerData", "CardGroup_1_Cards"));
    player.RemoveCardGroup(first->UID);
    EXPECT_EQ(player.GetCurrentCardGroup(), nullptr);
}

}  // namespace
}  // namespace wm::test
