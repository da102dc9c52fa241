#pragma once

#include <vector>

#include "abilities/formula/formula_value.h"

/// The parsed commands of the effect formula language; docs/formulas.md says what they mean. A parameter for which
/// a nested statement can be written is a FormulaValue. Statements never change once parsed.
namespace wm {

class FormulaParameters;

using StatementList = std::vector<StatementPtr>;

class StatementBase {
public:
    virtual ~StatementBase() = default;

    /// Takes the command's parameters; keys that it does not know are ignored.
    virtual void Load(const FormulaParameters&) {}

    std::string Name;  ///< The command word; empty for a comparison.
};

// Control

/// Terms such as `level>=2`, all joined by `&&` or all by `||`.
struct CompareStatement : StatementBase {
    enum class ELogicLink { None, And, Or };
    enum class EOperator { Equal, NotEqual, Greater, GreaterEqual, Less, LessEqual };

    struct SubCompareStatement {
        std::string Left;
        std::string Right;
        EOperator Operator = EOperator::Equal;
    };

    /// An unknown text counts as "==".
    static EOperator ConvertStrignOperator(std::string_view op);
    static bool Holds(int left, EOperator op, int right);

    std::vector<SubCompareStatement> SubCompareStatements;
    ELogicLink LogicLink = ELogicLink::None;
};

struct IfStatement : StatementBase {
    std::shared_ptr<const CompareStatement> Condition;  ///< Null when it did not parse.
    StatementList TrueOperations;
    StatementList FalseOperations;
};

struct DelayStatement : StatementBase {
    void Load(const FormulaParameters& parameters) override;
    float Time = 0;
};

// Attributes

/// A command with a whole number under "value".
struct ValueStatement : StatementBase {
    void Load(const FormulaParameters& parameters) override;
    FormulaValue Value;
};

struct ValueOrPercentStatement : ValueStatement {
    void Load(const FormulaParameters& parameters) override;
    FormulaValue Percent;
};

struct StatGainStatement : ValueOrPercentStatement {
    void Load(const FormulaParameters& parameters) override;
    bool ModifyOrigin = false;
    std::string Ratio;
    std::string Option;
};

struct AddAtkStatement : StatGainStatement {};
struct AddHpStatement : StatGainStatement {};
struct AddDefStatement : ValueOrPercentStatement {};
struct AddExtraAtkStatement : ValueOrPercentStatement {};

struct AddMinDamageStatement : ValueStatement {
    void Load(const FormulaParameters& parameters) override;
};

struct SetAtkStatement : ValueOrPercentStatement {
    void Load(const FormulaParameters& parameters) override;
    FormulaValue ValueDelta;
    FormulaValue CopyFrom;
};

struct CopyStatStatement : StatementBase {
    enum class ECopyMode { Add, Set };

    void Load(const FormulaParameters& parameters) override;
    FormulaValue Percent;
    FormulaValue CopySource;
    ECopyMode CopyMode = ECopyMode::Add;
};

struct CopyAtkStatement : CopyStatStatement {};
struct CopyHpStatement : CopyStatStatement {};

struct CopySkillStatement : StatementBase {
    void Load(const FormulaParameters& parameters) override;
    FormulaValue Level;
    FormulaValue CopySource{std::string()};
};

// Harm

struct DamageStatement : ValueOrPercentStatement {
    void Load(const FormulaParameters& parameters) override;
    std::string From;
};

struct FaintStatement : StatementBase {
    enum class ETargetType { 当前目标, 相邻单位 };

    void Load(const FormulaParameters& parameters) override;
    ETargetType Target = ETargetType::当前目标;
};

// New cards

/// The attack and health of a card that is yet to be made.
struct NewCardStatement : StatementBase {
    void Load(const FormulaParameters& parameters) override;
    FormulaValue Atk;
    FormulaValue Hp;
};

struct RevivePetStatement : NewCardStatement {};

struct SummonStatement : NewCardStatement {
    void Load(const FormulaParameters& parameters) override;
    std::optional<int> Level;
    FormulaValue WithBuffID;
};

struct AddPetByIDStatement : SummonStatement {
    void Load(const FormulaParameters& parameters) override;
    FormulaValue PetID;
};

struct AddRandPetStatement : SummonStatement {
    void Load(const FormulaParameters& parameters) override;
    std::optional<int> Stage;
};

struct SpitPetStatement : StatementBase {
    void Load(const FormulaParameters& parameters) override;
    FormulaValue Level;
    FormulaValue WithSkill{false};
};

struct ChangeProtoStatement : StatementBase {
    void Load(const FormulaParameters& parameters) override;
    FormulaValue ProtoID;
    FormulaValue Level;
};

// A card's state

struct AddBuffStatement : StatementBase {
    void Load(const FormulaParameters& parameters) override;
    FormulaValue BuffID;
};

struct RemoveBuffStatement : StatementBase {};
struct RandomPositionStatement : StatementBase {};

struct AddExpStatement : StatementBase {
    void Load(const FormulaParameters& parameters) override;
    std::optional<int> Value;
};

struct AddSkillTriggerTimesStatement : ValueStatement {
    void Load(const FormulaParameters& parameters) override;
    FormulaValue Level;
};

// The shop

struct AddCoinStatement : ValueStatement {};
struct ChangeAllItemPriceStatement : ValueStatement {};

struct SetPriceDeltaStatement : ValueStatement {
    SetPriceDeltaStatement() { Value = FormulaValue(0); }
};

struct InflateItemEffectStatement : StatementBase {
    void Load(const FormulaParameters& parameters) override;
    FormulaValue Percent{1};
};

/// Some items of one kind.
struct ItemStatement : StatementBase {
    void Load(const FormulaParameters& parameters) override;
    FormulaValue ItemID;
    int Count = 1;
};

struct ReplaceItemStatement : ItemStatement {};

struct AddItemStatement : ItemStatement {
    void Load(const FormulaParameters& parameters) override;
    std::string CopyFrom;
    std::optional<int> Price;
    bool CanReplace = false;
};

struct AddRandItemStatement : StatementBase {
    void Load(const FormulaParameters& parameters) override;
    FormulaValue Count;
};

struct StealRandomItemStatement : StatementBase {
    void Load(const FormulaParameters& parameters) override;
    int Count = 1;
    float AtkHpRatio = 1;
};

}  // namespace wm
