/*
 * Runs one of two lists of effects depending on a condition, and writes pauses to the log.
 * EffectIf builds both lists on its first run and keeps them; the chosen list then works on the
 * cards that the condition selected.
 */
#include "abilities/effects/control_effects.h"

#include "abilities/effects/effect_factory.h"
#include "abilities/effects/recording.h"
#include "rules/draw.h"

namespace wm {

void EffectIf::Initialize(const IfStatement& statement) const {
    if (mInitialized) return;
    EffectSettings settings = *this;
    // The branches get their targets from the condition, so the filter is not applied to them
    // again.
    settings.ExtraTargetFilter.clear();
    mTrueEffects = EffectFactory::CreateEffects(statement.TrueOperations, settings);
    mFalseEffects = EffectFactory::CreateEffects(statement.FalseOperations, settings);
    // Set last: if a list fails to build, the next run tries again.
    mInitialized = true;
}

void EffectIf::Execute(const GameEvent& gameEvent, EventContext& context) const {
    const auto& statement = Require<IfStatement>("If效果的公式语句不是IfStatement");
    Initialize(statement);

    CardList targets;
    const bool holds = CheckIfStatement(context, statement, targets);
    // No targets means neither branch runs, not even the false one.
    if (targets.empty()) return;
    while (!targets.empty() && Count(targets) > EffectTargetCount) Draw::Take(targets);
    context.Set(&Ctx::已有指定目标, std::move(targets));
    for (const auto& effect : holds ? mTrueEffects : mFalseEffects) effect->Execute(gameEvent, context);
}

void EffectDelay::Execute(const GameEvent&, EventContext& context) const {
    const auto* statement = StatementAs<DelayStatement>();
    if (!statement) return;
    if (BattleResult* log = context.BattleLog()) {
        log->Record(EBattleOperationType::延时).AddExtraParam("time", Value(statement->Time));
    } else if (ShopOperations* log = context.ShopLog()) {
        log->Record(EShopOperationType::延时).AddExtraParam("time", Value(statement->Time));
    }
}

}  // namespace wm
