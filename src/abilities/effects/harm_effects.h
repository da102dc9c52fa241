#pragma once

#include "abilities/effects/effect_base.h"

/// Effects that hurt outside the exchange of blows. Each target's event is answered before the next is hit. Cards
/// on offer cannot be hurt.
namespace wm {

/// "damage": a number, or a share of an attack, of a health or of damage just taken.
class EffectDamage final : public EffectBase {
public:
    void Execute(const GameEvent& gameEvent, EventContext& context) const override;
};

/// "faint": knocks the card out, whatever its health.
class EffectFaint final : public EffectBase {
public:
    void Execute(const GameEvent& gameEvent, EventContext& context) const override;
};

}  // namespace wm
