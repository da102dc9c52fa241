/*
 * Runs one level from its start or its saved state through shop rounds and battles, and keeps the
 * player's lives, wins and score. `Load` comes first, since it creates the shop and the battle
 * that the other steps work on. A battle is fought by a team copied from the shop against an enemy
 * team made to match it. Its winner passes through the debug override before it is booked, so a
 * forced result counts like a fought one. `HasNextRound` then reads the booked lives and wins.
 */
#include "rules/pve_game.h"

#include <limits>

#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/base/saturate.h"
#include "foundation/data/global_consts.h"
#include "rules/battle.h"
#include "rules/buff.h"
#include "rules/game_card.h"
#include "rules/game_item.h"
#include "rules/pending_pve_game.h"
#include "rules/shop.h"

namespace wm {
namespace {

/// The places in a level's `RoundScore`.
constexpr int kScoreOfWin = 0, kScoreOfDraw = 1, kScoreOfLoss = 2;

// Keeps new ids clear of those the saved cards, buffs and items already have. With a card 7, its
// buff 12 and an item 9, the next id handed out is 13.
void SkipSavedIds(const PendingPveGame& saved, IdGenerator& ids) {
    for (const CardList* cards : {&saved.TeamCardList, &saved.ShopCards}) {
        for (const CardPtr& card : Slots::Occupants(*cards)) {
            ids.SkipPast(card->ID);
            if (card->Buff) ids.SkipPast(card->Buff->ID);
        }
    }
    for (const ItemPtr& item : Slots::Occupants(saved.ShopItems)) ids.SkipPast(item->ID);
}

// Starts the team's record afresh from the attack and health its cards bring into the fight.
// `BookResult` later reads the player's total from it.
void StartTally(Team& team) {
    TeamBattleDataRecorder& tally = team.BattleDataRecorder.emplace();
    for (const CardPtr& card : team.Cards) {
        if (card) tally.Add(card->Atk, card->Hp);
    }
}

}  // namespace

// The level and player data are kept as pointers and must outlive the game. `cardGroup` is read
// only for a new game, where it must not be null; a resumed one has its deck in the save.
void PveGame::Load(const PendingPveGame* dbPendingGame, const GameLevelData* gameLevelDataProto,
                   const CardGroupData* cardGroup, const PlayerData* playerData) {
    Dispose();
    Battle = std::make_unique<wm::Battle>(IdGenerator, *this);
    Shop& shop = *(ShopDic[MY_TEAM_ID] = std::make_unique<Shop>(IdGenerator, *this, MY_TEAM_ID));
    GameLevelDataProto = gameLevelDataProto;
    PlayerDataDic = {{MY_TEAM_ID, playerData}};
    GameResultDic.clear();
    GameType = EGameType::Pve;
    GameStage = EGameStage::Shop;

    const PendingPveGame newGame{.GameRound = 1, .Lives = GlobalConsts::PveInitLives()};
    // Both kinds of game take their round, lives, wins and scores from here, so the assignments
    // below need no cases.
    const PendingPveGame& standing = dbPendingGame ? *dbPendingGame : newGame;
    GameRound = standing.GameRound;
    LivesDic = {{MY_TEAM_ID, standing.Lives}};
    WinCountDic = {{MY_TEAM_ID, standing.WinCount}};
    ScoreDic = {{MY_TEAM_ID, standing.Score}};
    MyTeamTotalScoreOfAllWinRounds = standing.MyTeamTotalScoreOfAllWinRounds;

    if (dbPendingGame) {
        Resume(*dbPendingGame, shop, playerData);
    } else {
        // The first round has no round start: its shop is simply there.
        shop.SetPlayerData(cardGroup->Cards, cardGroup->Items, playerData);
        shop.LoadShop(GameRound, nullptr);
    }
}

void PveGame::Resume(const PendingPveGame& saved, Shop& shop, const PlayerData* playerData) {
    // Must come before the steps below, which may ask for new ids.
    SkipSavedIds(saved, IdGenerator);
    shop.SetPlayerData(saved.CardGroupCards, saved.CardGroupItems, playerData);
    shop.AdjustNewCardAddonInfo(saved.CardAtkAddon, saved.CardHpAddon, saved.CardDefAddon, saved.CardExtraAtkAddon);
    shop.LoadShop(saved);
    shop.PlayerSoldCardCount = saved.PlayerSoldCardCount;
    shop.WatchAdAddCoinTimesThisRound = saved.WatchAdAddCoinTimesThisRound;
    shop.WatchAdAddLifeTimesThisGame = saved.WatchAdAddLifeTimesThisGame;

    // `Load` has already set the shop stage, so just the ended shop has to be carried over; its
    // battle is still to come.
    if (saved.GameStage == EGameStage::ShopEnd) GameStage = EGameStage::ShopEnd;
    // A game saved at the battle stage of round 4 goes on in the shop of round 5.
    if (saved.GameStage == EGameStage::Battle) {
        // That battle was fought and counted. Nobody is there to watch the next round begin.
        Saturate::AddTo(GameRound, 1);
        shop.OnStartRound(GameRound, std::make_shared<ShopOperations>(), {});
    }
}

bool PveGame::HasNextRound() const {
    // Before `Load` there are no entries, and the first test answers false. `Load` fills lives and
    // wins together, so the wins can then be read with `at`.
    return LivesDic.contains(MY_TEAM_ID) && LivesDic.at(MY_TEAM_ID) > 0 &&
           WinCountDic.at(MY_TEAM_ID) < GlobalConsts::RawData().PveMaxWinCount;
}

void PveGame::Dispose() {
    // The counters and results stay readable; only the shop and the battle go.
    ShopDic.clear();
    Battle = nullptr;
}

void PveGame::StartRound(const ShopOperationsDic& shopOperationsDic,
                         const StartRoundBeforeTriggerEventCallback& beforeTriggerEventCallback) {
    Shop* shop = ShopOf(MY_TEAM_ID);
    if (!shop) return;
    // The round moves on even when the next line returns for want of lives or of a log to record
    // in.
    Saturate::AddTo(GameRound, 1);
    if (LivesDic[MY_TEAM_ID] <= 0 || !shopOperationsDic.contains(MY_TEAM_ID)) return;
    shop->OnStartRound(GameRound, shopOperationsDic.at(MY_TEAM_ID), [&] {
        if (beforeTriggerEventCallback) beforeTriggerEventCallback(MY_TEAM_ID);
    });
}

void PveGame::EndRound(const ShopOperationsDic& shopOperationsDic) {
    Shop* shop = ShopOf(MY_TEAM_ID);
    if (shop && shopOperationsDic.contains(MY_TEAM_ID)) shop->OnEndRound(GameRound, shopOperationsDic.at(MY_TEAM_ID));
}

int PveGame::EnterBattle(BattleData& battleData, const BattleResultPtr& battleResult) {
    const Shop* shop = ShopOf(MY_TEAM_ID);
    if (!shop) return wm::Battle::kDraw;

    const auto myTeam = std::make_shared<Team>(MY_TEAM_ID, &GameEventCenter);
    myTeam->CopyFrom(shop->Team, ECardPosition::Team1);
    for (const CardPtr& card : myTeam->Cards) {
        // Done before the enemy is made and the tallies start, as both go by the cards of this
        // team.
        if (card) shop->ApplyQualityLevel(*card);
    }
    const TeamPtr enemyTeam = MakeAnEnemyTeam(*myTeam, ENEMY_TEAM_ID, GameRound, &GameEventCenter, IdGenerator);
    StartTally(*myTeam);
    StartTally(*enemyTeam);

    battleData.Team1ID = MY_TEAM_ID;
    battleData.Team2ID = ENEMY_TEAM_ID;
    if (const PlayerData* player = PlayerDataDic[MY_TEAM_ID]) battleData.Team1Name = player->NickName;
    // Cloned before the fight, so that these lists show the teams as they lined up and not what
    // the battle left of them.
    battleData.Team1CardList = Slots::CloneOccupants(myTeam->Cards);
    battleData.Team2CardList = Slots::CloneOccupants(enemyTeam->Cards);

    const int winner = ApplyDebugResult(Battle->Enter(myTeam, enemyTeam, battleResult), *battleResult);
    BookResult(winner, *myTeam);
    return winner;
}

int PveGame::ApplyDebugResult(int winner, BattleResult& battleResult) {
    // Taken out as it is read, so a forced result holds for one battle.
    const EGameResult forced = std::exchange(mDebugNextRoundResult, EGameResult::None);
    if (forced == EGameResult::None) return winner;

    const char* fought = winner == wm::Battle::kDraw ? "平局" : winner == MY_TEAM_ID ? "我方胜利" : "我方失败";
    Log::Error(Format("使用调试逻辑修改战斗结果：原始结果为 {0}，修改为{1}", fought, EnumName(forced)));
    if (forced == EGameResult::Draw) winner = wm::Battle::kDraw;
    if (forced == EGameResult::Lose) winner = ENEMY_TEAM_ID;
    if (forced == EGameResult::Win) winner = MY_TEAM_ID;
    // The recorded outcome must agree with the booked one. If the player lost and a win is forced,
    // the value changes from 2 to 1.
    if (const auto last = battleResult.Last(); last && last->OprType == EBattleOperationType::战斗结果) {
        last->Value = winner;
    }
    return winner;
}

// A winner that is neither team counts as a draw, which costs no life and adds no win. Without
// level data the result is still booked, but no score is added.
void PveGame::BookResult(int winner, const Team& myTeam) {
    const auto book = [&](EGameResult result, int scorePlace) {
        GameResultDic[MY_TEAM_ID] = result;
        if (GameLevelDataProto) Saturate::AddTo(ScoreDic[MY_TEAM_ID], GameLevelDataProto->RoundScore[scorePlace]);
    };
    if (winner == MY_TEAM_ID) {
        book(EGameResult::Win, kScoreOfWin);
        Saturate::AddTo(WinCountDic[MY_TEAM_ID], 1);
        // Added in 64 bits, since the sum may pass what 32 bits hold: 4294967000 plus 500 is
        // stored as 4294967295 instead of wrapping round to 204.
        const int64_t total = int64_t{MyTeamTotalScoreOfAllWinRounds} + myTeam.BattleDataRecorder->TotalScore();
        MyTeamTotalScoreOfAllWinRounds = std::clamp<int64_t>(total, 0, std::numeric_limits<uint32_t>::max());
    } else if (winner == ENEMY_TEAM_ID) {
        book(EGameResult::Lose, kScoreOfLoss);
        Saturate::AddTo(LivesDic[MY_TEAM_ID], -1);
    } else {
        book(EGameResult::Draw, kScoreOfDraw);
    }
}

}  // namespace wm
