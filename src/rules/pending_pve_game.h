#pragma once

#include <optional>

#include "foundation/helpers/id_set.h"
#include "rules/game_base.h"

namespace wm {

/// The player's side of an unfinished level, as it is saved. The lists hold occupied slots only.
struct PendingPveGame {
    GameBase::EGameStage GameStage = GameBase::EGameStage::Shop;
    int GameRound = 0;
    int Lives = 0;
    int WinCount = 0;
    int Score = 0;
    int PlayerSoldCardCount = 0;
    int CardAtkAddon = 0;
    int CardHpAddon = 0;
    int CardDefAddon = 0;
    int CardExtraAtkAddon = 0;
    CardList TeamCardList;
    IdSet CardGroupCards;
    IdSet CardGroupItems;
    CardList ShopCards;
    ItemList ShopItems;
    int Coins = 0;
    int SpendCoinCountThisRound = 0;
    int WatchAdAddCoinTimesThisRound = 0;
    int WatchAdAddLifeTimesThisGame = 0;
    uint32_t LevelID = 0;
    uint32_t MyTeamTotalScoreOfAllWinRounds = 0;
};

/// The profile keeps one unfinished game, of whichever level was saved last.
namespace GlobalData {

void SavePendingPveGame(const PveGame& pveGame);
void SavePendingPveGame(const PendingPveGame& pendingPveGame);
/// Cards and items that can no longer be rebuilt are left out.
std::optional<PendingPveGame> GetPendingPveGame();
void DeletePendingPveGame();

}  // namespace GlobalData
}  // namespace wm
