#pragma once

#include "rules/fwd.h"

namespace wm {

class GameCoreLogic;

/// What a player sees of the shop, and all that a bot decides from. The rows go by slot, with null for an empty one.
struct ShopView {
    /// A game must be running. The cards and items are the game's own: look, don't touch.
    static ShopView Of(const GameCoreLogic& logic);

    int Round = 0;
    int Coins = 0;
    CardList Team;
    CardList Cards;
    ItemList Items;
};

}  // namespace wm
