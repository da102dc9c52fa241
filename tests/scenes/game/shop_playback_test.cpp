/*
 * Records shop operations straight into the queue that the screen plays from, bypassing the rules,
 * and then reads health, coins, team and tips off the screen. Time drives the playback, so the
 * waits between recording and checking are part of what is tested. The rules' own data does not
 * follow these changes, so the checks look at views and not at game state.
 */
#include "foundation/data/static_data_mgr.h"
#include "scenes/game/shop/gs_shop.h"
#include "scenes/game/shop/ui_shop_team_score.h"
#include "scenes/game/views/projectile.h"
#include "tests/scenes/game/level_test.h"

namespace wm::test {
namespace {

using enum EShopOperationType;

/// Plays operations that the rules never made, so the screen is not held against them here.
class ShopPlaybackTest : public LevelTest {
protected:
    // Four equal hens leave the fifth slot empty, which the tests use as a place without a card.
    // The owl lends its skill in one of them.
    void SetUp() override { Resume({.coins = 5, .team = {"hen", "hen", "hen", "hen"}, .offers = {"owl"}}); }

    // Returns the queued operation so that the caller can chain parameters onto it; one left
    // without them is a faulty operation for most types used here.
    static ShopOperation& Queue(EShopOperationType type, int slot = 0, ECardPosition position = ECardPosition::Team1) {
        return ShopState().CacheOperationQueue.Record(type, position, slot);
    }
    // The reason names the slot the change comes from. Such a change starts a projectile and shows
    // on the target only when that lands.
    static void QueueThrownHealth(int from, int to, int value) {
        Queue(调整生命值, to)
            .AddExtraParam("value", Value(value))
            .AddExtraParam("reason", ChangeAttributeReason{1, from});
    }
    static int ShownHealth(int slot) { return std::stoi(ShopState().m_Team->GetCard(slot)->m_HpText->m_Text); }
};

TEST_F(ShopPlaybackTest, AThrownChangeShowsWhenItLandsAndFartherTakesLonger) {
    const int health = ShownHealth(0);
    QueueThrownHealth(0, 1, 5);  // 0.39 s
    QueueThrownHealth(0, 3, 7);  // 0.47 s
    // The checks fall at 0.2, 0.45 and 0.7 s. At the first both hearts are in the air, at the
    // second only the one due at 0.39 s has landed, at the third both have.
    Wait(0.2f);
    const Object& heart = Find("Projectile");
    EXPECT_NEAR(heart.Position().y - Find("TeamCard_0").Position().y, 0.5f + heart.Get<Projectile>()->m_Height, 0.02f);
    EXPECT_EQ(ShownHealth(1), health);
    Wait(0.25f);
    EXPECT_EQ(ShownHealth(1), health + 5);
    EXPECT_EQ(ShownHealth(3), health);
    Wait(0.25f);
    EXPECT_EQ(ShownHealth(3), health + 7);
    EXPECT_FALSE(IsShown("Projectile"));
}

TEST_F(ShopPlaybackTest, AHitOnACardThatHasGoneDoesNothing) {
    QueueThrownHealth(0, 1, 5);
    // Empties the target's slot while the heart is still to land; the wait of 0.7 s goes well past
    // the 0.39 s of flight.
    ShopState().CacheOperationQueue.RecordCardSlot(ECardPosition::Team1, 1, nullptr);
    Wait(0.7f);
    EXPECT_EQ(ShownTeam(), "hen - hen hen -");
    EXPECT_FALSE(IsShown("KaPaiZengQiang"));
}

TEST_F(ShopPlaybackTest, FaultyOperationsAreLoggedAndTheRestPlayOn) {
    const int health = ShownHealth(0);
    Queue(调整生命值, 0);
    // The value is a float where a whole number is wanted, so it is reported just like the missing
    // one above.
    Queue(调整生命值, 1).AddExtraParam("value", Value(2.0f));
    Queue(调整生命值, 4).AddExtraParam("value", Value(2));
    // The one sound change among the faulty ones; together with the coins at the end it proves
    // that the playback goes on after an error.
    Queue(调整生命值, 2).AddExtraParam("value", Value(2));
    Queue(延时);
    Queue(触发卡牌技能, 0);
    Queue(触发道具效果, 9);
    Queue(更新卡牌, 0);
    Queue(晕厥, 0, ECardPosition::Shop);
    Queue(static_cast<EShopOperationType>(99));
    ShopState().CacheOperationQueue.RecordCoins(3);
    Wait(0.3f);

    using testing::HasSubstr;
    // Nine errors for ten operations, in the order of the queue. The delay without a time must not
    // hold the rest, as everything has to be through within 0.3 s.
    EXPECT_THAT(TakeErrors(),
                testing::ElementsAre(HasSubstr("\"value\""), HasSubstr("\"value\""), "调整生命值的卡牌不存在1",
                                     HasSubstr("\"time\""), "触发卡牌技能的操作，获取卡牌信息失败",
                                     "商店中的道具不存在 index=9", "更新卡牌的操作没有附带卡牌数据",
                                     "商店中的卡牌不会晕厥", "GS_Shop.ShopDataEventProcess,未知的操作类型:99"));
    EXPECT_EQ(ShownHealth(2), health + 2);
    EXPECT_EQ(TextOf("Coins"), "8");
}

// The coins go from 5 to 2 and back to 5; both changes have to be applied for the label to end
// where it began.
TEST_F(ShopPlaybackTest, ChangesThatCancelOutLeaveTheRightCoins) {
    ShopState().CacheOperationQueue.RecordCoins(-3);
    ShopState().CacheOperationQueue.RecordCoins(3);
    Wait(0.3f);
    EXPECT_EQ(TextOf("Coins"), "5");
}

TEST_F(ShopPlaybackTest, AChangedSkillOutlastsReloadsAndItsTipHoldsThePlayback) {
    const CardData& owl = *ShopState().m_ShopCardSlots[0]->Card->CardProto();
    Queue(更换技能, 1).AddExtraParam("id", Value(owl.SkillID1));
    // Changing the attack after the skill makes the card reload, which must not bring back the
    // hen's own skill.
    Queue(调整攻击力, 1).AddExtraParam("value", Value(1));
    Queue(触发卡牌技能, 1).AddExtraParam("CardProtoID", Value(owl.ID)).AddExtraParam("SkillID", Value(owl.SkillID1));
    Queue(晕厥, 1);
    // At 1.4 s the tip still holds back the stun queued behind it, so the card can be fetched from
    // its slot; 0.3 s later the tip has closed and the slot is empty.
    Wait(1.4f);
    const UICard& card = *ShopState().m_Team->GetCard(1);
    EXPECT_EQ(card.SkillProto->ID, owl.SkillID1);
    EXPECT_TRUE(UITip::IsShowing() && card.m_ArrowSign->IsActive());
    Wait(0.3f);
    EXPECT_FALSE(UITip::IsShowing() || card.m_ArrowSign->IsActiveSelf());
    EXPECT_EQ(ShownTeam(), "hen - hen hen -");
}

TEST_F(ShopPlaybackTest, TheTeamScoreCountsFasterOverALongerWay) {
    // After one second a way of 120 has covered 50, one of 60 has covered 20, and one of 40,
    // counting down, has covered 15. Four seconds are enough for each of them.
    for (const auto& [from, to, afterASecond] : {std::tuple(0, 120, 50), {0, 60, 20}, {40, 0, 25}}) {
        UIShopTeamScore::SetScore(from, true);
        UIShopTeamScore::SetScore(to, false);
        Wait(1);
        EXPECT_NEAR(std::stoi(TextOf("TeamScore")), afterASecond, 1);
        Wait(3);
        EXPECT_EQ(TextOf("TeamScore"), std::to_string(to));
    }
}

}  // namespace
}  // namespace wm::test
