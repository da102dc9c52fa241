#pragma once

#include <map>
#include <string>
#include <vector>

#include "abilities/ability_observer.h"

namespace wm {

/// While it lives, notes which skills, foods and buffs ran, and which of them were ever seen to act: to record an
/// operation, or to change a card or the shop. A row costs next to nothing once it has acted.
class AbilityCoverage : public AbilityObserver {
public:
    int Runs(EffectOwnerType kind, uint32_t id) const;
    bool Acted(EffectOwnerType kind, uint32_t id) const;
    /// The rows of that kind's table that have not acted yet, in the table's order.
    std::vector<uint32_t> NeverActed(EffectOwnerType kind) const;

    void OnRunStart(EffectOwnerType kind, uint32_t id, const EventContext& context) override;
    void OnRunEnd(EffectOwnerType kind, uint32_t id, const EventContext& context) override;

private:
    struct Seen {
        int runs = 0;
        bool acted = false;
    };

    std::map<std::pair<EffectOwnerType, uint32_t>, Seen> mSeen;
    std::vector<std::string> mStatesBefore;  ///< Of the runs under way; empty for a row that had acted already.
};

}  // namespace wm
