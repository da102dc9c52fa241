// How the cards of a battle answer an event.
#include <algorithm>
#include <tuple>

#include "abilities/card_abilities.h"
#include "abilities/event_context.h"
#include "rules/battle.h"
#include "rules/game_card.h"
#include "rules/team.h"

namespace wm {
namespace {

/// Cards that strengthen others' skills, then the higher stage, level and experience, then the one further forward.
bool ActsBefore(const CardPtr& a, const CardPtr& b) {
    const auto rank = [](const GameCard& card) {
        return std::tuple(card.HasSkillToAddSkillTriggerCount(), card.Proto->Stage, card.Level, card.Exp, -card.Index);
    };
    return rank(*a) > rank(*b);
}

}  // namespace

void Battle::OnGameEvent(const GameEvent& gameEvent) {
    const auto listens = [&](const CardPtr& card) { return card && CardAbilities::ListenTo(*card, gameEvent); };
    const auto anyListens = [&](const Team& team) {
        return std::any_of(team.Cards.begin(), team.Cards.end(), listens);
    };
    if (!anyListens(*Team1) && !anyListens(*Team2)) return;

    // Taken once: a card that falls meanwhile keeps its turn. Between equals, team 1 goes first.
    CardList cards;
    cards.reserve(Team1->Cards.size() + Team2->Cards.size());
    for (const Team* team : Teams()) {
        for (const CardPtr& card : team->Cards) {
            if (card) cards.insert(std::upper_bound(cards.begin(), cards.end(), card, ActsBefore), card);
        }
    }

    EventContext context = CreateContext(gameEvent);
    CardAbilities abilities(gameEvent, context);
    for (const CardPtr& card : cards) abilities.RunSkill(card);
    for (const CardPtr& card : cards) abilities.RunBuff(card);
    for (const CardPtr& card : cards) abilities.RunExtraSkill(card, card->ExtraSkillEffectPerformTimesAddon);
}

EventContext Battle::CreateContext(const GameEvent& gameEvent) {
    EventContext context(gameEvent, mGame, mIdGenerator);
    context.Set(&Ctx::战斗中, true);
    context.Set(&Ctx::战斗, this);
    context.Set(&Ctx::战斗结果记录, mResult.get());
    context.Set(&Ctx::技能源己方队伍, Team1.get());
    context.Set(&Ctx::技能源敌方队伍, Team2.get());
    return context;
}

}  // namespace wm
