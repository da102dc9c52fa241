/*
 * Checks which cards a target rule picks, in which order, and which card a copy word names. The
 * fixture stages one game and one event and builds a context over them. Choose and Source read
 * that context when called, so a test first changes the context or the event and then asks.
 */
#include "abilities/effects/harm_effects.h"
#include "abilities/event_context.h"
#include "engine/base/format.h"
#include "engine/base/text.h"
#include "tests/support/rules/staged_game.h"

namespace wm::test {
namespace {

/// The skill card is 103. Enemy 201 has fallen but not yet left. Rules of battle and shop are asked in one context.
class Targets : public testing::Test {
protected:
    Targets() {
        mStaged.Card(201)->Hp = 0;
        mContext.Set(&Ctx::技能源卡牌, mStaged.Card(103));
        mContext.Set(&Ctx::技能源敌方队伍, mStaged.Enemies.get());
    }

    // The faint effect is a mere carrier for the settings and is not run. IDs come back in the
    // order chosen, so the expected strings also fix the order, and an empty string means no
    // target.
    std::string Choose(EEffectTarget rule, int count, const std::string& filter = "",
                       const CardFilterDelegate& accepts = {}) {
        EffectFaint effect;
        static_cast<EffectSettings&>(effect) = {
            .EffectTarget = rule, .EffectTargetCount = count, .ExtraTargetFilter = filter};
        std::vector<std::string> ids;
        for (const CardPtr& card : effect.GetTargetCards(mContext, accepts)) ids.push_back(ToText(card->ID));
        return Join(ids, " ");
    }

    uint32_t Source(const std::string& word) {
        const CardPtr card = EffectBase::GetCopySourceCard(word, mContext);
        return card ? card->ID : 0;
    }

    // Empty places use up an ID, so the team is 101, 103, 104 and 105, the enemies 201, 203 and
    // 204, the offers 302 to 304. Cards 101 and 104 tie at 7 health, 104 and 105 at 4 attack, to
    // show how ties fall.
    StagedGame mStaged{{.team = {{.atk = 1, .hp = 7, .skill = {.when = When::晕厥时, .does = "faint()"}, .stage = 3},
                                 {},
                                 {9, 9, {.does = "faint()"}},
                                 {.atk = 4, .hp = 7, .level = 2},
                                 {4, 2}},
                        .enemies = {{5, 1}, {}, {2, 6}, {8, 3}},
                        .offers = {{}, {1, 1}, {1, 1}, {1, 1}}}};
    // The context refers to this event, so it is declared first, and a test that assigns a new
    // event changes what Choose sees.
    GameEvent mEvent = GameEvent::About(EGameEventType::卡牌受伤, mStaged.Card(104)).WithDamage(mStaged.Card(203), 1);
    EventContext mContext = mStaged.TheShop().CreateContext(mEvent);
};

TEST_F(Targets, EveryRuleThatNeedsNoChance) {
    // For cards ahead and behind, count is a reach in places: the one place ahead of 103 is empty,
    // while nine reach 101. The highest and lowest rules name one card even for a count of 3. The
    // fallen 201 is passed over by the enemy front count but listed among all enemies.
    const std::tuple<EEffectTarget, int, const char*> cases[] = {
        {无, 1, ""},
        {自身, 0, "103"},
        {触发源单位, 1, "104"},
        {攻击源, 1, "203"},
        {前方单位, 1, ""},
        {前方单位, 9, "101"},
        {后方单位, 1, "104"},
        {后方单位, 9, "104 105"},
        {相邻单位, 1, "104"},
        {我方前数单位, 2, "101"},
        {我方前数单位, 3, "101 103"},
        {我方前数单位, 0, ""},
        {我方后数单位, 5, "105 104 101"},
        {敌方前数单位, 2, "203 204"},
        {敌方后数单位, 4, "204 203 201"},
        {敌方第二排, 1, "203"},
        {所有单位, 0, "101 103 104 105 201 203 204"},
        {所有我方单位, 0, "101 103 104 105"},
        {除自己外所有我方单位, 0, "101 104 105"},
        {所有敌方单位, 0, "201 203 204"},
        {所有当前商店单位, 0, "302 303 304"},
        {所有当前和未来商店单位, 0, "302 303 304"},
        {未来商店的单位, 1, ""},
        {商店前数单位, 2, "302 303"},
        {商店后数单位, 2, "304 303"},
        {己方生命值最高单位, 3, "103"},
        {己方生命值最低单位, 3, "105"},
        {己方攻击力最高单位, 3, "103"},
        {己方攻击力最低单位, 3, "101"},
        {敌方生命值最高单位, 3, "203"},
        {敌方生命值最低单位, 3, "201"},
        {敌方攻击力最高单位, 3, "204"},
        {敌方攻击力最低单位, 3, "203"},
        {指定的单位, 1, ""},
        {每个等级指定数量的伙伴, 9, "101 104"},
    };
    for (const auto& [rule, count, ids] : cases) EXPECT_EQ(Choose(rule, count), ids) << EnumName(rule) << ' ' << count;

    // With 102 empty, the neighbour of the foremost card is the enemy's first place, even though
    // 201 has fallen.
    mContext.Set(&Ctx::技能源卡牌, mStaged.Card(101));
    EXPECT_EQ(Choose(相邻单位, 1), "201");
}

TEST_F(Targets, RandomRulesDrawDistinctCards) {
    // Each draw is an index into the cards still left: 3 of 101, 103, 104, 105 is 105, then 1 of
    // the remaining three is 103. The second call uses 2, 0, 0 and stops when the enemies run out.
    const ScriptedDraws draws{3, 1, 2, 0, 0, 1};
    EXPECT_EQ(Choose(任意己方, 2), "105 103");
    EXPECT_EQ(Choose(任意敌人, 9), "204 201 203");
    EXPECT_EQ(Choose(随机当前商店单位, 1), "303");
}

TEST_F(Targets, TheEffectsFilterComesBeforeTheRuleAndTheRowsAfterIt) {
    const auto not103 = [](const GameCard& card) { return card.ID != 103; };
    // Without 103 the best health is 7, and the first of the tied cards wins. The rule for the
    // card itself does not ask the delegate.
    EXPECT_EQ(Choose(己方生命值最高单位, 1, "", not103), "101");
    EXPECT_EQ(Choose(自身, 1, "", not103), "103");
    // The rule has already settled on 105 with 2 health, so the filter leaves nothing instead of
    // moving on to the next lowest.
    EXPECT_EQ(Choose(己方生命值最低单位, 1, "hp>2"), "");

    // Case and spaces do not matter in a filter. An unknown one such as atk>1 is logged and lets
    // every card through, even 101 with attack 1.
    const std::pair<const char*, const char*> cases[] = {
        {"H P > 7", "103"}, {"stage>2", "101"}, {"技能触发时机:晕厥时", "101 104 105"}, {"atk>1", "101 103 104 105"}};
    for (const auto& [filter, ids] : cases) EXPECT_EQ(Choose(所有我方单位, 0, filter), ids) << filter;
    EXPECT_EQ(CountLogged("未实现的额外目标过滤条件: atk>1"), 1);
}

TEST_F(Targets, FoodKnowsOnlyThreeRules) {
    mEvent = {.EventType = EGameEventType::使用道具, .EventTargetCard = mStaged.Card(105)};
    EXPECT_EQ(Choose(指定的单位, 1), "105");
    EXPECT_EQ(Choose(所有当前和未来商店单位, 1), "302 303 304");
    EXPECT_EQ(Choose(所有我方单位, 1), "");
    const ScriptedDraws draws{2};
    // For food the delegate is not asked: it refuses every card, yet draw 2 still yields 104.
    EXPECT_EQ(Choose(任意己方, 1, "", [](const GameCard&) { return false; }), "104");
}

TEST_F(Targets, WordsNameTheCardToCopyFrom) {
    // The highest words leave out the skill card: 103 has 9 health and 9 attack, yet 101 and 104
    // are named, each the first of a tie.
    const std::pair<const char*, uint32_t> cases[] = {
        {"skill_owner", 103},
        {"trigger_source", 104},
        {"my_team_highest_hp", 101},
        {"my_team_highest_atk", 104},
        {"my_team_front_one", 101},
        {"my_team_first", 101},
        {"enemy_team_highest_hp", 203},
        {"enemy_team_highest_atk", 204},
        {"enemy_team_first", 201},
        {"skill_onwer", 103},
        {"shoplevel", 0},
    };
    for (const auto& [word, id] : cases) EXPECT_EQ(Source(word), id) << word;
    EXPECT_EQ(CountLogged("复制源卡牌配置字符串有误:skill_onwer ，已自动修正为:skill_owner"), 1);

    mContext.Set(&Ctx::技能源卡牌, mStaged.Card(101));
    // No card stands ahead of 101, and it is not its own source. IDs are unsigned, so a sum of 0
    // means both words found nothing.
    EXPECT_EQ(Source("my_team_first") + Source("my_team_front_one"), 0u);
}

}  // namespace
}  // namespace wm::test
