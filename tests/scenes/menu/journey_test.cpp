/*
 * Plays one long story from the first launch to a level with a newly bought card. It wins levels
 * for diamonds, buys a pack, builds a deck around the new card, launches again and looks for that
 * card in the shop. Each step lives on what the earlier ones left in the profile, so the order
 * matters, and a failure early on tends to bring others after it.
 */
#include "engine/base/format.h"
#include "foundation/data/static_data_mgr.h"
#include "rules/game_card.h"
#include "scenes/game/game_data_center.h"
#include "scenes/game/game_logic.h"
#include "tests/scenes/menu/menu_test.h"
#include "tools/play/level_player.h"

namespace wm::test {
namespace {

class LongMenuJourneyTest : public MenuTest {
protected:
    /// From the level's dialog until the menu is back.
    void WinLevel() {
        TapWhenReady("PlayButton");
        WaitForScene("Game");
        SensibleBot bot;
        // A failed ASSERT leaves WinLevel only; the test that called it goes on.
        ASSERT_TRUE(LevelPlayer(*this).PlayLevel(bot, LevelPlayer::EPace::Skipping));
    }
    void TapNextLevel() {
        Wait(0.7f);
        // The next open level: with 1 passed, this taps LevelIcon_2.
        Tap(Concat("LevelIcon_", GlobalData::LevelProgress.CurPassedLevel + 1));
    }
};

TEST_F(LongMenuJourneyTest, ANewPlayerWinsBuysAPackAndMeetsItsCardInALevel) {
    // Launch and not Open, because Open skips the guides and jumps past the intro and the login.
    Launch();
    WaitForScene("Intro");
    TapWhenReady("Skip");
    WaitForScene("Login");
    TapWhenReady("Start");
    WaitForScene("Menu");
    FollowGuide();
    WinLevel();

    // The first return leads to the packs, whose guide opens a preview.
    FollowGuide();
    // Grey in the preview, as the player does not own the robin yet.
    EXPECT_TRUE(IsGrey("Tile_robin"));
    TapWhenReady("PreviewDialog/Panel/Close");
    TapWhenReady("pack_meadow/Buy");
    WaitForText("ui_钻石不足");

    GoTo("MapTab");
    // The pack costs 50, and at most two more levels may be needed to earn that.
    for (int level = 2; level <= 3 && Player().Diamond < 50; ++level) {
        TapNextLevel();
        WinLevel();
    }
    const int earned = Player().Diamond;
    GoTo("PacksTab");
    TapWhenReady("pack_meadow/Buy");
    WaitUntilGone("OpeningPage");
    EXPECT_TRUE(IsShown("BookTab/RedDot"));
    FollowGuide();
    EXPECT_TRUE(IsShown("Tile_robin/Face/NewDot"));

    GoTo("DecksTab");
    TapWhenReady("CardGroupCover_New/AddButton");
    // A copy, so the lists walked below do not depend on what happens to the decks meanwhile.
    const CardGroupData starter = *Player().CardGroupList[0];
    const StaticDataMgr& tables = StaticDataMgr::Instance();
    // The robin goes in first, so it has its place before the starter's cards fill the stages.
    TapTile("Tile_robin");
    for (const std::uint32_t id : starter.Cards) TapTile("Tile_" + tables.CardDataMap.At(id).ImageName);
    for (const std::uint32_t id : starter.Items) TapTile("Tile_" + tables.ItemDataMap.At(id).ImageName);
    TypeDeckName("Songbirds");
    TapWhenReady("SaveButton");
    TapWhenReady("CardGroupCover_1/UseButton");

    Open();
    EXPECT_EQ(Player().Diamond, earned - 50);
    EXPECT_EQ(Player().GetCurrentCardGroup()->Name, "Songbirds");
    TapNextLevel();
    TapWhenReady("PlayButton");
    WaitForScene("Game");
    EXPECT_EQ(GameDataCenter::CurLevelID, GlobalData::LevelProgress.CurPassedLevel + 1);

    const auto isRobinOnOffer = [] {
        // A place in the shop can be empty, so the pointer is tested before its card is read.
        return std::ranges::any_of(ShopView::Of(*GameLogic::GameCoreLogic()).Cards,
                                   [](const auto& card) { return card && card->Proto->ImageName == "robin"; });
    };
    LevelPlayer hands(*this);
    hands.Settle();
    // The first offer need not hold the robin. The shop is looked at before each restock, and the
    // bound of 12 ends the search if it never comes.
    for (int restocks = 0; restocks < 12 && !isRobinOnOffer(); ++restocks) hands.Act({.Kind = EShopMove::Restock});
    EXPECT_TRUE(isRobinOnOffer());
}

}  // namespace
}  // namespace wm::test
