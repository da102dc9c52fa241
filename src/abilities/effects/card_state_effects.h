#pragma once

#include "abilities/effects/effect_base.h"

/// Effects on a card's buff, experience, skill runs and place.
namespace wm {

/// "addbuff": replaces whatever buff the card had.
class EffectAddBuff final : public EffectBase {
public:
    void Execute(const GameEvent& gameEvent, EventContext& context) const override;
};

/// "removebuff"
class EffectRemoveBuff final : public EffectBase {
public:
    void Execute(const GameEvent& gameEvent, EventContext& context) const override;
};

/// "addexp"
class EffectAddExp final : public EffectBase {
public:
    void Execute(const GameEvent& gameEvent, EventContext& context) const override;
};

/// "addskilltriggertimes", in battle only: more runs of the card's skill, or an extra skill of the given level.
class EffectAddSkillTriggerCount final : public EffectBase {
public:
    void Execute(const GameEvent& gameEvent, EventContext& context) const override;
};

/// "randomposition", in the shop only: shuffles the targets among their slots.
class EffectRandomPosition final : public EffectBase {
public:
    void Execute(const GameEvent& gameEvent, EventContext& context) const override;
};

}  // namespace wm
