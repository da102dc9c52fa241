/*
 * Maps each kind of ShopMove to one request of GameCoreLogic, and brings the different ways in
 * which the requests report success into a single ShopAnswer.
 */
#include "tools/bots/shop_move.h"

#include "rules/game_core_logic.h"

namespace wm {
namespace {

// Code is deduced from the member pointer, so requests with different code types can share this
// one path.
template <class Code>
ShopAnswer Drop(GameCoreLogic& logic, ShopOperationsPtr (GameCoreLogic::*request)(int, int, Code&),
                const ShopMove& move) {
    Code code{};
    ShopOperationsPtr operations = (logic.*request)(move.From, move.To, code);
    return {code == Code::Success, std::move(operations)};
}

ShopAnswer AnswerOf(const ShopRequestResult& result) {
    return {result.IsSuccess, result.ShopOperations};
}

}  // namespace

ShopAnswer Send(GameCoreLogic& logic, const ShopMove& move) {
    switch (move.Kind) {
        case EShopMove::BuyCard: return Drop(logic, &GameCoreLogic::BuyCard, move);
        case EShopMove::BuyItem: return Drop(logic, &GameCoreLogic::BuyItem, move);
        case EShopMove::MoveCard: return Drop(logic, &GameCoreLogic::TeamCardMove, move);
        case EShopMove::SellCard: return AnswerOf(logic.SellCard(move.From));
        case EShopMove::FreezeCard: return AnswerOf(logic.FreezeShopCard(move.From, move.Freeze));
        case EShopMove::FreezeItem: return AnswerOf(logic.FreezeShopItem(move.From, move.Freeze));
        case EShopMove::Restock: {
            const RefreshShopResult result = logic.RefreshShop();
            return {result.IsSuccess, result.ShopOperations, result.RefreshShopSnapshot};
        }
        case EShopMove::EndTurn: break;
    }
    // EndRound gives no success flag: a null pointer is its refusal, and becomes an answer that is
    // not accepted and has no operations.
    ShopOperationsPtr operations = logic.EndRound();
    return {operations != nullptr, operations};
}

}  // namespace wm
