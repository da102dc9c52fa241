/*
 * Renders the shop and the texts shown in it, and checks that they fit. One test replays the same
 * shop at three widths, taking named pictures before, during and after a drag and measuring where
 * the tails of the tips stand. The other runs once per language: it first walks through the panels
 * that a player can open, then writes long lists of texts into live labels and asks those whether
 * they overflow. That second half reuses the shop left by the first, so the order of the steps
 * matters.
 */
#include "engine/base/format.h"
#include "foundation/data/static_data_mgr.h"
#include "foundation/text/string_mgr.h"
#include "scenes/game/battle/gs_battle.h"
#include "scenes/game/shop/gs_shop.h"
#include "services/ads/house_ad_panel.h"
#include "tests/scenes/game/level_test.h"

namespace wm::test {
namespace {

class ShopLookTest : public LevelTest {
protected:
    /// The tail's root is about a card's height above the slot.
    void ExpectTailOver(const char* tail, const UICardSlot& slot) {
        // The x tolerance is tight because the tail must point at the middle of the slot; the
        // height may lie between 1.5 and 2.1.
        const Vec3 way = Find(tail).Position() - slot.GetObject().Position();
        EXPECT_TRUE(IsShown(tail));
        EXPECT_NEAR(way.x, 0, 0.01f);
        EXPECT_NEAR(way.y, 1.8f, 0.3f);
    }
};

TEST_F(ShopLookTest, FitsEveryShapeOfScreen) {
    // Only the width changes between passes. It also goes into the picture names, so the first
    // pass gives shop_1280, drag_1280, tip_1280 and offer_tip_1280.
    for (const int width : {1280, 960, 1680}) {
        Launch({.width = width});
        Resume({.round = 8,
                .coins = 14,
                .lives = 3,
                .wins = 4,
                .team = {"flamingo", "hedgehog", "", "leopard", "crocodile"},
                .offers = {"turtle", "parrot", "honeybee", "caterpillar", "penguin"},
                .foods = {"coconut", "cookie"}});
        Drop(Food(0), Member(1));
        Drop(Offer(4), "FreezeIcon");
        Wait(6);
        Look(Concat("shop_", width));
        // The button stays down over an occupied slot while the picture is taken, so it shows the
        // shop in the middle of a drag.
        Press(Offer(1));
        MoveTo(Member(3));
        Wait(0.4f);
        Look(Concat("drag_", width));
        Release();
        mPlayer->Settle();
        Wait(1);
        Tap(Member(1));
        Wait(0.2f);
        Look(Concat("tip_", width));
        ExpectTailOver("TipSubTail", *ShopState().m_Team->GetSlot(1));
        Tap(Offer(0));
        Wait(0.2f);
        Look(Concat("offer_tip_", width));
        ExpectTailOver("TipTail", *ShopState().m_ShopCardSlots[0]);
    }
}

class ShopLanguageTest : public LevelTest, public testing::WithParamInterface<int> {};

TEST_P(ShopLanguageTest, EveryTextFitsItsBox) {
    Launch();
    const auto language = static_cast<StringMgr::ELanguage>(GetParam());
    StringMgr::SetLanguage(language);
    Resume({.coins = 0, .team = {"hen"}, .offers = {"caterpillar", "skunk", "kangaroo"}, .foods = {"cookie", "cake"}});

    Tap(Offer(1));
    Wait(0.2f);
    LookOnEveryShape("tip");
    // With no coins the offer can't be bought, and the drag brings up the ad offer that is
    // declined below.
    Drag(Offer(0), Member(1));
    Wait(0.4f);
    LookOnEveryShape("ad_offer");
    TapWhenReady("DeclineAd");
    // The callback ignores the outcome, since only the panel's texts matter here.
    HouseAdPanel::Show(1, [](bool) {});
    Wait(1.5f);
    LookOnEveryShape("ad");
    TapWhenReady("AdClaim");
    TapWhenReady("OpenMenu");
    Wait(0.4f);
    LookOnEveryShape("game_menu");

    // Overwrites the label's text for good, so use it only on labels that no later step reads.
    const auto expectFit = [](Label& label, const std::string& text) {
        label.m_Text = text;
        EXPECT_FALSE(label.Overflows()) << text;
    };
    for (const char* mode : {"ui_自动战斗", "ui_手动战斗"}) {
        expectFit(*The<GS_Battle>().m_AutoPlayButtonText, StringMgr::Get(mode));
    }
    ExpectGuidesToFit();
    // Needs a card in the first shop slot; it is still there because the drag above could not pay
    // for it.
    Label& name = *ShopState().m_ShopCardSlots[0]->Card->m_OfferFace->m_Name;
    for (const auto& [id, card] : StaticDataMgr::Instance().CardDataMap) {
        expectFit(name, StringMgr::Get(card.Name));
        const SkillData* skill = StaticDataMgr::Instance().SkillDataMap.Find(card.SkillID3);
        UITip::Show({.Title = UITip::GetCardName(&card), .Text = UITip::GetSkillText(skill)});
        EXPECT_FALSE(The<UITip>().m_Title->Overflows() || The<UITip>().m_Text->Overflows()) << card.ImageName;
        // Tips queue up, so without hiding this one the next card's texts would wait behind it and
        // never be measured.
        UITip::Hide();
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, ShopLanguageTest, testing::Values(0));
// The range leaves out its end, so this covers 1 up to kLanguageCount - 1. The separate prefix
// lets a test filter run language 0 alone.
INSTANTIATE_TEST_SUITE_P(LongLanguages, ShopLanguageTest, testing::Range(1, kLanguageCount));

}  // namespace
}  // namespace wm::test
