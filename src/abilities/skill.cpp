/*
 * Ties a row of skill data to the Ability built from it, and runs its effects when an event fires
 * it. TestAndRun asks the ability first, then logs the firing, works out the number of runs and
 * executes each effect that often. SkillMgr keeps one shared Skill for each ID, so what belongs to
 * a single card or firing is kept in the owner and the context, not in the Skill.
 */
#include "abilities/skill.h"

#include <mutex>
#include <typeinfo>
#include <unordered_map>

#include "abilities/ability.h"
#include "abilities/ability_observer.h"
#include "abilities/effects/card_state_effects.h"
#include "abilities/event_context.h"
#include "engine/base/format.h"
#include "engine/base/saturate.h"
#include "engine/base/text.h"
#include "foundation/data/static_data_mgr.h"
#include "rules/battle_result.h"
#include "rules/game_card.h"
#include "rules/shop_operations.h"

namespace wm {
namespace {

/// The n of "atk_devided_by_n"; 0 for any other text.
int AtkPerExtraRun(std::string_view rule) {
    constexpr std::string_view kPrefix = "atk_devided_by_";
    const std::string text = ReplaceAll(ToLower(rule), " ", "");
    // "ATK_devided_by_ 5" gives 5; a rest that is not a number gives 0, which means no extra runs.
    return text.starts_with(kPrefix) ? ParseNumber<int>(text.substr(kPrefix.size())).value_or(0) : 0;
}

void RecordFiring(uint32_t skillID, const GameCard& owner, const EventContext& context) {
    // At most one log is written, the battle's before the shop's; with neither, the firing goes
    // unrecorded.
    if (BattleResult* log = context.BattleLog()) {
        BattleOperation& firing = log->Record(EBattleOperationType::触发技能, owner);
        firing.IDParam = skillID;
        firing.AddExtraParam("CardProtoID", Value(owner.ProtoID()));
    } else if (ShopOperations* log = context.ShopLog()) {
        log->Record(EShopOperationType::触发卡牌技能, owner)
            .AddExtraParam("SkillID", Value(skillID))
            .AddExtraParam("CardProtoID", Value(owner.ProtoID()));
    }
}

bool RollsDouble(const GameCard& owner, const EventContext& context) {
    constexpr auto kDouble = ECardRaceEffectType::技能双重触发;
    // A failed roll leaves no record.
    if (!owner.RollsRaceEffect(kDouble)) return false;
    if (ShopOperations* log = context.ShopLog()) {
        log->Record(EShopOperationType::触发种族效果, owner)
            .AddExtraParam("种族技能类型", Value(static_cast<uint8_t>(kDouble)));
    } else if (BattleResult* log = context.BattleLog()) {
        log->Record(EBattleOperationType::触发种族效果, owner);
    }
    return true;
}

}  // namespace

// Keeps a pointer to the row, which must outlive the skill. HasEffectOfType reads mAbility, so
// mAbility has to be declared before mAddsSkillTriggerCount.
Skill::Skill(const SkillData* skillProto)
    : Proto(skillProto),
      mAbility(std::make_unique<Ability>(EffectOwnerType::Skill, *Proto, *Proto, Proto->TargetFilter)),
      mAtkPerExtraRun(AtkPerExtraRun(Proto->EffectPerformTimeAddon)),
      mAddsSkillTriggerCount(HasEffectOfType(typeid(EffectAddSkillTriggerCount))) {}

Skill::~Skill() = default;

const EffectList& Skill::GetEffects() const {
    return mAbility->Effects();
}

bool Skill::HasEffectOfType(const std::type_info& type) const {
    for (const auto& owned : GetEffects()) {
        // Compares the exact type: an effect derived from `type` does not count.
        if (const EffectBase& effect = *owned; typeid(effect) == type) return true;
    }
    return false;
}

int Skill::CalculateRuntimeSkillPerformTimesAddon(const GameCard& owner) const {
    // With 20 attack and "atk_devided_by_5" this is 4. The test for 0 also keeps the division from
    // a zero divisor.
    return mAtkPerExtraRun == 0 ? 0 : Saturate::Divide(owner.Atk, mAtkPerExtraRun);
}

bool Skill::TestAndRun(const CardPtr& owner, const GameEvent& gameEvent, EventContext& context) const {
    if (!mAbility->Fires(owner, gameEvent, context)) return false;
    RecordFiring(Proto->ID, *owner, context);
    // Taken once before any effect runs, so an effect that changes Atk does not alter the count.
    // The sum is 64 bits wide so that it cannot overflow.
    const int64_t ownRuns = int64_t{Proto->EffectPerformTimes} + CalculateRuntimeSkillPerformTimesAddon(*owner);
    // Rolled once for the whole firing: either all effects are doubled or none.
    const int factor = RollsDouble(*owner, context) ? 2 : 1;

    const ObservedRun observed(EffectOwnerType::Skill, Proto->ID, context);
    for (const auto& effect : GetEffects()) {
        if (!effect->CanExecute()) continue;
        for (int run = 0; run < kMaxRuns; ++run) {
            const int64_t runs = ownRuns + owner->SkillEffectPerformTimesAddon;  // The effect may change it.
            // With ownRuns 1, an addon of 1 and factor 2, runs is 2 and the effect executes for
            // run 0 to 3, dropping the chosen target at 2. With factor 1 the loop ends before it
            // gets to that.
            if (run >= factor * runs) break;
            if (run == runs) context.Remove(&Ctx::已有指定目标);  // The doubled half chooses afresh.
            context.Set(&Ctx::当前效果执行次数, run);
            effect->Execute(gameEvent, context);
        }
        // Also called when the count allowed no run at all, but not when CanExecute refused.
        effect->AfterExecute(*owner, context);
    }
    return true;
}

namespace SkillMgr {
namespace {

std::mutex mLock;
std::unordered_map<uint32_t, SkillPtr> mSkillDic;

}  // namespace

void LoadAllSkills() {
    const std::lock_guard lock(mLock);
    // Skills already handed out live on through their shared pointers.
    mSkillDic.clear();
    for (const auto& [id, row] : StaticDataMgr::Instance().SkillDataMap) {
        try {
            // The skill points into StaticDataMgr's map, so that row must stay in place while the
            // skill is in use.
            mSkillDic[id] = std::make_shared<Skill>(&row);
        } catch (const Error& error) {
            // Adds the ID to the message and stops the loading; the rows before this one remain in
            // the table.
            throw Error(Concat("Skill ", id, ": ", error.what()));
        }
    }
}

SkillPtr GetSkill(uint32_t skillID) {
    const std::lock_guard lock(mLock);
    const auto found = mSkillDic.find(skillID);
    // An unknown ID gives null, which callers have to check.
    return found == mSkillDic.end() ? nullptr : found->second;
}

}  // namespace SkillMgr
}  // namespace wm
