/*
 * Checks the arithmetic of a single card: level growth, changes to attack and health, damage,
 * merging, scoring and the saved record. Most tests stage a small team, fetch a card by its id,
 * change it and compare its description or the returned amount. The last test writes a card to the
 * paged database, restarts the game data and reads the card back.
 */
#include <climits>

#include "abilities/skill.h"
#include "foundation/save/paged_data_base.h"
#include "rules/buff.h"
#include "tests/support/rules/staged_game.h"

// In these tables level 2 takes 2 experience, and level 3 another 3.
namespace wm::test {
namespace {

TEST(GameCard, GrowsWithItsLevelWhichIsHeldInRange) {
    const StagedGame staged({.team = {{2, 3, {.does = "faint()"}}}});
    // Level 3 needs 2 + 3 = 5 experience and each point adds 1/1, so 2/3 becomes 7/8. Levels
    // outside 1 to 3 are moved to the nearer end.
    const std::pair<int, const char*> cases[] = {{-4, "#1 101 L1 2/3"}, {2, "#1 101 L2 4/5"}, {99, "#1 101 L3 7/8"}};
    for (const auto& [level, text] : cases) {
        EXPECT_EQ(Describe(GameCard(1, staged.Card(101)->Proto, ECardPosition::Shop, 0, level, 0)), text);
    }
    GameCard& card = *staged.Card(101);
    card.ForceSetLevel(4);
    // Unlike the constructor, ForceSetLevel does not take an out-of-range level: the skill is
    // still that of level 1. Level 3 has skill 2101, which an unknown skill id then leaves in
    // place.
    EXPECT_EQ(card.SkillID(), 101u);
    card.ForceSetLevel(3);
    card.ChangeSkill(777);
    EXPECT_EQ(card.SkillID(), 2101u);
    EXPECT_EQ(CountLogged("技能ID不存在:777"), 1);
}

TEST(GameCard, ChangesByMagnitudeAndSaturates) {
    const StagedGame staged({.team = {{2, 4}}});
    GameCard& card = *staged.Card(101);
    // The sign is ignored, so -3 adds 3 to the attack of 2. Health stops at 0.
    card.AddAtk(-3);
    card.DecreaseHp(10);
    EXPECT_EQ(staged.TeamStats(), "5/0 - - - -");
    // The magnitude of INT_MIN does not fit in an int, so the result must be held at INT_MAX.
    card.AddAtk(INT_MIN);
    EXPECT_EQ(card.Atk, INT_MAX);
}

TEST(GameCard, TakesDamageThroughDefence) {
    const struct {
        int hp, def, minDamage, damage, lost;
    } cases[] = {{9, 1, 0, 3, 2}, {9, 0, 0, -5, 5}, {9, 3, 0, 3, 0}, {9, 3, 2, 3, 2}, {4, 0, 0, 9, 4}, {0, 0, 0, 9, 0}};
    const StagedGame staged({.team = {{1, 1}}});
    GameCard& card = *staged.Card(101);
    for (const auto& [hp, def, minDamage, damage, lost] : cases) {
        std::tie(card.Hp, card.Def, card.MinDamage) = std::tie(hp, def, minDamage);
        // The return value is the health really lost, not the damage asked for: 9 damage to a card
        // with 4 health returns 4, and to a dead card 0.
        EXPECT_EQ(card.TakeDamage(damage, nullptr), lost);
        EXPECT_EQ(card.Hp, hp - lost);
    }
}

TEST(GameCard, AnInsectMaySurviveALethalHitButIsNotRaisedFromTheDead) {
    const StagedGame staged({.team = {{.hp = 4, .race = ECardRaceType::昆虫}}});
    GameCard& card = *staged.Card(101);
    card.SetExtraInfo(&CardInfo::QualityLevel, 2);
    // With quality level 2 a draw of 25 saves the card at 1 health, so 4 - 1 = 3 is lost, and a
    // draw of 26 does not. The third hit finds the card dead and makes no draw.
    const ScriptedDraws draws{25, 26};
    EXPECT_EQ(card.TakeDamage(9, nullptr), 3);
    EXPECT_EQ(card.TakeDamage(9, nullptr), 1);
    EXPECT_EQ(card.TakeDamage(9, nullptr), 0);
    EXPECT_EQ(draws.Count(), 2);
}

TEST(GameCard, MergesByTheLesserExperience) {
    // Experience adds up plus 1, and the higher attack and health each grow by the lesser
    // experience plus 1. Two level 2 cards with 2 each reach 5, which is level 3, and 4/5 grows by
    // 3 to 7/8. A level 3 card cannot be eaten.
    const struct {
        CardSpec eater, eaten;
        const char* result;
    } cases[] = {
        {{2, 9}, {5, 3}, "#101 101 L1+1 6/10"},
        {{2, 3}, {.atk = 4, .hp = 5, .level = 2}, "#101 101 L2+1 5/6"},
        {{.atk = 4, .hp = 5, .level = 2}, {.atk = 4, .hp = 5, .level = 2}, "#101 101 L3 7/8"},
        {{2, 3}, {.atk = 7, .hp = 8, .level = 3}, "#101 101 L1 2/3"},
    };
    for (const auto& [eater, eaten, result] : cases) {
        const StagedGame staged({.team = {eater, eaten}});
        EXPECT_EQ(staged.Card(101)->EatCard(*staged.Card(102), nullptr, {}), eaten.level < 3);
        EXPECT_EQ(Describe(*staged.Card(101)), result);
    }
}

TEST(GameCard, ScoresItsAbilities) {
    // The 8 is the card's own 5 + 3. An ability that fires twice counts twice, so 4 damage adds 8,
    // and the last row's 4,000,000,000 is held at INT_MAX.
    const std::pair<const char*, int> cases[] = {
        {"addatk(value:3);addhp(percent:1)", 8 + 6},
        {"damage(value:4)", 8 + 8},
        {"damage(percent:0.25)", 8 + 2},
        {"damage(from:my_atk)", 8 + 10},
        {"copyhp(percent:1)", 8 + 6},
        {"addpetbyid(id:9)", 8 + 16},
        {"revivepet(hp:1)", 8 + 8},
        {"addatk(value:2000000000)", INT_MAX},
    };
    for (const auto& [formula, score] : cases) {
        const StagedGame staged({.team = {{5, 3, {.count = 2, .does = formula}}}});
        EXPECT_EQ(staged.Card(101)->Score(), score) << formula;
    }
}

TEST(GameCard, ComesBackFromItsSavedRecord) {
    using enum RemoveEffectConfig::EType;
    const StagedGame staged({.team = {{.atk = 7, .hp = 8, .skill = {.does = "faint()"}, .level = 2, .lucky = true}}});
    GameCard& card = *staged.Card(101);
    card.ChangeSkill(2101);
    card.ExtraSkill = SkillMgr::GetSkill(101);
    card.SetBuffByProtoID(12, kArmour);
    std::tie(card.Exp, card.Def, card.ExtraAtk, card.MinDamage, card.PriceDelta) = std::tuple(1, 2, 3, 4, -5);
    card.EffectCounterList = {{Lasts::Round, 1, EffectOwnerType::Item, {{RemoveEffectForAddDef, 0, 0, 2}}}, {}};
    card.SaveToDB("Page", "List[0].");
    EXPECT_TRUE(PagedDataBase::HasKey("Page", "List[0]._EffectCounter[1].CounterType"));
    // Saving a shorter list must also remove the keys of the dropped entry, or they would linger
    // in the page.
    card.EffectCounterList.pop_back();
    card.SaveToDB("Page", "List[0].");
    EXPECT_FALSE(PagedDataBase::HasKey("Page", "List[0]._EffectCounter[1].CounterType"));

    RestartGameData();
    const CardPtr loaded = GameCard::LoadFromDB("Page", "List[0].");
    EXPECT_EQ(Describe(*loaded), Describe(card));
    EXPECT_EQ(loaded->Buff->ID, 12u);
    EXPECT_EQ(loaded->GetExtraInfo(&CardInfo::QualityLevel), 1);
    // The counter had one round left, so the new round takes its 2 defence back. This shows that
    // the counter was loaded along with the card.
    loaded->OnNewRound(nullptr);
    EXPECT_EQ(loaded->Def, 0);
    EXPECT_EQ(GameCard::LoadFromDB("Page", "List[1]."), nullptr);
}

}  // namespace
}  // namespace wm::test
