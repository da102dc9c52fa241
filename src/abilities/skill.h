#pragma once

#include <memory>

#include "foundation/data/records.h"
#include "rules/fwd.h"

namespace wm {

/// A row of the skill table, ready to run. Every card that has the skill shares this one object, so it keeps
/// nothing of any card or run.
class Skill {
public:
    /// However the counts add up, one effect runs no more often in one firing.
    static constexpr int kMaxRuns = 1000;

    /// An Error when the row's trigger or formula is broken.
    explicit Skill(const SkillData* skillProto);
    ~Skill();

    /// Says whether the trigger passed, whether or not an effect then found anything to do.
    bool TestAndRun(const CardPtr& owner, const GameEvent& gameEvent, EventContext& context) const;
    int CalculateRuntimeSkillPerformTimesAddon(const GameCard& owner) const;

    bool HasEffectOfType(const std::type_info& type) const;
    /// Whether it has an `addskilltriggertimes`, which in battle must come before the skills that it strengthens.
    bool AddsSkillTriggerCount() const { return mAddsSkillTriggerCount; }
    const Ability& GetAbility() const { return *mAbility; }
    const EffectList& GetEffects() const;

    const SkillData* const Proto;

private:
    std::unique_ptr<const Ability> mAbility;
    int mAtkPerExtraRun;  ///< 0: the owner's attack adds no runs.
    bool mAddsSkillTriggerCount;
};

/// Every skill of the game, by id.
namespace SkillMgr {

/// Builds the skills from the static tables. An Error at the first broken row.
void LoadAllSkills();
/// Null for an unknown id.
SkillPtr GetSkill(uint32_t skillID);

}  // namespace SkillMgr
}  // namespace wm
