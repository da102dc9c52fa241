#pragma once

#include <optional>

#include "rules/results.h"
#include "rules/shop.h"

namespace wm {

/// The one door between the game scene and the rules. Each request runs to completion and answers with what
/// happened; the player is always team 1. A round is: shop requests, EndRound, BattleStart, StartRound.
///
/// It also decides when the unfinished game is saved: after every round start and on leaving with `saveGame`.
class GameCoreLogic {
public:
    GameCoreLogic();
    ~GameCoreLogic();

    /// Resumes the saved game when it is of this level, else starts one with the current deck; none without a deck.
    std::optional<EnterGameResult> EnterPveGame(const GameLevelData* gameLevelDataProto);
    void QuitPveGame(bool saveGame);

    /// None when the game is over.
    std::optional<StartRoundResult> StartRound();
    /// Null outside the shop stage: also in a game that was resumed after its round had ended.
    ShopOperationsPtr EndRound();
    /// Fights the whole battle. After the last one the game is gone, from the save store too.
    std::optional<BattleStartResult> BattleStart();

    // The lists are null only when no game runs; a refusal gives an empty one.
    ShopOperationsPtr BuyCard(int fromShopIndex, int toTeamIndex, Shop::EBuyCardResult& result);
    ShopOperationsPtr BuyItem(int fromShopIndex, int toTeamIndex, Shop::EBuyItemResult& result);
    ShopOperationsPtr TeamCardMove(int fromIndex, int toIndex, Shop::EMoveTeamCardResult& result);
    SellCardResult SellCard(int teamIndex);
    FreezeCardResult FreezeShopCard(int cardIndex, bool freeze);
    FreezeItemResult FreezeShopItem(int itemIndex, bool freeze);
    RefreshShopResult RefreshShop();
    ShopOperationsPtr WatchAdAddCoin();
    ShopOperationsPtr WatchAdAddLife();

    RewardMap CalculateGameRewards(int teamID) const;

    // For the cheat panel. Each returns the new amount.
    int DebugAddCoin(int addCount);
    int DebugChangeLifeCount(int deltaCount);
    int DebugChangeWinCount(int deltaCount);
    void DebugSetNextRoundResult(EGameResult result);

    /// The running game, for bots and tests to look at; null when there is none.
    const PveGame* Game() const { return mGame.get(); }

private:
    Shop* MyShop() const;
    void DropGame();

    std::unique_ptr<PveGame> mGame;
};

}  // namespace wm
