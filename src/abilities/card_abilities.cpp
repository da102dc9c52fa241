/*
 * Runs a card's skill, buff or extra skill against one event, all through one shared context. Each
 * public run first drops the targets left by the one before; Run then skips what is missing or
 * listens to another event type, and TestAndRun decides the rest.
 */
#include "abilities/card_abilities.h"

#include "abilities/ability.h"
#include "abilities/event_context.h"
#include "abilities/skill.h"
#include "engine/base/saturate.h"
#include "rules/buff.h"
#include "rules/game_card.h"
#include "rules/stand_in.h"

namespace wm {
namespace {

template <class AbilityPtr>
bool Listens(const AbilityPtr& ability, const GameEvent& gameEvent) {
    return ability && ability->GetAbility().ListensTo(gameEvent);
}

}  // namespace

bool CardAbilities::ListenTo(const GameCard& card, const GameEvent& gameEvent) {
    return Listens(card.Skill, gameEvent) || Listens(card.Buff, gameEvent) || Listens(card.ExtraSkill, gameEvent);
}

template <class AbilityPtr>
bool CardAbilities::Run(const AbilityPtr& ability, const CardPtr& owner) {
    if (!Listens(ability, mEvent)) return false;
    // Run through a copy of the pointer: its own effects may take it off the card.
    return AbilityPtr(ability)->TestAndRun(owner, mEvent, mContext);
}

void CardAbilities::ForgetTargets() {
    if (mContext.Has(&Ctx::已有指定目标)) mContext.Remove(&Ctx::已有指定目标);
}

void CardAbilities::RunSkill(const CardPtr& card) {
    ForgetTargets();
    // Counted only when the run reports success, and the count saturates instead of wrapping.
    if (Run(card->Skill, card)) Saturate::AddTo(card->SkillTriggerTimesThisRound, 1);
}

void CardAbilities::RunBuff(const CardPtr& card) {
    ForgetTargets();
    Run(card->Buff, card);
}

void CardAbilities::RunExtraSkill(const CardPtr& card, int addon) {
    ForgetTargets();
    // Needs a name: an unnamed temporary would be gone before Run starts.
    const StandIn runs(card->SkillEffectPerformTimesAddon, addon);
    Run(card->ExtraSkill, card);
}

void CardAbilities::RunEatenCard(const CardPtr& card) {
    ForgetTargets();
    mContext.Set(&Ctx::技能源卡牌正在被吃, true);
    Run(card->Skill, card);
}

void CardAbilities::RunDepartedCard(const CardPtr& card) {
    RunSkill(card);
    // Calls Run directly, since RunBuff would drop the targets that the skill chose.
    Run(card->Buff, card);
}

}  // namespace wm
