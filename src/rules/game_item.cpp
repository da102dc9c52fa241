/*
 * Builds a food from its static data, prices it, runs its effects and carries it to and from the
 * saved game. The constructor creates the effects from the proto, so a save holds ids and slot
 * state but no effects. Loading finds the proto again by its id, builds a fresh item and then
 * reads the slot state into it. Whether the item has been used is not saved.
 */
#include "rules/game_item.h"

#include "abilities/ability_observer.h"
#include "abilities/effects/effect_factory.h"
#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/base/saturate.h"
#include "foundation/data/static_data_mgr.h"
#include "rules/saved_record.h"

namespace wm {
namespace {

// One list of keys serves saving and loading, so the two cannot drift apart. `Item` is const when
// saving.
template <class Item, class Visit>
void VisitState(Item& item, Visit visit) {
    visit("_Index", item.Index);
    visit("_Freezed", item.Freezed);
    visit("_PriceDelta", item.PriceDelta);
}

ItemPtr FailLoad(std::string_view why) {
    Log::Error(Concat("GameItem.LoadFromDB failed, ", why));
    return nullptr;
}

}  // namespace

GameItem::GameItem(uint32_t id, const ItemData* proto, int index)
    : ID(id),
      Proto(proto),
      Index(index),
      mEffects(std::make_shared<EffectList>(EffectFactory::CreateEffects(EffectOwnerType::Item, *proto, ""))) {}

int GameItem::Price() const {
    return Saturate::Add(Proto->Price, PriceDelta);
}

// A kind of target not listed here counts as needing a card to be dropped on.
bool GameItem::NeedNoTarget() const {
    using enum EEffectTarget;
    switch (Proto->EffectTarget) {
        case 任意己方:
        case 所有单位:
        case 所有我方单位:
        case 所有当前商店单位:
        case 随机当前商店单位:
        case 所有当前和未来商店单位:
        case 己方生命值最高单位:
        case 己方生命值最低单位:
        case 己方攻击力最高单位:
        case 己方攻击力最低单位: return true;
        default: return false;
    }
}

void GameItem::RunEffect(const GameEvent& useItemEvent, EventContext& eventContext) {
    // Set before the effects run, so that whatever they trigger already sees this item as used.
    mUsed = true;
    const ObservedRun observed(EffectOwnerType::Item, ProtoID(), eventContext);
    for (const auto& effect : Effects()) effect->Execute(useItemEvent, eventContext);
}

void GameItem::SaveToDB(std::string_view pageName, const std::string& keyPrefix) const {
    if (pageName.empty() || keyPrefix.empty()) {
        Log::Error("GameItem.SaveToDB failed, pageName or keyPrefix is null");
        return;
    }
    const SavedRecord record(pageName, keyPrefix);
    record.Write("_ID", ID);
    record.Write("_ProtoID", ProtoID());
    VisitState(*this, record.Writer());
}

ItemPtr GameItem::LoadFromDB(std::string_view pageName, const std::string& keyPrefix) {
    if (pageName.empty() || keyPrefix.empty()) return FailLoad("pageName or keyPrefix is null");
    const SavedRecord record(pageName, keyPrefix);
    const auto id = record.Read<uint32_t>("_ID");
    const auto protoID = record.Read<uint32_t>("_ProtoID");
    // Instance ids are handed out from 1, so 0 cannot belong to a saved item.
    if (id == 0 || protoID == 0) return FailLoad("id or protoID is 0");
    const ItemData* proto = StaticDataMgr::Instance().ItemDataMap.Find(protoID);
    if (!proto) return FailLoad(Concat("can not find proto: ", protoID));

    auto item = std::make_shared<GameItem>(id, proto, 0);
    VisitState(*item, record.Reader());
    return item;
}

}  // namespace wm
