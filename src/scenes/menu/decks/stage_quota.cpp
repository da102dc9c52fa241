/*
 * Counts how many of a deck's cards or items belong to one stage, by looking up each id in the
 * static tables, and pairs the count with the limits from GlobalConsts. HasEnough holds the counts
 * against the minimums, and IsComplete asks it about the stages from 1 to MaxStage.
 */
#include "scenes/menu/decks/stage_quota.h"

#include "foundation/data/global_consts.h"
#include "foundation/data/static_data_mgr.h"

namespace wm {
namespace {

template <class Row>
int CountOfStage(const IdSet& ids, const Table<Row>& table, int stage) {
    if (stage < 1 || stage > GlobalConsts::MaxStage()) return 0;
    return static_cast<int>(std::ranges::count_if(ids, [&](std::uint32_t id) {
        const Row* row = table.Find(id);
        // An id without a row in the table counts for no stage.
        return row && row->Stage == stage;
    }));
}

}  // namespace

StageQuota StageQuota::OfCards(const CardGroupData& deck, int stage) {
    return {CountOfStage(deck.Cards, StaticDataMgr::Instance().CardDataMap, stage),
            GlobalConsts::MinCardCountPerStage(), GlobalConsts::MaxCardCountPerStage()};
}

StageQuota StageQuota::OfItems(const CardGroupData& deck, int stage) {
    return {CountOfStage(deck.Items, StaticDataMgr::Instance().ItemDataMap, stage),
            GlobalConsts::MinItemCountPerStage(), GlobalConsts::MaxItemCountPerStage()};
}

// The maximums are not tested here; the deck editor applies them when something is added.
bool HasEnough(const CardGroupData& deck, int stage) {
    const StageQuota cards = StageQuota::OfCards(deck, stage);
    const StageQuota items = StageQuota::OfItems(deck, stage);
    return cards.count >= cards.min && items.count >= items.min;
}

bool IsComplete(const CardGroupData& deck) {
    for (int stage = 1; stage <= GlobalConsts::MaxStage(); ++stage) {
        if (!HasEnough(deck, stage)) return false;
    }
    return true;
}

}  // namespace wm
