#pragma once

#include "abilities/effects/effect_base.h"

/// Effects that steer the others and change no card.
namespace wm {

/// "if": runs one of two branches, on the cards that the condition found.
class EffectIf final : public EffectBase {
public:
    void Execute(const GameEvent& gameEvent, EventContext& context) const override;

private:
    void Initialize(const IfStatement& statement) const;

    // Built at the first run, from settings that are only known after construction.
    mutable EffectList mTrueEffects;
    mutable EffectList mFalseEffects;
    mutable bool mInitialized = false;
};

/// "delay": a pause in the playback.
class EffectDelay final : public EffectBase {
public:
    void Execute(const GameEvent& gameEvent, EventContext& context) const override;
};

}  // namespace wm
