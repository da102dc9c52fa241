#pragma once

#include "rules/fwd.h"

namespace wm {

/// Lets cards answer one event. The battle and the shop decide which cards, and in what order. Each operation starts
/// without the targets that the card before chose.
class CardAbilities {
public:
    CardAbilities(const GameEvent& gameEvent, EventContext& context) : mEvent(gameEvent), mContext(context) {}

    /// The quick test: false means that nothing the card has can answer the event.
    static bool ListenTo(const GameCard& card, const GameEvent& gameEvent);

    void RunSkill(const CardPtr& card);
    void RunBuff(const CardPtr& card);
    /// For this run, `addon` stands in for the card's own extra runs.
    void RunExtraSkill(const CardPtr& card, int addon);
    /// The skill of a card that a merge has just eaten. It is not counted.
    void RunEatenCard(const CardPtr& card);
    /// Skill and then buff of a card that has just left the shop's team. The buff keeps the skill's targets.
    void RunDepartedCard(const CardPtr& card);

private:
    template <class AbilityPtr>
    bool Run(const AbilityPtr& ability, const CardPtr& owner);
    void ForgetTargets();

    const GameEvent& mEvent;
    EventContext& mContext;
};

}  // namespace wm
