#pragma once

#include "abilities/effects/effect_base.h"

/// Effects that make new cards. In the shop a new card is placed at once; in battle it waits for the end of the step.
namespace wm {

/// "addpetbyid" and "addrandpet". The row's target rule names the place, and its count the number of cards.
class EffectSummon final : public EffectBase {
public:
    void Execute(const GameEvent& gameEvent, EventContext& context) const override;
};

/// "spitpet", in battle only: swallows a friend, who comes out again when the swallower falls.
class EffectEatAndSummon final : public EffectBase {
public:
    void Execute(const GameEvent& gameEvent, EventContext& context) const override;
};

/// "revivepet": a fresh card of the owner's kind and level, in its place.
class EffectRevivePet final : public EffectBase {
public:
    void Execute(const GameEvent& gameEvent, EventContext& context) const override;
};

/// "changeproto", in battle only: turns the card into another kind.
class EffectChangeProto final : public EffectBase {
public:
    void Execute(const GameEvent& gameEvent, EventContext& context) const override;
};

}  // namespace wm
