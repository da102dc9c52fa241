/*
 * Stages small games with one or two skill formulas each and compares the logged operations, and
 * often a piece of the described state, with the expected text. Around lays out the common cards,
 * ExpectInShop and ExpectInBattle run lists of cases at the end of a round or the opening of a
 * fight, and AfterFiring strips the entry for the skill itself.
 */
#include <gmock/gmock.h>

#include "tests/support/rules/staged_game.h"

namespace wm::test {
namespace {

using testing::HasSubstr;

const AbilitySpec kSnack{.to = 指定的单位, .does = "addatk(value:1)"};

/// Card 101 has the skill under test.
Layout Around(AbilitySpec skill, When when) {
    // Overwrites any moment that a case sets. Card 102 has a skill of its own because the
    // copyskill cases read it, and 103 starts at level 2 for the conditions on levels.
    skill.when = when;
    return {
        .team = {{5, 9, skill}, {2, 3, {.when = When::战斗结束时, .does = "faint()"}}, {.atk = 7, .hp = 1, .level = 2}},
        .enemies = {{3, 4}, {.atk = 1, .hp = 8, .def = 1}},
        .offers = {{1, 1}},
        .foods = {kSnack}};
}

/// Without the first operation, which says that the skill fired.
std::string AfterFiring(const std::string& operations) {
    // A fight logs 触发技能 and the shop 触发卡牌技能. Without this check, a skill that did not fire would
    // look like one without operations.
    EXPECT_THAT(operations, testing::ContainsRegex("^触发(卡牌)?技能"));
    const auto end = operations.find("; ");
    return end == std::string::npos ? "" : operations.substr(end + 2);
}

struct Case {
    AbilitySpec skill;
    const char* operations;
    const char* state = "";  ///< A piece of the description of the shop, or of the cards that fought.
};

void ExpectInShop(std::initializer_list<Case> cases) {
    for (const auto& [skill, operations, state] : cases) {
        StagedGame staged(Around(skill, When::回合结束时));
        EXPECT_EQ(AfterFiring(staged.EndRound()), Signed(operations)) << skill.does;
        EXPECT_THAT(Describe(staged.TheShop()), HasSubstr(state)) << skill.does;
    }
}

void ExpectInBattle(std::initializer_list<Case> cases) {
    for (const auto& [skill, operations, state] : cases) {
        StagedGame staged(Around(skill, When::战斗开始时));
        EXPECT_EQ(AfterFiring(staged.OpenFight()), Signed(operations)) << skill.does;
        EXPECT_THAT(Describe(staged.TheShop()), HasSubstr(state)) << skill.does;
    }
}

TEST(Effects, ChangeAttributesInTheShop) {
    // With 10 coins, 10/3 counts as 3 and gives 2 * 3 = 6 hp. Set values are logged as
    // differences: shop level 1 plus 1 is 2, and 2 - 5 = -3. Half of atk 5 adds 2 and a tenth adds
    // nothing. my_team_highest_hp passes over the owner's 9 and finds the 3 of card 102, hence -6.
    ExpectInShop({
        {{.to = 后方单位, .does = "addatk(value:-2);addhp(value:2,ratio:store_coins_divided_by_3)"},
         "调整攻击力 Team1.1 value=2 ~; 调整生命值 Team1.1 value=6 ~",
         "#102 102 L1 4/9"},
        {{.to = 后方单位, .does = "addatk(value:1,option:target_isnt_null_and_force_to_self);addhp(value:1)"},
         "调整攻击力 Team1.0 value=1 ~; 调整生命值 Team1.0 value=1 ~"},
        {{.to = 前方单位, .does = "addatk(value:1,option:target_isnt_null_and_force_to_self);addhp(value:1)"}, ""},
        {{.does = "adddef(value:1);addextraatk(value:2);addmindamage(value:3)", .lasts = Lasts::Round},
         "",
         "5/9 def=1 extra=2 min=3 fired=1 Round:1 Round:1 Round:1"},
        {{.to = 所有当前和未来商店单位, .does = "addatk(value:2);adddef(value:3);addextraatk(value:4)"},
         "调整攻击力 Shop.0 value=2 ~",
         "bonus 2/0 def 3 extra 4"},
        {{.to = 未来商店的单位, .does = "addhp(value:2);adddef(value:3)"}, "", "bonus 0/2 def 0"},
        {{.does = "setatk(copy_from:shoplevel,value_delta:1)"}, "调整攻击力 Team1.0 value=-3 ~"},
        {{.does = "setatk(copy_from:my_team_highest_atk)"}, "调整攻击力 Team1.0 value=2 ~"},
        {{.to = 后方单位, .does = "copyatk(percent:0.5,from:skill_owner);copyatk(percent:0.1,from:skill_owner)"},
         "调整攻击力 Team1.1 value=2"},
        {{.does = "copyhp(percent:1,from:my_team_highest_hp,mode:set)"}, "调整生命值 Team1.0 value=-6"},
        {{.does = "copyhp(percent:1,from:enemy_team_first)"}, ""},
        {{.does = "copyskill(from:my_team_highest_hp,lv:2)", .lasts = Lasts::Round},
         "更换技能 Team1.0 id=1102",
         "skill=1102 fired=1 Round:1"},
    });
}

TEST(Effects, ChangeAttributesInBattle) {
    // The coin ratio is ignored in a fight, so atk rises by 2 and not 20; setting it to 1 then
    // takes 7 - 1 = 6 away. The first enemy has 4 hp: 4 - 9 = -5.
    ExpectInBattle({
        {{.does = "addatk(value:2,ratio:store_coins_divided_by_1);setatk(value:1)"},
         "调整攻击力 1.0 2 ~; 调整攻击力 1.0 -6 ~"},
        {{.does = "copyhp(percent:1,from:enemy_team_first,mode:set)"}, "调整生命值 1.0 -5 noflytext=0"},
        {{.does = "copyskill(from:my_team_highest_hp)"}, "更换技能 1.0 id=102"},
        {{.to = 未来商店的单位, .does = "addatk(value:2)"}, "", "bonus 2/0"},
    });
}

TEST(Effects, WhatAddsToTheOwnSideIsTallied) {
    // The numbers are the tallied atk and hp. setatk isn't counted, nor is what the enemy gains.
    // Damage counts as atk with its full 3, before the target's def of 1, and a summoned card 9
    // counts with its 2/3.
    const std::tuple<AbilitySpec, int, int> cases[] = {
        {{.does = "addatk(value:-2);addhp(value:3);setatk(value:9)"}, 2, 3},
        {{.to = 敌方前数单位, .does = "addhp(value:3);addpetbyid(id:9)"}, 0, 0},
        {{.to = 敌方第二排, .does = "damage(value:3)"}, 3, 0},
        {{.to = 我方后数单位, .does = "addpetbyid(id:9);revivepet()"}, 2, 3},
    };
    for (const auto& [skill, atk, hp] : cases) {
        StagedGame staged(Around(skill, When::战斗开始时));
        staged.Fight();
        const TeamBattleDataRecorder& tally = *staged.Fighters->BattleDataRecorder;
        EXPECT_EQ(std::pair(tally.TotalAtk, tally.TotalHp), std::pair(atk, hp)) << skill.does;
    }
}

TEST(Effects, HarmInBattle) {
    // Half of atk 5 is cut to 2, and def 1 leaves 1 of it for the second enemy. Half of that
    // card's 8 hp is 4, less def 3; the damage of 1 after it comes to nothing. A hit of 9 logs
    // only the 4 hp that were left.
    ExpectInBattle({
        {{.to = 所有敌方单位, .does = "damage(percent:0.5,from:my_atk)"}, "调整生命值 2.0 -2 ~; 调整生命值 2.1 -1 ~"},
        {{.to = 敌方第二排, .does = "damage(percent:0.5,from:enemy_hp);damage(value:1)"}, "调整生命值 2.1 -3 ~"},
        {{.to = 敌方前数单位, .does = "damage(value:9)"},
         "调整生命值 2.0 -4 ~; 晕厥 2.0; 移除卡牌 2.0; 前推队伍 2.0 1"},
        {{.to = 敌方第二排, .does = "faint();faint()"}, "晕厥 2.1; 移除卡牌 2.1"},
    });
}

TEST(Effects, HarmInTheShopSparesOffers) {
    // 所有我方单位 leaves out the owner in slot 0. Card 103 has 1 hp, so it loses 1 and not 2.
    ExpectInShop({
        {{.to = 所有我方单位, .does = "damage(value:2)"},
         "调整生命值 Team1.1 value=-2 ~; 调整生命值 Team1.2 value=-1 ~; 晕厥 Team1.2; 更新卡牌 Team1.2 card=0"},
        {{.to = 后方单位, .does = "faint()"}, "晕厥 Team1.1; 更新卡牌 Team1.1 card=0"},
        {{.to = 所有当前商店单位, .does = "damage(value:9);faint()"}, "", "team #101"},
    });
}

TEST(Effects, TheHitsOfOneDamageComeBeforeTheAnswersToThem) {
    const AbilitySpec thorns{.when = When::受伤时, .to = 攻击源, .does = "damage(percent:2,from:received_damage)"};
    StagedGame staged({.team = {{0, 9, {.when = When::战斗开始时, .to = 所有敌方单位, .does = "damage(value:1)"}}},
                       .enemies = {{0, 9, thorns}, {0, 9}}});
    // If answers ran between the hits, the trigger of 2.0 would come before the hit on 2.1.
    EXPECT_EQ(AfterFiring(staged.OpenFight()),
              Signed("调整生命值 2.0 -1 ~; 调整生命值 2.1 -1 ~; 触发技能 2.0 id=201 CardProtoID=201; "
                     "调整生命值 1.0 -2 reason=2.0 triggertimes=0"));
}

TEST(Effects, NeighboursThatFaintEachOtherFaintOnce) {
    const AbilitySpec blast{.when = When::晕厥时, .to = 相邻单位, .does = "faint()"};
    StagedGame staged({.team = {{0, 9, {.when = When::战斗开始时, .to = 敌方第二排, .does = "faint()"}}},
                       .enemies = {{0, 9}, {0, 9, blast}, {0, 9, blast}}});
    // The blast of 2.2 finds 2.1 fainted already, which ends the exchange. Answers nest: 2.2 is
    // removed before 2.0 faints, 2.1 goes last, and only then does the team move up.
    EXPECT_EQ(AfterFiring(staged.OpenFight()),
              "晕厥 2.1; 触发技能 2.1 id=202 CardProtoID=202; 晕厥 2.2; 触发技能 2.2 id=203 CardProtoID=203; "
              "移除卡牌 2.2; 晕厥 2.0; 移除卡牌 2.0; 移除卡牌 2.1; 前推队伍 2.0 5");
}

TEST(Effects, ASoldCardThatFaintsLeavesItsOldSlotAlone) {
    const AbilitySpec heir{
        .when = When::卡牌出售时, .whose = Whose::任意己方, .to = 触发源单位, .does = "addpetbyid(id:9)"};
    AbilitySpec finish = heir;
    finish.does = "faint()";
    // When card 101 is sold, heir puts card 9 into its slot and finish then makes the sold card
    // faint; the newcomer must keep its 2/3.
    StagedGame staged({.team = {{1, 1}, {1, 1, heir, finish}}});
    EXPECT_THAT(staged.Sell(0), testing::EndsWith("晕厥 Team1.0; 调整金币 value=1"));
    EXPECT_EQ(staged.TeamStats(), "2/3 1/1 - - -");
}

TEST(Effects, SummonInBattle) {
    // Level 9 is held to 3, half of atk 7 is cut to 3, and atk:0 keeps the card's own 2. Newcomers
    // at the rear fill slot 4 first, then 3. changeproto keeps the number 202 and the def of 1.
    ExpectInBattle({
        {{.to = 我方前数单位, .does = "addpetbyid(id:102,level:9,atk:copyatk(percent:0.5,from:my_team_highest_atk))"},
         "召唤 1.0 id=102 cardid=1 level=3 hp=3 atk=3 skillid=2102; 召唤入队 team1=1,101,102,103,n"},
        {{.to = 敌方后数单位, .count = 2, .does = "addrandpet(stg:6,lv:2,atk:0,hp:1)"},
         "召唤 2.4 id=9 cardid=1 level=2 hp=1 atk=2 skillid=0; 召唤 2.3 id=9 cardid=2 level=2 hp=1 atk=2 skillid=0; "
         "召唤入队 team2=201,202,n,2,1"},
        {{.to = 我方后数单位, .does = "addpetbyid(id:9,with_buff:5)"},
         "召唤 1.4 id=9 cardid=1 level=1 hp=3 atk=2 skillid=0; "
         "设定Buff 1.4 id=1 buff_id=2 buff_proto_id=5 new_summoned=True; 召唤入队 team1=101,102,103,n,1"},
        {{.does = "revivepet(hp:1)"},
         "召唤 1.0 id=101 cardid=1 level=1 hp=1 atk=5 skillid=101; 召唤入队 team1=1,101,102,103,n"},
        {{.does = "addpetbyid(id:9);addpetbyid(id:777)"}, ""},
        {{.to = 敌方第二排, .does = "changeproto(id:9,level:2)"},
         "更新卡牌 2.1 card=[#202 9 L2 4/5 def=1] changeproto=0"},
        {{.to = 后方单位, .count = 2, .does = "spitpet(level:2)"}, "吞噬 1.1 吞噬发起卡牌=0; 移除卡牌 1.1"},
        {{.to = 敌方前数单位, .does = "spitpet()"}, ""},
    });
    EXPECT_EQ(CountLogged("技能召唤效果的目标不正确:技能ID101: 自身") + CountLogged("召唤的卡牌不存在:777"), 2);
}

TEST(Effects, ASwallowedCardComesOutWhenTheSwallowerFalls) {
    const AbilitySpec swallow{.when = When::战斗开始时, .to = 后方单位, .does = "spitpet(level:2,with_skill:true)"};
    // The owner falls to one blow of atk 1. The card it swallowed at 2/3 returns at level 2 as
    // 4/5, with that level's skill, 1102.
    StagedGame staged({.team = {{0, 1, swallow}, {2, 3, {.does = "faint()"}}}, .enemies = {{1, 9}}});
    EXPECT_THAT(staged.Fight(), HasSubstr("移除卡牌 1.0; 召唤 1.0 id=102 cardid=1 level=2 hp=5 atk=4 skillid=1102; "
                                          "召唤入队 team1=1,n,n,n,n"));
}

TEST(Effects, SummonInTheShop) {
    // Three cards are asked for, but only slots 4 and 3 are free. Cards and buffs share one
    // counter: 1 and 3 are cards, 2 and 4 buffs. For the revived card the others shift back, the
    // last one first, so that none is overwritten.
    ExpectInShop({
        {{.to = 我方后数单位, .count = 3, .does = "addpetbyid(id:9,with_buff:50)"},
         "更新卡牌 Team1.4 card=[#1 9 L1 2/3]; 设定Buff Team1.4 buff_id=2 buff_proto_id=50; "
         "更新卡牌 Team1.3 card=[#3 9 L1 2/3]; 设定Buff Team1.3 buff_id=4 buff_proto_id=50"},
        {{.does = "revivepet(atk:1,hp:1)"},
         "更新卡牌 Team1.3 card=[#103 103 L2 7/1]; 更新卡牌 Team1.2 card=[#102 102 L1 2/3]; "
         "更新卡牌 Team1.1 card=[#101 101 L1 5/9]; 更新卡牌 Team1.0 card=[#1 101 L1 1/1]"},
        {{.to = 敌方前数单位, .does = "addpetbyid(id:9)"}, ""},
        {{.to = 后方单位, .does = "spitpet();changeproto(id:9)"}, ""},
    });
}

TEST(Effects, ChangeACardsState) {
    // Buff 5 goes off at once and is removed, while 50 stays. Card 103 needs three points to get
    // from level 2 to 3; the fourth is still logged but changes nothing.
    ExpectInShop({
        {{.does = "addbuff(id:5);addbuff(id:50)"},
         "设定Buff Team1.0 buff_id=1 buff_proto_id=5 ~; 触发Buff Team1.0 Buff Proto ID=5; 移除Buff Team1.0; "
         "更新卡牌 Team1.0 card=[#101 101 L1 5/9]; 设定Buff Team1.0 buff_id=2 buff_proto_id=50 ~"},
        {{.does = "removebuff();addskilltriggertimes(value:1)"}, "", "5/9 fired=1"},
        {{.to = 己方攻击力最高单位, .does = "addexp(value:4)"},
         "更新卡牌 Team1.2 card=[#103 103 L2+1 7/1]; 更新卡牌 Team1.2 card=[#103 103 L2+2 7/1]; "
         "更新卡牌 Team1.2 card=[#103 103 L3 7/1]; 更新卡牌 Team1.2 card=[#103 103 L3 7/1]"},
        {{.to = 后方单位, .count = 2, .does = "randomposition()"},
         "更新卡牌 Team1.1 card=[#103 103 L2 7/1] movefrom=2; 更新卡牌 Team1.2 card=[#102 102 L1 2/3] movefrom=1"},
    });
    ExpectInBattle({
        {{.does = "addbuff(id:50);removebuff()"},
         "设定Buff 1.0 id=101 buff_id=1 buff_proto_id=50 ~; 移除Buff 1.0; 更新卡牌 1.0 card=[#101 101 L1 5/9]"},
        {{.to = 所有我方单位, .does = "addskilltriggertimes(value:2);randomposition()"},
         "",
         " fired=1 | #102 102 L1 2/3 runs=2"},
        {{.to = 后方单位, .does = "addskilltriggertimes(value:3,level:2)"}, "", "2/3 extraskill=1102"},
    });
}

TEST(Effects, ALevelFromExperienceIsAnsweredByTheNewSkill) {
    // Two points make level 2, so skill 1101 answers and not the old 101.
    StagedGame staged({.team = {{1, 1, {.when = When::升级时, .does = "addcoin(value:1)"}}},
                       .foods = {{.to = 指定的单位, .does = "addexp(value:2)"}}});
    EXPECT_THAT(staged.Feed(0, 0), HasSubstr("card=[#101 101 L2 1/1]; 触发卡牌技能 Team1.0 SkillID=1101"));
}

TEST(Effects, ActOnTheShop) {
    // Coins may fall below zero, 10 - 13 = -3, but a price may not: the food costs 3, so -100
    // becomes -3. The stolen snack gives 1 * 2.5, cut to 2, times the inflation of 3: 6, not 7.
    ExpectInShop({
        {{.does = "addcoin(value:-13)"}, "调整金币 value=-13", "coins -3 spent 0"},
        {{.does = "additem(id:2,count:9,can_replace:true,price:0)"},
         "更新道具 Shop.1 item=[#1 2]; 更新道具 Shop.2 item=[#2 2]; 更新道具 Shop.3 item=[#3 2]"},
        {{.does = "addranditem(count:1);additem(id:777);additem(copy_from:owner)"}, "更新道具 Shop.1 item=[#1 1]"},
        {{.does = "replaceitem(id:2,count:2)"}, "更新道具 Shop.0 item=[#1 2]; 更新道具 Shop.1 item=[#2 2]"},
        {{.does = "changeallitemprice(value:-100)"}, "调整道具价格 Shop.0 priceDelta=-3"},
        {{.to = 所有当前商店单位, .does = "setpricedelta(value:-2)", .times = 2},
         "调整卡牌价格 Shop.0 priceDelta=-2; 调整卡牌价格 Shop.0 priceDelta=-4"},
        {{.does = "inflateitemeffect(percent:3);stealrandomitem(count:3,atk_hp_ratio:2.5)"},
         "触发道具效果 Shop.0; 调整攻击力 Team1.0 value=6; 更新道具 Shop.0 item=0",
         "11/9 inflate=3"},
    });
    ExpectInBattle({{{.does = "addcoin(value:1);additem(id:2);addranditem(count:1);replaceitem(id:2);stealrandomitem();"
                              "changeallitemprice(value:1);setpricedelta(value:1);inflateitemeffect(percent:2)"},
                     "",
                     "items #401 401\ncoins 10"}});
}

TEST(Effects, ABuffIsSoldAsTheFoodThatGivesExactlyIt) {
    const AbilitySpec stock{.does = "additem(copy_from:owner,count:2,price:1,can_replace:true)"};
    StagedGame staged({.team = {{1, 1, stock}}, .foods = {kSnack, kSnack, kSnack}});
    staged.Card(101)->SetBuffByProtoID(7, kArmour);
    // A frozen food isn't replaced, so slot 0 keeps its own. The price of 1 is logged as -2, its
    // distance from the usual 3.
    staged.TheShop().ShopItems[0]->Freezed = true;
    EXPECT_EQ(AfterFiring(staged.EndRound()),
              "更新道具 Shop.1 item=[#1 3 price=-2]; 更新道具 Shop.3 item=[#2 3 price=-2]");
}

TEST(Effects, NoFoodIsEatenTwice) {
    const AbilitySpec grab{.does = "stealrandomitem(count:2)"};
    const AbilitySpec grabOnEating{.when = When::吃掉道具时, .does = "stealrandomitem()"};
    // Eating the first snack sets off the inner steal, which takes the second. The outer steal
    // must then find nothing left: atk is 2, not 3.
    StagedGame nested({.team = {{0, 1, grab, grabOnEating}}, .foods = {kSnack, kSnack}});
    nested.EndRound();
    EXPECT_EQ(nested.Card(101)->Atk, 2);

    const AbilitySpec grabOnBuff{.when = When::Buff被装载时, .does = "stealrandomitem()"};
    // The buff that the food gives sets off a steal while that food is still being eaten; taking
    // it again would raise atk to 2.
    StagedGame midBite(
        {.team = {{0, 1, grabOnBuff}}, .foods = {{.to = 指定的单位, .does = "addatk(value:1);addbuff(id:50)"}}});
    midBite.Feed(0, 0);
    EXPECT_EQ(midBite.Card(101)->Atk, 1);
}

TEST(Effects, OfAFoodHaveNoOwner) {
    const char* formula =
        "damage(percent:1,from:my_atk);revivepet();stealrandomitem();additem(copy_from:owner);addpetbyid(id:9)";
    // A food has no owner to take atk or a buff from, to revive or to feed, so only the summon
    // acts. It fills the empty first slot, and the other food stays.
    StagedGame staged({.team = {{}, {5, 5}}, .foods = {{.to = 指定的单位, .count = 3, .does = formula}, kSnack}});
    EXPECT_EQ(staged.Feed(0, 1),
              "调整金币 value=-3; 触发道具效果 Shop.0; 更新卡牌 Team1.0 card=[#1 9 L1 2/3]; 更新道具 Shop.0 item=0");
}

TEST(Effects, AnIfChoosesItsBranchAndItsCards) {
    const auto branch = [](const std::string& condition) {
        return AbilitySpec{
            .to = 除自己外所有我方单位, .count = 9, .does = "if(" + condition + ",addatk(value:1),delay(time:0.5))"};
    };
    // Cards 102 and 103 are at levels 1 and 2, and the stage is below 2. When no card passes, the
    // else branch runs once, as it does for a comparison with the unknown x.
    ExpectInShop({
        {branch("level>1"), "调整攻击力 Team1.2 value=1 ~"},
        {branch("level==2||stage<2"), "调整攻击力 Team1.2 value=1 ~; 调整攻击力 Team1.1 value=1 ~"},
        {branch("scene==shop&&level!=2"), "调整攻击力 Team1.1 value=1 ~"},
        {branch("scene==battle&&level>1"), "延时 time=0.5"},
        {branch("level==x"), "延时 time=0.5"},
        {branch("level==x&&"), ""},
        {branch("nonsense"), ""},
        {{.to = 无, .does = "if(scene==shop,addcoin(value:1),addcoin(value:2))"}, ""},
    });
    ExpectInBattle({{branch("scene==shop"), "延时 time=0.5"}});

    StagedGame staged(
        Around({.to = 所有我方单位, .does = "if(level<9,addatk(value:1));addhp(value:1)"}, When::回合结束时));
    const ScriptedDraws dropped{0, 1};
    staged.EndRound();
    // Both cards pass level<9, but the if picks one, and the addhp after it goes to that same
    // card: 102 rises from 2/3 to 3/4 and 103 keeps 7/1.
    EXPECT_EQ(staged.TeamStats(), "5/9 3/4 7/1 - -");
}

TEST(Effects, AParameterOfTheWrongKindIsADataError) {
    for (const char* formula :
         {"addatk()", "addhp(value:faint())", "adddef()", "setatk(copy_from:enemy_team_first)", "copyatk(percent:1)",
          "copyhp(from:skill_owner)", "copyskill(from:skill_owner,lv:4)", "damage()", "addbuff()", "addbuff(id:777)",
          "addpetbyid()", "addrandpet(stg:1)", "addcoin()", "changeallitemprice()", "if(level>0,a==1)"}) {
        // Set-up and the end of the round are both inside the check, so it doesn't matter which of
        // them finds the error.
        EXPECT_THROW(StagedGame(Around({.does = formula}, When::回合结束时)).EndRound(), Error) << formula;
    }
    EXPECT_THROW(StagedGame(Around({.does = "level>1"}, When::回合结束时)), Error);
}

}  // namespace
}  // namespace wm::test
