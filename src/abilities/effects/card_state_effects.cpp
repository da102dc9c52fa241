/*
 * Gives or removes buffs, adds experience, grants extra skill runs and shuffles cards. Effects
 * meant for battle or shop alone do nothing elsewhere. The shuffle swaps cards in the team's own
 * list, renews their indices and then logs where each card came from.
 */
#include "abilities/effects/card_state_effects.h"

#include <algorithm>

#include "abilities/effects/recording.h"
#include "abilities/game_event_center.h"
#include "abilities/skill.h"
#include "engine/base/saturate.h"
#include "rules/draw.h"
#include "rules/game_card.h"
#include "rules/team.h"

namespace wm {
namespace {

constexpr int kMaxDrawsOfAnotherSlot = 100;

void GiveExtraSkill(GameCard& card, int level, std::optional<int> times) {
    // Levels other than 1 and 2 all become 3, so 0 and 7 both give the level 3 skill.
    SkillPtr skill = SkillMgr::GetSkill(card.SkillIDAtLevel(level == 1 || level == 2 ? level : 3));
    if (!skill) return;
    // The addon counts the runs beyond the normal ones: a skill that runs 2 times, with times 3,
    // gets 2 * (3 - 1) = 4 more. Without times the card's addon is left as it was. This must come
    // before the pointer is moved to the card.
    if (times) {
        card.ExtraSkillEffectPerformTimesAddon =
            Saturate::Multiply(skill->Proto->EffectPerformTimes, Saturate::Subtract(*times, 1));
    }
    card.ExtraSkill = std::move(skill);
}

void SwapTwo(Team& team, const std::vector<int>& slots) {
    const int first = Draw::One(slots);
    int second = first;
    // The draw may hit the same slot again. After 100 draws the loop gives up, and the swap then
    // changes nothing.
    for (int draws = 0; draws < kMaxDrawsOfAnotherSlot && second == first; ++draws) second = Draw::One(slots);
    std::swap(team.Cards[first], team.Cards[second]);
}

}  // namespace

void EffectAddBuff::Execute(const GameEvent&, EventContext& context) const {
    constexpr std::string_view kFault = "不支持的AddBuff字符串配置";
    for (const CardPtr& card : SharedTargets(context)) {
        const FormulaValue& buffID = Require<AddBuffStatement>(kFault).BuffID;
        if (!buffID.UInt()) buffID.ThrowWrongKind(kFault);
        Recording::Sign(Recording::GiveBuff(context, *card, *buffID.UInt()), context);
        context.Events().FireEvent(GameEvent::About(EGameEventType::Buff装载, card));
    }
}

void EffectRemoveBuff::Execute(const GameEvent&, EventContext& context) const {
    if (!StatementAs<RemoveBuffStatement>()) return;
    for (const CardPtr& card : SharedTargets(context)) card->RemoveBuff(context.ShopLog(), context.BattleLog());
}

void EffectAddExp::Execute(const GameEvent&, EventContext& context) const {
    const int points = Require<AddExpStatement>("未知的效果公式语句:").Value.value_or(0);
    for (const CardPtr& card : SharedTargets(context)) {
        // The callback holds card by reference, so it must be called before this turn of the loop
        // ends.
        card->AddExp(points, &context.Events(), [&] { card->RecordUpdate(context.ShopLog(), context.BattleLog()); });
    }
}

void EffectAddSkillTriggerCount::Execute(const GameEvent&, EventContext& context) const {
    constexpr std::string_view kFault = "addskilltriggertimes needs a whole number, not ";
    const auto* statement = StatementAs<AddSkillTriggerTimesStatement>();
    if (!statement || !context.InBattle()) return;
    for (const CardPtr& card : Targets(context)) {
        if (card->HasSkillToAddSkillTriggerCount()) continue;
        if (statement->Level.IsEmpty()) {
            Saturate::AddTo(card->SkillEffectPerformTimesAddon, statement->Value.RequireInt(kFault));
        } else {
            GiveExtraSkill(*card, statement->Level.RequireInt(kFault), statement->Value.Int());
        }
    }
}

void EffectRandomPosition::Execute(const GameEvent&, EventContext& context) const {
    Team* team = context.OwnTeam();
    if (context.InBattle() || !team) return;
    std::vector<int> slots;
    for (const CardPtr& card : Targets(context)) {
        if (InRange(team->Cards, card->Index)) slots.push_back(card->Index);
    }
    if (slots.size() < 2) return;

    // Copied before the swaps, because the log needs the old places: a card that went from slot 0
    // to slot 2 is logged at slot 2 with movefrom 0.
    const CardList before = team->Cards;
    // One swap fewer than there are slots: 4 targets give 3 random swaps.
    for (int swaps = 1; swaps < Count(slots); ++swaps) SwapTwo(*team, slots);
    team->RefreshAllCardsIndex();

    ShopOperations* log = context.ShopLog();
    if (!log) return;
    for (const int slot : slots) {
        const CardPtr& card = team->Cards[slot];
        ShopOperation& update = log->RecordCardSlot(ECardPosition::Team1, slot, card);
        const int from = static_cast<int>(std::find(before.begin(), before.end(), card) - before.begin());
        if (card) update.AddExtraParam("movefrom", Value(from));
    }
}

}  // namespace wm
