#pragma once

#include <map>
#include <optional>
#include <string>

#include "rules/battle_result.h"
#include "rules/fwd.h"
#include "rules/shop_operations.h"

/// What the requests of GameCoreLogic answer with. Every card and item in them is a clone that the receiver may keep
/// and change. Lists hold the occupied slots only, in slot order; each entry knows its slot by its `Index`.
namespace wm {

/// A number for each team id.
using TeamCounts = std::map<int, int>;
/// An amount for each EAwardType.
using RewardMap = std::map<uint32_t, int>;

/// What the shop shows at one moment.
struct ShopSnapshot {
    CardList ShopCardList;
    ItemList ShopItemList;
    int Coin = 0;
    int WatchAdAddCoinTimesThisRound = 0;
    int WatchAdAddLifeTimesThisGame = 0;
    int ShopLevel = 1;
};

/// The two teams as they enter a battle.
struct BattleData {
    CardList Team1CardList;
    CardList Team2CardList;
    int Team1ID = 0;
    int Team2ID = 0;
    std::string Team1Name;
    std::string Team2Name;
};

struct EnterGameResult {
    int GameRound = 0;
    int Lives = 0;
    int WinCount = 0;
    int Score = 0;
    CardList TeamCardList;
    bool IsNewGame = false;
    int MyTeamID = 0;
    wm::ShopSnapshot ShopSnapshot;
};

struct StartRoundResult {
    int GameRound = 0;
    /// Restocked, but with the last round's shop level and coin-ad count: the operations bring those up to date.
    std::optional<ShopSnapshot> StartShopSnapshot;
    ShopOperationsPtr ShopOperations = std::make_shared<wm::ShopOperations>();
};

/// The answer to a shop request that can only succeed or be refused.
struct ShopRequestResult {
    bool IsSuccess = false;
    ShopOperationsPtr ShopOperations = std::make_shared<wm::ShopOperations>();
};

using SellCardResult = ShopRequestResult;
using FreezeCardResult = ShopRequestResult;
using FreezeItemResult = ShopRequestResult;

struct RefreshShopResult : ShopRequestResult {
    /// Restocked and paid for. What abilities made of the payment follows in the operations.
    std::optional<ShopSnapshot> RefreshShopSnapshot;
};

struct BattleStartResult {
    wm::BattleData BattleData;
    BattleResultPtr BattleResult = std::make_shared<wm::BattleResult>();
    TeamCounts BeforeLivesDic;
    TeamCounts AfterLivesDic;
    TeamCounts BeforeWinCountDic;
    TeamCounts AfterWinCountDic;
    bool GameOver = false;
    /// Both are empty unless the player has just won the level.
    RewardMap Team1RewardMap;
    RewardMap Team2RewardMap;
    int Score = 0;
    uint32_t MyTeamTotalScoreOfAllWinRounds = 0;
};

}  // namespace wm
