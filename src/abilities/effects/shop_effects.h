#pragma once

#include "abilities/effects/effect_base.h"

/// Effects on coins, prices and the food on offer. In battle they do nothing.
namespace wm {

/// "addcoin"
class EffectAddCoin final : public EffectBase {
public:
    void Execute(const GameEvent& gameEvent, EventContext& context) const override;
};

/// "additem": food of the given kind, or the food that gives the owner's buff.
class EffectAddItem final : public EffectBase {
public:
    void Execute(const GameEvent& gameEvent, EventContext& context) const override;

    /// The first food that gives this buff; 0 when there is none.
    static uint32_t GetItemProtoIDFromBuff(const Buff& buff);
};

/// "addranditem"
class EffectAddRandItem final : public EffectBase {
public:
    void Execute(const GameEvent& gameEvent, EventContext& context) const override;
};

/// "replaceitem"
class EffectReplaceItem final : public EffectBase {
public:
    void Execute(const GameEvent& gameEvent, EventContext& context) const override;
};

/// "changeallitemprice"
class EffectChangeAllItemPrice final : public EffectBase {
public:
    void Execute(const GameEvent& gameEvent, EventContext& context) const override;
};

/// "setpricedelta": adds to what a card costs and sells for.
class EffectSetPriceDelta final : public EffectBase {
public:
    void Execute(const GameEvent& gameEvent, EventContext& context) const override;
};

/// "inflateitemeffect": sets the factor on what food gives the card.
class EffectInflateItemEffect final : public EffectBase {
public:
    void Execute(const GameEvent& gameEvent, EventContext& context) const override;
};

/// "stealrandomitem": the owner eats food from the shop without paying.
class EffectStealRandomItem final : public EffectBase {
public:
    void Execute(const GameEvent& gameEvent, EventContext& context) const override;

    static ItemList GetShopRandomItems(const Shop& shop, int needCount);
};

}  // namespace wm
