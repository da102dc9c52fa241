#pragma once

#include <functional>

#include "abilities/game_event_center.h"
#include "foundation/data/records.h"
#include "profile/player_data.h"
#include "rules/results.h"
#include "rules/team.h"

namespace wm {

/// The player's side between battles: the team, the two rows of offers and the round's coins. During the shop phase
/// it is the one listener of the game's events and lets the cards' abilities answer them.
///
/// Every request first makes its operation list the current one, so that the abilities it sets off record into the
/// same list. A refused request changes and records nothing.
class Shop : public IGameEventListener {
public:
    enum class EBuyCardResult { Success, NotEnoughCoin, IndexError, UnknownError };
    enum class EBuyItemResult { Success, UnknownError, NotEnoughMoney, IndexError };
    enum class EMoveTeamCardResult { Success, UnknownError };
    BOOST_DESCRIBE_NESTED_ENUM(EBuyCardResult, Success, NotEnoughCoin, IndexError, UnknownError)
    BOOST_DESCRIBE_NESTED_ENUM(EBuyItemResult, Success, UnknownError, NotEnoughMoney, IndexError)
    BOOST_DESCRIBE_NESTED_ENUM(EMoveTeamCardResult, Success, UnknownError)

    /// What every card offered from now on gets on top of its row's values.
    struct CardAddon {
        int Hp = 0;
        int Atk = 0;
        int Def = 0;
        int ExtraAtk = 0;
    };

    using Callback = std::function<void()>;

    Shop(IdGenerator& idGenerator, GameBase& game, int teamID);
    ~Shop() override;

    int TeamID() const { return Team.TeamID; }

    // State and rounds
    void SetPlayerData(const IdSet& cardSet, const IdSet& itemSet, const PlayerData* playerData);
    /// With a card list the team is rebuilt from it.
    void SetShopData(int round, int coins, int spendCoinCountThisRound, const CardList* dbTeamCardList);
    /// Opens a round with fresh coins and stock.
    void LoadShop(int round, const CardList* dbTeamCardList);
    /// Opens a round as it was saved.
    void LoadShop(const PendingPveGame& dbPendingGame);
    /// Calls back once the shop is restocked, before any ability has answered the new round.
    void OnStartRound(int round, const ShopOperationsPtr& shopOperations, const Callback& beforeTriggerCallback);
    void OnEndRound(int round, const ShopOperationsPtr& shopOperations);
    ShopSnapshot CreateSnapshot() const;
    /// Stops listening to the game's events.
    void Dispose();
    /// Gives the card the player's collection level of its kind, on which its race effect depends.
    void ApplyQualityLevel(GameCard& card) const;

    // Stock
    void RefreshShopCards();
    void RefreshShopItems();
    std::vector<const CardData*> 根据当前回合的概率数据随机抽取相应阶的卡牌(int needCount) const;
    std::vector<const ItemData*> 根据当前回合的概率数据随机抽取相应阶的道具(int needCount) const;

    // The player's trades
    bool BuyCard(int fromShopIndex, int toTeamIndex, const ShopOperationsPtr& shopOperations, EBuyCardResult& result);
    void BuyItem(int fromShopIndex, int toTeamIndex, const ShopOperationsPtr& shopOperations, EBuyItemResult& result);
    bool MoveTeamCard(int fromIndex, int toIndex, const ShopOperationsPtr& shopOperations, EMoveTeamCardResult& result);
    bool SellCard(int teamIndex, const ShopOperationsPtr& shopOperations);
    bool FreezeCard(int cardIndex, bool freeze, const ShopOperationsPtr& shopOperations);
    bool FreezeItem(int itemIndex, bool freeze, const ShopOperationsPtr& shopOperations);
    /// Calls back once the new stock is paid for, before any ability has answered the payment.
    bool RefreshShop(bool forFree, const ShopOperationsPtr& shopOperations, const Callback& beforeTriggerCallback = {});
    void DebugAddCoin(int count);

    // Events, and what effects may do to the shop
    void OnGameEvent(const GameEvent& gameEvent) override;
    EventContext CreateContext(const GameEvent& gameEvent);
    /// Runs the item's effects, on `target` when it needs one, and empties its slot.
    void UseItem(const ItemPtr& item, const CardPtr& target);
    void AddCoin(int count);
    void AdjustNewCardAddonInfo(int atkDelta, int hpDelta, int defDelta, int extraAtk);
    void ChangeAllItemPrice(int delta, ShopOperations* shopOperations);
    /// These three return the new items and leave the recording to the caller.
    ItemList AddItem(uint32_t protoID, int count, bool canReplace);
    ItemList AddRandomItem(int count);
    ItemList ReplaceItem(uint32_t newItemProtoID, int count);

    wm::Team Team;
    CardList ShopCards;  ///< By slot: an offer's place is its `Index`.
    ItemList ShopItems;
    int Coins = 0;
    CardList JustFaintCards;  ///< Gone from the team, but still to answer their own fainting.
    IdSet CardGroupCards;
    IdSet CardGroupItems;
    int ShopLevel = 1;
    int PlayerSoldCardCount = 0;
    int SpendCoinCountThisRound = 0;
    int WatchAdAddCoinTimesThisRound = 0;
    int WatchAdAddLifeTimesThisGame = 0;
    CardAddon NewCardAddonInfo;

private:
    void ListenToEvents();
    /// Fires an event of this shop's team.
    void Fire(GameEvent gameEvent);
    EBuyCardResult CheckBuyCard(int fromShopIndex, int toTeamIndex) const;
    EBuyItemResult CheckBuyItem(int fromShopIndex, int toTeamIndex) const;
    void KeepEatenCard(const CardPtr& eaten);
    /// Returns what had been spent this round before.
    int Pay(int price);
    void FireSpendCoin(int spentBefore);
    /// Pads the item row to its full length and counts its empty slots.
    int FreeItemSlots();
    ItemPtr PutNewItem(const ItemData* proto, int slot);

    ShopOperationsPtr mCurrentShopOperations;
    const GameRoundData* mRoundData = nullptr;
    CardPtr mJustBoughtBeenEatenCard;  ///< Like the sold card, it answers the next event and is then forgotten.
    CardPtr mJustSoldOutCard;
    IdGenerator& mIdGenerator;
    GameBase& mGame;
    const PlayerData* mPlayerData = nullptr;
};

}  // namespace wm
