/*
 * Turns a row of the buff table into an ability and runs it when an event fires it. TestAndRun
 * first asks the ability, then logs the trigger, then executes the effects in order, so the
 * playback shows the buff before its results.
 */
#include "rules/buff.h"

#include "abilities/ability.h"
#include "abilities/ability_observer.h"
#include "abilities/event_context.h"
#include "engine/base/format.h"
#include "foundation/data/static_data_mgr.h"
#include "rules/battle_result.h"
#include "rules/shop_operations.h"

namespace wm {
namespace {

// Throws on an unknown id, so the delegating constructor never passes on a null row.
const BuffData* RequireRow(uint32_t protoID) {
    if (const BuffData* row = StaticDataMgr::Instance().BuffDataMap.Find(protoID)) return row;
    throw Error(Concat("找不到Buff原型数据:", protoID));
}

}  // namespace

Buff::Buff(uint32_t id, uint32_t protoID) : Buff(id, RequireRow(protoID)) {}

Buff::Buff(uint32_t id, const BuffData* proto) : ID(id), Proto(proto) {
    Init();
}

void Buff::Init() {
    mAbility = std::make_shared<Ability>(EffectOwnerType::Buff, *Proto, *Proto, "");
}

const EffectList& Buff::GetEffects() const {
    return mAbility->Effects();
}

bool Buff::TestAndRun(const CardPtr& owner, const GameEvent& gameEvent, EventContext& context) const {
    if (!mAbility->Fires(owner, gameEvent, context)) return false;

    if (BattleResult* log = context.BattleLog())
        log->Record(EBattleOperationType::触发Buff, *owner).IDParam = ProtoID();
    if (ShopOperations* log = context.ShopLog()) {
        log->Record(EShopOperationType::触发Buff, *owner).AddExtraParam("Buff Proto ID", Value(ProtoID()));
    }

    // Named, so that it lives until the effects have run.
    const ObservedRun observed(EffectOwnerType::Buff, ProtoID(), context);
    for (const auto& effect : GetEffects()) {
        // An effect that cannot execute is skipped alone; the later ones still run and the result
        // is still true.
        if (!effect->CanExecute()) continue;
        effect->Execute(gameEvent, context);
        effect->AfterExecute(*owner, context);
    }
    return true;
}

}  // namespace wm
