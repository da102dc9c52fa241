#pragma once

#include "abilities/effects/effect_base.h"
#include "foundation/data/records.h"

/// Turns statements into the effects that run them.
namespace wm::EffectFactory {

/// An effect with none of its fields set; null, and logged, when the statement is no command.
std::unique_ptr<EffectBase> CreateEffect(const StatementBase& statement);

/// One effect for each statement, in order. An Error when one is no command.
EffectList CreateEffects(const StatementList& statements, const EffectSettings& settings);
/// The effects of a table row's formula.
EffectList CreateEffects(EffectOwnerType ownerType, const EffectFields& row, std::string targetFilter);

}  // namespace wm::EffectFactory
