/*
 * Carries out the formula statements that act on the shop: coins, food, prices and stolen food.
 * Every Execute comes to nothing in battle; in the shop it reads its typed statement, then changes
 * the shop, its items or its cards. Food that these effects put on offer is also logged by slot,
 * when a log is kept. What belongs to one run comes from the EventContext, as the effects keep no
 * state of their own.
 */
#include "abilities/effects/shop_effects.h"

#include <list>

#include "abilities/event_context.h"
#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/base/saturate.h"
#include "engine/base/text.h"
#include "foundation/data/static_data_mgr.h"
#include "rules/buff.h"
#include "rules/draw.h"
#include "rules/game_card.h"
#include "rules/game_item.h"
#include "rules/shop.h"
#include "rules/stand_in.h"

namespace wm {
namespace {

/// Null in battle.
Shop* OpenShop(const EventContext& context) {
    // The shop entry exists in the shop only, so battle is ruled out before the entry is read.
    return context.InBattle() ? nullptr : context.Get(&Ctx::商店);
}

// Logs each item under the slot in its Index, so it must run after the shop has placed the items.
void RecordNewItems(const ItemList& items, const EventContext& context) {
    if (ShopOperations* log = context.ShopLog()) {
        for (const ItemPtr& item : items) log->RecordItemSlot(item->Index, item);
    }
}

// Searches the formula as text, in lower case and without spaces: `AddBuff(ID: 12)` is found as
// `addbuff(id:12`. The id must therefore be the first parameter in the brackets.
bool GivesBuff(const ItemData& row, uint32_t buffProtoID) {
    const std::string formula = ReplaceAll(ToLower(row.EffectString), " ", "");
    const std::string call = Concat("addbuff(id:", buffProtoID);
    // After a failed match the search goes on one character later, so a longer id early in the
    // formula does not hide the right one behind it.
    for (auto at = formula.find(call); at != std::string::npos; at = formula.find(call, at + 1)) {
        // Without a look at the next character, buff 12 would match `addbuff(id:123)`. When the
        // match ends the text, the index equals its length and gives the null character, which is
        // no digit.
        const char next = formula[at + call.size()];
        if (next < '0' || next > '9') return true;
    }
    return false;
}

/// Uses the item with `factor` on what it gives: to the thief, or to anyone when the item finds its own targets.
void EatStolen(Shop& shop, const ItemPtr& item, const CardPtr& thief, int factor) {
    const CardList eaters = item->NeedNoTarget() ? shop.Team.GetOnlyCards() : CardList{thief};
    // A list never moves its elements as it grows, so each StandIn stays where it was built. They
    // live until the function returns, and so cover the whole of UseItem.
    std::list<StandIn> inflated;
    for (const CardPtr& card : eaters) {
        int& cardFactor = card->ItemHpAtkEffectInflateFactor;
        // Multiplies instead of replacing, so a factor that the card already has still counts: 2
        // with a stolen factor of 3 gives 6.
        inflated.emplace_back(cardFactor, Saturate::Multiply(cardFactor, factor));
    }
    shop.UseItem(item, thief);
}

}  // namespace

void EffectAddCoin::Execute(const GameEvent&, EventContext& context) const {
    if (Shop* shop = OpenShop(context)) {
        const auto& statement = Require<AddCoinStatement>("未知的技能效果公式语句:AddCoin");
        shop->AddCoin(statement.Value.RequireInt("未知的技能效果公式参数:AddCoin : "));
    }
}

void EffectAddItem::Execute(const GameEvent&, EventContext& context) const {
    Shop* shop = OpenShop(context);
    if (!shop) return;
    const auto& statement = Require<AddItemStatement>("未知的技能效果公式语句:AddItem:");
    // A given id wins: copy_from, price and can_replace play no part then.
    if (const auto id = statement.ItemID.UInt()) {
        RecordNewItems(shop->AddItem(*id, statement.Count, false), context);
        return;
    }

    const CardPtr& owner = context.SkillCard();
    if (statement.CopyFrom != "owner" || !owner || !owner->Buff) return;
    const uint32_t id = GetItemProtoIDFromBuff(*owner->Buff);
    if (id == 0) return;
    const ItemList items = shop->AddItem(id, statement.Count, statement.CanReplace);
    for (const ItemPtr& item : items) {
        // The delta makes up the difference from the row's price: a price of 1 on food that costs
        // 3 gives -2.
        if (statement.Price) item->PriceDelta = Saturate::Subtract(*statement.Price, item->Proto->Price);
    }
    RecordNewItems(items, context);
}

uint32_t EffectAddItem::GetItemProtoIDFromBuff(const Buff& buff) {
    for (const auto& [id, row] : StaticDataMgr::Instance().ItemDataMap) {
        if (GivesBuff(row, buff.ProtoID())) return id;
    }
    return 0;
}

void EffectAddRandItem::Execute(const GameEvent&, EventContext& context) const {
    if (Shop* shop = OpenShop(context)) {
        // A count that is no int adds nothing and raises no error.
        const auto count = Require<AddRandItemStatement>("未知的技能效果公式语句:AddRandItem").Count.Int();
        if (count) RecordNewItems(shop->AddRandomItem(*count), context);
    }
}

void EffectReplaceItem::Execute(const GameEvent&, EventContext& context) const {
    if (Shop* shop = OpenShop(context)) {
        const auto& statement = Require<ReplaceItemStatement>("未知的技能效果公式语句:ReplaceItem:");
        if (const auto id = statement.ItemID.UInt()) RecordNewItems(shop->ReplaceItem(*id, statement.Count), context);
    }
}

void EffectChangeAllItemPrice::Execute(const GameEvent&, EventContext& context) const {
    Shop* shop = OpenShop(context);
    const auto* statement = StatementAs<ChangeAllItemPriceStatement>();
    if (!shop || !statement) return;
    shop->ChangeAllItemPrice(statement->Value.RequireInt("changeallitemprice needs a whole number, not "),
                             context.ShopLog());
}

void EffectSetPriceDelta::Execute(const GameEvent&, EventContext& context) const {
    if (context.InBattle()) return;
    const auto& statement = Require<SetPriceDeltaStatement>("未知的技能效果公式:");
    for (const CardPtr& card : SharedTargets(context)) {
        // Adds to the delta that the card has, and the log gets the new total, not the step: 1 and
        // a value of 2 are logged as 3.
        Saturate::AddTo(card->PriceDelta, statement.Value.RequireInt("未知的技能效果公式参数SetPriceDelta:"));
        if (ShopOperations* log = context.ShopLog()) {
            log->Record(EShopOperationType::调整卡牌价格, *card).AddExtraParam("priceDelta", Value(card->PriceDelta));
        }
    }
}

void EffectInflateItemEffect::Execute(const GameEvent&, EventContext& context) const {
    const auto* statement = StatementAs<InflateItemEffectStatement>();
    if (!statement || context.InBattle()) return;
    for (const CardPtr& card : Targets(context)) {
        // Sets the factor outright, so repeats do not add up. The value is checked inside the
        // loop, so a wrong kind throws only when there is a target.
        card->ItemHpAtkEffectInflateFactor =
            statement->Percent.RequireInt("inflateitemeffect needs a whole number, not ");
    }
}

void EffectStealRandomItem::Execute(const GameEvent&, EventContext& context) const {
    Shop* shop = OpenShop(context);
    const CardPtr& thief = context.SkillCard();
    const auto* statement = StatementAs<StealRandomItemStatement>();
    if (!shop || !thief || !statement) return;
    for (const ItemPtr& item : GetShopRandomItems(*shop, statement->Count)) {
        if (item->IsUsed()) continue;  // By a theft that an earlier item of this one set off.
        // The ratio is cut to a whole factor: 2.5 counts as 2.
        EatStolen(*shop, item, thief, Saturate::Truncate(statement->AtkHpRatio));
        GameEvent eaten = GameEvent::About(EGameEventType::使用道具后, thief);
        eaten.EventSrcItem = item;
        // Each meal fires its own event before the next item is looked at, which is why the loop
        // checks again whether an item is used.
        context.Events().FireEvent(eaten);
    }
}

ItemList EffectStealRandomItem::GetShopRandomItems(const Shop& shop, int needCount) {
    // Works on a copy of the list, so the shop keeps its slots. Empty slots and used food go
    // before the draw, or they could take up some of the needCount picks.
    ItemList pool = shop.ShopItems;
    std::erase_if(pool, [](const ItemPtr& item) { return !item || item->IsUsed(); });
    return Draw::Distinct(std::move(pool), needCount);
}

}  // namespace wm
