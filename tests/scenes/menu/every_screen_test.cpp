#include <random>
#include <set>

#include "engine/base/format.h"
#include "engine/base/settings.h"
#include "engine/canvas/pointer_events.h"
#include "engine/core/scenes.h"
#include "engine/core/world.h"
#include "engine/input/screen.h"
#include "foundation/data/static_data_mgr.h"
#include "foundation/text/string_mgr.h"
#include "scenes/menu/book/ui_card_info_dlg.h"
#include "tests/scenes/menu/menu_test.h"

namespace wm::test {
namespace {

class MenuLookTest : public MenuTest, public testing::WithParamInterface<int> {};

// Each language takes one of the three screen shapes; the pages are laid out alike on all of them.
TEST_P(MenuLookTest, EveryTextFitsOnEveryPage) {
    const auto language = static_cast<StringMgr::ELanguage>(GetParam());
    const int width = std::array{1280, 1680, 1280, 960}[GetParam() % 4];
    const auto look = [&](const char* page) {
        Wait(0.7f);
        Look(Format("menu-{0}-{1}", StringMgr::GetLanguageCode(language), page));
    };
    const auto prepare = [&] {
        StringMgr::SetLanguage(language);
        Player().AddDiamond(1234);
        GlobalData::LevelProgress.SetCurPassedLevel(GetParam() * 8);
        GlobalData::LevelProgress.SetCurLevel(GetParam() * 8 + 1);
    };
    Open(prepare, {.width = width});
    look("map");
    Tap(Concat("LevelIcon_", GetParam() * 8 + 1));
    look("level");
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
    Wait(3.2f);
    look("opening");

    GoTo("DecksTab");
    look("decks");
    TapWhenReady("CardGroupCover_0_EditBtn");
    TapTile("Tile_rabbit");
    look("editor");
    TapWhenReady("BackButton");

    GoTo("BookTab");
    look("book");
    for (int stage = 1; stage <= 6; ++stage) {
        TapWhenReady(Concat("Filter_", stage));
        EXPECT_THAT(OverflowingTexts(), testing::IsEmpty());
    }
    for (const auto& [id, card] : StaticDataMgr::Instance().CardDataMap) {
        SetActive(Object::Find("CardInfoDialog"), false);
        UICardInfoDlg::Show(card);
        Frames(2);
        EXPECT_THAT(OverflowingTexts(), testing::IsEmpty());
        if (card.ImageName == "phoenix") look("details");
    }
}

// English, Russian, German and Japanese, and then the rest.
INSTANTIATE_TEST_SUITE_P(Languages, MenuLookTest, testing::Values(0, 3, 7, 9));
INSTANTIATE_TEST_SUITE_P(LongLanguages, MenuLookTest, testing::Values(1, 2, 4, 5, 6, 8, 10, 11, 12));

class MenuMonkeyTest : public MenuTest, public testing::WithParamInterface<const char*> {};

TEST_P(MenuMonkeyTest, RandomInputAndSuddenExitsLogNoError) {
    Settings::Set("channel", GetParam());
    Open([] {
        Player().AddDiamond(700);
        GlobalData::LevelProgress.SetCurPassedLevel(12);
    });
    std::mt19937 random(7);
    const auto below = [&](int bound) { return static_cast<int>(random() % bound); };
    const auto anywhere = [&] { return Vec2(below(Screen::Width()), below(Screen::Height())); };
    const auto anyTarget = [&] {
        std::vector<Vec2> points = {anywhere()};
        for (const IPointerHandler* handler : World::Current().Root().GetAllInChildren<IPointerHandler>()) {
            const Object& object = dynamic_cast<const Component&>(*handler).GetObject();
            const Vec2 point = ScreenPointOf(object);
            // A grid has many tiles, and would take most of the taps.
            if (PressTargetAt(point) == &object && (!object.Name().starts_with("Tile_") || below(6) == 0))
                points.push_back(point);
        }
        return points[below(Count(points))];
    };

    std::set<std::string> visited;
    for (int move = 0; move < 700; ++move) {
        if (Scenes::ActiveName() != "Menu" || below(120) == 0) JumpToScene("Menu");
        const int kind = below(20);
        if (kind < 14) {
            Tap(anyTarget());
        } else if (kind < 18) {
            Press(anyTarget());
            MoveTo(anywhere(), 1 + below(25));
            kind == 17 ? Input::Inject::PointerLost() : Release();
        } else {
            kind == 18 ? PressKey(EKey::Back) : Type("é");
        }
        Frames(below(12));
        for (const char* screen :
             {"DecksPage", "EditorPage", "BookPage", "CardInfoDialog", "SettingsDialog", "PacksPage"}) {
            if (IsShown(screen)) visited.insert(screen);
        }
    }
    EXPECT_EQ(visited.size(), GetParam() == std::string("AppStore_CN") ? 6U : 5U);
}

INSTANTIATE_TEST_SUITE_P(Channels, MenuMonkeyTest, testing::Values("AppStore_CN", "GooglePlay"));

}  // namespace
}  // namespace wm::test
