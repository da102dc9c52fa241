#pragma once

#include "foundation/data/records.h"
#include "rules/fwd.h"

namespace wm {

/// A lasting ability that one card carries until it is removed or replaced: a row of the buff table, which reacts
/// to events as a skill does but runs each effect just once.
class Buff {
public:
    /// An Error when the table has no such row.
    Buff(uint32_t id, uint32_t protoID);
    Buff(uint32_t id, const BuffData* proto);

    BuffPtr Clone() const { return std::make_shared<Buff>(*this); }

    uint32_t ProtoID() const { return Proto->ID; }
    const Ability& GetAbility() const { return *mAbility; }
    const EffectList& GetEffects() const;

    /// Says whether the trigger passed. The caller holds the buff meanwhile: it may remove itself.
    bool TestAndRun(const CardPtr& owner, const GameEvent& gameEvent, EventContext& context) const;

    uint32_t ID;
    const BuffData* Proto;

private:
    void Init();

    std::shared_ptr<const Ability> mAbility;  ///< Never changes, so clones share it.
};

}  // namespace wm
