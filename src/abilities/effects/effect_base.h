#pragma once

#include "abilities/effect_counter.h"
#include "abilities/formula/statements.h"
#include "engine/base/error.h"
#include "rules/fwd.h"

namespace wm {

/// What an effect takes from the row of its skill, buff or food.
struct EffectSettings {
    EEffectTarget EffectTarget = EEffectTarget::无;
    EffectOwnerType OwnerType = EffectOwnerType::Skill;
    int EffectTargetCount = 0;
    std::string ExtraTargetFilter;
    EffectDuation Duation;
};

/// One statement of a formula, ready to run. Effects are shared between cards and can run inside themselves, so
/// they keep nothing of a run: that lives in the context.
class EffectBase : public EffectSettings {
public:
    using EffectOwnerType = wm::EffectOwnerType;

    /// The words that name a card to copy from.
    static const std::vector<std::string> Stringlist;

    virtual ~EffectBase() = default;

    /// False for a change that would last no attack at all.
    virtual bool CanExecute() const;
    virtual void Execute(const GameEvent& gameEvent, EventContext& context) const = 0;
    virtual void AfterExecute(GameCard& /*ownerCard*/, EventContext&) const {}

    /// The cards that the target rule and the extra filter choose. Not every rule asks `filter`.
    CardList GetTargetCards(const EventContext& context, const CardFilterDelegate& filter) const;
    void ProcessExtraTargetFilter(const EventContext& context, CardList& targetCards) const;
    /// Whether the condition holds. The targets are those that meet it, or all of the rule's when it does not hold.
    bool CheckIfStatement(const EventContext& context, const IfStatement& ifStatement, CardList& ifTargetCards) const;
    /// Null when the word names nobody. A slightly misspelt word is corrected, and logged.
    static CardPtr GetCopySourceCard(const std::string& copyFromString, const EventContext& context);
    /// The factor of "store_coins_divided_by_n"; 1 for any other text, and in battle.
    static int CaculateRatioParam(const EventContext& context, const std::string& ratioParam);
    /// Leaves a counter on the card when the change is to be taken back later, as a buff's always is.
    void SetupDuation(const RemoveEffectConfig& removeEffectConfig, GameCard& targetGameCard) const;

    /// Null when the statement is of another kind.
    template <class Statement>
    const Statement* StatementAs() const {
        return dynamic_cast<const Statement*>(EffectFormulaStatement.get());
    }

    /// For a statement of another kind, an Error of `message` and its word.
    template <class Statement>
    const Statement& Require(std::string_view message) const {
        if (const Statement* statement = StatementAs<Statement>()) return *statement;
        ThrowWrongStatement(message);
    }

    /// The targets that an earlier effect of the run chose, or else the living ones of the rule.
    CardList Targets(const EventContext& context) const;
    /// The same, and the later effects of the run act on them too.
    CardList SharedTargets(EventContext& context) const;

    StatementPtr EffectFormulaStatement;

private:
    [[noreturn]] void ThrowWrongStatement(std::string_view message) const;
};

}  // namespace wm
