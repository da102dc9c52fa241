/*
 * Builds events about a card, which must not be null because its team is read.
 */
#include "abilities/game_event.h"

#include "rules/game_card.h"

namespace wm {

GameEvent GameEvent::About(EGameEventType type, const CardPtr& card) {
    return {.EventType = type, .EventSrcCard = card, .TeamID = card->TeamID};
}

GameEvent& GameEvent::WithDamage(const CardPtr& source, int amount) {
    // Without a source the key stays absent.
    if (source) Params.Set(&EventParam::伤害来源, source);
    Params.Set(&EventParam::伤害值, amount);
    return *this;
}

}  // namespace wm
