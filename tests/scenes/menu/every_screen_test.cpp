/*
 * Walks through the menu twice over, once by plan and once at random. The planned walk runs per
 * language and stops at each page to check that the texts fit on every shape of screen. The random
 * walk runs per channel, makes 400 moves, is thrown back to the menu now and then, and records
 * which screens it has reached. Both prepare the profile through Open, so the pages have diamonds
 * and progress to show.
 */
#include <set>

#include "engine/base/format.h"
#include "engine/base/settings.h"
#include "engine/core/scenes.h"
#include "foundation/data/static_data_mgr.h"
#include "foundation/text/string_mgr.h"
#include "scenes/menu/book/ui_card_info_dlg.h"
#include "tests/scenes/menu/menu_test.h"
#include "tools/play/monkey.h"
#include "ui/dialogs/message_dlg.h"

namespace wm::test {
namespace {

class MenuLookTest : public MenuTest, public testing::WithParamInterface<int> {};

// The languages begin on different shapes of screen, since some things take their place only once.
TEST_P(MenuLookTest, EveryTextFitsOnEveryPage) {
    const auto language = static_cast<StringMgr::ELanguage>(GetParam());
    // Languages 0 and 2 begin 1280 wide, language 1 begins at 1680 and language 3 at 960; then the
    // pattern repeats.
    const int width = std::array{1280, 1680, 1280, 960}[GetParam() % 4];
    const auto look = [&](const char* page) {
        Wait(0.7f);
        LookOnEveryShape(Concat("menu_", page));
    };
    const auto prepare = [&] {
        StringMgr::SetLanguage(language);
        Player().AddDiamond(1234);
        // The progress differs by language too: parameter 2 has passed level 16, stands at 17 and
        // taps LevelIcon_17 below.
        GlobalData::LevelProgress.SetCurPassedLevel(GetParam() * 8);
        GlobalData::LevelProgress.SetCurLevel(GetParam() * 8 + 1);
    };
    Open(prepare, {.width = width});
    look("map");
    Tap(Concat("LevelIcon_", GetParam() * 8 + 1));
    look("level");
    TapWhenReady("ShowBoard");
    look("board_offer");
    TapWhenReady("OkCancelDlg/Dialog/Panel/Answers/Cancel");
    Wait(0.5f);
    PressKey(EKey::Back);
    TapWhenReady("SettingsButton");
    look("settings");
    TapWhenReady("SettingsDialog/Panel/Close");

    GoTo("PacksTab");
    look("packs");
    TapWhenReady("pack_legend/Wrapper");
    look("preview");
    TapWhenReady("PreviewDialog/Panel/Close");
    TapWhenReady("pack_meadow/Buy");
    // Together with the 0.7 seconds in look, this is 3.9 seconds after the purchase, while the
    // opening still runs.
    Wait(3.2f);
    look("opening");

    GoTo("DecksTab");
    look("decks");
    TapWhenReady("CardGroupCover_0_EditBtn");
    TapTile("Tile_rabbit");
    look("editor");
    TapWhenReady("DeleteButton");
    look("only_deck");
    // The player has a single deck, so DeleteButton gave the refusal and not this question. It is
    // shown directly to be looked at as well.
    OkCancelDlg::Show(StringMgr::Get("ui_cardgroup_删除卡组确认"), nullptr);
    look("delete_deck");
    TapWhenReady("OkCancelDlg/Dialog/Panel/Answers/Cancel");
    TapWhenReady("BackButton");

    GoTo("BookTab");
    look("book");
    for (int stage = 1; stage <= 6; ++stage) {
        TapWhenReady(Concat("Filter_", stage));
        EXPECT_THAT(OverflowingTexts(), testing::IsEmpty());
    }
    for (const auto& [id, card] : StaticDataMgr::Instance().CardDataMap) {
        // Closes the dialog of the card before, so that each card is measured in a freshly shown
        // one.
        SetActive(Object::Find("CardInfoDialog"), false);
        UICardInfoDlg::Show(card);
        Frames(2);
        EXPECT_THAT(OverflowingTexts(), testing::IsEmpty());
        // One card is looked at on every shape; the others are checked for overflow on the present
        // shape.
        if (card.ImageName == "phoenix") look("details");
    }

    ExpectGuidesToFit();
}

INSTANTIATE_TEST_SUITE_P(Languages, MenuLookTest, testing::Values(0));
// Range leaves out its end, so this covers 1 to kLanguageCount - 1, and language 0 can be run
// alone by its own suite name.
INSTANTIATE_TEST_SUITE_P(LongLanguages, MenuLookTest, testing::Range(1, kLanguageCount));

class MenuMonkeyTest : public MenuTest, public testing::WithParamInterface<const char*> {};

TEST_P(MenuMonkeyTest, RandomInputAndSuddenExitsLogNoError) {
    // Has to come before the launch, as the channel decides which tabs the menu has.
    Settings::Set("channel", GetParam());
    Open([] {
        Player().AddDiamond(700);
        GlobalData::LevelProgress.SetCurPassedLevel(12);
    });
    Monkey monkey(*this, 7);
    std::set<std::string> visited;
    for (int move = 0; move < 400; ++move) {
        // A move may lead out of the menu, which would waste the rest of the run. The random jump
        // also cuts off whatever is going on at that moment.
        if (Scenes::ActiveName() != "Menu" || monkey.OneIn(120)) JumpToScene("Menu");
        monkey.Move();
        for (const char* screen :
             {"DecksPage", "EditorPage", "BookPage", "CardInfoDialog", "SettingsDialog", "PacksPage"}) {
            if (IsShown(screen)) visited.insert(screen);
        }
    }
    // Six screens are counted, but GooglePlay has no way to the packs, which leaves five there.
    EXPECT_GE(visited.size(), 4U) << "the monkey gets nowhere";
}

INSTANTIATE_TEST_SUITE_P(Channels, MenuMonkeyTest, testing::Values("AppStore_CN", "GooglePlay"));

}  // namespace
}  // namespace wm::test
