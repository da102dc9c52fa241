#pragma once

#include <optional>
#include <string>
#include <vector>

#include "rules/fwd.h"

namespace wm {

/// The further condition of a trigger, such as "每回合触发次数:小于:2". The text is taken apart once; the first known
/// keyword in it decides its form, and a text of no known form never holds.
class TriggerCondition {
public:
    /// The empty text always holds.
    explicit TriggerCondition(std::string text = "");

    const std::string& Text() const { return mText; }
    bool HasKnownForm() const { return mTest != nullptr; }
    bool Holds(const GameEvent& gameEvent, const GameCard& owner, const EventContext& context) const;

private:
    struct Situation;
    using Test = bool (TriggerCondition::*)(const Situation&) const;

    static Test FormOf(const std::string& text);

    bool LastBattleEnded(const Situation& now) const;
    bool InBattle(const Situation& now) const;
    bool InShop(const Situation& now) const;
    bool TeamHasLevel(const Situation& now) const;
    bool SourceIsOfStage(const Situation& now) const;
    bool FiredThisRound(const Situation& now) const;
    bool SourceSkillTriggersOn(const Situation& now) const;
    bool SalesAreMultiple(const Situation& now) const;
    bool OwnerIsLowest(const Situation& now) const;
    bool OwnerIsHighest(const Situation& now) const;
    bool TeamHasRoom(const Situation& now) const;
    bool SpendingReached(const Situation& now) const;
    bool SpendingMetMultiple(const Situation& now) const;

    bool HasOneArgument() const { return mParts.size() == 2; }
    /// The last part as a number; an Error when it is none.
    int StrictNumber() const;
    /// The one argument when it is a number above 0, else 0.
    int PositiveArgument() const;

    std::string mText;
    std::vector<std::string> mParts;  ///< Between the colons.
    std::optional<int> mNumber;
    Test mTest;
};

}  // namespace wm
