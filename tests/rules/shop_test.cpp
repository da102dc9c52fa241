/*
 * Checks the shop's actions and the exact order of the operations they report. Each test stages a
 * shop, performs an action and compares the log as text, so a change in the order of payment, card
 * updates and skill answers shows up as a failure. Skills that pay one coin serve as markers for
 * who answered and when. Staged cards are numbered by place: the team from 101, offers from 301
 * and foods from 401, with gaps left for empty slots.
 */
#include "tests/support/rules/staged_game.h"

namespace wm::test {
namespace {

const CardSpec kPlain{1, 1};

// Shares the card row of the given card, which is what lets the two merge.
CardSpec Twin(uint32_t id, int level = 1) {
    return {.atk = 1, .hp = 1, .level = level, .twinOf = id};
}

/// Says with a coin that it has answered.
AbilitySpec Pays(When when, Whose whose = Whose::自身) {
    return {.when = when, .whose = whose, .does = "addcoin(value:1)"};
}

TEST(Shop, APurchaseMakesRoomAndIsAnsweredAsSummonPurchaseAndSpending) {
    StagedGame staged({.team = {{1, 1, Pays(When::花费金币时)},
                                {},
                                {2, 2, Pays(When::卡牌购买时, Whose::任意己方)},
                                {3, 3, Pays(When::被召唤时, Whose::任意己方)}},
                       .offers = {{4, 4}},
                       .coins = 3});
    // The target slot is taken, so cards 103 and 104 each move one place left into the gap. The
    // skills sit on different cards, in the reverse of the answering order, so the log cannot come
    // out right by slot order alone.
    EXPECT_EQ(staged.Buy(0, 3),
              "调整金币 value=-3; 更新卡牌 Shop.0 card=0; 更新卡牌 Team1.1 card=[#103 103 L1 2/2]; "
              "更新卡牌 Team1.2 card=[#104 104 L1 3/3]; 更新卡牌 Team1.3 card=[#301 301 L1 4/4]; "
              "触发卡牌技能 Team1.2 SkillID=104 CardProtoID=104; 调整金币 value=1; "
              "触发卡牌技能 Team1.1 SkillID=103 CardProtoID=103; 调整金币 value=1; "
              "触发卡牌技能 Team1.0 SkillID=101 CardProtoID=101; 调整金币 value=1");
    EXPECT_EQ(staged.TheShop().SpendCoinCountThisRound, 3);
}

TEST(Shop, AMergesLevelUpIsAnsweredByTheOldSkillBeforeThePurchaseShows) {
    StagedGame staged({.team = {{2, 2, Pays(When::升级时)}}, .offers = {Twin(101)}});
    // One point short of level 2, so the merge's single point triggers the level-up. The answer
    // carries skill 101, that of level 1, although the card is shown at level 2 afterwards.
    staged.Card(101)->Exp = 1;
    EXPECT_EQ(staged.Buy(0, 0),
              "调整金币 value=-3; 触发卡牌技能 Team1.0 SkillID=101 CardProtoID=101; 调整金币 value=1; "
              "更新卡牌 Shop.0 card=0; 更新卡牌 Team1.0 card=[#101 101 L2 3/3 fired=1]");
}

TEST(Shop, AnEatenCardAnswersItsPurchaseAtTheEatersLevelAndSparesTheEater) {
    const AbilitySpec gift{.when = When::卡牌购买时, .to = 任意己方, .count = 5, .does = "addatk(value:1)"};
    StagedGame staged({.team = {{.atk = 2, .hp = 2, .skill = gift, .level = 2}, kPlain}, .offers = {Twin(101)}});
    // The offer itself is level 1, but skill 1101 is that of level 2. Up to five targets are
    // allowed, and still only the neighbour gains attack, since the eater is left out.
    EXPECT_EQ(staged.Buy(0, 0),
              Signed("调整金币 value=-3; 更新卡牌 Shop.0 card=0; 更新卡牌 Team1.0 card=[#101 101 L2+1 3/3]; "
                     "触发卡牌技能 Team1.0 SkillID=1101 CardProtoID=101; 调整攻击力 Team1.1 value=1 ~"));
}

TEST(Shop, ASkillThatFindsOnlyTheEatenCardIsNotShown) {
    const AbilitySpec welcome{
        .when = When::被召唤时, .whose = Whose::任意己方, .to = 触发源单位, .does = "addhp(value:1)"};
    StagedGame staged({.team = {kPlain, {1, 1, welcome}}, .offers = {Twin(101)}});
    // The source of the summon has vanished into its eater. With no target left, not even the
    // skill's trigger is logged.
    EXPECT_EQ(staged.Buy(0, 0), "调整金币 value=-3; 更新卡牌 Shop.0 card=0; 更新卡牌 Team1.0 card=[#101 101 L1+1 2/2]");
}

TEST(Shop, ARefusedPurchaseChangesNothing) {
    StagedGame staged({.team = {{.hp = 1, .level = 3}, kPlain, kPlain, kPlain, kPlain},
                       .offers = {Twin(101), {}, kPlain},
                       .foods = {{.to = 指定的单位, .does = "faint()"}},
                       .coins = 3});
    Shop& shop = staged.TheShop();
    // Raises the price of the plain offer to 4, one more than the 3 coins at hand.
    staged.Card(303)->PriceDelta = 1;
    const auto log = std::make_shared<ShopOperations>();
    const std::string before = Describe(shop);

    using enum Shop::EBuyCardResult;
    // In order: no such offer, no such slot, an empty offer, too expensive, a twin at level 3 that
    // cannot eat, and a full team without a match.
    const std::tuple<int, int, Shop::EBuyCardResult> cases[] = {{3, 0, IndexError},   {0, 5, IndexError},
                                                                {1, 0, UnknownError}, {2, 0, NotEnoughCoin},
                                                                {0, 0, UnknownError}, {0, 1, UnknownError}};
    for (const auto& [offer, slot, expected] : cases) {
        Shop::EBuyCardResult result;
        EXPECT_FALSE(shop.BuyCard(offer, slot, log, result));
        EXPECT_EQ(result, expected) << offer << " onto " << slot;
    }
    EXPECT_EQ(Describe(shop), before);

    Shop::EBuyItemResult result;
    // Empties a slot to feed, which is why the unchanged shop is compared before this.
    shop.Team.RemoveCardByIndex(4);
    shop.BuyItem(0, 4, log, result);
    EXPECT_EQ(result, Shop::EBuyItemResult::UnknownError);
    shop.Coins = 2;
    shop.BuyItem(0, 0, log, result);
    EXPECT_EQ(result, Shop::EBuyItemResult::NotEnoughMoney);
    // None of the refusals may leave an entry, since the caller would play it back.
    EXPECT_EQ(log->Count(), 0);
}

TEST(Shop, FoodActsLeavesAndIsThenAnswered) {
    StagedGame staged({.team = {{1, 1, Pays(When::吃掉道具时)}},
                       .foods = {{.to = 指定的单位, .does = "addatk(value:3);addhp(value:1)"}}});
    // Food effects are multiplied by this factor, so 3 attack becomes 6 and 1 health becomes 2.
    staged.Card(101)->ItemHpAtkEffectInflateFactor = 2;
    EXPECT_EQ(staged.Feed(0, 0),
              "调整金币 value=-3; 触发道具效果 Shop.0; 调整攻击力 Team1.0 value=6; 调整生命值 Team1.0 value=2; "
              "更新道具 Shop.0 item=0; 触发卡牌技能 Team1.0 SkillID=101 CardProtoID=101; 调整金币 value=1");
}

TEST(Shop, MovingInsertsOrMerges) {
    // Moving to the free slot 4 leaves a gap behind, while moving to a taken slot shifts the cards
    // in between towards the gap. A twin merges instead, and moving onto itself or from an empty
    // slot does nothing. Only changed slots are logged.
    const std::tuple<int, int, const char*, const char*> cases[] = {
        {0, 4, "- 2/2 3/3 1/1 1/1", "更新卡牌 Team1.0 card=0; 更新卡牌 Team1.4 card=[#101 101 L1 1/1]"},
        {0, 2, "2/2 3/3 1/1 1/1 -",
         "更新卡牌 Team1.0 card=[#102 102 L1 2/2]; 更新卡牌 Team1.1 card=[#103 103 L1 3/3]; "
         "更新卡牌 Team1.2 card=[#101 101 L1 1/1]"},
        {2, 1, "1/1 3/3 2/2 1/1 -", "更新卡牌 Team1.2 card=[#102 102 L1 2/2]; 更新卡牌 Team1.1 card=[#103 103 L1 3/3]"},
        {3, 0, "2/2 2/2 3/3 - -", "更新卡牌 Team1.3 card=0; 更新卡牌 Team1.0 card=[#101 101 L1+1 2/2]"},
        {1, 1, "1/1 2/2 3/3 1/1 -", ""},
        {4, 1, "1/1 2/2 3/3 1/1 -", ""},
    };
    for (const auto& [from, to, team, operations] : cases) {
        StagedGame staged({.team = {kPlain, {2, 2}, {3, 3}, Twin(101)}});
        EXPECT_EQ(staged.Move(from, to), operations);
        EXPECT_EQ(staged.TeamStats(), team);
    }
}

TEST(Shop, WhatADraggedTwinWouldGiveItselfIsNotShownOnItsEater) {
    StagedGame staged({.team = {{1, 1, {.when = When::回合结束时, .does = "addatk(value:1)"}}, Twin(101)}});
    staged.Move(1, 0);
    // The merged card fires both its own skill and the one of its twin. The second is announced
    // without a gain.
    EXPECT_EQ(staged.EndRound(),
              Signed("触发卡牌技能 Team1.0 SkillID=101 CardProtoID=101; 调整攻击力 Team1.0 value=1 ~; "
                     "触发卡牌技能 Team1.0 SkillID=101 CardProtoID=101"));
    // The merge gives 2/2 and one skill adds 1 attack, so the twin's share is really absent and
    // not just hidden.
    EXPECT_EQ(staged.TeamStats(), "3/2 - - - -");
}

TEST(Shop, AMergeHandsOnABuffWhichLoadsAnew) {
    StagedGame staged({.team = {kPlain, Twin(101)}});
    staged.Card(102)->SetBuffByProtoID(7, kArmour);
    // The eater had no buff. The one it takes over fires again there and gives its 2 defence,
    // before the merged cards are shown.
    EXPECT_EQ(staged.Move(1, 0),
              "触发Buff Team1.0 Buff Proto ID=5; 更新卡牌 Team1.1 card=0; "
              "更新卡牌 Team1.0 card=[#101 101 L1+1 2/2 def=2 buff=5 Forever:1]");
}

TEST(Shop, ASaleIsAnsweredByTeamOffersTheSoldCardAndThenTheBuffs) {
    const AbilitySpec any = Pays(When::卡牌出售时, Whose::无);
    StagedGame staged({.team = {{.hp = 1, .skill = any, .buff = any, .level = 2}, {1, 1, any, any}, {1, 1}},
                       .offers = {{1, 1, any}}});
    // Gives the last card a borrowed skill, so the log shows skill 102 on card 103. It answers
    // after the buffs.
    staged.Card(103)->ExtraSkill = staged.Card(102)->Skill;
    EXPECT_EQ(staged.Sell(0),
              "更新卡牌 Team1.0 card=0; 触发卡牌技能 Team1.1 SkillID=102 CardProtoID=102; 调整金币 value=1; "
              "触发卡牌技能 Shop.0 SkillID=301 CardProtoID=301; 调整金币 value=1; "
              "触发卡牌技能 Team1.0 SkillID=1101 CardProtoID=101; 调整金币 value=1; "
              "触发Buff Team1.0 Buff Proto ID=101; 调整金币 value=1; "
              "触发Buff Team1.1 Buff Proto ID=102; 调整金币 value=1; "
              "触发卡牌技能 Team1.2 SkillID=102 CardProtoID=103; 调整金币 value=1; 调整金币 value=1; "
              "调整金币 value=2");
    // The slot is empty by now, and selling nothing logs nothing.
    EXPECT_EQ(staged.Sell(0), "");
}

TEST(Shop, ACardCostsAtLeastNothingAndSellsForAtLeastOne) {
    StagedGame staged({.offers = {kPlain}, .coins = 0});
    // The price of 3 falls to -2 and is held at 0, so the purchase works without any coins.
    staged.Card(301)->PriceDelta = -5;
    EXPECT_TRUE(staged.Buy(0, 0).starts_with("调整金币 value=0;"));
    EXPECT_EQ(staged.Sell(0), "更新卡牌 Team1.0 card=0; 调整金币 value=1");
}

TEST(Shop, ARestockKeepsFrozenOffersInFrontAndRaisesNewOnes) {
    StagedGame staged({.offers = {kPlain, {}, kPlain}, .foods = {{}, {}}, .coins = 1});
    Shop& shop = staged.TheShop();
    shop.AdjustNewCardAddonInfo(2, 1, 0, 1);
    const auto log = std::make_shared<ShopOperations>();
    // Freezing has to come before the restock, which replaces what is not frozen. The restock
    // takes the only coin, so the second one is refused.
    EXPECT_TRUE(shop.FreezeCard(2, true, log) && shop.FreezeItem(1, true, log) && shop.RefreshShop(false, log));
    // The frozen card moved to the front and the shop now has two offers, so slot 2 no longer
    // exists.
    EXPECT_FALSE(shop.FreezeCard(2, true, log) || shop.RefreshShop(false, log));
    EXPECT_EQ(Describe(*log), (std::vector<std::string>{"冻结卡牌 Shop.2 freeze=True", "冻结道具 Shop.1 freeze=True"}));
    EXPECT_EQ(Describe(shop.ShopCards), "#303 303 L1 1/1 frozen | #1 9 L1 4/4 extra=1");
    EXPECT_EQ(Describe(shop.ShopItems), "#402 402 frozen");
}

TEST(Shop, OffersAreDrawnFromTheDeckThinnedByStage) {
    const auto ofStage = [](int stage) { return CardSpec{.hp = 1, .stage = stage}; };
    StagedGame staged({.offers = {ofStage(2), ofStage(2), ofStage(2), ofStage(1), ofStage(3), ofStage(7)}});
    Shop& shop = staged.TheShop();
    shop.CardGroupCards = {301, 302, 303, 304, 305, 306, 999};
    // Half of stage 2 is to go, which is one of three; all of stage 3 goes. Then come the draws from what is left.
    const ScriptedDraws draws{1, 0, 0, 2, 2, 1};
    std::vector<uint32_t> ids;
    for (const CardData* row : shop.根据当前回合的概率数据随机抽取相应阶的卡牌(4)) ids.push_back(row->ID);
    // The first two draws thin the deck: 302 goes from stage 2 and 305 from stage 3. That leaves
    // 304, 301 and 303 in stage order, from which 0, 2, 2 and 1 pick the result. A card can be
    // drawn twice.
    EXPECT_EQ(ids, (std::vector<uint32_t>{304, 303, 303, 301}));
    EXPECT_EQ(CountLogged("卡组中的卡牌原型数据不存在:999") + CountLogged("there is no stage 7"), 2);

    shop.CardGroupItems.clear();
    // With no foods in the deck the draw falls back to the plain one instead of coming back empty.
    EXPECT_EQ(shop.根据当前回合的概率数据随机抽取相应阶的道具(1).at(0)->ID, kPlainFood);
}

TEST(Shop, ARoundStartsWithUpkeepThenTheLevelThenItsEvent) {
    StagedGame staged({.team = {{1, 1, Pays(When::回合开始时)}, {1, 1, Pays(When::商店升级时, Whose::无)}},
                       .foods = {{.to = 指定的单位, .does = "addatk(value:3)", .lasts = Lasts::Round, .duration = 2}}});
    staged.Feed(0, 0);
    const std::string roundStart =
        "更新看广告增加的金币次数 Count=0; 触发卡牌技能 Team1.0 SkillID=101 CardProtoID=101; 调整金币 value=1";
    EXPECT_EQ(staged.NextRound(), roundStart);
    // The food's two rounds are over, so its 3 attack is taken back first. The shop's new level
    // follows and is answered before the round's own event.
    EXPECT_EQ(staged.NextRound(),
              "更新卡牌 Team1.0 card=[#101 101 L1 1/1 fired=1]; 商店升级 shopLevel=2; "
              "触发卡牌技能 Team1.1 SkillID=102 CardProtoID=102; 调整金币 value=1; " +
                  roundStart);
    EXPECT_EQ(staged.NextRound(), roundStart);
    // Coins are set anew each round: 10 plus the 1 from the skill, with nothing carried over.
    EXPECT_EQ(staged.TheShop().Coins, 11);
    // Three round starts lead from round 1 to round 4, which the table does not have, so the last
    // row is used again.
    EXPECT_EQ(CountLogged("商店回合数据不存在:4, 使用最后一个回合的数据"), 1);
}

}  // namespace
}  // namespace wm::test
