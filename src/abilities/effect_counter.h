#pragma once

#include <optional>

#include "foundation/data/enums.h"

namespace wm {

enum class EffectOwnerType { Skill, Item, Buff };

/// How long an effect's change lasts: `Value` attacks, hits taken or rounds.
struct EffectDuation {
    EEffectDuationType Type = EEffectDuationType::None;
    int Value = 0;
};

/// What to take back from a card when a timed change runs out. Amounts of 0 and below are never taken back.
struct RemoveEffectConfig {
    enum class EType {
        None,
        RemoveEffectForAddAttackAndHp,
        RemoveEffectForAddDef,
        RemoveEffectForAddExtraAtk,
        RemoveEffectForAddMinDamage,
        RemoveEffectRestoreSkill,
    };

    EType RemoveType = EType::None;
    int AddAtk = 0;
    int AddHp = 0;
    int AddDef = 0;
    int AddExtraAtk = 0;
    int AddMinDamage = 0;
};

/// A timed change that a card remembers. It is a plain value: a cloned card counts down its own copy.
struct EffectCounter {
    EEffectDuationType CounterType = EEffectDuationType::Round;
    int CounterValue = 0;
    EffectOwnerType EffectSource = EffectOwnerType::Skill;
    std::optional<wm::RemoveEffectConfig> RemoveEffectConfig;
};

}  // namespace wm
