/*
 * Looks through the skill, buff and item tables for abilities that could never act or that name
 * rows which do not exist. Each row's formula is parsed into statements, and the phases allowed by
 * the trigger, the statement's word and the target rule are intersected as bit sets; an empty
 * result is a fault. Branches of an if go through the same checks recursively. Findings are
 * gathered in the Inspection and do not stop the run, so one pass covers all three tables.
 */
#include <algorithm>

#include "abilities/effects/effect_factory.h"
#include "abilities/formula/string_formula.h"
#include "abilities/trigger_condition.h"
#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/base/text.h"
#include "foundation/data/static_data_mgr.h"
#include "tools/check/inspection.h"

namespace wm {
namespace {

/// A set of the two phases of a round.
enum Phases { kNever = 0, kShop = 1, kBattle = 2, kBoth = kShop | kBattle };

// The type_identity_t keeps the list out of deduction: T comes from the value alone, and string
// literals in the braces convert to string_view.
template <class T>
bool IsOneOf(const T& value, std::initializer_list<std::type_identity_t<T>> set) {
    return std::ranges::find(set, value) != set.end();
}

int PhasesOf(const TriggerFields& trigger) {
    using enum ETriggerType;
    // The parameter can narrow the trigger to one phase, and the trigger type narrows it further
    // below. A trigger 攻击前 with 商店中 gives kShop & kBattle, which is 0 and thus kNever.
    const int allowed = trigger.TriggerParam == "战斗中" ? kBattle : trigger.TriggerParam == "商店中" ? kShop : kBoth;
    if (IsOneOf(trigger.TriggerType, {战斗结束时, 伙伴技能触发时})) return kNever;
    // A full-width colon counts as an ASCII one here, so both spellings of a condition are
    // accepted.
    if (!trigger.TriggerParam.empty() && !TriggerCondition(ReplaceAll(trigger.TriggerParam, "：", ":")).HasKnownForm())
        return kNever;
    if (IsOneOf(trigger.TriggerType, {战斗开始时, 攻击前, 攻击后, 击倒时, 伙伴攻击时})) return allowed & kBattle;
    if (IsOneOf(trigger.TriggerType, {晕厥时, 受伤时, Buff被装载时, 被召唤时, 升级时})) return allowed;
    // Every trigger type not named above counts as a shop trigger, so a new one that fires in
    // battle must be added to a list.
    return allowed & kShop;
}

// A word in neither list is taken to work in both phases.
int PhasesOfWord(std::string_view word) {
    if (IsOneOf(word, {"spitpet", "addskilltriggertimes", "changeproto"})) return kBattle;
    return IsOneOf(word, {"addcoin", "additem", "addranditem", "replaceitem", "changeallitemprice", "setpricedelta",
                          "inflateitemeffect", "stealrandomitem", "randomposition"})
               ? kShop
               : kBoth;
}

// For these words the target rule and TargetCount are not consulted at all.
bool NeedsTargets(std::string_view word) {
    return !IsOneOf(word, {"addcoin", "additem", "addranditem", "replaceitem", "changeallitemprice", "stealrandomitem",
                           "revivepet", "delay"});
}

/// The checks of one skill, buff or food.
class AbilityCheck {
public:
    /// A food has no trigger.
    AbilityCheck(Inspection& inspection, Inspection::Row row, const EffectFields& effects, const TriggerFields* trigger)
        : mInspection(inspection), mRow(row), mEffects(effects), mTrigger(trigger) {}

    void Run() {
        const int phases = mTrigger ? PhasesOf(*mTrigger) : kShop;
        if (phases == kNever) return Fault("its trigger never fires");
        using enum EEffectDuationType;
        // A buff needs a duration whatever its type; a skill or food only when its duration is
        // counted in attacks.
        if (mEffects.DuationValue < 1 &&
            (mRow.table == "Buff" || IsOneOf(mEffects.DuationType, {AttackTimes, BeAttackedTimes}))) {
            Fault("DuationValue must be at least 1");
        }
        try {
            Check(Parse(), phases);
        } catch (const Error& error) {
            // An Error ends the checks of this row only; the caller goes on with the next one.
            Fault(error.what());
        }
    }

private:
    void Fault(const std::string& message) { mInspection.Fault(mRow, message); }

    /// The parser only logs what it cannot read.
    StatementList Parse() {
        // Listens only while Parse runs, and makes a fault of each line logged in that time,
        // whatever its level.
        const Log::Listener listener([&](Log::ELevel, std::string_view line) { Fault(std::string(line)); });
        StatementList statements = StringFormula::Parse(mEffects.EffectString);
        if (statements.empty()) Fault("the formula does nothing");
        return statements;
    }

    void Check(const StatementList& statements, int phases) {
        // The effects are not kept: the call is made so that an Error thrown while building them
        // becomes a fault of the row.
        EffectFactory::CreateEffects(statements, {});
        for (const StatementPtr& statement : statements) {
            // For addcoin under a battle trigger this is 2 & 1 & 3, which is 0, so the statement
            // is reported. Under a trigger for both phases it is 3 & 1 & 3, which leaves the shop.
            if (!(phases & PhasesOfWord(statement->Name) & PhasesOfTarget(*statement))) {
                Fault(Concat(statement->Name, " never acts with this trigger, target and count"));
            }
            CheckIds(*statement);
            if (statement->Name == "revivepet" && mRow.table != "Buff")
                Fault("only a buff may revive: a skill comes back with its card");
            if (const auto* branches = dynamic_cast<const IfStatement*>(statement.get())) {
                if (mEffects.TargetCount < 1) Fault("an if needs a TargetCount of at least 1");
                // The branches inherit the phases of the whole ability, not those left over for
                // the if itself.
                Check(branches->TrueOperations, phases);
                Check(branches->FalseOperations, phases);
            }
        }
    }

    /// Where the target rule can find a card, or for a summon a place.
    int PhasesOfTarget(const StatementBase& statement) const {
        using enum EEffectTarget;
        const EEffectTarget rule = mEffects.EffectTarget;
        if (!NeedsTargets(statement.Name)) return kBoth;
        // For a summon the rule names a place, not a card, so it has its own short list of rules.
        // A food's summon skips even the TargetCount test.
        if (dynamic_cast<const SummonStatement*>(&statement)) {
            if (!mTrigger) return kShop;
            if (mEffects.TargetCount < 1) return kNever;
            return IsOneOf(rule, {触发源单位, 我方前数单位, 我方后数单位}) ? kBoth
                   : IsOneOf(rule, {敌方前数单位, 敌方后数单位})           ? kBattle
                                                                           : kNever;
        }
        const bool isCounted =
            IsOneOf(rule, {任意己方, 任意敌人, 前方单位, 后方单位, 我方前数单位, 我方后数单位, 敌方前数单位,
                           敌方后数单位, 随机当前商店单位, 商店前数单位, 商店后数单位, 每个等级指定数量的伙伴});
        // These rules pick as many cards as TargetCount says, so a count below 1 would pick none.
        if (isCounted && mEffects.TargetCount < 1) return kNever;
        // A food is used without an event, so rules that refer to one, or to the enemy, are ruled
        // out here.
        if (!mTrigger) return IsOneOf(rule, {任意己方, 所有当前和未来商店单位, 指定的单位}) ? kShop : kNever;
        if (IsOneOf(rule, {无, 指定的单位}) || !EventNames(rule)) return kNever;
        if (IsOneOf(rule, {所有当前商店单位, 随机当前商店单位, 所有当前和未来商店单位, 商店前数单位, 商店后数单位}))
            return kShop;
        return IsOneOf(rule, {任意敌人, 敌方前数单位, 敌方后数单位, 所有敌方单位, 敌方生命值最高单位,
                              敌方生命值最低单位, 敌方攻击力最高单位, 敌方攻击力最低单位, 敌方第二排})
                   ? kBattle
                   : kBoth;
    }

    /// False when the rule wants a card that the trigger's event does not carry.
    bool EventNames(EEffectTarget rule) const {
        using enum ETriggerType;
        const ETriggerType trigger = mTrigger->TriggerType;
        // An attacker is known only to these three events, while the triggering card below is
        // known to all but five.
        if (rule == EEffectTarget::攻击源) return IsOneOf(trigger, {受伤时, 晕厥时, 击倒时});
        return rule != EEffectTarget::触发源单位 ||
               !IsOneOf(trigger, {战斗开始时, 回合开始时, 回合结束时, 商店升级时, 花费金币时});
    }

    void CheckIds(const StatementBase& statement) {
        const StaticDataMgr& tables = StaticDataMgr::Instance();
        if (const auto* summon = dynamic_cast<const AddPetByIDStatement*>(&statement)) {
            CheckId("Card", tables.CardDataMap, summon->PetID);
            // An id of 0, or one that is no plain number, means a summon without a buff and is not
            // looked up.
            if (summon->WithBuffID.UInt().value_or(0) != 0) CheckBuff(summon->WithBuffID, "with_buff:{0}");
        } else if (const auto* change = dynamic_cast<const ChangeProtoStatement*>(&statement)) {
            CheckId("Card", tables.CardDataMap, change->ProtoID);
        } else if (const auto* buff = dynamic_cast<const AddBuffStatement*>(&statement)) {
            CheckBuff(buff->BuffID, "AddBuff(id:{0})");
        } else if (const auto* item = dynamic_cast<const ItemStatement*>(&statement); item && !item->ItemID.IsEmpty()) {
            CheckId("Item", tables.ItemDataMap, item->ItemID);
        }
    }

    template <class Row>
    void CheckId(const char* name, const Table<Row>& table, const FormulaValue& value) {
        // A value that is no plain number is looked up as 0.
        const std::uint32_t id = value.UInt().value_or(0);
        if (!table.Contains(id)) Fault(Concat("there is no ", name, " row ", id));
    }

    void CheckBuff(const FormulaValue& id, const char* pattern) {
        CheckId("Buff", StaticDataMgr::Instance().BuffDataMap, id);
        // The search is literal, so spaces or extra arguments matter: for id 12, AddBuff(id:12)
        // passes and AddBuff(id: 12) is reported.
        const std::string spelling = Format(pattern, id.UInt().value_or(0));
        if (mEffects.EffectString.find(spelling) == std::string::npos)
            Fault("the tip explains a buff only when it is spelt " + spelling);
    }

    Inspection& mInspection;
    Inspection::Row mRow;
    // Refers to the table's own row, so the check must not outlive it.
    const EffectFields& mEffects;
    const TriggerFields* mTrigger;
};

}  // namespace

void CheckAbilities(Inspection& inspection) {
    const StaticDataMgr& tables = StaticDataMgr::Instance();
    for (const auto& [id, skill] : tables.SkillDataMap) {
        // A skill row serves as both effects and trigger, as does a buff row; an item passes a
        // null trigger and is judged as a shop action.
        AbilityCheck(inspection, {"Skill", id}, skill, &skill).Run();
        if (skill.EffectPerformTimes < 1) inspection.Fault({"Skill", id}, "EffectPerformTimes must be at least 1");
    }
    for (const auto& [id, buff] : tables.BuffDataMap) AbilityCheck(inspection, {"Buff", id}, buff, &buff).Run();
    for (const auto& [id, item] : tables.ItemDataMap) AbilityCheck(inspection, {"Item", id}, item, nullptr).Run();
}

}  // namespace wm
