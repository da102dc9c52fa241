/*
 * Stages small fights and compares the text of the operations they produce. A layout gives each
 * side its cards, StagedGame plays the whole fight or just its opening, and the result is matched
 * in full, in part or as a list of the abilities that fired. In that text 1.0 is the front place
 * of the player's team and 2.0 that of the enemies; cards are numbered from 101 and 201. The
 * expected strings fix the order of events, so reordering steps in the battle shows up here.
 */
#include "rules/battle.h"

#include <gmock/gmock.h>

#include "engine/base/text.h"
#include "tests/support/rules/staged_game.h"

namespace wm::test {
namespace {

using testing::EndsWith;
using testing::HasSubstr;
using testing::StartsWith;

/// Does nothing but show that it fired.
AbilitySpec Notes(When when, Whose whose = Whose::自身) {
    return {.when = when, .whose = whose, .does = "addcoin(value:1)"};
}

/// The ids of the skills and buffs that fired, in order.
std::string Firings(const std::string& fight) {
    std::vector<std::string> ids;
    for (const std::string& operation : Split(fight, "; ")) {
        // The third word of such an operation is "id=101", from which the first three characters
        // are cut. Buffs get a prefix because a skill and a buff can share a number.
        if (operation.starts_with("触发技能")) ids.push_back(Split(operation, " ")[2].substr(3));
        if (operation.starts_with("触发Buff")) ids.push_back("buff" + Split(operation, " ")[2].substr(3));
    }
    return Join(ids, " ");
}

TEST(Battle, IsFoughtFrontAgainstFrontUntilOneSideIsEmpty) {
    // The gaps are closed before each clash: the 2/3 card moves up by 1, and after it falls the
    // 4/4 card moves up by 2. The last blow deals 4 to a card with 3 health left and is logged as
    // -3.
    StagedGame staged({.team = {{}, {2, 3}, {}, {4, 4}}, .enemies = {{3, 5}}});
    EXPECT_EQ(staged.Fight(),
              "前推队伍 1.0 1; 单步结束; "
              "对撞; 调整生命值 1.0 -3; 调整生命值 2.0 -2; 晕厥 1.0; 移除卡牌 1.0; 前推队伍 1.0 2; 单步结束 1; "
              "对撞; 调整生命值 1.0 -3; 调整生命值 2.0 -3; 晕厥 2.0; 移除卡牌 2.0; 前推队伍 2.0 5; 单步结束 2; "
              "战斗结果 1");
}

TEST(Battle, EndsInEveryWay) {
    // Result 2 is a win for the enemies, here without their start skill firing after the push.
    // Result -1 is a draw, either because both sides fall together or because nobody can do damage
    // and the fight stops after step 299.
    const std::pair<Layout, const char*> cases[] = {
        {{.enemies = {{1, 1, Notes(When::战斗开始时)}}}, "前推队伍 1.0 5; 战斗结果 2"},
        {{.team = {{1, 1}}, .enemies = {{1, 1}}}, "前推队伍 1.0 5; 前推队伍 2.0 5; 单步结束 1; 战斗结果 -1"},
        {{.team = {{0, 1}}, .enemies = {{0, 1}}}, "对撞; 单步结束 299; 战斗结果 -1"},
    };
    for (const auto& [layout, ending] : cases) EXPECT_THAT(StagedGame(layout).Fight(), EndsWith(ending));
}

TEST(Battle, RaceEffectsDoubleSaveAndPierce) {
    using enum ECardRaceType;
    const auto lucky = [](int atk, int hp, ECardRaceType race) {
        return CardSpec{.atk = atk, .hp = hp, .race = race, .lucky = true};
    };
    // The land card's 2 attack deals 4. The insect keeps 1 of its 3 health against a blow of 5.
    // The flying card also hits the enemy behind the front one, and once that has fallen its
    // effect no longer triggers.
    const std::pair<Layout, const char*> cases[] = {
        {{.team = {lucky(2, 9, 陆地)}, .enemies = {{1, 9}}},
         "对撞; 调整生命值 1.0 -1; 触发种族效果 1.0; 调整生命值 2.0 -4; 单步结束 1"},
        {{.team = {lucky(1, 3, 昆虫)}, .enemies = {{5, 9}}},
         "对撞; 触发种族效果 1.0; 调整生命值 1.0 -2; 调整生命值 2.0 -1; 单步结束 1"},
        {{.team = {lucky(2, 9, 飞行)}, .enemies = {{0, 9}, {0, 1}}},
         "对撞; 调整生命值 2.0 -2; 触发种族效果 1.0; 调整生命值 2.1 -1; 晕厥 2.1; 移除卡牌 2.1; 单步结束 1; "
         "对撞; 调整生命值 2.0 -2; 单步结束 2"},
    };
    for (const auto& [layout, opening] : cases) EXPECT_THAT(StagedGame(layout).Fight(), StartsWith(opening));
}

TEST(Battle, CardsActByRankAndSkillsComeBeforeBuffs) {
    const AbilitySpec start = Notes(When::战斗开始时);
    const AbilitySpec strengthen{.when = When::战斗开始时, .to = 无, .does = "addskilltriggertimes(value:1)"};
    StagedGame staged({.team = {{1, 1, start}, {.hp = 1, .skill = start, .buff = start, .level = 2}, {1, 1, start}},
                       .enemies = {{1, 1, start}, {.hp = 1, .skill = start, .stage = 2}, {1, 1, strengthen}}});
    staged.Card(103)->Exp = 1;
    // The skill that adds trigger times goes first, even from the last place. Then come stage 2,
    // level 2 (card 102, whose skill shows as 1102), and the card with experience. Of the equal
    // cards left, the player's precedes the enemy's, and the buff waits for all skills.
    EXPECT_EQ(Firings(staged.OpenFight()), "203 202 1102 103 101 201 buff102");
}

TEST(Battle, AnExchangeRaisesItsEventsInOrder) {
    // The enemy's blow only hurts card 101, so 103 reacts. The blow on the enemy takes exactly its
    // 5 health, so its faint skill fires but its buff for being hurt does not.
    StagedGame staged({.team = {{5, 9, Notes(When::击倒时, Whose::任意敌人)},
                                {1, 1, Notes(When::伙伴攻击时, Whose::前方单位)},
                                {1, 1, Notes(When::受伤时, Whose::最前方单位)},
                                {1, 1, Notes(When::攻击前, Whose::任意敌人)}},
                       .enemies = {{1, 5, Notes(When::晕厥时), Notes(When::受伤时)}}});
    EXPECT_EQ(Firings(staged.Fight()), "104 103 102 101 201");
}

TEST(Battle, EachDeathRaisesOneFaintEvent) {
    const AbilitySpec snipe{.when = When::战斗开始时, .to = 敌方后数单位, .does = "damage(value:9)"};
    const AbilitySpec mourn = Notes(When::晕厥时, Whose::包括自身的任意己方);
    // The second enemy falls to a skill, and the first, who has watched that, to a blow.
    StagedGame staged({.team = {{9, 9, snipe}}, .enemies = {{1, 1, mourn}, {1, 1}}});
    EXPECT_EQ(Firings(staged.Fight()), "101 201 201");
}

TEST(Battle, ACardThatComesBackCanFaintAgain) {
    const AbilitySpec rise{.when = When::晕厥时, .condition = "每回合触发次数:小于:2", .does = "addhp(value:1)"};
    // The condition allows two revivals in a round. The card therefore faints three times: 201
    // notes each of them, while 101 answers only the first two.
    StagedGame staged({.team = {{0, 1, rise}}, .enemies = {{1, 1, Notes(When::晕厥时, Whose::任意敌人)}}});
    EXPECT_EQ(Firings(staged.Fight()), "101 201 101 201 201");
}

TEST(Battle, AConditionReadsItsOwnersTeam) {
    const AbilitySpec ifRoom{.when = When::战斗开始时, .condition = "队伍有空位", .does = "addcoin(value:1)"};
    // Both sides carry the same ability, but the enemy team fills all five places, so only 101
    // finds room.
    StagedGame staged({.team = {{1, 1, ifRoom}}, .enemies = {{1, 1, ifRoom}, {1, 1}, {1, 1}, {1, 1}, {1, 1}}});
    EXPECT_EQ(Firings(staged.OpenFight()), "101");
}

TEST(Battle, SummonsJoinAfterTheFallenHaveLeftAndOnlyWhereThereIsRoom) {
    const AbilitySpec brood{.when = When::晕厥时, .to = 触发源单位, .count = 2, .does = "addpetbyid(id:9)"};
    // Five cards stand in the team, so the only room is the place the fallen card leaves. Both
    // summons are logged before the removal, but only the first joins, and 105 is told of one
    // arrival.
    StagedGame staged({.team = {{0, 1, brood}, {1, 1}, {1, 1}, {1, 1}, {1, 1, Notes(When::被召唤时, Whose::任意己方)}},
                       .enemies = {{1, 9}}});
    EXPECT_THAT(staged.Fight(), StartsWith("对撞; 调整生命值 1.0 -1; 晕厥 1.0; 触发技能 1.0 id=101 CardProtoID=101; "
                                           "召唤 1.0 id=9 cardid=1 level=1 hp=3 atk=2 skillid=0; "
                                           "召唤 1.0 id=9 cardid=2 level=1 hp=3 atk=2 skillid=0; 移除卡牌 1.0; "
                                           "召唤入队 team1=1,102,103,104,105; "
                                           "触发技能 1.4 id=105 CardProtoID=105; 单步结束 1"));
}

TEST(Battle, WhatASummonEventSummonsWaitsForTheNextStep) {
    const AbilitySpec call{.when = When::战斗开始时, .to = 我方后数单位, .does = "addpetbyid(id:9)"};
    const AbilitySpec echo{
        .when = When::被召唤时, .whose = Whose::任意敌人, .to = 我方后数单位, .does = "addpetbyid(id:9)"};
    // The enemy's answer to the opening summon joins in step 1, after the clash, instead of
    // extending the opening. In the team list, n marks an empty place.
    StagedGame staged({.team = {{0, 9, call}}, .enemies = {{0, 9, echo}}});
    EXPECT_THAT(staged.Fight(), HasSubstr("单步结束; 对撞; 召唤入队 team2=201,n,n,n,2; 单步结束 1"));
}

TEST(Battle, TimedChangesRunOutWithTheBlows) {
    const AbilitySpec rage{.when = When::战斗开始时, .does = "addatk(value:2)", .lasts = Lasts::AttackTimes};
    const AbilitySpec shell{.when = When::战斗开始时, .does = "adddef(value:9)", .lasts = Lasts::BeAttackedTimes};
    // The added attack and defence last for one exchange. The first blow of 1 + 2 is absorbed by
    // the 9 defence and changes no health; the second is back to 1 and takes 1.
    StagedGame staged({.team = {{1, 9, rage}}, .enemies = {{0, 9, {}, shell}}});
    EXPECT_THAT(staged.Fight(), HasSubstr("对撞; 更新卡牌 1.0 card=[#101 101 L1 1/9 fired=1]; 移除Buff 2.0; "
                                          "更新卡牌 2.0 card=[#201 201 L1 0/9]; 单步结束 1; 对撞; 调整生命值 2.0 -1"));
}

}  // namespace
}  // namespace wm::test
