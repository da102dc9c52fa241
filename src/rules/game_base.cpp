/*
 * Answers lookups for a running game: card rows that pass a filter, and a team's shop.
 */
#include "rules/game_base.h"

#include "foundation/data/static_data_mgr.h"
#include "rules/battle.h"
#include "rules/shop.h"

namespace wm {

// Defined here, where Battle and Shop are complete types, because the unique_ptr members need that
// to destroy them.
GameBase::GameBase() = default;
GameBase::~GameBase() = default;

std::vector<const CardData*> GameBase::GetAllSelectedCards(const GetCardFilter& filter) const {
    std::vector<const CardData*> rows;
    for (const auto& [id, row] : StaticDataMgr::Instance().CardDataMap) {
        if (!filter || filter(row)) rows.push_back(&row);
    }
    return rows;
}

Shop* GameBase::ShopOf(int teamID) const {
    const auto found = ShopDic.find(teamID);
    return found == ShopDic.end() ? nullptr : found->second.get();
}

}  // namespace wm
