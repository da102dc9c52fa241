/*
 * Plays the ads of a level through the buttons a player would press: coins in the shop, coins for
 * a purchase that costs too much, and a life at the end of the turn. A test resumes a saved
 * position, taps its way to an ad, claims it or closes it, and reads the labels on the screen.
 * Interstitials are the exception: there the rule itself is asked, round by round, and no ad is
 * shown.
 */
#include "scenes/game/game_data_center.h"
#include "scenes/game/game_logic.h"
#include "scenes/game/shop/gs_shop.h"
#include "tests/scenes/game/level_test.h"

namespace wm::test {
namespace {

class AdOffersTest : public LevelTest {
protected:
    void WatchTheAd() { TapWhenReady("AdClaim"); }
    void BreakOffTheAd() { TapWhenReady("AdClose"); }
};

TEST_F(AdOffersTest, TheButtonPaysOnceARoundAndOnlyForAWholeAd) {
    Resume({.coins = 1});
    Tap("CoinAd");
    BreakOffTheAd();
    mPlayer->Settle();
    EXPECT_EQ(TextOf("Coins"), "1");

    Resume({.coins = 1});
    Tap("CoinAd");
    WatchTheAd();
    Frames(3);
    mPlayer->Settle();
    // The ad pays 3, so 1 + 3 = 4, whereas the ad broken off above left the 1 as it was.
    EXPECT_EQ(TextOf("Coins"), "4");
    EXPECT_FALSE(IsShown("CoinAd"));
}

TEST_F(AdOffersTest, APurchaseBeyondThePurseOffersCoins) {
    Resume({.coins = 2, .offers = {"hen", "owl"}});
    Drag(Offer(0), Member(0));
    EXPECT_EQ(TextOf("CoinReward"), "+3");
    EXPECT_FALSE(IsShown("LifeReward"));
    TapWhenReady("DeclineAd");
    WaitForText("ui_金币不足");
    Wait(0.3f);

    Drag(Offer(0), Member(0));
    TapWhenReady("WatchAd");
    WatchTheAd();
    Frames(3);
    mPlayer->Settle();
    // The ad brings coins but does not buy the hen, so she has to be dragged again.
    Drop(Offer(0), Member(0));
    EXPECT_EQ(ShownTeam(), "hen - - - -");

    Drag(Offer(1), Member(1));
    EXPECT_FALSE(IsShown("WatchAd"));
}

TEST_F(AdOffersTest, OnTheLastLifeTheTurnEndsWhateverTheAnswer) {
    const std::pair<Action, const char*> kAnswers[] = {
        {[&] { TapWhenReady("DeclineAd"); }, "1"},
        {[&] { TapWhenReady("WatchAd"), BreakOffTheAd(); }, "1"},
        {[&] { TapWhenReady("WatchAd"), WatchTheAd(); }, "2"},
    };
    for (const auto& [answer, lives] : kAnswers) {
        Resume({.coins = 0, .lives = 1, .team = {"hen"}});
        Tap("EndTurn");
        EXPECT_EQ(TextOf("LifeReward"), "+1");
        answer();
        WaitUntil([] { return GameLogic::Instance->IsInBattle(); }, "the battle", 3);
        // One life stays 1 unless the whole ad was watched: 1 + 1 = 2.
        EXPECT_EQ(ShopState().m_LifeNum->m_Text, lives);
    }
}

TEST_F(AdOffersTest, InterstitialsSpareTheFirstLevelsFirstRounds) {
    Resume({});
    for (const auto& [level, expected] : {std::pair(1u, "....x..x..x"), {3u, ".x.x.x.x.x."}}) {
        std::string rounds;
        GameDataCenter::CurLevelID = level;
        // `round` is a reference to the game's own counter, so the loop moves the game from round
        // to round. Level 1 gets ads in rounds 5, 8 and 11, level 3 in rounds 2, 4, 6, 8 and 10.
        for (int& round = GameDataCenter::GameRound = 1; round <= 11; ++round) {
            rounds += GameLogic::Instance->WillShowInterstitialAdThisRound() ? 'x' : '.';
        }
        EXPECT_EQ(rounds, expected);
    }
}

}  // namespace
}  // namespace wm::test
