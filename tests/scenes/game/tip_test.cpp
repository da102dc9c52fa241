/*
 * Checks how tips are written, opened, queued and closed. The first test needs no running game, as
 * it only passes strings through a static function; the others launch the game, for its card and
 * buff data or for a shop to tap in. Tips shown one after another form a queue, and a tap closes
 * only the one in front.
 */
#include "foundation/data/static_data_mgr.h"
#include "foundation/text/string_mgr.h"
#include "scenes/game/shop/gs_shop.h"
#include "tests/scenes/game/level_test.h"

namespace wm::test {
namespace {

using TipTest = LevelTest;

// Signs, slashes and percent signs belong to a number only when digits are with them. Digits
// within a tag stay as they are, and a number inside a buff's name gets its own colour within the
// buff's.
TEST(TipTexts, NumbersAndBuffNamesAreColouredAndTagsLeftAlone) {
    const std::pair<const char*, const char*> kCases[] = {
        {"Gain +2/+3 and [Shield]", "Gain <color=n>+2/+3</color> and <color=b>Shield</color>"},
        {"this - or / that, 50%", "this - or / that, <color=n>50%</color>"},
        {"<size=20>7</size><sprite=3>", "<size=20><color=n>7</color></size><sprite=3>"},
        {"[Mk 2] {0}", "<color=b>Mk <color=n>2</color></color> {<color=n>0</color>}"},
    };
    for (const auto& [text, coloured] : kCases)
        EXPECT_EQ(UITip::HighlightNumbersAndBuffNames(text, "n", "b"), coloured);
}

TEST_F(TipTest, ASkillExplainsOneBuffAndAFoodBoth) {
    Launch();
    const auto explanation = [](uint32_t id) {
        const BuffData& buff = StaticDataMgr::Instance().BuffDataMap.At(id);
        return "\n([" + StringMgr::Get(buff.Name) + "]:" + StringMgr::Get(buff.Description) + ")";
    };
    SkillData skill;
    ItemData food;
    // The text names buff 9 before buff 7 and varies its spaces. A skill explains only the buff
    // that it adds itself, a food both, with the added one first.
    skill.EffectString = food.EffectString = "AddPetByID(id:1, with_buff: 9); AddBuff( id : 7 )";
    EXPECT_EQ(UITip::GetSkillDescription(&skill), explanation(7));
    EXPECT_EQ(UITip::GetItemDescription(&food), explanation(7) + explanation(9));

    // The id does not fit into 32 bits, so it must give one error and no explanation, not some
    // other buff.
    skill.EffectString = "AddBuff(id:99999999999)";
    EXPECT_EQ(UITip::GetSkillDescription(&skill), "");
    EXPECT_EQ(TakeErrors().size(), 1);
}

TEST_F(TipTest, ATapOpensItWithThePriceAndOnlyTheSpeakerKeepsItOpen) {
    Resume({.team = {"hen"}, .level = 2, .offers = {"owl"}});
    Press(Offer(0));
    // Four units are too short for a drag, so this is still a tap and opens the tip with the price
    // of 4 behind the name.
    MoveTo(Offer(0).point + Vec2(4, 0));
    Release();
    EXPECT_EQ(TextOf("TipTitle") + TextOf("TipPrice"), "Owl4");
    EXPECT_EQ(ShopState().m_ShopCardSlots[0]->Card->m_CardImage->m_Color, Color{});
    Tap("TipSpeaker");
    EXPECT_TRUE(UITip::IsShowing());
    Tap(Member(0));
    EXPECT_EQ(TextOf("TipTitle"), "Hen");
    Tap(Vec2(640, 60));
    EXPECT_FALSE(UITip::IsShowing());
}

TEST_F(TipTest, TipsWaitTheirTurnOneTapEachAndStayOnTheScreen) {
    Resume({});
    std::string closed;
    // The screen is 12.8 wide, so the tips at -20 and 20 belong to points far outside. The title
    // is captured by value because the callback runs after the loop has moved on.
    for (const auto& [title, x] : {std::pair("A", -20.0f), {"B", 20.0f}, {"C", 0.0f}}) {
        UITip::Show({.Title = title, .CardPositon = {x, x, 0}, .OnFinishAction = [&, title] { closed += title; }});
    }
    for (const std::string title : {"A", "B", "C"}) {
        EXPECT_EQ(TextOf("TipTitle"), title);
        const Rect panel = Find("TipPanel").Layout()->WorldRect();
        // The intersection equals the panel only if no part of it sticks out of the screen.
        EXPECT_EQ(panel.Intersection(Rect::Around({}, {12.8f, 7.2f})), panel);
        EXPECT_FALSE(IsShown("TipPrice") || IsShown("TipStage") || IsShown("TipSpeaker") || IsShown("TipSubPanel"));
        EXPECT_EQ(IsShown("TipTail"), title == "C");  // The other two are about something off the screen.
        Tap(Vec2(1200, 300));
    }
    EXPECT_EQ(closed, "ABC");
}

}  // namespace
}  // namespace wm::test
