// What the player can do in the shop.
#include "abilities/event_context.h"
#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/base/saturate.h"
#include "foundation/data/global_consts.h"
#include "rules/game_card.h"
#include "rules/game_item.h"
#include "rules/shop.h"

namespace wm {
namespace {

// Upper limit on how many records one purchase can take off the end of the log; idle skills beyond
// it stay listed.
constexpr int kMaxIdleSkillsDropped = 10;

// A price that discounts have pushed below zero counts as 0, so buying a card can never add coins.
// CheckBuyCard and BuyCard both use this value, which keeps the affordability test equal to the
// charge.
int PriceToPay(const GameCard& offer) {
    return std::max(0, offer.Price());
}

/// Why a request on one slot can fail, as the log says it.
struct SlotFaults {
    std::string_view outOfRange;
    std::string_view empty;
};

/// What the slot holds; logs why when that is nothing.
template <class T>
std::shared_ptr<T> Occupant(const Slots::Row<T>& row, int slot, SlotFaults faults) {
    // Get answers null both for an empty slot and for one outside the row, so InRange is asked
    // again to choose the message.
    const auto& occupant = Slots::Get(row, slot);
    if (!occupant) Log::Info(Concat(InRange(row, slot) ? faults.empty : faults.outOfRange, slot));
    return occupant;
}

template <class Offer>
bool Freeze(const std::shared_ptr<Offer>& offer, bool freeze, EShopOperationType type, ShopOperations& operations) {
    // Null comes from Occupant, which has already logged the reason.
    if (!offer) return false;
    offer->Freezed = freeze;
    operations.Record(type, ECardPosition::Shop, offer->Index).AddExtraParam("freeze", Value(freeze));
    return true;
}

/// A skill that fired for a card which a merge has just eaten, and did nothing, is not worth showing.
void DropIdleSkills(ShopOperations& operations) {
    // Works backward from the newest record and stops at the first of another type. A log ending
    // in slot, skill, skill loses both skills; one ending in skill, coins loses nothing.
    for (int dropped = 0; dropped < kMaxIdleSkillsDropped; ++dropped) {
        const auto last = operations.Last();
        if (!last || last->OprType != EShopOperationType::触发卡牌技能) return;
        operations.RemoveAt(operations.Count() - 1);
    }
}

}  // namespace

Shop::EBuyCardResult Shop::CheckBuyCard(int fromShopIndex, int toTeamIndex) const {
    // The range tests must come first, because the shop row is indexed directly below.
    if (!InRange(ShopCards, fromShopIndex) || !InRange(Team.Cards, toTeamIndex)) return EBuyCardResult::IndexError;
    const CardPtr& offer = ShopCards[fromShopIndex];
    if (!offer) return EBuyCardResult::UnknownError;
    if (Coins < PriceToPay(*offer)) return EBuyCardResult::NotEnoughCoin;

    const CardPtr& occupant = Team.CardAt(toTeamIndex);
    // A merge takes no slot, so it works in a full team but needs both cards below the maximum
    // level. Any other purchase needs one empty slot somewhere, not at the chosen place, since
    // AddCard pushes the occupant aside. A maxed card of the same kind refuses the purchase even
    // when other slots are free.
    const bool isMerge = occupant && occupant->ProtoID() == offer->ProtoID();
    const bool fits = isMerge ? !occupant->IsMaxLevel() && !offer->IsMaxLevel() : Team.HasEmptySlot();
    return fits ? EBuyCardResult::Success : EBuyCardResult::UnknownError;
}

// It answers the next event from its eater's slot. Were it a target, its gains would be shown on the eater, who gets
// none of them.
void Shop::KeepEatenCard(const CardPtr& eaten) {
    mJustBoughtBeenEatenCard = eaten;
    eaten->SetExtraInfo(&CardInfo::刚被吃掉的卡, true);
}

// Checks, pays, places the card, clears the shop slot, and only then fires summon, purchase and
// spending, so listeners find the trade already done. On a refusal only the result and the current
// log have been set.
bool Shop::BuyCard(int fromShopIndex, int toTeamIndex, const ShopOperationsPtr& shopOperations,
                   EBuyCardResult& result) {
    mCurrentShopOperations = shopOperations;
    result = CheckBuyCard(fromShopIndex, toTeamIndex);
    if (result != EBuyCardResult::Success) return false;

    // A copy of the pointer, not a reference: the shop slot is emptied below while the card is
    // still needed for the events.
    const CardPtr card = ShopCards[fromShopIndex];
    const int price = PriceToPay(*card);
    // Pay has raised the round's spending by the time the last event fires, so the earlier figure
    // is kept for it here.
    const int spentBefore = Pay(price);
    shopOperations->RecordCoins(-price);

    std::vector<int> changedSlots;
    bool wasEaten = false;
    const auto onEaten = [&](const CardPtr& eaten) {
        wasEaten = true;
        KeepEatenCard(eaten);
    };
    // Slots are only collected during the move and recorded once it is over, so the log is written
    // from the finished row.
    const auto onChanged = [&](int slot) { changedSlots.push_back(slot); };
    // The last callback runs only for a card that takes a slot of its own; an eaten one gets no
    // quality level.
    Team.AddCard(card, toTeamIndex, true, onChanged, onEaten, [&](const CardPtr& added) { ApplyQualityLevel(*added); });
    card->Freezed = false;
    ShopCards[fromShopIndex] = nullptr;
    shopOperations->RecordCardSlot(ECardPosition::Shop, fromShopIndex, nullptr);
    shopOperations->RecordTeamSlots(Team, changedSlots);

    // An eaten card still answers its own summon and purchase, and every event forgets it.
    const auto recallEatenCard = [&] {
        // Restores the card only if it was eaten and has since been forgotten. The first call
        // covers events raised by the merge itself, the second the summon event.
        if (wasEaten && !mJustBoughtBeenEatenCard) mJustBoughtBeenEatenCard = card;
    };
    recallEatenCard();
    Fire({.EventType = EGameEventType::卡牌召唤, .EventSrcCard = card});
    recallEatenCard();
    // Runs between the two events, so skills that answer the purchase are not dropped.
    if (mJustBoughtBeenEatenCard) DropIdleSkills(*shopOperations);
    Fire({.EventType = EGameEventType::卡牌购买, .EventSrcCard = card});
    FireSpendCoin(spentBefore);
    return true;
}

Shop::EBuyItemResult Shop::CheckBuyItem(int fromShopIndex, int toTeamIndex) const {
    if (!InRange(ShopItems, fromShopIndex) || !InRange(Team.Cards, toTeamIndex)) return EBuyItemResult::IndexError;
    const ItemPtr& offer = ShopItems[fromShopIndex];
    if (!offer) return EBuyItemResult::UnknownError;
    if (Coins < offer->Price()) return EBuyItemResult::NotEnoughMoney;
    // The target index must be in range even for an item without a target, but only an item that
    // needs one requires a card there.
    return offer->NeedNoTarget() || Team.CardAt(toTeamIndex) ? EBuyItemResult::Success : EBuyItemResult::UnknownError;
}

void Shop::BuyItem(int fromShopIndex, int toTeamIndex, const ShopOperationsPtr& shopOperations,
                   EBuyItemResult& result) {
    mCurrentShopOperations = shopOperations;
    result = CheckBuyItem(fromShopIndex, toTeamIndex);
    if (result != EBuyItemResult::Success) return;

    // Item and target are held by copies, because UseItem empties the shop slot and the event
    // after it still names both.
    const ItemPtr item = ShopItems[fromShopIndex];
    const CardPtr target = Team.CardAt(toTeamIndex);
    const int spentBefore = Pay(item->Price());
    shopOperations->RecordCoins(Saturate::Subtract(0, item->Price()));
    UseItem(item, target);
    Fire({.EventType = EGameEventType::使用道具后, .EventSrcCard = target, .EventSrcItem = item});
    FireSpendCoin(spentBefore);
}

// The log is optional here: without a current one the effect still runs and nothing is recorded.
void Shop::UseItem(const ItemPtr& item, const CardPtr& target) {
    ShopOperations* log = mCurrentShopOperations.get();
    if (log) log->Record(EShopOperationType::触发道具效果, ECardPosition::Shop, item->Index);

    GameEvent use{.EventType = EGameEventType::使用道具, .EventSrcItem = item};
    // An item without a target ignores whatever card stands in the chosen slot.
    if (!item->NeedNoTarget()) use.EventTargetCard = target;
    EventContext context = CreateContext(use);
    item->RunEffect(use, context);

    // Emptied only after the effect has run, so the item keeps its shop slot while it works.
    At(ShopItems, item->Index) = nullptr;
    if (log) log->RecordItemSlot(item->Index, nullptr);
}

bool Shop::MoveTeamCard(int fromIndex, int toIndex, const ShopOperationsPtr& shopOperations,
                        EMoveTeamCardResult& result) {
    mCurrentShopOperations = shopOperations;
    std::vector<int> changedSlots;
    const auto onChanged = [&](int slot) { changedSlots.push_back(slot); };
    const auto onEaten = [&](const CardPtr& eaten) { KeepEatenCard(eaten); };
    const bool moved = Team.MoveCard(fromIndex, toIndex, onChanged, onEaten);
    // When the move is refused for its indexes, the list is empty and no slot is passed on.
    shopOperations->RecordTeamSlots(Team, changedSlots);
    result = moved ? EMoveTeamCardResult::Success : EMoveTeamCardResult::UnknownError;
    return moved;
}

bool Shop::SellCard(int teamIndex, const ShopOperationsPtr& shopOperations) {
    mCurrentShopOperations = shopOperations;
    const CardPtr card =
        Occupant(Team.Cards, teamIndex, {"出售卡牌失败，teamIndex越界:", "出售卡牌失败，当前位置卡牌为空:"});
    if (!card) return false;

    shopOperations->RecordCardSlot(ECardPosition::Team1, teamIndex, nullptr);
    // The card is out of the row when the event fires; this member and the local pointer still
    // hold it.
    mJustSoldOutCard = card;
    Team.RemoveCardByIndex(teamIndex);
    Saturate::AddTo(PlayerSoldCardCount, 1);
    Fire({.EventType = EGameEventType::卡牌出售, .EventSrcCard = card});

    // The price is read after the event, so a level or PriceDelta changed by an answering skill
    // counts.
    const auto& prices = GlobalConsts::CardRecyclePriceArray();
    // Level 1 reads entry 0, and a level outside the table is worth 1. With a base of 2 and a
    // delta of -3 the sum is -1, and the player still gets 1 coin.
    const int basePrice = InRange(prices, card->Level - 1) ? prices[card->Level - 1] : 1;
    AddCoin(std::max(1, Saturate::Add(basePrice, card->PriceDelta)));
    return true;
}

bool Shop::FreezeCard(int cardIndex, bool freeze, const ShopOperationsPtr& shopOperations) {
    mCurrentShopOperations = shopOperations;
    const SlotFaults faults{"冻结卡牌失败，cardIndex越界:", "冻结卡牌失败，当前位置卡牌为空:"};
    return Freeze(Occupant(ShopCards, cardIndex, faults), freeze, EShopOperationType::冻结卡牌, *shopOperations);
}

bool Shop::FreezeItem(int itemIndex, bool freeze, const ShopOperationsPtr& shopOperations) {
    mCurrentShopOperations = shopOperations;
    const SlotFaults faults{"冻结物品失败，itemIndex越界:", "冻结物品失败，当前位置物品为空:"};
    return Freeze(Occupant(ShopItems, itemIndex, faults), freeze, EShopOperationType::冻结道具, *shopOperations);
}

bool Shop::RefreshShop(bool forFree, const ShopOperationsPtr& shopOperations, const Callback& beforeTriggerCallback) {
    mCurrentShopOperations = shopOperations;
    if (!forFree && Coins < GlobalConsts::RefreshPrice()) return false;

    RefreshShopCards();
    RefreshShopItems();
    // A free refresh pays 0, which leaves the round's spending unchanged, and fires no spending
    // event.
    const int spentBefore = Pay(forFree ? 0 : GlobalConsts::RefreshPrice());
    if (beforeTriggerCallback) beforeTriggerCallback();
    if (!forFree) FireSpendCoin(spentBefore);
    return true;
}

void Shop::DebugAddCoin(int count) {
    // Unlike AddCoin, this leaves no record in the operations log.
    Saturate::AddTo(Coins, count);
}

void Shop::AddCoin(int count) {
    Saturate::AddTo(Coins, count);
    if (mCurrentShopOperations) mCurrentShopOperations->RecordCoins(count);
}

// Does not test the balance; callers do so first. Returns the round's spending before this
// payment: with 4 spent and a price of 3, the counter becomes 7 and 4 is returned.
int Shop::Pay(int price) {
    Coins = Saturate::Subtract(Coins, price);
    return std::exchange(SpendCoinCountThisRound, Saturate::Add(SpendCoinCountThisRound, price));
}

// Call it after Pay. The event carries the old total and SpendCoinCountThisRound holds the new
// one, so 4 and 7 tell a listener that 3 were spent.
void Shop::FireSpendCoin(int spentBefore) {
    GameEvent spend{.EventType = EGameEventType::花费金币};
    spend.Params.Set(&EventParam::oldValue, spentBefore);
    Fire(std::move(spend));
}

}  // namespace wm
