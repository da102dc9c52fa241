/*
 * Creates bots by name and draws the random bot's moves, some of them deliberately out of range,
 * without checking whether a move is allowed.
 */
#include "tools/bots/bot.h"

#include "engine/base/format.h"

namespace wm {

std::unique_ptr<Bot> Bot::Named(std::string_view name, uint32_t seed) {
    if (name == "random") return std::make_unique<RandomBot>(seed);
    if (name == "sensible") return std::make_unique<SensibleBot>();
    throw Error(Concat("There is no bot called ", name, ": try random or sensible"));
}

int RandomBot::SlotOf(int rowLength) {
    // An empty row must not reach Below(0). Otherwise one draw in ten falls just outside: -1 or 5
    // for a row of 5.
    if (rowLength == 0 || Below(10) == 0) return Below(2) == 0 ? -1 : rowLength;
    return Below(rowLength);
}

ShopMove RandomBot::NextMove(const ShopView& view) {
    using enum EShopMove;
    // Listed as often as they are to come up.
    constexpr EShopMove kKinds[] = {BuyCard,  BuyCard,    BuyCard,    BuyCard, BuyCard,  BuyCard,  BuyCard,
                                    BuyCard,  BuyItem,    BuyItem,    BuyItem, MoveCard, MoveCard, MoveCard,
                                    SellCard, FreezeCard, FreezeItem, Restock, EndTurn};
    // EndTurn is one of 19 entries, BuyCard eight.
    const EShopMove kind = kKinds[Below(Count(kKinds))];
    int rowLength = Count(view.Team);
    if (kind == BuyCard || kind == FreezeCard) rowLength = Count(view.Cards);
    if (kind == BuyItem || kind == FreezeItem) rowLength = Count(view.Items);
    // Braces evaluate left to right, which keeps the order of draws fixed.
    return {kind, SlotOf(rowLength), SlotOf(Count(view.Team)), Below(3) == 0};
}

}  // namespace wm
