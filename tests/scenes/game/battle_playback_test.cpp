/*
 * Feeds the battle screen with hand-written operations instead of a computed battle and checks
 * what it shows while it plays them. A test calls `Begin` to set up the rows, adds operations with
 * `Then` and its variants, and starts them with a tap, with auto play or with `PlayScript`. The
 * rows are then read as text, such as "hen 5/9" for attack and health, with "-" for a gap. Helpers
 * take cards from the player's row, so `Begin` has to come before them. Several checks depend on
 * exact waits, because a change shows only once its animation gets there.
 */
#include "abilities/skill.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "rules/buff.h"
#include "scenes/game/views/projectile.h"
#include "tests/scenes/game/scripted_battle.h"
#include "tests/support/logged_errors.h"
#include "ui/effects/fly_text.h"

namespace wm::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class BattlePlaybackTest : public ScriptedBattleTest {
protected:
    // Names the player's card in `fromMySlot` as the reason for the change, which is what lets the
    // change fly from that card as a projectile. The operation is returned by reference so that
    // more parameters can be chained to it.
    static BattleOperation& ThenThrow(Op type, int teamID, int slot, int value, int fromMySlot) {
        BattleOperation& operation = Then(type, teamID, slot, value);
        operation.AddExtraParam("reason", ChangeAttributeReason{kMe, fromMySlot});
        return operation;
    }

    /// A twin of the player's front card.
    static void ThenSummon(int teamID, uint32_t cardID, int atk, int hp) {
        // The clone keeps the changes below away from the card that stands in the row. Slot 0 has
        // to hold a card.
        const CardPtr card = Row(kMe).GetGameCardData(0)->Clone();
        card->ID = cardID;
        card->Atk = atk;
        card->Hp = hp;
        BattleState().mBattleResult->RecordSummon(teamID, *card);
    }

    static void ThenSkillOf(int slot) {
        const GameCard& card = *Row(kMe).GetGameCardData(slot);
        BattleOperation& operation = Then(Op::触发技能, kMe, slot);
        operation.IDParam = card.SkillID();
        // Playback wants this parameter beside the skill's ID: a trigger without it is logged as
        // an error, as the test of faulty operations shows.
        operation.AddExtraParam("CardProtoID", Value(card.ProtoID()));
    }

    // Sees only what is in the air at the moment of the call, so the wait before it has to end
    // between the throw and the landing.
    static std::vector<std::string> Thrown() {
        std::vector<std::string> pictures;
        for (const Projectile* thrown : World::Current().Root().GetAllInChildren<Projectile>()) {
            pictures.push_back(thrown->m_SpriteRenderer->m_Sprite->name);
        }
        return pictures;
    }

    static std::vector<std::string> FlyingTexts() {
        std::vector<std::string> texts;
        for (const FlyText* text : World::Current().Root().GetAllInChildren<FlyText>()) {
            texts.push_back(text->m_TextMesh->m_Text);
        }
        return texts;
    }

    void WaitForRow(int teamID, const std::string& cards) {
        WaitUntil([&] { return ShownRow(teamID) == cards; }, cards, 5);
    }
};

TEST_F(BattlePlaybackTest, EachStepWantsATapOfItsOwnButTheResultNone) {
    Begin({"hen"});
    for (int step = 0; step < 2; ++step) {
        Then(Op::对撞);
        Then(Op::调整生命值, kEnemy, 0, -4);
        Then(Op::单步结束);
    }
    Then(Op::战斗结果, 0, 0, kMe);

    Tap(*Row(kMe).GetCard(0));  // For its tip.
    Wait(1);
    EXPECT_TRUE(UITip::IsShowing());
    TapField();  // Closes the tip.
    Wait(1);
    // Nothing has been played yet: two steps of 3 operations and the result make 7. The tap that
    // closed the tip did not start a step as well.
    EXPECT_EQ(Unplayed(), 7);

    TapField();
    Wait(0.1f);
    TapField();  // In the middle of the clash.
    Wait(2);
    // Only the first blow has landed, 9 - 4 = 5. The tap during the clash was not saved up, or the
    // second step would have followed and left 1.
    EXPECT_EQ(ShownRow(kEnemy), "hen 5/5");

    Tap("NextStep");
    WaitFor("WinTitle", 2);
    // The second step brings 5 - 4 = 1, and the result comes up after it without another tap.
    EXPECT_EQ(ShownRow(kEnemy), "hen 5/1");
}

TEST_F(BattlePlaybackTest, AutoPlayKeepsClashesApartAndWaitsForNoTip) {
    Begin({"hen"});
    ThenSkillOf(0);
    for (int step = 0; step < 2; ++step) {
        Then(Op::对撞);
        Then(Op::调整生命值, kEnemy, 0, -1);
        Then(Op::单步结束);
    }
    Then(Op::战斗结果);
    Tap("AutoPlay");

    WaitForRow(kEnemy, "hen 5/8");
    const double firstBlow = Time::Now();
    // The skill's tip is still up when the first blow lands, so auto play did not wait for it to
    // close. It goes 0.7 after that blow, and the second blow lands at 0.8.
    EXPECT_TRUE(UITip::IsShowing());
    WaitUntil([] { return !UITip::IsShowing(); });
    EXPECT_NEAR(Time::Now() - firstBlow, 0.7, 0.04);
    WaitForRow(kEnemy, "hen 5/7");
    EXPECT_NEAR(Time::Now() - firstBlow, 0.8, 0.04);
}

TEST_F(BattlePlaybackTest, NextStepEndsAutoPlayForThisLevelOnly) {
    Begin({"hen"});
    // A long delay keeps the battle running while the buttons are tried.
    Then(Op::延时).AddExtraParam("time", Value(9.0f));
    Tap("AutoPlay");
    EXPECT_EQ(TextOf("AutoPlay"), "Auto: on");
    Tap("NextStep");
    EXPECT_EQ(TextOf("AutoPlay"), "Auto: off");
    // The next battle starts with auto play on again, so `NextStep` did not overwrite the player's
    // choice.
    Begin({"hen"});
    EXPECT_EQ(TextOf("AutoPlay"), "Auto: on");

    Launch({.editor = true});
    Begin({"hen"});
    EXPECT_EQ(TextOf("AutoPlay"), "Auto: off");
}

TEST_F(BattlePlaybackTest, ATipHoldsAManualBattleYetSkipAnswersThroughIt) {
    Begin({"hen"});
    ThenSummon(kMe, 7, 1, 1);
    ThenSkillOf(0);
    Then(Op::对撞);
    Then(Op::调整生命值, kEnemy, 0, -4);
    Then(Op::召唤入队).AddExtraParam("team1", Value("100,7,n,n,n"));
    Then(Op::战斗结果, 0, 0, kEnemy);
    TapField();
    // The wait is long enough for the clash to have come if the tip did not hold it back.
    Wait(3);
    EXPECT_EQ(TextOf("TipTitle"), "Hen");
    EXPECT_TRUE(Row(kMe).GetCard(0)->m_ArrowSign->IsActive());
    Look("battle_tip");

    Tap("SkipBattle");
    WaitFor("LoseTitle", 1);
    // Skipping goes straight to the result: the blow of -4 is not played, so the row reads 9 and
    // not 5, and no summoned card is left in the list.
    EXPECT_EQ(ShownRow(kEnemy), "hen 5/9");
    EXPECT_THAT(Row(kMe).SummonedCardDataList, IsEmpty());
}

TEST_F(BattlePlaybackTest, ChangesOfOneTriggerFlyTogetherAndShowWhenTheyLand) {
    Begin({"hen", "owl", "ant"});
    // The three throws share the trigger count 2 and so leave together. The two changes after them
    // have no reason attached and nothing flies for them.
    ThenThrow(Op::调整生命值, kEnemy, 0, -2, 2).AddExtraParam("triggertimes", Value(2));
    ThenThrow(Op::调整生命值, kMe, 1, 3, 2).AddExtraParam("triggertimes", Value(2));
    ThenThrow(Op::调整攻击力, kMe, 0, 1, 2).AddExtraParam("triggertimes", Value(2));
    Then(Op::调整生命值, kEnemy, 1, -4);
    // The key alone suppresses the number, even with the value 0: the list at the end has no "7".
    Then(Op::调整生命值, kEnemy, 2, -7).AddExtraParam("noflytext", Value(0));
    TapField();

    Wait(0.25f);
    EXPECT_THAT(Thrown(), ElementsAre("stone", "heart", "bottle"));
    EXPECT_EQ(ShownRow(kMe), "hen 5/9, owl 5/9, ant 5/9");
    Wait(0.3f);
    // All three have landed: attack 5 + 1 = 6, the owl's health 9 + 3 = 12, the enemy hen's 9 - 2
    // = 7. The enemy's owl and ant are untouched until the throws are over.
    EXPECT_EQ(ShownRow(kMe), "hen 6/9, owl 5/12, ant 5/9");
    EXPECT_EQ(ShownRow(kEnemy), "hen 5/7, owl 5/9, ant 5/9");
    Wait(0.3f);
    EXPECT_EQ(ShownRow(kEnemy), "hen 5/7, owl 5/5, ant 5/2");
    EXPECT_THAT(FlyingTexts(), ElementsAre("2", "4"));
}

TEST_F(BattlePlaybackTest, ACardWithLastWordsStaysUntilItIsRemoved) {
    Begin({"hen", "duck", "owl", "ant"});
    // The test rests on the card table: if the duck did not act on fainting, she would leave like
    // the hen and the rows below would mean nothing.
    ASSERT_EQ(Row(kMe).GetCard(1)->SkillProto->TriggerType, ETriggerType::晕厥时);
    Then(Op::晕厥, kMe, 0);
    Then(Op::晕厥, kMe, 1);
    PlayScript();
    EXPECT_EQ(ShownRow(kMe), "-, duck 5/9, owl 5/9, ant 5/9");

    Then(Op::移除卡牌, kMe, 0);
    Then(Op::移除卡牌, kMe, 1);
    // Both front slots have to be empty before a push by 2, which takes the owl from slot 2 to 0
    // and the ant from 3 to 1.
    Then(Op::前推队伍, kMe, 0, 2);
    Then(Op::吞噬, kEnemy, 1).AddExtraParam("吞噬发起卡牌", Value(2));
    PlayScript();
    EXPECT_EQ(ShownRow(kMe), "owl 5/9, ant 5/9");
    // The swallowed card leaves a gap, since no push follows in this row.
    EXPECT_EQ(ShownRow(kEnemy), "hen 5/9, -, owl 5/9, ant 5/9");
}

TEST_F(BattlePlaybackTest, SummonedCardsAppearInTheirFinalPlacesWithTheirBuffs) {
    Begin({"hen", "owl"});
    ThenSummon(kEnemy, 7, 0, 4);  // Without an attack of its own it has that of its kind.
    BattleOperation& buff = Then(Op::设定Buff, kEnemy);
    // The buff is aimed at the ID of the summoned card, not at a slot, because that card has no
    // place in the row yet.
    buff.IDParam = 7;
    buff.AddExtraParam("buff_id", Value(8u))
        .AddExtraParam("buff_proto_id", Value(1u))
        .AddExtraParam("new_summoned", Value(true));
    PlayScript();
    EXPECT_EQ(ShownRow(kEnemy), "hen 5/9, owl 5/9");

    // The whole row by card ID, with "n" for an empty slot; 200 and 201 are the enemy's hen and
    // owl. The newcomer takes slot 0 and the hen moves to 1. The last "n" does not appear in the
    // text of the row.
    Then(Op::召唤入队).AddExtraParam("team2", Value("7,200,n,201,n"));
    PlayScript();
    EXPECT_EQ(ShownRow(kEnemy), "hen 2/4, hen 5/9, -, owl 5/9");
    EXPECT_TRUE(Row(kEnemy).GetCard(0)->IsEnemyCard());
    EXPECT_TRUE(Row(kEnemy).GetGameCardData(0)->Buff);
    EXPECT_FALSE(Row(kEnemy).GetGameCardData(1)->Buff);
}

TEST_F(BattlePlaybackTest, ANewSkillSurvivesAReloadAndABuffUsedUpInFlightStaysGone) {
    Begin({"hen", "owl"});
    const uint32_t owlSkill = Row(kMe).GetGameCardData(1)->SkillID();
    Then(Op::更换技能, kMe, 0).IDParam = owlSkill;
    ThenThrow(Op::设定Buff, kMe, 0, 0, 1).AddExtraParam("buff_id", Value(8u)).AddExtraParam("buff_proto_id", Value(1u));
    // Played while the buff thrown just before is still on its way; its landing must not bring the
    // buff back.
    Then(Op::移除Buff, kMe, 0);
    Then(Op::前推队伍, kMe);
    PlayScript();
    EXPECT_EQ(Row(kMe).GetCard(0)->SkillProto->ID, owlSkill);
    EXPECT_FALSE(Row(kMe).GetGameCardData(0)->Buff);
}

TEST_F(BattlePlaybackTest, FaultyOperationsAreLoggedAndTheRestPlaysOn) {
    Begin({"hen"});
    Then(Op::调整生命值, kEnemy, 17, -1);
    Then(Op::调整生命值, kEnemy, 0, -2);
    // An integer, where the parameter is read as a float, as in the delay of 9.0f above.
    Then(Op::延时).AddExtraParam("time", Value(1));
    Then(Op::触发技能, kMe);
    Then(Op::更新卡牌, kMe);
    Then(Op::移除卡牌, kMe, -1);
    Then(Op::晕厥, 3);
    ThenSummon(kMe, 7, 1, 1);
    Then(Op::召唤入队).AddExtraParam("team1", Value("7,x,100,55"));
    PlayScript();

    EXPECT_EQ(ShownRow(kEnemy), "hen 5/7");
    // Neither "x" nor the unknown ID 55 stops the line-up: "x" leaves a gap, and the cards 7 and
    // 100 still take their places.
    EXPECT_EQ(ShownRow(kMe), "hen 1/1, -, hen 5/9");
    EXPECT_THAT(TakeErrors(),
                ElementsAre(HasSubstr("card is null"), HasSubstr("\"time\""), HasSubstr("\"CardProtoID\""),
                            HasSubstr("没有附带卡牌数据"), HasSubstr("数量不对"), HasSubstr("非法的卡牌idx"),
                            HasSubstr("找不到卡牌的id55")));
}

}  // namespace
}  // namespace wm::test
