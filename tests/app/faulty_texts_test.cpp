/*
 * Stages seven labels, five of them with one fault each, and expects the search for faulty texts
 * to report just those five.
 */
#include "tests/support/game/game_test.h"

namespace wm::test {
namespace {

using testing::HasSubstr;
using FaultyTextsTest = GameTest;

// Every sweep of the languages rests on this check.
TEST_F(FaultyTextsTest, FindsEachKindOfFaultAndNothingElse) {
    Stage(R"(
        include: Kit/Canvas
        children:
          - {name: Fine, rect: {size: [200, 40]}, Label: {m_Text: Fine}}
          - {name: Parked, rect: {at: [2000, 0], size: [200, 40]}, Label: {m_Text: Parked}}
          - {name: Tight, rect: {size: [20, 10]}, Label: {m_Text: Far too long}}
          - {name: Blank, rect: {size: [200, 40]}, Label: {}}
          - {name: Gap, rect: {size: [200, 40]}, Label: {m_Text: "Level {0}"}}
          - {name: Thai, rect: {size: [200, 40]}, Label: {m_Text: ป่า}}
          - {name: Edge, rect: {at: [630, 0], size: [200, 40]}, Label: {m_Text: Overboard}}
    )");
    // ElementsAre demands this order and nothing more, so a report on Fine or Parked would fail
    // too. Parked lies far outside the screen and passes, while Edge is only partly outside and is
    // reported.
    EXPECT_THAT(FaultyTexts(),
                testing::ElementsAre(HasSubstr("Tight"), HasSubstr("Blank is empty"), HasSubstr("Gap has a gap"),
                                     HasSubstr("Thai lacks a letter"), HasSubstr("Edge runs off the screen")));
}

}  // namespace
}  // namespace wm::test
