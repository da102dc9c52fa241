#pragma once

#include "abilities/event_context.h"
#include "rules/battle_result.h"
#include "rules/shop_operations.h"

/// The changes that effects record alike in battle and in the shop. Each goes into the log that the context has,
/// and returns its operation for more to be added; null when there is no log.
namespace wm::Recording {

/// One of the two values that a card shows, with what differs between changing the one and the other.
struct Stat {
    int GameCard::*Field;
    void (GameCard::*Add)(int);
    void (GameCard::*Set)(int);
    EBattleOperationType BattleOperation;
    EShopOperationType ShopOperation;

    bool IsAtk() const { return BattleOperation == EBattleOperationType::调整攻击力; }
    /// The amount as (attack, health).
    std::pair<int, int> Split(int amount) const { return IsAtk() ? std::pair(amount, 0) : std::pair(0, amount); }
};

extern const Stat kAtk;
extern const Stat kHp;

ExtraParams* StatChange(const EventContext& context, const GameCard& card, const Stat& stat, int change);
/// Replaces the card's buff by a new one of that row. Announcing it is left to the caller.
ExtraParams* GiveBuff(const EventContext& context, GameCard& card, uint32_t buffProtoID);

/// Adds who made the change, and in which run, when that was a card's ability.
void Sign(ExtraParams* operation, const EventContext& context);
/// Adds to the battle's tally, when the card is on the side whose ability runs.
void Tally(const EventContext& context, const GameCard& card, const Stat& stat, int amount);

/// "id|formula" of the skill card's skill, for messages about broken data.
std::string DescribeSkill(const EventContext& context);

}  // namespace wm::Recording
