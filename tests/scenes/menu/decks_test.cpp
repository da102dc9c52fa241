/*
 * Drives the deck covers and the deck editor with taps and typing, then compares what the screen
 * shows with the decks in the player's profile. Each test goes through OpenDecks, which adds decks
 * to the profile before the menu loads, so that the covers are there from the start. A tapped tile
 * changes the editor's state first, and the profile follows on a save or a rename. Where a change
 * has to last, the test calls Open() again and reads the deck after that second launch.
 */
#include "engine/canvas/input_field.h"
#include "foundation/data/static_data_mgr.h"
#include "tests/scenes/menu/menu_test.h"

namespace wm::test {
namespace {

using testing::Contains;
using testing::Not;

class DecksTest : public MenuTest {
protected:
    /// The starter deck "My Deck" is in use; the others are copies of it.
    void OpenDecks(const std::vector<std::string>& others = {}) {
        Open([&] {
            Player().UnlockGameCard(CardID("robin"));
            for (const std::string& name : others) {
                // Refers to the deck itself and not to its place in the list, so adding decks to
                // the list leaves it valid.
                const CardGroupData& starter = *Player().CardGroupList[0];
                Player().AddCardGroup(
                    std::make_shared<CardGroupData>(name, name, starter.Cards.Ids(), starter.Items.Ids()));
            }
        });
        GoTo("DecksTab");
    }
    static const CardGroupData& Deck(int index) { return *At(Player().CardGroupList, index); }
};

TEST_F(DecksTest, OnlyACompleteDeckWithANameIsSaved) {
    OpenDecks();
    TapWhenReady("CardGroupCover_0_EditBtn");
    EXPECT_FALSE(IsUsable("SaveButton"));
    EXPECT_EQ(TextOf("StageRow_0/State"), "Ready");

    // The rabbit is in the starter deck, so this tap takes it out. The first stage then lacks one
    // card, and its fifth dot, index 4, turns red.
    TapTile("Tile_rabbit");
    EXPECT_TRUE(IsGrey("Tile_rabbit"));
    EXPECT_EQ(TextOf("StageRow_0/State"), "Too few");
    EXPECT_EQ(Find("CardDot0_4").Get<Image>()->m_Sprite->name, "dot_red");
    EXPECT_FALSE(IsUsable("SaveButton"));

    // The robin fills the gap, so the empty name is now the one thing that stops the save.
    TapTile("Tile_robin");
    TypeDeckName("");
    TapWhenReady("SaveButton");
    WaitForText("ui_cardgroup_卡组名称不能为空");
    EXPECT_TRUE(Deck(0).Cards.Contains(CardID("rabbit"))) << "the editor works on a copy";

    // A name with a tag must show as typed, not as formatting.
    TypeDeckName("<b>Birds");
    TapWhenReady("SaveButton");
    WaitUntilGone("EditorPage");
    EXPECT_EQ(TextOf("CardGroupCover_0"), "<b>Birds");
    Open();
    EXPECT_FALSE(Deck(0).Cards.Contains(CardID("rabbit")));
    EXPECT_TRUE(Deck(0).Cards.Contains(CardID("robin")) && Deck(0).IsCurrent);
}

TEST_F(DecksTest, AnUnchangedDeckLeavesTheEditorOpenAndCancelDropsChanges) {
    OpenDecks();
    TapWhenReady("CardGroupCover_0_EditBtn");
    // Two taps cancel out. The save still reports success, but the page stays open, unlike after a
    // real change.
    TapTile("Tile_rabbit");
    TapTile("Tile_rabbit");
    TapWhenReady("SaveButton");
    WaitForText("ui_tip_保存成功");
    TapTile("Tile_robin");
    TapWhenReady("BackButton");
    WaitUntilGone("EditorPage");
    EXPECT_FALSE(Deck(0).Cards.Contains(CardID("robin")));
}

TEST_F(DecksTest, AFullStageRefusesMore) {
    OpenDecks();
    // A card at level 0 gets no tile in the editor.
    Player().GameCardLevelMap[CardID("fly")] = 0;
    GlobalConstsData& limits = StaticDataMgr::Instance().GlobalConstsDataMap[1];
    // With five cards allowed, the first stage of the starter deck is already full, so the robin
    // is refused and stays grey.
    limits.MaxCardCountPerStage = 5;
    limits.MaxItemCountPerStage = 1;
    TapWhenReady("CardGroupCover_0_EditBtn");
    EXPECT_THAT(Tiles(), Not(Contains("Tile_fly")));
    TapTile("Tile_robin");
    WaitForText("ui_cardgroup_宠物数量上限提示", "1");
    EXPECT_TRUE(IsGrey("Tile_robin"));

    TapTile("Tile_corn");
    TapTile("Tile_corn");
    WaitForText("ui_cardgroup_食物数量上限提示", "2");
    EXPECT_TRUE(IsGrey("Tile_corn"));
}

TEST_F(DecksTest, ARenameIsSavedAtOnceUnlessTheNameIsTaken) {
    OpenDecks({"Fish"});
    TapWhenReady("CardGroupCover_0_EditBtn");
    EXPECT_FALSE(IsUsable("RenameButton"));
    TypeDeckName("Fish");
    TapWhenReady("RenameButton");
    WaitForText("ui_tip_名称重复");
    TypeDeckName("Beasts");
    // No tap on SaveButton follows: the rename alone must reach the cover and survive the next
    // launch.
    TapWhenReady("RenameButton");
    TapWhenReady("BackButton");
    EXPECT_EQ(TextOf("CardGroupCover_0"), "Beasts");
    Open();
    EXPECT_EQ(Deck(0).Name, "Beasts");
}

TEST_F(DecksTest, ANewDeckTakesTheFirstFreeNumber) {
    // With "My Deck", "My Deck 1" and "My Deck 3" taken, the first gap is 2.
    OpenDecks({"My Deck 1", "My Deck 3"});
    Look("menu-four-covers");
    TapWhenReady("CardGroupCover_New/AddButton");
    EXPECT_EQ(Find("NameInput").Get<InputField>()->m_Text, "My Deck 2");
    EXPECT_FALSE(IsUsable("DeleteButton"));
}

TEST_F(DecksTest, DeletingTheDeckInUseFallsBackAndTheLastOneStays) {
    OpenDecks({"Fish"});
    TapWhenReady("CardGroupCover_1/UseButton");
    EXPECT_TRUE(IsShown("CardGroupCover_1/InUse") && IsShown("CardGroupCover_0/UseButton"));

    // A weak pointer, since a shared one would itself keep the deleted deck alive and make the
    // check below fail.
    const std::weak_ptr<CardGroupData> fish = Player().CardGroupList[1];
    TapWhenReady("CardGroupCover_1_EditBtn");
    TapWhenReady("DeleteButton");
    TapWhenReady("OkCancelDlg/Dialog/Panel/Answers/Ok");
    WaitUntilGone("EditorPage");
    EXPECT_TRUE(IsShown("CardGroupCover_0/InUse"));
    EXPECT_FALSE(IsShown("CardGroupCover_1"));

    TapWhenReady("CardGroupCover_0_EditBtn");
    EXPECT_TRUE(fish.expired()) << "no cover keeps a deleted deck";
    // The button still answers for the last deck, but with a message instead of the question.
    TapWhenReady("DeleteButton");
    WaitForText("ui_cardgroup_不能删除唯一的卡组");
    EXPECT_EQ(Player().CardGroupList.size(), 1U);
}

}  // namespace
}  // namespace wm::test
