/*
 * Fills the fields of formula statements from their parsed parameters. Statements that share keys
 * call the Load of their base and add their own. Read accepts a typed value or a nested statement,
 * while ReadPlain and Plain accept text only. A missing or unreadable parameter mostly leaves the
 * field as it was; the few that must not pass unnoticed throw.
 */
#include "abilities/formula/statements.h"

#include "abilities/formula/formula_parameters.h"
#include "engine/base/error.h"

namespace wm {
namespace {

/// Leaves the field alone unless the parameter is a text that reads as its type.
template <class T>
void ReadPlain(const FormulaParameters& parameters, std::string_view key, T& field) {
    field = parameters.Plain<T>(key).value_or(field);
}

/// Any text that is no number counts as 1.
std::optional<int> LenientInt(const FormulaParameters& parameters, std::string_view key) {
    // `stg: 3` gives 3 and `stg: x` gives 1. An absent key or a nested statement gives nothing,
    // and addrandpet then throws when it runs.
    return parameters[key].Text() ? std::optional(parameters.Plain<int>(key).value_or(1)) : std::nullopt;
}

}  // namespace

// Every other text, the empty one included, means Equal.
CompareStatement::EOperator CompareStatement::ConvertStrignOperator(std::string_view op) {
    if (op == "!=") return EOperator::NotEqual;
    if (op == ">") return EOperator::Greater;
    if (op == ">=") return EOperator::GreaterEqual;
    if (op == "<") return EOperator::Less;
    if (op == "<=") return EOperator::LessEqual;
    return EOperator::Equal;
}

bool CompareStatement::Holds(int left, EOperator op, int right) {
    switch (op) {
        case EOperator::Equal: return left == right;
        case EOperator::NotEqual: return left != right;
        case EOperator::Greater: return left > right;
        case EOperator::GreaterEqual: return left >= right;
        case EOperator::Less: return left < right;
        case EOperator::LessEqual: return left <= right;
    }
    // Reached only by a value that no case names; the comparison then fails.
    return false;
}

void DelayStatement::Load(const FormulaParameters& parameters) {
    ReadPlain(parameters, "time", Time);
}

void ValueStatement::Load(const FormulaParameters& parameters) {
    parameters.Read<int>("value", Value);
}

void ValueOrPercentStatement::Load(const FormulaParameters& parameters) {
    ValueStatement::Load(parameters);
    // Read apart from value, so a statement may carry both, either or neither.
    parameters.Read<float>("percent", Percent);
}

void StatGainStatement::Load(const FormulaParameters& parameters) {
    ValueOrPercentStatement::Load(parameters);
    ReadPlain(parameters, "modify_origin", ModifyOrigin);
    ReadPlain(parameters, "ratio", Ratio);
    ReadPlain(parameters, "option", Option);
}

void AddMinDamageStatement::Load(const FormulaParameters& parameters) {
    // Checked first, because Read passes over an absent key without a word.
    if (parameters["value"].IsEmpty()) throw Error("AddMinDamage缺少value参数");
    ValueStatement::Load(parameters);
}

void SetAtkStatement::Load(const FormulaParameters& parameters) {
    ValueOrPercentStatement::Load(parameters);
    parameters.Read<int>("value_delta", ValueDelta);
    parameters.Read<std::string>("copy_from", CopyFrom);
}

void CopyStatStatement::Load(const FormulaParameters& parameters) {
    parameters.Read<float>("percent", Percent);
    parameters.Read<std::string>("from", CopySource);
    // Only the exact text `set` changes the mode.
    if (parameters.Plain<std::string>("mode") == "set") CopyMode = ECopyMode::Set;
}

void CopySkillStatement::Load(const FormulaParameters& parameters) {
    parameters.Read<int>("lv", Level);
    parameters.Read<std::string>("from", CopySource);
}

void DamageStatement::Load(const FormulaParameters& parameters) {
    ValueOrPercentStatement::Load(parameters);
    // ReadPlain would ignore a nested statement and leave From as it was, so it is turned away
    // first.
    if (parameters["from"].Statement()) throw Error("DamageStatement的from参数必须是字符串");
    ReadPlain(parameters, "from", From);
}

void FaintStatement::Load(const FormulaParameters& parameters) {
    // No other text has an effect on the target.
    if (parameters.Plain<std::string>("target") == "adjacent") Target = ETargetType::相邻单位;
}

void NewCardStatement::Load(const FormulaParameters& parameters) {
    parameters.Read<int>("atk", Atk);
    parameters.Read<int>("hp", Hp);
}

void SummonStatement::Load(const FormulaParameters& parameters) {
    NewCardStatement::Load(parameters);
    // Stored as uint32_t, so it must be fetched with UInt: Int gives nothing even for a small id,
    // as the getters do not convert.
    parameters.Read<uint32_t>("with_buff", WithBuffID);
}

void AddPetByIDStatement::Load(const FormulaParameters& parameters) {
    SummonStatement::Load(parameters);
    parameters.Read<uint32_t>("id", PetID);
    // Takes plain text only. When it stays empty, the summon uses level 1.
    Level = parameters.Plain<int>("level");
}

void AddRandPetStatement::Load(const FormulaParameters& parameters) {
    SummonStatement::Load(parameters);
    // The keys are `stg` and `lv` here, where addpetbyid reads `level`.
    Stage = LenientInt(parameters, "stg");
    Level = LenientInt(parameters, "lv");
}

void SpitPetStatement::Load(const FormulaParameters& parameters) {
    parameters.Read<int>("level", Level);
    // The swallowing effect treats a flag that is still empty as true.
    parameters.Read<bool>("with_skill", WithSkill);
}

void ChangeProtoStatement::Load(const FormulaParameters& parameters) {
    parameters.Read<uint32_t>("id", ProtoID);
    parameters.Read<int>("level", Level);
}

void AddBuffStatement::Load(const FormulaParameters& parameters) {
    parameters.Read<uint32_t>("id", BuffID);
}

void AddExpStatement::Load(const FormulaParameters& parameters) {
    Value = parameters.Plain<int>("value");
    // A text that is no int, such as `two`, throws. An absent key and a nested statement have no
    // text, so they leave Value empty without an error.
    if (const std::string* text = parameters["value"].Text(); text && !Value) {
        throw Error("AddExp的Value参数错误:" + *text);
    }
}

void AddSkillTriggerTimesStatement::Load(const FormulaParameters& parameters) {
    ValueStatement::Load(parameters);
    parameters.Read<int>("level", Level);
}

void InflateItemEffectStatement::Load(const FormulaParameters& parameters) {
    // An int in spite of its key: the effect requires one and sets it as the card's factor,
    // without dividing by 100.
    parameters.Read<int>("percent", Percent);
}

void ItemStatement::Load(const FormulaParameters& parameters) {
    parameters.Read<uint32_t>("id", ItemID);
    ReadPlain(parameters, "count", Count);
}

void AddItemStatement::Load(const FormulaParameters& parameters) {
    ItemStatement::Load(parameters);
    ReadPlain(parameters, "copy_from", CopyFrom);
    ReadPlain(parameters, "can_replace", CanReplace);
    // Stays empty when absent, so the effect can tell no price, which leaves the delta alone, from
    // a price of 0.
    Price = parameters.Plain<int>("price");
}

void AddRandItemStatement::Load(const FormulaParameters& parameters) {
    // May also hold a nested statement, for which addranditem adds nothing.
    parameters.Read<int>("count", Count);
}

void StealRandomItemStatement::Load(const FormulaParameters& parameters) {
    ReadPlain(parameters, "count", Count);
    // A fraction is kept here; the theft cuts it when it eats.
    ReadPlain(parameters, "atk_hp_ratio", AtkHpRatio);
}

}  // namespace wm
