#pragma once

#include "abilities/effects/effect_base.h"

/// Effects that change a card's numbers or its skill, for good or for the row's duration.
namespace wm {

/// "addatk"
class EffectAddAttack final : public EffectBase {
public:
    void Execute(const GameEvent& gameEvent, EventContext& context) const override;
};

/// "addhp"
class EffectAddHp final : public EffectBase {
public:
    void Execute(const GameEvent& gameEvent, EventContext& context) const override;
};

/// "adddef"
class EffectAddDef final : public EffectBase {
public:
    void Execute(const GameEvent& gameEvent, EventContext& context) const override;
};

/// "addextraatk"
class EffectAddExtraAttack final : public EffectBase {
public:
    void Execute(const GameEvent& gameEvent, EventContext& context) const override;
};

/// "addmindamage"
class EffectAddMinDamage final : public EffectBase {
public:
    void Execute(const GameEvent& gameEvent, EventContext& context) const override;
};

/// "setatk": to a number, to another card's attack or to the shop's level.
class EffectSetAttack final : public EffectBase {
public:
    void Execute(const GameEvent& gameEvent, EventContext& context) const override;
};

/// "copyatk", "copyhp" and "copyskill": takes from the card that a source word names.
class EffectCopyProperty final : public EffectBase {
public:
    void Execute(const GameEvent& gameEvent, EventContext& context) const override;
};

}  // namespace wm
