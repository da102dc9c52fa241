/*
 * Checks when a trigger answers an event, judged by event type, source card and written condition.
 * Passes builds a fresh trigger for each question, so no setting carries over, but all questions
 * within a test share one staged game. Changes to its cards or shop therefore hold for the checks
 * that follow them.
 */
#include "abilities/event_context.h"
#include "abilities/game_trigger.h"
#include "engine/base/format.h"
#include "tests/support/rules/staged_game.h"

namespace wm::test {
namespace {

/// The owner is card 102, of level 2, between a card of level 1 and one of level 2.
class Triggers : public testing::Test {
protected:
    // The context is made from the shop, even for battle events. An owner of 301 asks on behalf of
    // the card on offer.
    bool Passes(When when, Whose whose, const GameEvent& event, const std::string& condition = "",
                uint32_t owner = 102) {
        const auto trigger = GameTriggerFactory::CreateGameTrigger(when);
        trigger->TriggerSource = whose;
        trigger->StringParam = TriggerCondition(condition);
        return trigger->CheckEvent(event, *mStaged.Card(owner), mStaged.TheShop().CreateContext(event));
    }

    GameEvent About(EGameEventType type, uint32_t id) const { return GameEvent::About(type, mStaged.Card(id)); }

    StagedGame mStaged{{.team = {{.hp = 1, .skill = {.when = When::受伤时, .does = "faint()"}, .stage = 4},
                                 {.hp = 1, .level = 2},
                                 {.hp = 1, .level = 2}},
                        .enemies = {{1, 1}, {1, 1}},
                        .offers = {{1, 1}}}};
};

TEST_F(Triggers, EachAnswersItsOwnEventOnly) {
    using enum EGameEventType;
    const struct {
        When when;
        EGameEventType event;
        // True if an event from another card must fail under the rule for the card itself. Round,
        // battle and coin events pass whatever their source.
        bool asksSource = true;
        // True if the trigger also answers while its owner is still an offer in the shop.
        bool worksOnOffer = true;
    } cases[] = {
        {When::战斗开始时, 战斗开始, false},
        {When::战斗结束时, 战斗结束, false},
        {When::晕厥时, 卡牌晕厥},
        {When::攻击前, 攻击开始},
        {When::攻击后, 攻击结束},
        {When::受伤时, 卡牌受伤},
        {When::伙伴攻击时, 攻击结束},
        {When::伙伴技能触发时, 卡牌触发技能},
        {When::Buff被装载时, Buff装载},
        {When::回合开始时, 回合开始, false, false},
        {When::回合结束时, 回合结束, false, false},
        {When::吃掉道具时, 使用道具后},
        {When::卡牌购买时, 卡牌购买},
        {When::卡牌出售时, 卡牌出售},
        {When::被召唤时, 卡牌召唤},
        {When::升级时, 卡牌升级},
        {When::商店升级时, 商店升级, true, false},
        {When::花费金币时, 花费金币, false},
    };
    for (const auto& [when, event, asksSource, worksOnOffer] : cases) {
        SCOPED_TRACE(EnumName(when));
        // Walks the event types by number up to 花费金币, so a type placed after that one would not be
        // tried.
        for (int other = 0; other <= static_cast<int>(花费金币); ++other) {
            const auto type = static_cast<EGameEventType>(other);
            // The event comes from the owner itself, so the source rule is met and the type alone
            // decides.
            EXPECT_EQ(Passes(when, Whose::自身, About(type, 102)), type == event);
        }
        EXPECT_EQ(Passes(when, Whose::自身, About(event, 101)), !asksSource);
        EXPECT_EQ(Passes(when, Whose::无, About(event, 101), "", 301), worksOnOffer);
    }
    // Comes after the loop, because the switched-off skill would make the checks on 102 fail.
    mStaged.Card(102)->SkillDisabled = true;
    EXPECT_FALSE(Passes(When::受伤时, Whose::无, About(卡牌受伤, 102)));
    // A number without a trigger of its own gives null, not an exception.
    EXPECT_EQ(GameTriggerFactory::CreateGameTrigger(static_cast<When>(19)), nullptr);
}

TEST_F(Triggers, AKnockDownIsDealtByAStandingFrontCardToTheOtherFront) {
    const auto knocksDown = [&](uint32_t owner, uint32_t feller, uint32_t fallen) {
        GameEvent event = About(EGameEventType::卡牌晕厥, fallen);
        return Passes(When::击倒时, Whose::任意敌人, event.WithDamage(mStaged.Card(feller), 1), "", owner);
    };
    EXPECT_TRUE(knocksDown(101, 101, 201));
    // In turn: the owner did not strike the blow, the striker is not in front, and the fallen card
    // is not the enemy's front.
    EXPECT_FALSE(knocksDown(101, 102, 201) || knocksDown(102, 102, 201) || knocksDown(101, 101, 202));
    mStaged.Card(101)->Hp = 0;
    EXPECT_FALSE(knocksDown(101, 101, 201));
}

TEST_F(Triggers, SourcesAreJudgedFromTheOwnersPlace) {
    // Each string lists the sources that pass, with none for an event without a card. Only the
    // rule for the card itself refuses such an event, hence its leading space. The foremost place
    // means that of the owner's team, so 201 fails it.
    const std::pair<Whose, const char*> cases[] = {
        {Whose::无, "none 101 102 103 201"}, {Whose::自身, " 102"},
        {Whose::任意己方, "none 101 103"},   {Whose::包括自身的任意己方, "none 101 102 103"},
        {Whose::任意敌人, "none 201"},       {Whose::前方单位, "none 101"},
        {Whose::后方单位, "none 103"},       {Whose::最前方单位, "none 101"},
    };
    for (const auto& [whose, expected] : cases) {
        std::string passed = Passes(When::受伤时, whose, {.EventType = EGameEventType::卡牌受伤}) ? "none" : "";
        for (const uint32_t id : {101, 102, 103, 201}) {
            if (Passes(When::受伤时, whose, About(EGameEventType::卡牌受伤, id))) passed += Concat(' ', id);
        }
        EXPECT_EQ(passed, expected) << EnumName(whose);
    }
}

TEST_F(Triggers, Conditions) {
    // The last battle was lost, six cards have been sold, and a payment has taken this round's spending from 5 to 9.
    mStaged.Game.GameResultDic[1] = EGameResult::Lose;
    mStaged.TheShop().PlayerSoldCardCount = 6;
    mStaged.TheShop().SpendCoinCountThisRound = 9;
    mStaged.Card(102)->SkillTriggerTimesThisRound = 2;
    GameEvent event = About(EGameEventType::花费金币, 101);
    event.Params.Set(&EventParam::oldValue, 5);
    // Captures the event by reference, so the later change of oldValue reaches the condition.
    const auto holds = [&](const char* condition) { return Passes(When::花费金币时, Whose::无, event, condition); };

    // Reaching a sum holds for the payment that crosses it: from 5 to 9, 6 and 9 pass, 5 was
    // reached before and 10 is still ahead. Divisibility looks for a multiple from the old total
    // to the new, both included: 5 for 5, 8 for 4, none for 10. Six sold cards are a multiple of 3
    // but not of 4, and a divisor of 0 is simply false. A trigger count without a comparison word
    // fails too.
    const std::pair<const char*, const char*> trueAndFalse[] = {
        {"上一场战斗:失败", "上一场战斗:胜"},
        {"商店中", "战斗中"},
        {"有指定级别伙伴:2", "有指定级别伙伴:3"},
        {"购买指定阶:4", "购买指定阶:1"},
        {"每回合触发次数:小于:3", "每回合触发次数:小于:2"},
        {"每回合触发次数:小于等于:2", "每回合触发次数:小于等于:1"},
        {"每回合触发次数:大于:1", "每回合触发次数:大于:2"},
        {"每回合触发次数:大于等于:2", "每回合触发次数:大于等于:3"},
        {"每回合触发次数:等于:2", "每回合触发次数:2"},
        {"技能触发时机: 受伤时", "技能触发时机:晕厥时"},
        {"卖出卡牌是X倍数:3", "卖出卡牌是X倍数:4"},
        {"卖出卡牌是X倍数:1", "卖出卡牌是X倍数:0"},
        {"等级最高", "等级最低"},
        {"队伍有空位", "unknown"},
        {"本回合花费金币达到:9", "本回合花费金币达到:10"},
        {"本回合花费金币达到:6", "本回合花费金币达到:5"},
        {"本回合花费金币可整除:5", "本回合花费金币可整除:10"},
        {"本回合花费金币可整除:4", "本回合花费金币可整除:x"},
    };
    for (const auto& [yes, no] : trueAndFalse) {
        EXPECT_TRUE(holds(yes)) << yes;
        EXPECT_FALSE(holds(no)) << no;
    }
    // From 6 to 9 there is no multiple of 5, so the same condition now fails.
    event.Params.Set(&EventParam::oldValue, 6);
    EXPECT_FALSE(holds("本回合花费金币可整除:5"));
    // A stage that is no number throws, unlike the divisor x above, which is merely false.
    EXPECT_THROW(holds("购买指定阶:x"), Error);
}

}  // namespace
}  // namespace wm::test
