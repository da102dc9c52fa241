/*
 * Plays the shop as a player would, with drags, drops and taps, and compares the screen with what
 * the rules should have done. Tests resume a prepared shop, act, and read the result as text,
 * where "-" is an empty slot and "*" a frozen offer. Drop lets the playback finish, while Drag
 * leaves it running, so tests use Drag to catch effects that are soon over and then settle by
 * hand. A few tests reach into the rules or the operation queue to create moments that input alone
 * would rarely hit.
 */
#include "engine/input/input.h"
#include "foundation/text/string_mgr.h"
#include "rules/pending_pve_game.h"
#include "scenes/game/game_data_center.h"
#include "scenes/game/game_logic.h"
#include "scenes/game/shop/gs_shop.h"
#include "scenes/game/shop/ui_card_interaction.h"
#include "tests/scenes/game/level_test.h"

namespace wm::test {
namespace {

using ShopTest = LevelTest;

// Three purchases at 4 coins use up the 12. The hedgehog dropped on the hen pushes hen and rabbit
// one slot to the right into the gap, and the shrimp beyond it stays put. The last hen lands on
// its own kind and merges, so the row keeps its length.
TEST_F(ShopTest, BuyingPlacesMakesWayAndMerges) {
    Resume({.coins = 12, .team = {"hen", "rabbit"}, .offers = {"shrimp", "hedgehog", "hen"}});
    Drop(Offer(0), Member(4));
    EXPECT_EQ(ShownTeam(), "hen rabbit - - shrimp");
    Drop(Offer(1), Member(0));
    EXPECT_EQ(ShownTeam(), "hedgehog hen rabbit - shrimp");
    Drop(Offer(2), Member(1));
    EXPECT_EQ(ShownTeam(), "hedgehog hen rabbit - shrimp");
    EXPECT_EQ(ShopState().m_Team->GetCard(1)->m_Level->m_Sprite->name, "Lv1-1");
    EXPECT_EQ(ShownOffers(), "- - - - -");
    EXPECT_EQ(TextOf("Coins"), "0");
}

TEST_F(ShopTest, TheTeamIsRearrangedMergedAndSold) {
    Resume({.coins = 0, .team = {"hen", "rabbit", "hen", "hen"}});
    // Unlike cards change their order and like cards merge: the hen takes the rabbit's slot here,
    // while the next two drops feed hens to the one in slot 1.
    Drop(Member(0), Member(1));
    EXPECT_EQ(ShownTeam(), "rabbit hen hen hen -");
    Drop(Member(3), Member(1));
    // Drag instead of Drop, because the effect checked next would be over once the playback has
    // settled.
    Drag(Member(2), Member(1));
    EXPECT_TRUE(IsShown("JinJi"));
    mPlayer->Settle();
    EXPECT_EQ(ShopState().m_Team->GetCard(1)->m_Level->m_Sprite->name, "Lv2-0");
    // The team began with no coins, so the 4 shown afterwards come from this sale alone.
    Drop(Member(1), "SellIcon");
    EXPECT_EQ(ShownTeam(), "rabbit - - - -");
    EXPECT_EQ(TextOf("Coins"), "4");
}

TEST_F(ShopTest, ADragShowsWhereTheCardsWouldGoAndCanBeTakenBack) {
    Resume({.team = {"hen", "rabbit", "shrimp"}, .offers = {"hedgehog"}});
    const UITeam& team = *ShopState().m_Team;
    // Compares only x, so a card that is raised still counts as standing on its slot.
    const auto standsOn = [&](int card, int slot) {
        return std::abs(team.GetCard(card)->GetObject().Position().x - team.GetSlot(slot)->GetObject().Position().x) <
               1e-4f;
    };
    Press(Offer(0));
    // Six units are enough to lift the card, and its offer slot then shows as empty. A shorter
    // move would still be a tap.
    MoveTo(Offer(0).point + Vec2(6, 0), 1);
    EXPECT_EQ(ShownOffers(), "- - - - -");
    MoveTo(Member(1), 1);
    EXPECT_LT(Length(ScreenPointOf(Find("Carried")) - Member(1).point), 1);
    Wait(0.4f);
    // The row opens a gap under the pointer: the first card stays, the second moves to slot 2 and
    // the third to slot 3. Nothing has been bought yet.
    EXPECT_TRUE(standsOn(0, 0) && standsOn(1, 2) && standsOn(2, 3));
    EXPECT_EQ(team.GetSlot(1)->m_HighLightObj->m_Color.a, 1);

    // A point that is neither a slot nor an icon, so letting go here calls the drag off and the
    // cards close the gap again.
    MoveTo(Vec2(640, 600), 1);
    Release();
    Wait(0.3f);
    EXPECT_TRUE(standsOn(1, 1) && standsOn(2, 2));
    EXPECT_FALSE(team.GetSlot(1)->m_HighLightObj->GetObject().IsActive());
    EXPECT_EQ(ShownOffers(), "hedgehog - - - -");
}

TEST_F(ShopTest, FrozenOffersOutlastARestock) {
    // The single coin pays for exactly one restock, which is why the button is disabled
    // afterwards.
    Resume({.coins = 1, .offers = {"hen", "whale"}, .foods = {"carrot"}});
    Drop(Offer(1), "FreezeIcon");
    Drop(Food(0), "FreezeIcon");
    mPlayer->Act({EShopMove::Restock});
    // The frozen whale moves up from the second place to the first. Only the start is compared,
    // since the offers behind it are drawn anew.
    EXPECT_THAT(ShownOffers(), testing::StartsWith("whale* "));
    EXPECT_TRUE(ShopState().m_ShopItemSlots[0]->Item->m_FreezedMask->IsActive());
    EXPECT_FALSE(ShopState().m_RefreshBtn->m_Interactable);

    // For an offer that is already frozen the icon changes its text and takes the ice off; the
    // missing "*" below shows that it worked.
    Press(Offer(0));
    MoveTo("FreezeIcon");
    EXPECT_EQ(TextOf("FreezeIcon"), StringMgr::Get("ui_解锁"));
    Release();
    mPlayer->Settle();
    EXPECT_THAT(ShownOffers(), testing::StartsWith("whale "));
}

TEST_F(ShopTest, FoodIsExplainedAndThenEaten) {
    Resume({.team = {"hen"}, .foods = {"carrot", "coconut", "blueberries"}});
    const UICard& hen = *ShopState().m_Team->GetCard(0);
    const int attack = hen.CardData->Atk;
    // The tip is up while the food is being eaten, and the attack still shows its old number. Only
    // settling brings the added point.
    Drag(Food(0), Member(0));
    EXPECT_EQ(TextOf("TipTitle"), "Carrot");
    EXPECT_EQ(hen.m_AtkText->m_Text, std::to_string(attack));
    mPlayer->Settle();
    EXPECT_EQ(hen.m_AtkText->m_Text, std::to_string(attack + 1));

    Drop(Food(1), Member(0));
    EXPECT_TRUE(IsShown("TeamCard_0/Buff"));
    Drop(Food(2), Member(3));  // It needs nobody under it.
    EXPECT_FALSE(IsShown("ShopItem"));
}

TEST_F(ShopTest, RefusedDropsSayWhyAndChangeNothing) {
    Resume({.team = {"hen", "hen", "rabbit", "shrimp", "hedgehog"}, .level = 3, .offers = {"hen", "owl"}});
    // The team is full and at the highest level, so buying a hen or merging two hens fails for the
    // level, and the owl for lack of room. The two icons dropped on themselves stand for pressing
    // them without a card.
    const std::tuple<Aim, Aim, const char*> kCases[] = {{Offer(0), Member(0), "ui_已经达到最大等级"},
                                                        {Offer(1), Member(2), "ui_队伍已满"},
                                                        {Member(0), Member(1), "ui_已经达到最大等级"},
                                                        {"SellIcon", "SellIcon", "tip_点击出售按钮提示"},
                                                        {"FreezeIcon", "FreezeIcon", "tip_点击冻结按钮提示"}};
    for (const auto& [from, to, why] : kCases) {
        Drop(from, to);
        WaitForText(why);
        EXPECT_EQ(ShownTeam() + " | " + ShownOffers(), "hen hen rabbit shrimp hedgehog | hen owl - - -") << why;
    }

    // An empty team now: the food has no card to land on, and the turn can't be ended.
    Resume({.foods = {"carrot"}});
    Drop(Food(0), Member(0));
    WaitForText("ui_需要拖到目标卡牌上");
    Tap("EndTurn");
    WaitForText("ui_队伍不能为空");
}

TEST_F(ShopTest, ADropThatTheRulesRefuseKeepsItsView) {
    Resume({.coins = 12, .team = {"hen"}, .offers = {"rabbit"}, .foods = {"carrot"}});
    // The screen still shows 12 coins and lets the drags through, but the rules have none left and
    // turn both down. The views must then go back to their places without any effect of buying or
    // merging.
    GameLogic::GameCoreLogic()->DebugAddCoin(-12);  // The screen is behind the rules.
    Drag(Offer(0), Member(1));
    Drag(Food(0), Member(0));
    EXPECT_EQ(ShownOffers(), "rabbit - - - -");
    EXPECT_TRUE(IsShown("ShopItem"));
    EXPECT_FALSE(IsShown("GouMai") || IsShown("HeCheng"));
}

TEST_F(ShopTest, ADragIsCalledOffWhenItsCardGoesOrThePointerIsLost) {
    Resume({.coins = 12, .offers = {"rabbit", "hen"}});
    Press(Offer(0));
    MoveTo(Member(0));
    // Takes the offer out of the shop while it is being carried, as a queued operation could;
    // three frames let the playback reach it.
    ShopState().CacheOperationQueue.RecordCardSlot(ECardPosition::Shop, 0, nullptr);
    Frames(3);
    EXPECT_FALSE(UICardInteraction::IsDraging());
    Release();

    Press(Offer(1));
    MoveTo(Member(0));
    // No Release follows, because a lost pointer never sends one; the drag has to end by itself
    // and the hen stay on offer.
    Input::Inject::PointerLost();
    Frames(2);
    EXPECT_FALSE(IsShown("Carried"));
    EXPECT_EQ(ShownTeam() + " | " + ShownOffers(), "- - - - - | - hen - - -");
}

TEST_F(ShopTest, ARestockWaitsForThePlayback) {
    Resume({.coins = 5, .offers = {"whale"}});
    // Keeps the playback busy for a second, so the tap comes while commands are refused. It is
    // dropped and not kept for later: the coins are still 5 after settling, and only the second
    // restock costs one.
    ShopState().CacheOperationQueue.Record(EShopOperationType::延时).AddExtraParam("time", Value(1.0f));
    Tap("Restock");
    mPlayer->Settle();
    EXPECT_EQ(TextOf("Coins"), "5");
    mPlayer->Act({EShopMove::Restock});
    EXPECT_EQ(TextOf("Coins"), "4");
}

TEST_F(ShopTest, AnEndedTurnPlaysItsAbilitiesAndTakesNoMoreInput) {
    Resume({.coins = 9, .team = {"hen", "penguin", "rabbit"}, .offers = {"owl"}});
    Tap("EndTurn");
    // A projectile shows that the abilities of the ended turn are playing, so the input below
    // falls into that time.
    WaitFor("Projectile");
    Tap("EndTurn");
    Tap("Restock");
    Tap("CoinAd");
    Drag(Offer(0), Member(4));
    EXPECT_EQ(ShownOffers(), "owl - - - -");
    mPlayer->Settle();
    // One entry in the log means that the second tap didn't end the turn again, and the 9 coins
    // that nothing was bought, restocked or earned from the ad.
    EXPECT_EQ(CountLogged("处理操作：进入战斗"), 1);
    EXPECT_EQ(GameDataCenter::ShopData->Coin, 9);
}

TEST_F(ShopTest, TheShopLevelsUpBehindItsPanel) {
    Resume({.round = 2, .coins = 0, .team = {"hen"}});
    mPlayer->Act({EShopMove::EndTurn});
    mPlayer->WatchBattle(LevelPlayer::EPace::Skipping);
    ASSERT_TRUE(mPlayer->Continue());
    const Image& badge = *ShopState().m_ShopLevelUpPanel_LevelImage;
    // The panel first shows the old level. The badge changes between 0.7 s and 2.4 s after the
    // return to the shop.
    Wait(0.7f);
    EXPECT_EQ(badge.m_Sprite->name, "01");
    Wait(1.7f);
    EXPECT_EQ(badge.m_Sprite->name, "02");
    Look("shop_level_up");
    Tap(Vec2(640, 100));
    Wait(0.4f);
    EXPECT_FALSE(IsShown("ShopLevelUp"));
    mPlayer->Settle();
}

TEST_F(ShopTest, LeavingSavesTheLevelOnceAndGivingUpDropsIt) {
    Resume({.round = 7, .coins = 9, .lives = 2, .wins = 3, .offers = {"hen", "owl"}});
    Drop(Offer(0), Member(2));
    Tap("OpenMenu");
    TapWhenReady("LeaveLevel");
    // Sent to the menu directly, since leaving is already under way and the button may be out of
    // reach. Giving up this late must not delete the level that leaving has just saved, as
    // entering again shows.
    Find("GameMenu").SendMessage("OnGameMenuQuitBtn");
    WaitForScene("Menu");
    EXPECT_FALSE(GameDataCenter::ShopData || GameLogic::GameCoreLogic());

    // Entering picks up the saved level, with the bought hen in slot 2, its offer gone and the
    // three wins kept.
    Enter(1);
    mPlayer->Settle();
    EXPECT_EQ(ShownTeam() + " | " + ShownOffers(), "- - hen - - | - owl - - -");
    EXPECT_EQ(TextOf("Trophies"), "3/10");
    Tap("OpenMenu");
    TapWhenReady("QuitLevel");
    WaitForScene("Menu");
    EXPECT_FALSE(GlobalData::GetPendingPveGame());
}

}  // namespace
}  // namespace wm::test
