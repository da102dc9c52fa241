#pragma once

#include "abilities/effects/effect_base.h"
#include "abilities/game_trigger.h"
#include "foundation/data/records.h"

namespace wm {

/// What a skill and a buff have in common: a trigger and the effects of a formula. It never changes once built.
class Ability {
public:
    /// An Error when the row's trigger or formula is broken.
    Ability(EffectOwnerType ownerType, const TriggerFields& trigger, const EffectFields& effects,
            std::string_view targetFilter);

    const GameTriggerBase& Trigger() const { return *mTrigger; }
    const EffectList& Effects() const { return mEffects; }

    /// The quick test: false means that the trigger cannot pass.
    bool ListensTo(const GameEvent& gameEvent) const { return mTrigger->EventType == gameEvent.EventType; }
    /// Asks the trigger from the owner's side. When it passes, the owner becomes the context's skill card.
    bool Fires(const CardPtr& owner, const GameEvent& gameEvent, EventContext& context) const;

private:
    std::unique_ptr<GameTriggerBase> mTrigger;
    EffectList mEffects;
};

}  // namespace wm
