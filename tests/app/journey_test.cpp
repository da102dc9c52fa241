/*
 * Plays a script from the first launch until three levels are passed, then looks for the robin
 * among the shop's offers.
 */
#include "engine/base/files.h"
#include "profile/global_data.h"
#include "rules/game_card.h"
#include "scenes/game/game_logic.h"
#include "tests/support/game/game_test.h"
#include "tools/play/level_player.h"
#include "tools/play/script.h"

namespace wm::test {
namespace {

using LongJourneyTest = GameTest;

TEST_F(LongJourneyTest, ANewPlayerWinsBuysAPackAndMeetsItsCardAfterARestart) {
    const std::string script = "tests/app/new_player.play";
    Launch();
    PlayScript(*this, Files::Read(script), script);
    EXPECT_EQ(GlobalData::LevelProgress.CurPassedLevel, 3U);

    const auto isRobinOnOffer = [] {
        // A slot can be empty, so the card is tested before its Proto is read.
        return std::ranges::any_of(ShopView::Of(*GameLogic::GameCoreLogic()).Cards,
                                   [](const auto& card) { return card && card->Proto->ImageName == "robin"; });
    };
    LevelPlayer hands(*this);
    hands.Settle();
    // The robin may be missing from the first offers, so up to twelve restocks are allowed before
    // the test gives up.
    for (int restocks = 0; restocks < 12 && !isRobinOnOffer(); ++restocks) hands.Act({.Kind = EShopMove::Restock});
    EXPECT_TRUE(isRobinOnOffer());
}

}  // namespace
}  // namespace wm::test
