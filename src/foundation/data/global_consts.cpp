/*
 * Looks up tuning values in the loaded static tables, without caching them.
 */
#include "foundation/data/global_consts.h"

#include <algorithm>

#include "foundation/data/static_data_mgr.h"

namespace wm::GlobalConsts {

const GlobalConstsData& RawData() {
    const GlobalConstsData* const row = StaticDataMgr::Instance().GlobalConstsDataMap.Find(1);
    if (!row) throw Error("The table of global constants has no row 1");
    return *row;
}

int CardRecyclePrice(int level) {
    // Levels count from 1 and the array from 0: level 3 reads index 2.
    return level < 1 || level > CardMaxLevel() ? 0 : At(CardRecyclePriceArray(), level - 1);
}

int MaxAccountCardLevel() {
    // An empty table gives 0.
    int highest = 0;
    for (const auto& [id, row] : StaticDataMgr::Instance().CardLevelUpDataMap) {
        highest = std::max(highest, static_cast<int>(id));
    }
    return highest;
}

}  // namespace wm::GlobalConsts
