/*
 * Tests buying, opening and previewing card packs, on the screen, in the profile and in the files
 * on disk. A purchase takes the diamonds at once on the counter, while the cards come out in
 * batches over the next seconds. Most of the tests probe that gap: leaving the menu, launching
 * again or writing to disk in the middle of it must not separate the payment from the cards.
 * OnDisk and SoonOnDisk read the saved pages directly, past the profile in memory.
 */
#include <unistd.h>

#include "engine/base/files.h"
#include "engine/base/format.h"
#include "engine/canvas/scroll_view.h"
#include "foundation/data/static_data_mgr.h"
#include "foundation/save/page_file.h"
#include "foundation/save/page_store.h"
#include "scenes/menu/packs/iap_mgr.h"
#include "scenes/menu/packs/ui_card_pack_buy_result_page.h"
#include "scenes/menu/packs/ui_card_pack_preview_dlg.h"
#include "tests/scenes/menu/menu_test.h"

namespace wm::test {
namespace {

using testing::ElementsAre;

class PacksTest : public MenuTest {
protected:
    void OpenShop(int diamonds) {
        Open([=] { Player().AddDiamond(diamonds); });
        GoTo("PacksTab");
    }
    static bool OwnsRobin() { return Player().GetCardLevel(CardID("robin")) > 0; }
    /// The page as a game that was killed now would find it.
    static DataPage OnDisk(const std::string& page) {
        const std::string file = PageStore::StoragePath() + page + ".dat";
        // A page that was never written counts as a new one, so callers can read it without a
        // check.
        return Files::Exists(file) ? PageFile::Decode(Files::Read(file), PageFile::DeriveKey()).page : DataPage(page);
    }
    /// Pages are written by another thread, which keeps real time.
    static bool SoonOnDisk(const std::function<bool()>& condition) {
        // At most 2000 pauses of 5 milliseconds, about ten seconds of real time.
        for (int tries = 0; tries < 2000 && !condition(); ++tries) usleep(5000);
        return condition();
    }
};

TEST_F(PacksTest, APackCostsItsPriceAndOpensInBatches) {
    OpenShop(50);
    // This pack costs 120, so 50 diamonds do not pay for it and the counter must not move.
    TapWhenReady("pack_river/Buy");
    WaitForText("ui_钻石不足");
    EXPECT_EQ(TextOf("DiamondCounter"), "50");

    TapWhenReady("pack_meadow/Buy");
    EXPECT_EQ(TextOf("DiamondCounter"), "0");
    Wait(1.2f);
    EXPECT_THAT(Tiles(), ElementsAre("Tile_caterpillar", "Tile_ladybug", "Tile_robin"));
    // The robin is on the screen already, but the profile gets it later in the opening.
    EXPECT_FALSE(OwnsRobin());
    Wait(2.8f);
    EXPECT_THAT(Tiles(), ElementsAre("Tile_snail", "Tile_rooster", "Tile_blueberries"));
    EXPECT_TRUE(OwnsRobin());
    EXPECT_FALSE(IsGrey("Tile_blueberries"));
    WaitUntilGone("OpeningPage");
    EXPECT_TRUE(IsShown("DiamondCounter") && IsShown("BookTab/RedDot"));
}

TEST_F(PacksTest, LeavingTheMenuOrTheGameKeepsAPaidPack) {
    OpenShop(170);
    TapWhenReady("pack_meadow/Buy");
    // Leaves in the middle of the opening; the cards must still arrive in the next scene.
    JumpToScene("Login");
    Wait(2.1f);
    EXPECT_TRUE(OwnsRobin());

    OpenShop(0);
    TapWhenReady("pack_river/Buy");
    // Launches again right after the purchase. The 120 diamonds left from above are spent, and the
    // otter must be there.
    Open();
    EXPECT_EQ(Player().Diamond, 0);
    EXPECT_EQ(Player().GetCardLevel(CardID("otter")), 1);
}

TEST_F(PacksTest, TheDiskNeverHasThePaymentWithoutTheCards) {
    OpenShop(50);
    OpenShop(0);  // The restart has written the diamonds.
    Wait(5);
    GlobalData::PlayerData.SaveToDB();
    // A change to another page serves as a marker: once LevelProgress differs on disk, a batch has
    // been written. Only then does a balance of 50 there show that the payment was held back, and
    // not merely that nothing was saved yet.
    GlobalData::LevelProgress.SetCurPassedLevel(7);
    const DataPage progress = OnDisk("LevelProgress");
    Wait(4);
    TapWhenReady("pack_meadow/Buy");
    Wait(1.5f);
    ASSERT_TRUE(SoonOnDisk([&] { return OnDisk("LevelProgress").All() != progress.All(); })) << "no batch ran";
    EXPECT_EQ(OnDisk("PlayerData").GetInt("Diamond"), 50);

    Wait(5);
    EXPECT_TRUE(SoonOnDisk([] { return OnDisk("PlayerData").GetInt("Diamond") == 0; }));
}

TEST_F(PacksTest, APreviewReachesEveryRowAndSkipsWhatIsNoCard) {
    OpenShop(0);
    IAPData pack;
    for (int i = 0; i < 12; ++i) pack.StringCardIDs += Concat(CardID("robin"), "|");
    // The text now holds twelve robins, an empty piece, a word, an unknown number and the owl.
    // That makes 13 tiles, and just the unknown number is reported.
    pack.StringCardIDs += Concat("|abc|99999|", CardID("owl"));
    UICardPackPreviewDlg::Show(&pack);
    EXPECT_EQ(TakeErrors("CardData not exists, cardID = 99999"), 1);
    EXPECT_EQ(Tiles().size(), 13U);
    Wait(0.5f);
    // The owl comes last, so a tap on it proves that the bottom row can be reached.
    TapTile("Tile_owl");
    TapWhenReady("CardInfoDialog/Panel/Close");
    TapWhenReady("PreviewDialog/Panel/Close");

    TapWhenReady("pack_meadow/Wrapper");
    // Six after thirteen: no tile of the longer list may stay active.
    EXPECT_EQ(Tiles().size(), 6U);
    TapWhenReady("Tile_caterpillar", 1);
}

TEST_F(PacksTest, AnOpeningWithoutSlotsEnds) {
    OpenShop(50);
    // Without slots there is no batch to show, and the page must close by itself instead of
    // waiting for one.
    The<UICardPackBuyResultPage>().m_CardBookElements.clear();
    TapWhenReady("pack_meadow/Buy");
    Wait(0.6f);
    EXPECT_FALSE(IsShown("OpeningPage"));
}

TEST_F(PacksTest, OfTwoProductsWithOneNameTheFirstIsKept) {
    Launch();
    Frames();
    // Done early in the launch, so the name is already there twice when the products are sorted by
    // name.
    StaticDataMgr::Instance().IAPDataMap[2].RefName = "pack_meadow";
    Wait(0.2f);
    EXPECT_EQ(TakeErrors("pack_meadow"), 1);
    EXPECT_EQ(IapMgr::GetIapData("pack_meadow"), IapMgr::GetIapData(1U));
}

}  // namespace
}  // namespace wm::test
