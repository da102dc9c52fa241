/*
 * Drives the game through the requests a player can make: entering a level, shopping, ending a
 * round, battling, watching ads and leaving. The fixture usually saves a staged game and enters
 * level 2, so that the logic loads the layout from the save page like a real resume. From there
 * the tests follow two things, the state of the running game and the page that is left behind.
 * Later tests damage the page or block its deletion, and the last one plays a whole level while
 * leaving it again and again.
 */
#include "rules/game_core_logic.h"

#include <gmock/gmock.h>

#include <atomic>
#include <climits>
#include <filesystem>

#include "engine/base/files.h"
#include "engine/base/format.h"
#include "engine/base/text.h"
#include "foundation/data/static_data_mgr.h"
#include "foundation/save/page_store.h"
#include "foundation/save/paged_data_base.h"
#include "profile/global_data.h"
#include "rules/pending_pve_game.h"
#include "tests/support/rules/random_tables.h"
#include "tests/support/rules/staged_game.h"

namespace wm::test {
namespace {

constexpr std::string_view kPage = GlobalData::PENDING_PVE_GAME_PAGE;

// The row is looked up at each use and not kept, as the tests restart the game data in between.
const GameLevelData* Level(uint32_t id) {
    return &StaticDataMgr::Instance().GameLevelDataMap.At(id);
}

class Requests : public testing::Test {
protected:
    const Shop& TheShop() const { return *mLogic.Game()->ShopOf(1); }

    /// Enters level 2 with the layout's shop, by way of the saved game.
    EnterGameResult Enter(const Layout& layout) {
        // The staged game is a temporary that is gone after this statement; what the logic plays
        // is the copy it loads from the page.
        GlobalData::SavePendingPveGame(StagedGame(layout).Game);
        return mLogic.EnterPveGame(Level(2)).value();
    }

    BattleStartResult Force(EGameResult result) {
        // The forced result has to be set before the battle starts. Using it logs one error, which
        // is taken here so that it does not turn up in a test's own checks.
        mLogic.DebugSetNextRoundResult(result);
        BattleStartResult battle = mLogic.BattleStart().value();
        EXPECT_EQ(TakeErrors("使用调试逻辑修改战斗结果"), 1);
        return battle;
    }

    /// What a game keeps whenever it is left.
    std::string Standing() const {
        const PveGame& game = *mLogic.Game();
        return Concat(game.LivesDic.at(1), ' ', game.WinCountDic.at(1), ' ', game.ScoreDic.at(1), ' ',
                      game.MyTeamTotalScoreOfAllWinRounds, ' ', TheShop().PlayerSoldCardCount, ' ',
                      TheShop().WatchAdAddLifeTimesThisGame);
    }

    /// Leaves with saving, restarts the program and enters again.
    void Resume() {
        // Taken before quitting, because the game it reads from is replaced on the next entry.
        const std::string standing = Standing();
        mLogic.QuitPveGame(true);
        RestartGameData();
        EXPECT_FALSE(mLogic.EnterPveGame(Level(2))->IsNewGame);
        EXPECT_EQ(Standing(), standing);
    }

    /// Enters level 1 anew, plays one round and wins the level with the next battle.
    BattleStartResult WinALevel() {
        EXPECT_TRUE(mLogic.EnterPveGame(Level(1)).value().IsNewGame);
        // The first round start is what writes a new game to the save page, so this step brings
        // the page into play before the win.
        mLogic.StartRound();
        // The level is won at 10 wins, so 9 are given and the forced one completes them.
        mLogic.DebugChangeWinCount(9);
        return Force(EGameResult::Win);
    }

    static std::string SavePath() { return PagedDataBase::Store()->GetPageFilePath(kPage); }

    // A hook may refer to locals of the test that set it, so it is taken out here even if that
    // test ended early.
    ~Requests() override { Files::SetFaultHook(nullptr); }

    GameCoreLogic mLogic;
};

TEST_F(Requests, WithoutAGameEveryOneIsRefused) {
    StartEmptyRules();
    GlobalData::PlayerData.CardGroupList.clear();
    EXPECT_FALSE(mLogic.EnterPveGame(Level(1)));
    EXPECT_EQ(CountLogged("没有找到玩家当前的卡组"), 1);
    // This relies on the moves being numbered without gaps from 0, with Restock as the last.
    for (int kind = 0; kind <= static_cast<int>(EShopMove::Restock); ++kind) {
        EXPECT_FALSE(Send(mLogic, {static_cast<EShopMove>(kind)}).Accepted);
    }
    EXPECT_FALSE(mLogic.StartRound() || mLogic.BattleStart() || mLogic.WatchAdAddCoin() || mLogic.WatchAdAddLife());
    EXPECT_EQ(mLogic.DebugAddCoin(1) + mLogic.DebugChangeLifeCount(1) + mLogic.DebugChangeWinCount(1), 0);
}

TEST_F(Requests, BattlesAreBookedAndAWonLevelPays) {
    Enter({.team = {{1000, 1500}}});
    const BattleStartResult lost = Force(EGameResult::Lose);
    // The last entry of the battle log names the winner, here team 2.
    EXPECT_EQ(lost.BattleResult->Last()->Value, 2);
    EXPECT_EQ(std::pair(lost.BeforeLivesDic.at(1), lost.AfterLivesDic.at(1)), std::pair(5, 4));
    EXPECT_EQ(lost.BattleData.Team1Name, GlobalData::PlayerData.NickName);
    EXPECT_EQ(Force(EGameResult::Draw).Score, 1 + 5);

    EXPECT_EQ(mLogic.DebugChangeWinCount(9), 9);
    const BattleStartResult won = Force(EGameResult::Win);
    EXPECT_TRUE(won.GameOver);
    EXPECT_EQ(won.AfterWinCountDic.at(1), 10);
    // Only the won battle counts, with 1000 + 1500 = 2500; the loss and the draw before it added
    // nothing.
    EXPECT_EQ(won.MyTeamTotalScoreOfAllWinRounds, 2500u);
    EXPECT_EQ(won.Team1RewardMap, (RewardMap{{0, 35}}));
    // Once the level is over, further rounds are refused and the saved game is gone.
    EXPECT_FALSE(mLogic.StartRound() || GlobalData::GetPendingPveGame());
}

TEST_F(Requests, ALostLevelPaysNothing) {
    Enter({.team = {{1, 1}}});
    // Lives are held between 1 and 6 here: 5 + 9 gives 6, and 6 - 9 gives 1. The debug request
    // therefore cannot end the level itself, and the loss that follows takes the last life.
    EXPECT_EQ(mLogic.DebugChangeLifeCount(9), 6);
    EXPECT_EQ(mLogic.DebugChangeLifeCount(-9), 1);
    const BattleStartResult lost = Force(EGameResult::Lose);
    EXPECT_TRUE(lost.GameOver && lost.Team1RewardMap.empty() && lost.Team2RewardMap.empty());
    EXPECT_FALSE(GlobalData::GetPendingPveGame());
}

TEST_F(Requests, AdsPayUpToTheirLimits) {
    Enter({.team = {{1, 1}}});
    const auto text = [](const ShopOperationsPtr& operations) { return Join(Describe(*operations), "; "); };
    EXPECT_EQ(text(mLogic.WatchAdAddCoin()), "调整金币 value=3; 更新看广告增加的金币次数 Count=1");
    EXPECT_EQ(text(mLogic.WatchAdAddLife()), "更新红心 Lives=6; 更新看广告增加的生命值次数 Count=1");
    // A refused ad returns an empty log and not null, which is the answer when there is no game at
    // all.
    EXPECT_EQ(text(mLogic.WatchAdAddCoin()), "");
    EXPECT_EQ(TheShop().Coins, 13);

    // The snapshot is from before the round's upkeep and still shows the ad watched. After it the
    // coin ad is available again, whereas the life ad is limited for the whole game.
    EXPECT_EQ(mLogic.StartRound()->StartShopSnapshot->WatchAdAddCoinTimesThisRound, 1);
    EXPECT_NE(text(mLogic.WatchAdAddCoin()), "");
    EXPECT_EQ(text(mLogic.WatchAdAddLife()), "");
}

TEST_F(Requests, ARestockShowsTheShopPaidForButNotYetAnswered) {
    Enter(
        {.team = {{1, 1, {.when = When::花费金币时, .to = 商店前数单位, .does = "addcoin(value:5);addhp(value:1)"}}}});
    const RefreshShopResult result = mLogic.RefreshShop();
    // The restock costs 1 of 10 coins. The snapshot shows 9 coins and the offer at 3 health, while
    // the 5 coins and 1 health from the skill come afterwards as operations.
    EXPECT_EQ(result.RefreshShopSnapshot->Coin, 9);
    EXPECT_EQ(result.RefreshShopSnapshot->ShopCardList[0]->Hp, 3);
    EXPECT_EQ(
        Join(Describe(*result.ShopOperations), "; "),
        Signed("触发卡牌技能 Team1.0 SkillID=101 CardProtoID=101; 调整金币 value=5; 调整生命值 Shop.0 value=1 ~"));
}

TEST_F(Requests, AnotherLevelStartsAnewAndOverwritesTheSaveAtItsFirstRoundStart) {
    Enter({.team = {{1, 1}}});
    const EnterGameResult other = mLogic.EnterPveGame(Level(1)).value();
    EXPECT_TRUE(other.IsNewGame && other.GameRound == 1 && other.Lives == 5 && other.TeamCardList.empty());
    // Entering alone leaves the old save in place, so level 2 could still be resumed until level 1
    // starts its first round.
    EXPECT_EQ(GlobalData::GetPendingPveGame()->LevelID, 2u);
    mLogic.StartRound();
    EXPECT_EQ(GlobalData::GetPendingPveGame()->LevelID, 1u);
    mLogic.QuitPveGame(false);
    EXPECT_FALSE(GlobalData::GetPendingPveGame());
}

TEST_F(Requests, AResumedRoundStartSeesTheSavedCountersAndMakesNewIds) {
    Enter({.team = {{1, 1, {.when = When::回合开始时, .condition = "卖出卡牌是X倍数:1", .does = "addcoin(value:5)"}},
                    {1, 1}}});
    // The sale raises the sold-card count that the skill's condition reads. If the count were not
    // saved, the resumed round start would not pay.
    mLogic.SellCard(1);
    mLogic.WatchAdAddCoin();
    Force(EGameResult::Win);
    Resume();
    // The new round starts with 10 coins and the skill adds 5. Coins from the sale and the ad do
    // not carry over.
    EXPECT_EQ(TheShop().Coins, 15);
    EXPECT_EQ(TheShop().WatchAdAddCoinTimesThisRound, 0);
    // Card 102 was sold, so the highest id left in the save is 101 and the next card made gets
    // 102.
    EXPECT_EQ(TheShop().ShopCards[0]->ID, 102u);
}

TEST_F(Requests, WhatIsStaleOrWildInASaveIsSkipped) {
    Enter({.team = {{1, 1, {}, {.does = "faint()"}}, {2, 2}}, .offers = {{1, 1}, {}, {3, 3}}});
    PagedDataBase::SetUInt(kPage, "TeamCardList[0]._BuffProtoID", 999);
    PagedDataBase::SetInt(kPage, "TeamCardList[1]._Level", 99);
    PagedDataBase::SetInt(kPage, "ShopCards[0]._Index", 2'000'000'000);
    ASSERT_TRUE(mLogic.EnterPveGame(Level(2)));
    // The card with the unknown buff is left out and its slot stays empty. Level 99 is held at 3,
    // but the saved 2/2 is kept and not grown.
    EXPECT_EQ(Describe(TheShop().Team.Cards), "- | #102 102 L3 2/2 | - | - | -");
    EXPECT_EQ(Describe(TheShop().ShopCards), "- | - | #303 303 L1 3/3");
    EXPECT_EQ(CountLogged("找不到Buff原型数据:999"), 1);
}

// A length that cannot have been saved is damage, not a game to play on with: no game is taken from the page, and
// its file is kept as it is while other games are played.
TEST_F(Requests, ASaveThatLiesAboutALengthIsDamageAndItsFileIsKept) {
    // The last entry is small but still a lie: it claims one counter where the card was saved with
    // none.
    const std::pair<const char*, int> lies[] = {
        {"TeamCardList.Count", INT_MAX},
        {"ShopItems.Count", 101},
        {"TeamCardList[0]._EffectCounter.Count", 2'000'000'000},
        {"TeamCardList[0]._EffectCounter.Count", 1},
    };
    for (const auto& [key, count] : lies) {
        SCOPED_TRACE(Concat(key, ' ', count));
        Enter({.team = {{1, 1}}, .offers = {{3, 3}}});
        PagedDataBase::SetInt(kPage, key, count);
        RestartGameData();
        // Read after the restart and before entering, so that the later comparison covers
        // everything the new game does.
        const std::string before = Files::Read(SavePath());
        EXPECT_TRUE(mLogic.EnterPveGame(Level(2))->IsNewGame);
        EXPECT_THAT(PagedDataBase::DamagedPages(), testing::ElementsAre(kPage));
        EXPECT_EQ(TakeErrors("Page PendingPveGame cannot be trusted"), 1);
        mLogic.StartRound();
        mLogic.QuitPveGame(true);
        RestartGameData();
        EXPECT_EQ(Files::Read(SavePath()), before);
        EXPECT_THAT(TakeErrors(), testing::Each(testing::HasSubstr("PendingPveGame")));
    }
}

TEST_F(Requests, ADamagedSaveOutlivesTheLevelsWonMeanwhile) {
    namespace fs = std::filesystem;
    StartEmptyRules();
    for (const bool isFolder : {false, true}) {
        SCOPED_TRACE(isFolder ? "a folder" : "a truncated file");
        // The first pass leaves a file at this path, which would stop the second from creating a
        // folder there.
        fs::remove_all(SavePath());
        if (isFolder) {
            fs::create_directories(SavePath() + "/kept");
            Files::Write(SavePath() + "/kept/inside", "the player's");
        } else {
            // The first 16 bytes are followed by 17 more, which is no multiple of 16.
            Files::Write(SavePath(), std::string("sixteen bytes iv") + "not a whole block");
        }
        const std::string before = isFolder ? Files::Read(SavePath() + "/kept/inside") : Files::Read(SavePath());
        RestartGameData();
        // Winning normally deletes the save page. Here the damaged one has to stay untouched.
        EXPECT_TRUE(WinALevel().GameOver);
        RestartGameData();
        EXPECT_EQ(isFolder ? Files::Read(SavePath() + "/kept/inside") : Files::Read(SavePath()), before);
        EXPECT_THAT(TakeErrors(), testing::AllOf(testing::Not(testing::IsEmpty()),
                                                 testing::Each(testing::HasSubstr("PendingPveGame"))));
    }
}

TEST_F(Requests, ALevelEndsWhenItsSaveCannotBeDeletedWhichIsTriedAgain) {
    Enter({.team = {{1, 1}}});
    // The page must be on disk before the hook is set, otherwise there would be no file whose
    // deletion could fail.
    PagedDataBase::Flush(kPage);
    std::atomic<bool> denied = true;  // The page writer's thread asks too.
    Files::SetFaultHook(
        [&](Files::EStep step, const std::string&) { return denied && step == Files::EStep::Remove ? EACCES : 0; });
    mLogic.DebugChangeWinCount(9);
    EXPECT_TRUE(Force(EGameResult::Win).GameOver);
    // The game counts as gone at once, although its file is still there.
    EXPECT_FALSE(GlobalData::GetPendingPveGame());
    EXPECT_TRUE(Files::Exists(SavePath()));
    EXPECT_EQ(TakeErrors("Cannot delete page PendingPveGame"), 1);
    denied = false;
    // The failed deletion was remembered and is done within this call, as the file is checked
    // before the batch is waited for.
    PagedDataBase::Store()->SaveDirtyPagesAsync();
    EXPECT_FALSE(Files::Exists(SavePath()));
    PagedDataBase::Store()->WaitForBatch();  // Its pages are written with the hook that is still set.
    Files::SetFaultHook(nullptr);
}

TEST_F(Requests, ALevelIsPlayedToItsEndThoughLeftInEveryStageOfEveryRound) {
    StartRandomRules(3, EFormulas::Sound);
    SensibleBot bot;
    InvariantWatcher invariants;
    // For the stages in which a resume must bring back the very same shop, not just the figures in
    // Standing.
    const auto resumeUnchanged = [&] {
        const std::string shop = Describe(TheShop());
        Resume();
        EXPECT_EQ(Describe(TheShop()), shop);
        invariants.BeforeRequest(mLogic);
    };

    mLogic.EnterPveGame(Level(2));
    mLogic.WatchAdAddLife();
    for (int round = 1; round < kMaxRoundsOfBotGame; ++round) {
        ASSERT_EQ(mLogic.Game()->GameRound, round);
        for (int moves = 0; moves < 6; ++moves) {
            const ShopMove move = bot.NextMove(ShopView::Of(mLogic));
            // The bot's wish to end its turn is not sent, because the round is ended explicitly
            // below.
            ASSERT_TRUE(move.Kind == EShopMove::EndTurn || Send(mLogic, move).Accepted);
        }
        resumeUnchanged();
        ASSERT_NE(mLogic.EndRound(), nullptr);
        resumeUnchanged();
        // The game was reloaded since the first answer, so the refusal proves that the ended stage
        // was saved as well.
        EXPECT_EQ(mLogic.EndRound(), nullptr) << "the round's end must not be answered twice";
        if (mLogic.BattleStart()->GameOver) return;
        // The shop is not compared here: after a battle, resuming goes on to the next round, which
        // restocks it.
        Resume();
        EXPECT_EQ(mLogic.Game()->GameStage, GameBase::EGameStage::Shop);
    }
    // Reached when the round limit runs out, so a level that goes on forever fails instead of
    // hanging.
    FAIL() << "the level never ended";
}

}  // namespace
}  // namespace wm::test
