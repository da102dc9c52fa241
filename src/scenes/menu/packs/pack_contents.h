#pragma once

#include <string_view>
#include <vector>

#include "scenes/menu/tiles/collectible.h"

namespace wm {

/// The ids of one of a pack's lists, such as "101|102". Pieces that are no number are skipped.
std::vector<std::uint32_t> ParsePackIds(std::string_view list);

/// The pack's cards and then its foods. An id that has no row is logged and left out.
Collectibles ReadIapDataCardAndItems(const IAPData& pack);

}  // namespace wm
