/*
 * Builds the shop's playback log: the helpers all append through the first Record, which fills in
 * type and slot, and then attach their parameters. Removing and clearing take the log's lock.
 */
#include "rules/shop_operations.h"

#include "rules/game_card.h"
#include "rules/team.h"

namespace wm {

void ShopOperations::RemoveAt(int index) {
    const std::lock_guard lock(mLock);
    // Later operations move down by one, so several are best removed from the highest index down.
    // References that Record returned earlier may become invalid.
    if (InRange(mOperations, index)) mOperations.erase(mOperations.begin() + index);
}

void ShopOperations::Clear() {
    const std::lock_guard lock(mLock);
    mOperations.clear();
}

ShopOperation& ShopOperations::Record(EOperationType type, ECardPosition position, int index) {
    Operation& operation = AddNew();
    operation.OprType = type;
    operation.StartPos = position;
    operation.StartIndex = index;
    return operation;
}

ShopOperation& ShopOperations::Record(EOperationType type, const GameCard& card) {
    return Record(type, card.Position, card.Index);
}

ShopOperation& ShopOperations::RecordCardSlot(ECardPosition position, int index, const CardPtr& card) {
    Operation& operation = Record(EOperationType::更新卡牌, position, index);
    // Cloned so that playback shows the card as it was at this step, even if later abilities
    // change it. The plain Value marks an empty slot.
    operation.AddExtraParam("card", card ? ExtraParam(card->Clone()) : Value(0));
    return operation;
}

void ShopOperations::RecordTeamSlots(const Team& team, const std::vector<int>& slots) {
    for (const int slot : slots) RecordCardSlot(ECardPosition::Team1, slot, team.CardAt(slot));
}

void ShopOperations::RecordItemSlot(int index, const ItemPtr& item) {
    Record(EOperationType::更新道具, ECardPosition::Shop, index)
        .AddExtraParam("item", item ? ExtraParam(item) : Value(0));
}

void ShopOperations::RecordCoins(int change) {
    Record(EOperationType::调整金币).AddExtraParam("value", Value(change));
}

}  // namespace wm
