/*
 * Takes battles of a chosen result through the pages that follow them: the round's result, the end
 * of the level and the way back to the menu. `Fight` fixes the result and ends the turn, `SkipTo`
 * goes on to the result page, and `Continue` leaves it, returning false when the level is over.
 * Checks compare rows of icons, labels and saved progress, while `Look` is called on the screens
 * whose layout matters. The last tests put single widgets and the curtain on a bare stage, without
 * a level.
 */
#include "engine/base/device.h"
#include "engine/base/files.h"
#include "engine/base/format.h"
#include "engine/stage/camera.h"
#include "foundation/data/global_consts.h"
#include "foundation/data/static_data_mgr.h"
#include "foundation/save/crypto_prefs.h"
#include "foundation/text/string_mgr.h"
#include "profile/global_data.h"
#include "scenes/game/battle/gs_battle.h"
#include "scenes/game/battle/result_widgets.h"
#include "scenes/game/battle/ui_battle_background.h"
#include "scenes/game/battle/ui_battle_curtain.h"
#include "scenes/game/battle/ui_final_result_page.h"
#include "scenes/game/game_data_center.h"
#include "scenes/game/game_logic.h"
#include "tests/scenes/game/level_test.h"
#include "tests/support/logged_errors.h"
#include "tests/support/test_resources.h"

namespace wm::test {
namespace {

class BattleResultTest : public LevelTest {
protected:
    /// Ends the turn into a battle with that result.
    void Fight(EGameResult result) {
        // The result has to be set before the turn ends, since ending it starts the battle.
        // Setting it logs one error, which is taken here so that it does not turn up among the
        // errors a test looks for later.
        GameLogic::GameCoreLogic()->DebugSetNextRoundResult(result);
        mPlayer->Act({EShopMove::EndTurn});
        EXPECT_EQ(TakeErrors("使用调试逻辑"), 1);
    }

    void SkipTo(EGameResult result) {
        Fight(result);
        TapWhenReady("SkipBattle");
        WaitFor("RoundResult");
    }

    /// The row of hearts with so many lives left.
    static std::string Hearts(int lives) {
        // `lives` must not exceed the initial number: a negative count would turn into a huge size
        // and `append` would throw. With 3 of 5 left the row is "###..".
        return std::string(lives, '#').append(GlobalConsts::PveInitLives() - lives, '.');
    }

    /// "##..." for two lit icons of five.
    static std::string Lit(const std::vector<Handle<Image>>& icons) {
        // Hidden icons add no character, so a row that is wholly hidden reads as "".
        std::string row;
        for (const Image* icon : icons) {
            if (icon->GetObject().IsActive()) row += icon->m_Sprite->name.ends_with("_empty") ? '.' : '#';
        }
        return row;
    }

    /// How a row of icons looks from when it appears, change by change.
    std::vector<std::string> Watch(const std::vector<Handle<Image>>& icons) {
        // A look is stored only when it differs from the one before, and an empty start is not
        // stored. A row that stands still therefore gives one entry, however many of the 300
        // frames it is shown.
        std::vector<std::string> looks;
        for (int frame = 0; frame < 300; ++frame, Frames()) {
            if (Lit(icons) != (looks.empty() ? "" : looks.back())) looks.push_back(Lit(icons));
        }
        return looks;
    }

    static UIBattleResultPage& Page() { return The<UIBattleResultPage>(); }
};

TEST_F(BattleResultTest, TheNewTrophyBlinksOnAndTheLostHeartOut) {
    Resume({.round = 2, .coins = 0, .lives = 3, .wins = 2, .team = {"hen"}});
    SkipTo(EGameResult::Win);
    EXPECT_EQ(TextOf("TotalScore"), "0");
    const auto trophies = Watch(Page().m_WinIcons);
    // The first look and 9 changes. The number of changes is odd, so a trophy that blinks between
    // two states ends in the other one, lit.
    EXPECT_THAT(trophies, testing::SizeIs(10));
    EXPECT_EQ(trophies.front(), "##........");
    EXPECT_EQ(trophies.back(), "###.......");
    EXPECT_EQ(TextOf("TotalScore"), ToText(GameDataCenter::CurLevelDataProto->RoundScore[0]));

    Tap("RoundResult/Continue");
    The<GS_Battle>().OnGameResultUIReturnBtn();  // A second press asks for no second round.
    Frames(2);
    mPlayer->Settle();
    // Two presses, yet round 2 is followed by 3 and not by 4.
    EXPECT_EQ(GameDataCenter::GameRound, 3);

    SkipTo(EGameResult::Lose);
    const auto hearts = Watch(Page().m_HeartIcons);
    EXPECT_EQ(hearts.front(), Hearts(3));
    EXPECT_EQ(hearts.back(), Hearts(2));
    const Object& lastHeart = Find(Concat("Heart_", GlobalConsts::PveInitLives() - 1));
    // The row is centred on a screen 1280 wide: the first heart is as far from the left edge as
    // the last one is from the right.
    EXPECT_NEAR(ScreenPointOf(Find("Heart_0")).x, 1280 - ScreenPointOf(lastHeart).x, 0.5);
    mPlayer->Continue();
    mPlayer->Settle();

    SkipTo(EGameResult::Draw);
    // A draw costs no life, so the row has a single look and nothing blinks.
    EXPECT_THAT(Watch(Page().m_HeartIcons), testing::ElementsAre(Hearts(2)));
    EXPECT_TRUE(IsShown("DrawTitle"));
    EXPECT_FALSE(IsShown("LoseTitle"));
}

TEST_F(BattleResultTest, ADamagedSoundIsLoggedOnceAndHoldsNothingUp) {
    const TestResources damaged;
    for (const char* sound : {"Sounds/BattleResult_Win1.ogg", "Sounds/BattleResult_Win2.ogg"})
        damaged.Put(sound, std::string(4000, '\x5a'));
    Resume({.round = 2, .coins = 0, .team = {"hen"}});
    for (int round = 2; round < 5; ++round) {
        SkipTo(EGameResult::Win);
        EXPECT_TRUE(mPlayer->Continue());
        mPlayer->Settle();
    }
    EXPECT_EQ(GameDataCenter::GameRound, 5);
    // Three wins would ask for the sounds three times, but each of the two files may be reported
    // only once.
    EXPECT_THAT(TakeErrors("Damaged sound: "), testing::AllOf(testing::Ge(1), testing::Le(2)));
}

TEST_F(BattleResultTest, ThePageIsEmptyUntilTheAdHasClosed) {
    Resume({.round = 4, .coins = 0, .team = {"hen"}});
    // Round 4 of level 1 has no interstitial and round 5 has the first, so one round is won to get
    // there.
    SkipTo(EGameResult::Win);
    mPlayer->Continue();
    mPlayer->Settle();
    SkipTo(EGameResult::Lose);
    WaitFor("AdClose");
    Wait(2);
    // Even 2 seconds into the ad none of the page's pieces may show behind it.
    for (const char* piece : {"WinTitle", "LoseTitle", "RoundResult/Continue"}) EXPECT_FALSE(IsShown(piece)) << piece;
    TapWhenReady("AdClose");
    WaitFor("LoseTitle", 1);
}

TEST_F(BattleResultTest, AWonLevelPaysOnceAndALostOneNothing) {
    Resume({.coins = 0, .lives = 1, .team = {"hen"}});
    const int before = GlobalData::PlayerData.Diamond;
    SkipTo(EGameResult::Lose);
    EXPECT_FALSE(mPlayer->Continue());
    EXPECT_TRUE(IsShown("LevelLost"));
    TapWhenReady("FinalResult/Continue");
    WaitForScene("Menu");
    EXPECT_EQ(GlobalData::PlayerData.Diamond, before);
    EXPECT_EQ(GlobalData::LevelProgress.CurPassedLevel, 0);

    // The tenth win completes the level, so 9 are saved and one battle is enough.
    Resume({.coins = 0, .wins = 9, .team = {"hen"}});
    SkipTo(EGameResult::Win);
    EXPECT_FALSE(mPlayer->Continue());
    Wait(2);
    EXPECT_TRUE(IsShown("LevelWon"));
    const int reward = GameDataCenter::CurLevelDataProto->RewardDiamondParam;  // A lone hen earns no bonus.
    EXPECT_EQ(The<UIFinalResultPage>().m_DiamondText->m_Text, ToText(reward));
    Tap("FinalResult/Continue");
    // A second press after the tap: the reward must still be added only once, as the diamonds
    // checked below show.
    The<UIFinalResultPage>().OnContinueBtn();
    WaitForScene("Menu");
    EXPECT_EQ(GlobalData::PlayerData.Diamond, before + reward);
    EXPECT_EQ(GlobalData::LevelProgress.CurPassedLevel, 1);
    EXPECT_GT(GlobalData::LevelProgress.GetLevelBattleScore(1), 0);
    EXPECT_THAT(Files::Read(Device::StateFolder() + "/analytics.log"),
                testing::ContainsRegex("LevelFailed-1\n.*LevelPassed-1\n$"));
}

TEST_F(BattleResultTest, WithoutABattleItIsBackToTheMenu) {
    Resume({.team = {"hen"}});
    // With the game quit there is no battle left, so entering the battle state logs one error and
    // goes back to the menu.
    GameLogic::GameCoreLogic()->QuitPveGame(false);
    GameLogic::Instance->ChangeState(GameLogic::kBattle);
    WaitForScene("Menu");
    EXPECT_EQ(TakeErrors("no battle to show"), 1);
}

TEST_F(BattleResultTest, EveryShapeOfScreenShowsAllTenCardsOnCoveringScenery) {
    // With auto play on, the battle reaches the clash and the summoning below without a tap.
    CryptoPrefs::SetBool("BattleAutoPlay", true);
    for (const auto& [width, level] : {std::pair{1280, 23u}, {960, 22u}, {1680, 7u}}) {
        Launch({.width = width});
        Resume(
            {.round = 9, .coins = 0, .wins = 9, .team = {"rabbit", "hen", "duck", "crocodile", "leopard"}, .level = 2});
        // The scenery follows the level's number, so the level is switched after the resume and
        // before the battle begins. Levels 22 and 7 have pictures of their own, while level 23
        // shows BG1.
        GameDataCenter::CurLevelID = level;
        Fight(EGameResult::Win);
        Wait(1.7f);
        Look(Concat("versus_", width));

        const Rect view = Camera::Main().WorldRect();
        const SpriteRenderer& scenery = *The<UIBattleBackground>().m_Background;
        EXPECT_EQ(scenery.m_Sprite->name, Concat("BG", level == 23 ? 1 : level));
        // The part of the scenery inside the view equals the whole view, so no edge is left bare.
        EXPECT_EQ(scenery.Bounds().Intersection(view), view);
        for (const UITeam* row : {The<GS_Battle>().m_LeftTeam, The<GS_Battle>().m_RightTeam}) {
            // Slot 4 is the outermost of a row. Taking the absolute value lets one comparison
            // serve the left row and the right one, with 0.6 kept for the card's own half.
            EXPECT_LT(std::abs(row->GetSlot(4)->GetObject().Position().x) + 0.6f, view.max.x);
        }

        for (const auto& [effect, moment] : {std::pair{"ShouJi_Da", "clash_"}, {"GouMai", "summon_"}}) {
            WaitFor(effect);
            Wait(0.1f);
            Look(Concat(moment, width));
        }
        mPlayer->WatchBattle(LevelPlayer::EPace::Skipping);
        Wait(1.8f);
        Look(Concat("round_won_", width));
        mPlayer->Continue();
        Wait(2);
        Look(Concat("level_won_", width));
    }
}

using LongBattleResultTest = BattleResultTest;

// The alias puts this test into a suite of its own name, so a filter can pick it or leave it out
// apart from the others.
TEST_F(LongBattleResultTest, EveryLanguageFits) {
    Resume({.coins = 0, .lives = 1, .team = {"hen"}});
    Fight(EGameResult::Lose);
    const auto lookInEveryLanguage = [&](const char* screen) {
        // Counts down so that language 0 is the one left in force for the taps and screens that
        // follow.
        for (int language = kLanguageCount - 1; language >= 0; --language) {
            StringMgr::SetLanguage(static_cast<StringMgr::ELanguage>(language));
            Frames();
            LookOnEveryShape(screen);
        }
    };
    Wait(1);
    lookInEveryLanguage("controls");
    TapWhenReady("SkipBattle");
    Wait(5);
    lookInEveryLanguage("round_lost");
    for (const auto result : {UIBattleResultPage::EResult::Draw, UIBattleResultPage::EResult::Win}) {
        // The page is filled directly, which spares a further battle for each result.
        Page().Show(result, 0, 1, 0, 0);
        Wait(2);
        lookInEveryLanguage(result == UIBattleResultPage::EResult::Win ? "round_won" : "round_drawn");
    }
    mPlayer->Continue();
    Wait(2);
    lookInEveryLanguage("level_lost");
    GameDataCenter::Lives = 1;
    The<UIFinalResultPage>().Show(50, 1000, nullptr);
    Wait(3);
    lookInEveryLanguage("level_won");
}

TEST_F(BattleResultTest, TheTileAndTheRewardShowWhatTheyAreGiven) {
    Stage(
        "{include: Kit/Canvas, children: [{include: Game/ResultCard}, {include: Game/ResultReward, rect: {at: [220, "
        "0]}}]}");
    auto& tile = The<UIBattleResultCard>();
    const CardData* row = &StaticDataMgr::Instance().CardDataMap.At(1);
    tile.Load(std::make_shared<GameCard>(1, row, ECardPosition::Team1, 0, 2, 1));
    EXPECT_EQ(TextOf("Level"), "Lv.2");
    // Level 2 shows the tray for level 3 and hides its own. One of the dots is earned, so the
    // first is orange and the second grey.
    EXPECT_FALSE(IsShown("Tray2"));
    EXPECT_EQ(Find("Dot3_0").Get<Image>()->m_Color, Color::Parse("#F25906"));
    EXPECT_EQ(Find("Dot3_1").Get<Image>()->m_Color, Color::Parse("#6D6D6D"));

    The<UIBattleResultReward>().SetDiamondCount(41);
    Frames(15);
    // The number counts up: after 15 frames it is at half of 41, with 20.5 cut to 20, and after 35
    // it has arrived.
    EXPECT_EQ(TextOf("ResultReward"), "20");
    Frames(20);
    EXPECT_EQ(TextOf("ResultReward"), "41");
    Look("result_widgets");

    tile.Load(std::make_shared<GameCard>(1, row, ECardPosition::Team1, 0, 3, 0));
    // At level 3 there is no higher level to collect for, so this tray is hidden too.
    EXPECT_FALSE(IsShown("Tray3"));
}

TEST_F(BattleResultTest, TheCurtainServesOneRequestAtATime) {
    std::string done;
    // No curtain is on the stage yet, so this request is dropped and its callback does not run
    // later either.
    UIBattleCurtain::Show([&] { done += "without a curtain"; });
    Stage("{include: Kit/Canvas, children: [{include: Game/Curtain}]}");
    UIBattleCurtain::Show([&] { done += "first"; });
    // Comes while the first request is running and is dropped, not queued.
    UIBattleCurtain::Show([&] { done += "second"; });
    Wait(0.15f);
    // The screen is already mostly black, but the callback has to wait until the curtain is
    // further along.
    EXPECT_EQ(done, "");
    EXPECT_GT(The<UIBattleCurtain>().m_BlackMask->m_Color.a, 0.7f);
    Wait(0.4f);
    EXPECT_EQ(done, "first");
    EXPECT_FALSE(IsShown("CurtainRoot"));
}

}  // namespace
}  // namespace wm::test
