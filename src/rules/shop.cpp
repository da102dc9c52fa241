/*
 * Carries the shop from round to round: it picks the round's data row, sets coins and team, fills
 * the rows of offers and starts listening to events. The row comes first because the stock sizes
 * and the shop level are read from it. A new round restocks, while a saved one gets its old offers
 * back. Starting or ending a round sets the current operation list before any event is fired, so
 * the abilities record into it.
 */
#include "rules/shop.h"

#include "abilities/game_event.h"
#include "engine/base/format.h"
#include "engine/base/log.h"
#include "foundation/data/global_consts.h"
#include "foundation/data/static_data_mgr.h"
#include "rules/battle.h"
#include "rules/game_card.h"
#include "rules/game_item.h"
#include "rules/pending_pve_game.h"

namespace wm {
namespace {

const GameRoundData* RoundRow(int round) {
    const auto& rounds = StaticDataMgr::Instance().GameRoundDataMap;
    if (const GameRoundData* row = rounds.Find(round)) return row;
    Log::Info(Concat("商店回合数据不存在:", round, ", 使用最后一个回合的数据"));
    // Takes the number of rows as the key, which is the last round while the keys run from 1
    // without gaps: with 20 rows, round 25 uses row 20.
    return &rounds.At(rounds.size());
}

/// Puts each saved offer back into the slot that its index names, so that a slot bought empty stays empty.
template <class Offer>
void RestoreOffers(Slots::Row<Offer>& row, const Slots::Row<Offer>& saved, int slotCount) {
    for (const auto& offer : Slots::Occupants(saved)) {
        // Checked before the resize, which a negative or huge index from the save would otherwise
        // drive.
        if (offer->Index < 0 || offer->Index >= std::max(slotCount, Count(saved))) {
            Log::Warning(Concat("Skipped a saved offer in the impossible slot ", offer->Index));
            continue;
        }
        // Only ever grows the row. Offers with the indexes 0 and 3 give four slots, with 1 and 2
        // left null.
        row.resize(std::max(Count(row), offer->Index + 1));
        row[offer->Index] = offer;
    }
}

}  // namespace

// The generator and the game are kept by reference and must outlive the shop, whose destructor
// still uses the game's event center.
Shop::Shop(IdGenerator& idGenerator, GameBase& game, int teamID)
    : Team(teamID, &game.GameEventCenter), mIdGenerator(idGenerator), mGame(game) {}

Shop::~Shop() {
    Dispose();
}

void Shop::Dispose() {
    mGame.GameEventCenter.RemoveListener(this);
}

// Adds to the deck's ids without clearing earlier ones. The player data is not owned and must stay
// alive while the shop uses it; with null, cards keep the quality level they have.
void Shop::SetPlayerData(const IdSet& cardSet, const IdSet& itemSet, const PlayerData* playerData) {
    for (const uint32_t id : cardSet) CardGroupCards.Add(id);
    for (const uint32_t id : itemSet) CardGroupItems.Add(id);
    mPlayerData = playerData;
}

void Shop::SetShopData(int round, int coins, int spendCoinCountThisRound, const CardList* dbTeamCardList) {
    mRoundData = RoundRow(round);
    Coins = coins;
    SpendCoinCountThisRound = spendCoinCountThisRound;
    if (!dbTeamCardList) return;

    Team.RemoveAllCards();
    // The listed cards themselves join the team, not clones, so the holder of the list sees their
    // changes.
    for (const CardPtr& card : Slots::Occupants(*dbTeamCardList)) {
        card->Position = ECardPosition::Shop;  // Which the team turns into its own.
        Team.AddCard(card, card->Index, false);
        ApplyQualityLevel(*card);
    }
}

void Shop::ApplyQualityLevel(GameCard& card) const {
    const int* level = mPlayerData ? mPlayerData->GameCardLevelMap.Find(card.ProtoID()) : nullptr;
    if (level) card.SetExtraInfo(&CardInfo::QualityLevel, *level);
}

void Shop::LoadShop(int round, const CardList* dbTeamCardList) {
    SetShopData(round, GlobalConsts::CoinsPerRound(), 0, dbTeamCardList);
    RefreshShopCards();
    RefreshShopItems();
    ListenToEvents();
}

void Shop::LoadShop(const PendingPveGame& dbPendingGame) {
    SetShopData(dbPendingGame.GameRound, dbPendingGame.Coins, dbPendingGame.SpendCoinCountThisRound,
                &dbPendingGame.TeamCardList);
    // The rows are not cleared first: an offer already in a slot that the save doesn't name would
    // stay.
    RestoreOffers(ShopCards, dbPendingGame.ShopCards,
                  std::max(GlobalConsts::MaxShopCardCount(), mRoundData->ShopCardCount));
    RestoreOffers(ShopItems, dbPendingGame.ShopItems,
                  std::max(GlobalConsts::MaxShopItemCount(), mRoundData->ShopItemCount));
    // Set directly, so resuming a round doesn't count as a level-up.
    ShopLevel = mRoundData->UnlockStage;
    ListenToEvents();
}

void Shop::ListenToEvents() {
    // Takes battles off the event center first, so that they don't answer the shop phase's events
    // as well.
    mGame.GameEventCenter.RemoveListersOfType<Battle>();
    mGame.GameEventCenter.AddListener(this);
}

// The order matters: stock and cards are made ready, the callback sees that state, and only then
// do the level-up and the round's start reach the abilities.
void Shop::OnStartRound(int round, const ShopOperationsPtr& shopOperations, const Callback& beforeTriggerCallback) {
    mCurrentShopOperations = shopOperations;
    LoadShop(round, nullptr);
    for (const CardPtr& card : Team.GetOnlyCards()) card->OnNewRound(shopOperations.get());
    if (beforeTriggerCallback) beforeTriggerCallback();

    // The exchange stores the new level and yields the old one, so going from 1 to 2 is announced
    // once and an unchanged level not at all.
    if (std::exchange(ShopLevel, mRoundData->UnlockStage) != mRoundData->UnlockStage) {
        shopOperations->Record(EShopOperationType::商店升级).AddExtraParam("shopLevel", Value(ShopLevel));
        Fire({.EventType = EGameEventType::商店升级, .Round = round});
    }
    WatchAdAddCoinTimesThisRound = 0;
    shopOperations->Record(EShopOperationType::更新看广告增加的金币次数).AddExtraParam("Count", Value(0));
    Fire({.EventType = EGameEventType::回合开始, .Round = round});
}

void Shop::OnEndRound(int, const ShopOperationsPtr& shopOperations) {
    mCurrentShopOperations = shopOperations;
    // The event carries the game's own round; the argument is not used.
    Fire({.EventType = EGameEventType::回合结束, .Round = mGame.GameRound});
}

void Shop::Fire(GameEvent gameEvent) {
    // Stamped on the shop's own copy of the event; OnGameEvent ignores events that name another
    // team.
    gameEvent.TeamID = TeamID();
    mGame.GameEventCenter.FireEvent(gameEvent);
}

ShopSnapshot Shop::CreateSnapshot() const {
    return {
        .ShopCardList = Slots::CloneOccupants(ShopCards),
        .ShopItemList = Slots::CloneOccupants(ShopItems),
        .Coin = Coins,
        .WatchAdAddCoinTimesThisRound = WatchAdAddCoinTimesThisRound,
        .WatchAdAddLifeTimesThisGame = WatchAdAddLifeTimesThisGame,
        .ShopLevel = ShopLevel,
    };
}

}  // namespace wm
