/*
 * Builds a row's trigger and effects once, then tests events against the trigger. Fires writes the
 * owner's view of the two teams and the skill card into the caller's context, where the effects
 * find them.
 */
#include "abilities/ability.h"

#include "abilities/effects/effect_factory.h"
#include "abilities/event_context.h"
#include "engine/base/text.h"
#include "rules/game_card.h"
#include "rules/team.h"

namespace wm {
namespace {

std::string WithPlainColons(std::string_view text) {
    return ReplaceAll(text, "：", ":");
}

}  // namespace

Ability::Ability(EffectOwnerType ownerType, const TriggerFields& trigger, const EffectFields& effects,
                 std::string_view targetFilter)
    : mTrigger(GameTriggerFactory::CreateGameTrigger(trigger.TriggerType)),
      mEffects(EffectFactory::CreateEffects(ownerType, effects, WithPlainColons(targetFilter))) {
    if (!mTrigger) throw Error("There is no trigger type " + EnumName(trigger.TriggerType));
    mTrigger->TriggerSource = trigger.TriggerSource;
    mTrigger->StringParam = TriggerCondition(WithPlainColons(trigger.TriggerParam));
    if (ownerType == EffectOwnerType::Buff) mTrigger->OwnerType = GameTriggerBase::TriggerOwnerType::Buff;
}

bool Ability::Fires(const CardPtr& owner, const GameEvent& gameEvent, EventContext& context) const {
    // The context may look from the other side: if its own team is 1 and the owner belongs to 2,
    // the two teams are swapped before the trigger is asked. The swap stays even when the trigger
    // refuses.
    if (Team* own = context.OwnTeam(); context.InBattle() && own && own->TeamID != owner->TeamID) {
        context.Set(&Ctx::技能源己方队伍, context.EnemyTeam());
        context.Set(&Ctx::技能源敌方队伍, own);
    }
    if (!mTrigger->CheckEvent(gameEvent, *owner, context)) return false;
    context.Set(&Ctx::技能源卡牌, owner);
    return true;
}

}  // namespace wm
