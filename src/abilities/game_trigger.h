#pragma once

#include <memory>

#include "abilities/game_event.h"
#include "abilities/trigger_condition.h"
#include "foundation/data/enums.h"

namespace wm {

/// Decides whether a skill or a buff answers an event. It is shared like its ability and keeps nothing of any card.
class GameTriggerBase {
public:
    enum class TriggerOwnerType { Skill, Buff };

    explicit GameTriggerBase(EGameEventType eventType) : EventType(eventType) {}
    virtual ~GameTriggerBase() = default;

    virtual bool CheckEvent(const GameEvent& gameEvent, const GameCard& ownerCard,
                            const EventContext& context) const = 0;
    /// Whether the card that the event is about stands where `TriggerSource` asks for. Null passes all but `自身`.
    bool CheckSource(const GameCard* eventSrc, const GameCard& skillOwner) const;
    bool CheckStringParam(const GameEvent& gameEvent, const GameCard& skillOwner, const EventContext& context) const;

    const EGameEventType EventType;  ///< No other kind of event can pass.
    ETriggerSource TriggerSource = ETriggerSource::无;
    TriggerCondition StringParam;
    TriggerOwnerType OwnerType = TriggerOwnerType::Skill;
};

namespace GameTriggerFactory {

/// Null for a value outside the enumeration.
std::unique_ptr<GameTriggerBase> CreateGameTrigger(ETriggerType triggerType);

}  // namespace GameTriggerFactory
}  // namespace wm
