/*
 * Appends operations to a battle's playback; the overloads for a card and for a summon end in the
 * first Record, which fills in type, team and slot.
 */
#include "rules/battle_result.h"

#include "rules/game_card.h"

namespace wm {

BattleOperation& BattleResult::Record(EOperationType type, int teamID, int cardIndex) {
    Operation& operation = AddNew();
    operation.OprType = type;
    operation.TeamID = teamID;
    operation.CardIndex = cardIndex;
    return operation;
}

BattleOperation& BattleResult::Record(EOperationType type, const GameCard& card) {
    return Record(type, card.TeamID, card.Index);
}

void BattleResult::RecordSummon(int teamID, const GameCard& card) {
    // The team comes from the caller, not from card.TeamID, so a waiting card is logged under the
    // team it will join.
    Operation& operation = Record(EOperationType::召唤, teamID, card.Index);
    operation.IDParam = card.ProtoID();
    operation.AddExtraParam("cardid", Value(card.ID))
        .AddExtraParam("level", Value(card.Level))
        .AddExtraParam("hp", Value(card.Hp))
        .AddExtraParam("atk", Value(card.Atk))
        .AddExtraParam("skillid", Value(card.SkillID()));
}

}  // namespace wm
