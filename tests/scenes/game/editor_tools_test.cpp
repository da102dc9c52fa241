/*
 * Tries the tools that belong to the editor: the cheat buttons in a level and the store of card
 * spot records. Both are first used outside the editor, where the buttons are hidden and no record
 * reaches the disk, and then inside it. The store works on files in a temporary project folder.
 */
#include <filesystem>

#include "engine/base/files.h"
#include "engine/base/resources.h"
#include "scenes/game/debug/card_spot_config.h"
#include "tests/scenes/game/level_test.h"
#include "tests/support/logged_errors.h"

namespace wm::test {
namespace {

using CheatsTest = LevelTest;

TEST_F(CheatsTest, ExistOnlyInTheEditorWhereTheyChangeTheRules) {
    Resume({.team = {"hen"}});
    EXPECT_FALSE(IsShown("Cheats"));

    Launch({.editor = true});
    Resume({.coins = 0, .wins = 4, .team = {"hen"}});
    for (const char* cheat : {"CheatAddCoins", "CheatTakeLife", "CheatTakeLife", "CheatAddLife", "CheatAddTrophy",
                              "CheatAddTrophy", "CheatTakeTrophy"}) {
        Tap(cheat);
    }
    mPlayer->Settle();
    Look("cheats");
    // Coins 0 + 3 = 3, lives 5 - 1 - 1 + 1 = 4, trophies 4 + 1 + 1 - 1 = 5.
    EXPECT_EQ(TextOf("Coins") + " " + TextOf("Lives") + " " + TextOf("Trophies"), "3 4 5/10");

    Tap("CheatDraw");
    TapWhenReady("SkipBattle");
    WaitFor("DrawTitle");
    EXPECT_EQ(TakeErrors("使用调试逻辑"), 1);
}

TEST(CardSpotConfigTest, RecordsAreWrittenOnlyInTheEditorAndReadBack) {
    const TempFolder project;
    // The store writes to a relative path, so the working folder decides where its files go.
    std::filesystem::current_path(project.Path());
    const auto files = [] { return Files::List("content/CardSpotJson", ".json"); };
    EXPECT_FALSE(CardSpotConfigMgr::GetCardSpotConfig("hen"));
    EXPECT_EQ(TakeErrors("instance is null"), 1);

    CardSpotConfigMgr::Load();
    CardSpotConfigMgr::SetCardSpotConfig("owl", {}, true);
    EXPECT_THAT(files(), testing::IsEmpty());

    Device::SetEditor(true);
    CardSpotConfigMgr::SetCardSpotConfig("hen", {.帽子相对卡牌的位置 = {3, -4}, .帽子的缩放 = 0.5f}, false);
    CardSpotConfigMgr::SetCardSpotConfig("../hen", {}, true);
    EXPECT_EQ(TakeErrors("No card is named"), 1);
    // After the rename the record is found as "ant": its name comes from the file, not from the
    // contents.
    Files::Rename("content/CardSpotJson/hen.json", "content/CardSpotJson/ant.json");
    Resources::AddRoot(project.Path() + "/content");
    CardSpotConfigMgr::Load();
    const CardSpotConfig ant = CardSpotConfigMgr::GetCardSpotConfig("ant").value();
    EXPECT_EQ(ant.帽子相对卡牌的位置.y, -4);
    EXPECT_EQ(ant.帽子的缩放, 0.5f);

    Files::WriteAtomically("content/CardSpotJson/stale.json", "{}");
    CardSpotConfigMgr::SaveAll();
    // The hen and the owl have no file at this point but are still in memory, so they are written
    // beside the ant. The stale file, added after the loading, belongs to no record and is
    // removed.
    EXPECT_THAT(files(), testing::ElementsAre("ant", "hen", "owl"));
}

}  // namespace
}  // namespace wm::test
