/*
 * Takes the round, the coins and the three rows of slots from the player's own shop in the running
 * game.
 */
#include "tools/bots/shop_view.h"

#include "rules/game_core_logic.h"
#include "rules/pve_game.h"

namespace wm {

ShopView ShopView::Of(const GameCoreLogic& logic) {
    if (!logic.Game()) throw Error("No game is running");
    const Shop& shop = *logic.Game()->ShopOf(PveGame::MY_TEAM_ID);
    return {logic.Game()->GameRound, shop.Coins, shop.Team.Cards, shop.ShopCards, shop.ShopItems};
}

}  // namespace wm
