#include <random>
#include <set>

#include "engine/core/scenes.h"
#include "engine/core/world.h"
#include "engine/input/screen.h"
#include "foundation/events/event_mgr.h"
#include "foundation/view/scene_loader.h"
#include "profile/global_data.h"
#include "scenes/game/game_data_center.h"
#include "scenes/game/game_logic.h"
#include "scenes/game/shop/gs_shop.h"
#include "tests/scenes/game/level_test.h"
#include "tools/bots/simulation.h"
#include "ui/guide/ui_guide_mgr.h"

namespace wm::test {
namespace {

using EPace = LevelPlayer::EPace;
using WholeLevelTest = LevelTest;

TEST_F(WholeLevelTest, ANewcomerIsTaughtEveryLessonOnce) {
    Launch();
    Tracked listener;
    std::multiset<std::string> taught;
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
    ASSERT_TRUE(GameLogic::Instance->IsInShop());
    SensibleBot bot;
    mPlayer->SkipsTips = true;
    do {
        mPlayer->PlayTurn(bot);
        mPlayer->WatchBattle(EPace::Skipping);
    } while (mPlayer->Continue() && GameDataCenter::GameRound <= 6);

    // Whether the bot ever holds two of a kind in a team of four is luck.
    lessons.erase("合并升级角色");
    taught.erase("合并升级角色");
    EXPECT_EQ(taught, lessons);
}

TEST_F(WholeLevelTest, AnUnknownLevelIsTheFirstAndWithoutADeckItIsTheMenu) {
    Launch();
    Enter(777);
    MarkGuidesAsRead();
    mPlayer->Settle();
    EXPECT_EQ(GameDataCenter::CurLevelID, 1);
    EXPECT_THAT(TakeErrors(), testing::ElementsAre("GameLoigc.Start: 关卡ID不存在"));

    GlobalData::PlayerData.CardGroupList.clear();
    Enter(2);
    WaitUntil([] { return Scenes::ActiveName() == "Menu"; });
    EXPECT_EQ(TakeErrors("returning to the menu"), 1);
    TakeErrors("卡组");
}

/// Each seed has a level, a deck out of every card and food, a pace, and a bot of its own.
class SeededLevelTest : public LevelTest, public testing::WithParamInterface<int> {
protected:
    void EnterSeededLevel(int seed) {
        Launch({.seed = seed});
        DrawDeck(GlobalData::PlayerData);
        Enter(static_cast<uint32_t>(seed * 37 % 100 + 1));
    }
};

using LongLevelTest = SeededLevelTest;

TEST_P(LongLevelTest, TheScreenNeverLies) {
    constexpr int kLevelsEach = 5;
    for (int seed = GetParam() * kLevelsEach; seed < (GetParam() + 1) * kLevelsEach && !HasFailure(); ++seed) {
        SCOPED_TRACE(seed);
        EnterSeededLevel(seed);
        MarkGuidesAsRead();
        Time::SetScale(3);  // As on a slow device, and in a third of the frames.
        mPlayer->SkipsTips = seed % 2 == 0;
        SensibleBot bot;
        mPlayer->PlayLevel(bot, seed % 10 == 9 ? EPace::Skipping : seed % 3 == 0 ? EPace::Tapping : EPace::Auto);
    }
}

INSTANTIATE_TEST_SUITE_P(LongRuns, LongLevelTest, testing::Range(0, 20));

using RandomInputTest = SeededLevelTest;

TEST_P(RandomInputTest, NothingBreaksWhateverIsPressedAtWhateverMoment) {
    EnterSeededLevel(GetParam());
    if (GetParam() % 2 == 0) MarkGuidesAsRead();
    Time::SetScale(3);
    std::mt19937 random(GetParam());
    const auto below = [&](int bound) { return static_cast<int>(random() % bound); };
    const auto anywhere = [&]() -> Aim { return Vec2(below(Screen::Width()), below(Screen::Height())); };
    const auto source = [&] { return below(2) ? Offer(below(5)) : below(2) ? Food(below(3)) : Member(below(5)); };
    const auto target = [&] { return below(4) ? Member(below(5)) : anywhere(); };
    const auto someButton = [&]() -> Aim {
        const auto buttons = World::Current().Root().GetAllInChildren<Button>();
        return buttons.empty() ? anywhere() : *At(buttons, below(Count(buttons)));
    };

    for (int step = 0; step < 700; ++step) {
        if (Scenes::ActiveName() != "Game") Enter(GameDataCenter::CurLevelID);
        const int kind = below(100);
        if (kind < 50) {
            const Aim to = kind < 44 ? target() : Vec2(kind % 2 ? 90 : 1190, 365);
            Press(source());
            MoveTo(to, 1 + below(8));
            Release();
        } else if (kind < 97) {
            Tap(kind < 75 ? someButton() : kind < 85 ? source() : anywhere());
        } else if (ShopState().TakesCommands() && !SceneLoader::IsSwitching()) {
            mPlayer->Settle();
        }
        Frames(below(6));
    }
    // Leaving, in the middle of whatever is under way.
    if (Scenes::ActiveName() == "Game") Find("GameMenu").SendMessage("OnGameMenuReturnBtn");
    WaitForScene("Menu");
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomInputTest, testing::Range(0, 4));
INSTANTIATE_TEST_SUITE_P(LongRuns, RandomInputTest, testing::Range(4, 24));

}  // namespace
}  // namespace wm::test
