/*
 * Turns a pack's lists of ids into table rows. ReadIapDataCardAndItems runs Append once for the
 * cards and once for the items, and each call splits its list with ParsePackIds.
 */
#include "scenes/menu/packs/pack_contents.h"

#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/base/text.h"
#include "foundation/data/static_data_mgr.h"

namespace wm {
namespace {

template <class Row>
void Append(Collectibles& rows, std::string_view list, const Table<Row>& table, std::string_view complaint) {
    for (const std::uint32_t id : ParsePackIds(list)) {
        if (const Row* row = table.Find(id)) {
            // An id listed twice yields two rows.
            rows.emplace_back(*row);
        } else {
            Log::Error(Concat(complaint, id));
        }
    }
}

}  // namespace

std::vector<std::uint32_t> ParsePackIds(std::string_view list) {
    std::vector<std::uint32_t> ids;
    for (const std::string& piece : Split(list, "|")) {
        // From "101| 102|x" this keeps 101 and 102: the blank is trimmed away, and "x" gives no
        // number.
        if (const auto id = ParseNumber<std::uint32_t>(Trim(piece))) ids.push_back(*id);
    }
    return ids;
}

Collectibles ReadIapDataCardAndItems(const IAPData& pack) {
    const StaticDataMgr& tables = StaticDataMgr::Instance();
    Collectibles rows;
    Append(rows, pack.StringCardIDs, tables.CardDataMap, "UICardPackPreviewDlg.Show: CardData not exists, cardID = ");
    Append(rows, pack.StringItemIDs, tables.ItemDataMap, "UICardPackPreviewDlg.Show: ItemData not exists, itemID = ");
    return rows;
}

}  // namespace wm
