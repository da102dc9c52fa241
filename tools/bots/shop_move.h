#pragma once

#include "rules/results.h"

namespace wm {

class GameCoreLogic;

BOOST_DEFINE_ENUM_CLASS(EShopMove, EndTurn, BuyCard, BuyItem, MoveCard, SellCard, FreezeCard, FreezeItem, Restock)

/// One thing that a player can do in the shop. It can be sent to the rules, or acted out with the pointer.
struct ShopMove {
    EShopMove Kind = EShopMove::EndTurn;
    int From = 0;         ///< The slot of the offer, or of the team's card that is moved or sold.
    int To = 0;           ///< The team slot that something is dropped on.
    bool Freeze = false;  ///< The state that a freezing asks for.
};

struct ShopAnswer {
    bool Accepted = false;
    ShopOperationsPtr Operations;
    std::optional<ShopSnapshot> Snapshot;  ///< Of a restock. The operations come on top of it.
};

/// Makes the request that the move stands for.
ShopAnswer Send(GameCoreLogic& logic, const ShopMove& move);

}  // namespace wm
