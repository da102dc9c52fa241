/*
 * Opens the card book from the menu and checks its scrolling, filters, red dots, tips and details.
 * The list holds far fewer tiles than entries and gives tiles that scroll out to other entries, so
 * tests ask a tile for its row at the moment they need it. Several tests depend on how long and
 * how far the pointer is pressed, as that alone tells a tap, a hold and a scroll apart.
 */
#include <set>

#include "engine/canvas/scroll_view.h"
#include "foundation/data/static_data_mgr.h"
#include "foundation/events/event_mgr.h"
#include "scenes/game/views/ui_tip.h"
#include "scenes/menu/book/ui_card_book_page.h"
#include "tests/scenes/menu/menu_test.h"

namespace wm::test {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::Not;

class CardBookTest : public MenuTest {
protected:
    // The preparation goes to Open, so it is done before the book's tab is pressed.
    void OpenBook(const Action& prepare = nullptr, const Options& options = {}) {
        Open(prepare, options);
        GoTo("BookTab");
    }
};

TEST_F(CardBookTest, AFewTilesScrollThroughTheWholeCollection) {
    OpenBook();
    ScrollView& view = *The<UICardBookPage>().m_ScrollView;
    std::vector<Collectible> seen;
    for (int step = 0; step <= 40; ++step) {
        // Position 1 is the top and 0 the bottom; 41 stops go down in steps of 1/40.
        view.SetVerticalPosition(1 - static_cast<float>(step) / 40);
        Frames();
        for (const std::string& name : Tiles()) {
            const Collectible row = Find(name).Get<CardTile>()->Row();
            // Keeps the order of first sight, which the check for sorting below relies on.
            if (std::ranges::count(seen, row) == 0) seen.push_back(row);
        }
        const Rect window = view.Viewport().Layout()->WorldRect();
        // The outermost tiles must reach to within one unit of the window's edges, or an empty
        // strip would show while scrolling.
        EXPECT_GT(Find(Tiles().front()).Position().y, window.max.y - 1) << "a gap at the top, step " << step;
        EXPECT_LT(Find(Tiles().back()).Position().y, window.min.y + 1) << "a gap at the bottom, step " << step;
    }
    EXPECT_EQ(seen.size(), 60U + 18U);
    // Cards come before foods because false sorts before true, and within both the stages rise.
    EXPECT_TRUE(std::ranges::is_sorted(seen, {}, [](Collectible row) { return std::pair(!row.card, row.Stage()); }));
    // 78 entries share about 30 tiles, which proves that they are reused.
    EXPECT_LE(view.m_Content->ChildCount(), 30 + 1);
}

TEST_F(CardBookTest, AFilterShowsOneStageUntilItIsPressedAgain) {
    OpenBook();
    const auto stagesAfter = [&](const char* button) {
        TapWhenReady(button);
        std::set<int> stages;
        for (const std::string& name : Tiles()) stages.insert(Find(name).Get<CardTile>()->Row().Stage());
        return stages;
    };
    EXPECT_EQ(stagesAfter("Filter_3"), std::set{3});
    EXPECT_EQ(stagesAfter("Filter_5"), std::set{5});
    // The second press of the same button takes the filter off, so the first stage is back.
    EXPECT_THAT(stagesAfter("Filter_5"), Contains(1));
}

TEST_F(CardBookTest, RedDotsLeadToWhatIsNewAndGoWhenSeen) {
    Open();
    Wait(1);
    // Unlocked while the book is closed: the tab gets the dot first, and opening the book hands it
    // on to the tile.
    Player().UnlockGameCard(CardID("robin"));
    EXPECT_TRUE(IsShown("BookTab/RedDot"));
    GoTo("BookTab");
    EXPECT_FALSE(IsShown("BookTab/RedDot"));
    EXPECT_TRUE(IsShown("Tile_robin/Face/NewDot"));
    EXPECT_FALSE(IsGrey("Tile_robin"));
    EXPECT_TRUE(IsGrey("Tile_fly"));

    Wait(1);
    // Two frames 0.35 s apart must draw the same, so nothing may go on moving once the book has
    // come to rest.
    const DrawList before = mApplication->Frame();
    Wait(0.35f);
    EXPECT_TRUE(mApplication->Frame() == before) << "an idle book is a still picture";

    TapTile("Tile_robin");
    TapWhenReady("CardInfoDialog/Panel/OkButton");
    // Filtering fills the tiles again, so the dot must be gone from the data and not only from the
    // view.
    TapWhenReady("Filter_1");
    EXPECT_FALSE(IsShown("Tile_robin/Face/NewDot"));

    Player().UnlockGameCard(CardID("fly"));
    // The book is open this time, and the event tells it which card to show anew.
    EventMgr::FireEvent(UICardBookPage::kElementChanged, &StaticDataMgr::Instance().CardDataMap.At(CardID("fly")));
    EXPECT_FALSE(IsGrey("Tile_fly"));
}

TEST_F(CardBookTest, AHoldShowsTheTipAndNothingButATapOpensTheDetails) {
    OpenBook();
    Press("Tile_rabbit");
    // A hold begins between 0.25 s and 0.35 s of pressing: no tip at the first check, one at the
    // second. Letting go closes it and must not open the details.
    Wait(0.25f);
    EXPECT_FALSE(UITip::IsShowing());
    Wait(0.1f);
    EXPECT_EQ(TextOf("TipTitle"), "Rabbit");
    Look("book_tip");
    Release();
    EXPECT_FALSE(UITip::IsShowing());

    const Vec2 rabbit = ScreenPointOf(Find("Tile_rabbit"));
    Press(rabbit);
    MoveTo(rabbit - Vec2(0, 60), 5);
    Wait(0.5f);
    EXPECT_FALSE(UITip::IsShowing()) << "a slow drag is no hold";
    Release();
    Wait(1);

    // Measured again, as the drag before has moved the list. The tile may lag a little behind the
    // 110 units of the pointer, since the first part of a move is needed to tell a drag from a
    // tap.
    const Vec2 tile = ScreenPointOf(Find("Tile_hen"));
    Drag(tile, tile + Vec2(0, 110));
    EXPECT_GT(ScreenPointOf(Find("Tile_hen")).y, tile.y + 90) << "a drag on a tile scrolls";
    EXPECT_FALSE(IsShown("CardInfoDialog"));
}

TEST_F(CardBookTest, ATileThatIsReusedForgetsThePress) {
    OpenBook();
    // One press is cut off before the tip would open and one while it is open. The filter is
    // called directly because the pointer is still down on the tile.
    for (const float heldFor : {0.1f, 0.5f}) {
        Press(Find(Tiles().front()));
        Wait(heldFor);
        The<UICardBookPage>().OnClickStageFilterButton(2);
        EXPECT_FALSE(UITip::IsShowing());
        Wait(0.1f);
        Release();
        Wait(0.5f);
        EXPECT_FALSE(UITip::IsShowing() || IsShown("CardInfoDialog"));
    }
}

TEST_F(CardBookTest, DetailsTellThreeLevelsOfACardAndOneEffectOfAFood) {
    // With another language set, a card shows its English name with the translation in small type
    // below it.
    OpenBook(nullptr, {.language = ESystemLanguage::German});
    TapTile("Tile_fly");
    TapWhenReady("Skill_3");
    Wait(0.3f);
    EXPECT_EQ(TextOf("CardName"), "Fly\n<size=24><color=grey>Fliege</color></size>");
    EXPECT_THAT(TextOf("Skill_3"), HasSubstr("Stufe 3"));
    EXPECT_GT(Find("Skill_3").LocalScale().x, Find("Skill_1").LocalScale().x);
    // The fly has not been unlocked, so its details are grey, unlike those of the carrot further
    // down.
    EXPECT_TRUE(IsGrey("CardInfoDialog/Panel"));
    TapWhenReady("CardInfoDialog/Panel/Close");
    WaitUntilGone("CardInfoDialog");

    TapTile("Tile_carrot");
    Wait(0.5f);
    EXPECT_THAT(TextOf("CardName"), Not(HasSubstr("Carrot")));
    EXPECT_THAT(TextOf("Skill_2"), HasSubstr("#1AFFFD"));
    // A food has a single effect, shown in the middle place, and neither a voice nor an attack
    // value.
    EXPECT_FALSE(IsShown("Skill_1") || IsShown("Skill_3") || IsShown("VoiceButton") || IsShown("Panel/Face/Attack"));
    EXPECT_FALSE(IsGrey("CardInfoDialog/Panel"));
    Look("menu-food");
}

}  // namespace
}  // namespace wm::test
