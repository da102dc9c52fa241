// What the shop has on offer: restocking, and the ways in which effects change the rows.
#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/base/saturate.h"
#include "foundation/data/global_consts.h"
#include "foundation/data/static_data_mgr.h"
#include "rules/draw.h"
#include "rules/game_card.h"
#include "rules/game_item.h"
#include "rules/id_generator.h"
#include "rules/shop.h"

namespace wm {
namespace {

// Offered when the deck leaves nothing to draw from.
constexpr uint32_t kFallbackRowID = 1;

bool CanBeOffered(const CardData& row) {
    return row.Visible && !row.SummonOnly;
}

bool CanBeOffered(const ItemData& row) {
    return row.Visible;
}

/// Thins the deck's rows of each stage to the round's ratio for that stage, then draws from what is left.
template <class Row>
std::vector<const Row*> DrawByStage(const IdSet& deck, const Table<Row>& table, const GameRoundData& round,
                                    int needCount, std::string_view missingRowText) {
    // One list for each ratio in the round's row; stage 1 is at index 0.
    std::vector<std::vector<const Row*>> stages(round.StageCardRatio.size());
    for (const uint32_t id : deck) {
        const Row* row = table.Find(id);
        if (!row) {
            Log::Info(Concat(missingRowText, id));
        } else if (CanBeOffered(*row) && InRange(stages, row->Stage - 1LL)) {
            // Rows that may not be offered fall through both tests and are skipped without a log
            // entry.
            stages[row->Stage - 1].push_back(row);
        } else if (CanBeOffered(*row)) {
            Log::Info(Format("Skipped the deck's row {0}: there is no stage {1}", id, row->Stage));
        }
    }

    std::vector<const Row*> pool;
    for (int stage = 0; stage < Count(stages); ++stage) {
        auto& rows = stages[stage];
        // Truncation favors keeping rows: with a ratio of 0.5 and five rows, 2.5 becomes 2 removed
        // and 3 kept. A ratio of 0 empties the stage, and one of 1 or more removes nothing.
        int surplus = Saturate::Truncate((1 - round.StageCardRatio[stage]) * Count(rows));
        for (; surplus > 0 && !rows.empty(); --surplus) Draw::Take(rows);
        pool.insert(pool.end(), rows.begin(), rows.end());
    }
    // Neither the deck nor CanBeOffered is consulted for this row.
    if (pool.empty() && table.Contains(kFallbackRowID)) pool.push_back(table.Find(kFallbackRowID));
    // A row may come up repeatedly, so a small deck can still fill a larger shop.
    return Draw::WithReplacement(pool, needCount);
}

/// Moves the frozen offers to the front and drops the rest. Returns how many new ones the row needs.
template <class Offer>
int KeepFrozen(Slots::Row<Offer>& row, int wanted) {
    // Empty slots go as well, which closes the gaps. From frozen A, an empty slot, unfrozen B and
    // frozen C, with 5 wanted, A and C remain in slots 0 and 1 and 3 new offers are needed.
    std::erase_if(row, [](const auto& offer) { return !offer || !offer->Freezed; });
    for (int slot = 0; slot < Count(row); ++slot) row[slot]->Index = slot;
    // Zero or negative when the frozen offers already fill the row; they all stay, and the callers
    // then add nothing.
    return Saturate::Subtract(wanted, Count(row));
}

const ItemData* FindItemRow(uint32_t protoID, std::string_view failureText) {
    const ItemData* row = StaticDataMgr::Instance().ItemDataMap.Find(protoID);
    if (!row) Log::Info(Concat(failureText, protoID));
    return row;
}

}  // namespace

// Needs the round's row, so SetShopData must have run before.
std::vector<const CardData*> Shop::根据当前回合的概率数据随机抽取相应阶的卡牌(int needCount) const {
    return DrawByStage(CardGroupCards, StaticDataMgr::Instance().CardDataMap, *mRoundData, needCount,
                       "卡组中的卡牌原型数据不存在:");
}

std::vector<const ItemData*> Shop::根据当前回合的概率数据随机抽取相应阶的道具(int needCount) const {
    return DrawByStage(CardGroupItems, StaticDataMgr::Instance().ItemDataMap, *mRoundData, needCount,
                       "卡组中的道具原型数据不存在:");
}

void Shop::RefreshShopCards() {
    const int need = KeepFrozen(ShopCards, mRoundData->ShopCardCount);
    if (need <= 0) return;
    for (const CardData* row : 根据当前回合的概率数据随机抽取相应阶的卡牌(need)) {
        // The count before the card is appended is the slot it will take, so its index matches its
        // place.
        auto card = std::make_shared<GameCard>(mIdGenerator.NextId(), row, ECardPosition::Shop, Count(ShopCards), 1, 0);
        // Only new cards get the bonus here; frozen ones are left as they are.
        card->AddAtk(NewCardAddonInfo.Atk);
        card->AddHp(NewCardAddonInfo.Hp);
        card->AddDef(NewCardAddonInfo.Def);
        card->AddExtraAtk(NewCardAddonInfo.ExtraAtk);
        ShopCards.push_back(std::move(card));
    }
}

void Shop::RefreshShopItems() {
    const int need = KeepFrozen(ShopItems, mRoundData->ShopItemCount);
    if (need <= 0) return;
    for (const ItemData* row : 根据当前回合的概率数据随机抽取相应阶的道具(need)) {
        // PutNewItem writes into an existing slot, so an empty one is made first.
        ShopItems.emplace_back();
        PutNewItem(row, Count(ShopItems) - 1);
    }
}

// The bonuses add up over calls and touch no card that is already on offer.
void Shop::AdjustNewCardAddonInfo(int atkDelta, int hpDelta, int defDelta, int extraAtk) {
    Saturate::AddTo(NewCardAddonInfo.Atk, atkDelta);
    Saturate::AddTo(NewCardAddonInfo.Hp, hpDelta);
    Saturate::AddTo(NewCardAddonInfo.Def, defDelta);
    Saturate::AddTo(NewCardAddonInfo.ExtraAtk, extraAtk);
}

void Shop::ChangeAllItemPrice(int delta, ShopOperations* shopOperations) {
    for (const ItemPtr& item : Slots::Occupants(ShopItems)) {
        Saturate::AddTo(item->PriceDelta, delta);
        // Caps the discount at the row's price: for a row price of 3, a delta that makes the price
        // negative is set back to -3.
        if (item->Price() < 0) item->PriceDelta = Saturate::Subtract(0, item->Proto->Price);
        // Without a log the prices still change, only unrecorded.
        if (!shopOperations) continue;
        shopOperations->Record(EShopOperationType::调整道具价格, ECardPosition::Shop, item->Index)
            .AddExtraParam("priceDelta", Value(item->PriceDelta));
    }
}

int Shop::FreeItemSlots() {
    // Never shortens a row that is longer than the maximum. The added slots are null and count as
    // free.
    ShopItems.resize(std::max(Count(ShopItems), GlobalConsts::MaxShopItemCount()));
    return Slots::CountEmpty(ShopItems);
}

ItemPtr Shop::PutNewItem(const ItemData* proto, int slot) {
    // Replaces whatever the slot held; the row and the caller share the new item.
    return At(ShopItems, slot) = std::make_shared<GameItem>(mIdGenerator.NextId(), proto, slot);
}

ItemList Shop::AddItem(uint32_t protoID, int count, bool canReplace) {
    const ItemData* row = FindItemRow(protoID, "添加物品失败，物品原型数据不存在:");
    if (!row) return {};

    int free = FreeItemSlots();
    for (ItemPtr& item : ShopItems) {
        // Clears unfrozen items from the left, and only as many as are lacking: with one free slot
        // and three items to add, two go. Frozen items stay, so fewer than the wanted number may
        // be added.
        if (!canReplace || free >= count || !item || item->Freezed) continue;
        item = nullptr;
        ++free;
    }
    ItemList added;
    while (Count(added) < std::min(free, count)) added.push_back(PutNewItem(row, Slots::FirstEmpty(ShopItems)));
    return added;
}

ItemList Shop::AddRandomItem(int count) {
    ItemList added;
    // Limited to the free slots, so nothing on offer is displaced and each drawn item finds a
    // place.
    for (const ItemData* row : 根据当前回合的概率数据随机抽取相应阶的道具(std::min(FreeItemSlots(), count))) {
        added.push_back(PutNewItem(row, Slots::FirstEmpty(ShopItems)));
    }
    return added;
}

ItemList Shop::ReplaceItem(uint32_t newItemProtoID, int count) {
    const ItemData* row = FindItemRow(newItemProtoID, "替换商店里的物品失败，物品原型数据不存在:");
    if (!row) return {};

    ItemList added;
    for (int slot = 0; slot < Count(ShopItems) && Count(added) < count; ++slot) {
        // Overwrites occupied slots from the left, frozen or not, and passes over empty ones.
        if (ShopItems[slot]) added.push_back(PutNewItem(row, slot));
    }
    if (Count(added) < count) {
        // Replacing is off here, so that the items just placed are not cleared again. With two
        // items on offer and a count of 3, two are replaced and the third goes into a free slot,
        // if there is one.
        const ItemList rest = AddItem(newItemProtoID, count - Count(added), false);
        added.insert(added.end(), rest.begin(), rest.end());
    }
    return added;
}

}  // namespace wm
