/*
 * Plays small staged games and checks what skills and buffs do to the cards. Each test describes
 * its cards as AbilitySpec values, lets StagedGame end a round or fight, and then reads card state
 * or the event log. Card 101 stands in the team's first place and 102 in the second.
 */
#include "abilities/skill.h"

#include <gmock/gmock.h>

#include "tests/support/rules/staged_game.h"

namespace wm::test {
namespace {

TEST(Skill, RunsEachEffectAsOftenAsItsCountsAddUp) {
    // Runs are times, 1 by default, plus moreTimes: attack 10 divided by 3 adds 3, and a divisor
    // of 0 adds nothing. At a duration of 0, a change lasting attack times does not run, while one
    // lasting a round still does.
    const std::pair<AbilitySpec, int> cases[] = {
        {{.times = 2}, 2},
        {{.times = 0}, 0},
        {{.moreTimes = "ATK_devided_by_ 3"}, 1 + 3},
        {{.moreTimes = "atk_devided_by_0"}, 1},
        {{.times = 2'000'000'000}, Skill::kMaxRuns},
        {{.lasts = Lasts::AttackTimes, .duration = 0}, 0},
        {{.lasts = Lasts::Round, .duration = 0}, 1},
    };
    for (auto [skill, runs] : cases) {
        skill.does = "addatk(value:1)";
        StagedGame staged({.team = {{10, 1, skill}}});
        staged.EndRound();
        EXPECT_EQ(staged.Card(101)->Atk, 10 + runs);
        // The skill counts as triggered once, even when it ran zero times or thousands.
        EXPECT_EQ(staged.Card(101)->SkillTriggerTimesThisRound, 1);
    }
}

TEST(Skill, OfAWaterCardMayRunTwiceOverOnNewTargetsButItsBuffMayNot) {
    const AbilitySpec feed{.to = 己方攻击力最低单位, .does = "addatk(value:5)", .times = 2};
    StagedGame staged(
        {.team = {{.atk = 99, .hp = 1, .skill = feed, .buff = feed, .race = ECardRaceType::水生, .lucky = true},
                  {1, 1},
                  {2, 1}}});
    // Both runs of a pass share a target: Team1.1 has 6 after the first feed, above the 2 of
    // Team1.2, yet gets the second. The race effect picks anew, 11 against 2, and feeds Team1.2.
    // The buff finds 11 against 12 and returns to Team1.1, once.
    EXPECT_EQ(
        staged.EndRound(),
        "触发卡牌技能 Team1.0 SkillID=101 CardProtoID=101; 触发种族效果 Team1.0 种族技能类型=0; "
        "调整攻击力 Team1.1 value=5 reason=1.0 triggertimes=0; 调整攻击力 Team1.1 value=5 reason=1.0 triggertimes=1; "
        "调整攻击力 Team1.2 value=5 reason=1.0 triggertimes=2; 调整攻击力 Team1.2 value=5 reason=1.0 triggertimes=3; "
        "触发Buff Team1.0 Buff Proto ID=101; 调整攻击力 Team1.1 value=5 reason=1.0 triggertimes=3");
}

TEST(Skill, GivenAsAnExtraRunsAsOftenAsItsGiverSays) {
    const AbilitySpec teach{.when = When::战斗开始时, .to = 后方单位, .does = "addskilltriggertimes(value:3,level:2)"};
    StagedGame staged(
        {.team = {{0, 1, teach}, {0, 1, {.when = When::战斗开始时, .does = "addhp(value:1)", .times = 2}}},
         .enemies = {{0, 1}}});
    staged.Fight();
    // Health goes from 1 to 9: the card's own skill adds 1 twice, and the extra skill given with
    // value 3 brings the other 6.
    EXPECT_EQ(Describe(*staged.Card(102)), "#102 102 L1 0/9 fired=1 extraskill=1102");
}

TEST(Skill, AHostOfTimedGainsIsKeptInFewCountersAndAllTakenBack) {
    StagedGame staged(
        {.team = {{1, 1, {.does = "addatk(value:2);addhp(value:1)", .lasts = Lasts::Round, .times = 1000}}}});
    staged.EndRound();
    // The 2000 gains share a limited number of counters, yet the next round must take back exactly
    // 2000 attack and 1000 health.
    EXPECT_EQ(Count(staged.Card(101)->EffectCounterList), GameCard::kMaxSeparateCounters);
    staged.NextRound();
    EXPECT_EQ(staged.TeamStats(), "1/1 - - - -");
}

TEST(Buff, MayRemoveItselfAndGoOn) {
    StagedGame staged({.team = {{1, 1, {}, {.does = "addatk(value:5);removebuff();addcoin(value:1)"}}}});
    EXPECT_THAT(staged.EndRound(), testing::EndsWith("更新卡牌 Team1.0 card=[#101 101 L1 1/1]; 调整金币 value=1"));
}

TEST(Buff, WithoutACountLeavesItsChangeForGood) {
    // With a duration of 0 the gain is not tied to the buff, so 1 + 5 = 6 outlasts both the next
    // round and the removal.
    StagedGame staged({.team = {{1, 1, {}, {.does = "addatk(value:5)", .duration = 0}}}});
    staged.EndRound();
    staged.NextRound();
    staged.Card(101)->RemoveBuff(nullptr, nullptr);
    EXPECT_EQ(Describe(*staged.Card(101)), "#101 101 L1 6/1");
}

TEST(Events, AnEndlessChainIsCutAndLoggedOnce) {
    // Two cards hit back at each other. With two hits for one, the chain also branches at every level.
    const auto hitsOfChain = [](int hitsPerAnswer) {
        const AbilitySpec retort{.when = When::受伤时, .to = 攻击源, .does = "damage(value:1)", .times = hitsPerAnswer};
        const int plenty = 1'000'000;
        StagedGame staged(
            {.team = {{0, plenty, retort, {.to = 后方单位, .does = "damage(value:1)"}}, {0, plenty, retort}}});
        staged.EndRound();
        // Each hit takes 1 health, so the health lost by both cards is the number of hits.
        return 2 * plenty - staged.Card(101)->Hp - staged.Card(102)->Hp;
    };
    EXPECT_EQ(hitsOfChain(1), GameEventCenter::kMaxDepth);
    // The opening hit, plus two answers for each event let through.
    EXPECT_EQ(hitsOfChain(2), 1 + 2 * GameEventCenter::kMaxEventsInChain);
    EXPECT_EQ(CountLogged("events dropped"), 2);
}

}  // namespace
}  // namespace wm::test
