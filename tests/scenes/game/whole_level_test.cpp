/*
 * Plays levels from the entry on, with a bot for sensible turns and a monkey for random input.
 * Three of the tests are about a level's edges: the lessons of a first game, a level that can't be
 * entered as asked, and leaving at a random moment. The seeded ones derive level, deck and bot or
 * input from one number, so a failing seed can be run again. A seed's level is entered only after
 * Launch and the drawing of its deck.
 */
#include <set>

#include "engine/core/scenes.h"
#include "foundation/events/event_mgr.h"
#include "foundation/view/scene_loader.h"
#include "profile/global_data.h"
#include "scenes/game/game_data_center.h"
#include "scenes/game/game_logic.h"
#include "scenes/game/shop/gs_shop.h"
#include "tests/scenes/game/level_test.h"
#include "tools/bots/simulation.h"
#include "tools/play/monkey.h"
#include "ui/guide/ui_guide_mgr.h"

namespace wm::test {
namespace {

using EPace = LevelPlayer::EPace;
using WholeLevelTest = LevelTest;

TEST_F(WholeLevelTest, ANewcomerIsTaughtEveryLessonOnce) {
    Launch();
    Tracked listener;
    // A multiset, so that a lesson given twice makes the comparison fail just like one left out.
    std::multiset<std::string> taught;
    // Registered before the level is entered, so that a guide starting right on entry is counted
    // too.
    EventMgr::AddEventHandler(UIGuideMgr::kGuideStarted, {&listener, [&](const std::any& name) {
                                                              taught.insert(std::any_cast<std::string>(name));
                                                          }});
    Enter(1);
    std::multiset<std::string> lessons;
    for (const auto& guide : The<UIGuideMgr>().m_Guides) lessons.insert(guide.m_GuideName);

    mPlayer->Settle();
    Drop(Offer(0), Member(0));
    Tap("EndTurn");  // With coins left over.
    mPlayer->Settle();
    // Ending a turn with coins left over has to keep the newcomer in the shop the first time.
    ASSERT_TRUE(GameLogic::Instance->IsInShop());
    SensibleBot bot;
    mPlayer->SkipsTips = true;
    do {
        mPlayer->PlayTurn(bot);
        // Continue moves to the next round before the round is compared, so the bot's last turn is
        // in round 6.
        mPlayer->WatchBattle(EPace::Skipping);
    } while (mPlayer->Continue() && GameDataCenter::GameRound <= 6);

    // Whether the bot ever holds two of a kind in a team of four is luck.
    lessons.erase("合并升级角色");
    taught.erase("合并升级角色");
    EXPECT_EQ(taught, lessons);
}

TEST_F(WholeLevelTest, AnUnknownLevelIsTheFirstAndWithoutADeckItIsTheMenu) {
    Launch();
    // No level has this number; the game logs one error and starts level 1 in its place.
    Enter(777);
    MarkGuidesAsRead();
    mPlayer->Settle();
    EXPECT_EQ(GameDataCenter::CurLevelID, 1);
    EXPECT_THAT(TakeErrors(), testing::ElementsAre("GameLoigc.Start: 关卡ID不存在"));

    // Without a deck even a level that exists can't start, so entering it must lead back to the
    // menu.
    GlobalData::PlayerData.CardGroupList.clear();
    Enter(2);
    WaitUntil([] { return Scenes::ActiveName() == "Menu"; });
    EXPECT_EQ(TakeErrors("returning to the menu"), 1);
    // Clears the errors about the deck without counting them.
    TakeErrors("卡组");
}

/// Each seed has a level, a deck out of every card and food, a pace, and a bot of its own.
class SeededLevelTest : public LevelTest, public testing::WithParamInterface<int> {
protected:
    void EnterSeededLevel(int seed) {
        Launch({.seed = seed});
        DrawDeck(GlobalData::PlayerData);
        // Gives levels 1 to 100; seed 3 gives 111 % 100 + 1 = 12. As 37 and 100 share no factor, a
        // hundred seeds in a row reach a hundred different levels.
        Enter(static_cast<uint32_t>(seed * 37 % 100 + 1));
    }
};

using LongLevelTest = SeededLevelTest;

TEST_P(LongLevelTest, TheScreenNeverLies) {
    constexpr int kLevelsEach = 5;
    // Parameter 3 plays seeds 15 to 19. A failure ends the loop, so that later seeds don't bury
    // its messages.
    for (int seed = GetParam() * kLevelsEach; seed < (GetParam() + 1) * kLevelsEach && !HasFailure(); ++seed) {
        SCOPED_TRACE(seed);
        EnterSeededLevel(seed);
        MarkGuidesAsRead();
        Time::SetScale(3);  // As on a slow device, and in a third of the frames.
        mPlayer->SkipsTips = seed % 2 == 0;
        SensibleBot bot;
        // The last digit is asked first: seed 39 skips although it divides by 3, seed 12 taps and
        // seed 10 runs by itself.
        mPlayer->PlayLevel(bot, seed % 10 == 9 ? EPace::Skipping : seed % 3 == 0 ? EPace::Tapping : EPace::Auto);
    }
}

// Twenty parameters of five seeds are the seeds 0 to 99, which is each level once.
INSTANTIATE_TEST_SUITE_P(LongRuns, LongLevelTest, testing::Range(0, 20));

using RandomInputTest = SeededLevelTest;

TEST_P(RandomInputTest, NothingBreaksWhateverIsPressedAtWhateverMoment) {
    EnterSeededLevel(GetParam());
    // Odd seeds keep the guides, so that random input also hits the lessons.
    if (GetParam() % 2 == 0) MarkGuidesAsRead();
    Time::SetScale(3);
    Monkey monkey(*this, GetParam());
    for (int move = 0; move < 400; ++move) {
        // The monkey may have found its way out to the menu; the level is then entered again.
        if (Scenes::ActiveName() != "Game") Enter(GameDataCenter::CurLevelID);
        monkey.Move();
        const bool isInShop = Scenes::ActiveName() == "Game" && ShopState().TakesCommands();
        // OneIn comes first so that it draws a number on every move, whatever the screen shows.
        // Settling is left for moments when the shop takes commands and no scene is being
        // switched.
        if (monkey.OneIn(30) && isInShop && !SceneLoader::IsSwitching()) mPlayer->Settle();
    }
    // Leaving, in the middle of whatever is under way.
    if (Scenes::ActiveName() == "Game") Find("GameMenu").SendMessage("OnGameMenuReturnBtn");
    WaitForScene("Menu");
}

// Two seeds, one with guides and one without, form the short run; the other 22 have a prefix of
// their own.
INSTANTIATE_TEST_SUITE_P(Seeds, RandomInputTest, testing::Range(0, 2));
INSTANTIATE_TEST_SUITE_P(LongRuns, RandomInputTest, testing::Range(2, 24));

}  // namespace
}  // namespace wm::test
