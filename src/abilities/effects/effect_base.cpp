/*
 * Holds what the effects share: judging an "if" condition, settling on targets, scaling by the
 * shop's coins and leaving the counter that takes a change back. Conditions and targets both go
 * through GetTargetCards, so a condition is judged on the cards of the effect's own target rule.
 * Nothing of a run is stored in the effect. SharedTargets writes its choice into the context,
 * where Targets of a later effect in the run finds it.
 */
#include "abilities/effects/effect_base.h"

#include <algorithm>

#include "abilities/event_context.h"
#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/base/saturate.h"
#include "engine/base/text.h"
#include "rules/game_card.h"
#include "rules/shop.h"

namespace wm {
namespace {

using Term = CompareStatement::SubCompareStatement;

bool IsCountedInBlows(EEffectDuationType type) {
    return type == EEffectDuationType::AttackTimes || type == EEffectDuationType::BeAttackedTimes;
}

bool Contains(const CardList& cards, const CardPtr& card) {
    return std::find(cards.begin(), cards.end(), card) != cards.end();
}

/// What one term of a condition says, and of which cards.
struct Verdict {
    bool holds;
    CardList cards;
};

/// None for a term that means nothing.
std::optional<Verdict> Judge(const EffectBase& effect, const Term& term, const EventContext& context) {
    // A scene says nothing of single cards, so when it holds it brings the rule's cards
    // unfiltered.
    if (term.Left == "scene") {
        if (term.Right != "shop" && term.Right != "battle") return std::nullopt;
        const bool holds = context.InBattle() == (term.Right == "battle");
        return Verdict{holds, holds ? effect.GetTargetCards(context, {}) : CardList()};
    }
    const bool isLevel = term.Left == "level";
    const auto number = ParseNumber<int>(Trim(term.Right));
    // A term that cannot be read gives no verdict at all and so counts neither for nor against the
    // condition.
    if (!number || (!isLevel && term.Left != "stage")) return std::nullopt;
    CardList cards = effect.GetTargetCards(context, [&](const GameCard& card) {
        return CompareStatement::Holds(isLevel ? card.Level : card.Proto->Stage, term.Operator, *number);
    });
    // One fitting card is enough for the term to hold. Braces evaluate from left to right, so
    // emptiness is read before the list is moved away.
    return Verdict{!cards.empty(), std::move(cards)};
}

CardList CardsOfAll(const std::vector<Verdict>& verdicts) {
    CardList cards = verdicts.empty() ? CardList() : verdicts.front().cards;
    for (const Verdict& verdict : verdicts) {
        // Lists [A, B, C] and [B, C, D] leave [B, C], in the order of the first.
        std::erase_if(cards, [&](const CardPtr& card) { return !Contains(verdict.cards, card); });
    }
    return cards;
}

CardList CardsOfAny(const std::vector<Verdict>& verdicts) {
    CardList cards;
    for (const Verdict& verdict : verdicts) {
        for (const CardPtr& card : verdict.cards) {
            // Keeps the first appearance only: [A, B] and [B, C] give [A, B, C].
            if (!Contains(cards, card)) cards.push_back(card);
        }
    }
    return cards;
}

}  // namespace

bool EffectBase::CanExecute() const {
    return !IsCountedInBlows(Duation.Type) || Duation.Value != 0;
}

void EffectBase::SetupDuation(const RemoveEffectConfig& removeEffectConfig, GameCard& targetGameCard) const {
    const bool isTimed = IsCountedInBlows(Duation.Type) || Duation.Type == EEffectDuationType::Round;
    // For a buff the counter is left whatever the kind of duration.
    if (isTimed || OwnerType == EffectOwnerType::Buff) {
        targetGameCard.AddEffectCounter({Duation.Type, Duation.Value, OwnerType, removeEffectConfig});
    }
}

int EffectBase::CaculateRatioParam(const EventContext& context, const std::string& ratioParam) {
    constexpr std::string_view kKeyword = "store_coins_divided_by_";
    const Shop* shop = context.Get(&Ctx::商店);
    if (!shop || ratioParam.find(kKeyword) == std::string::npos) return 1;
    const auto divisor = ParseNumber<int>(Trim(ReplaceAll(ratioParam, kKeyword, "")));
    if (!divisor) return 1;
    // With 20 coins, "store_coins_divided_by_5" leaves "5" once the keyword is cut out, and the
    // factor is 4. A divisor of 0 gives 0 without dividing.
    return *divisor == 0 ? 0 : Saturate::Divide(shop->Coins, *divisor);
}

bool EffectBase::CheckIfStatement(const EventContext& context, const IfStatement& ifStatement,
                                  CardList& ifTargetCards) const {
    ifTargetCards.clear();
    if (!ifStatement.Condition) {
        Log::Info("An if without a condition runs neither of its branches");
        return false;
    }
    std::vector<Verdict> verdicts;
    for (const Term& term : ifStatement.Condition->SubCompareStatements) {
        if (auto verdict = Judge(*this, term, context)) verdicts.push_back(std::move(*verdict));
    }

    const auto met = std::count_if(verdicts.begin(), verdicts.end(), [](const Verdict& one) { return one.holds; });
    const bool needsAll = ifStatement.Condition->LogicLink == CompareStatement::ELogicLink::And;
    // Each term is judged by itself, so under And two terms may be met by different cards: the
    // condition holds and the list of cards common to both is empty.
    const bool holds = needsAll ? met == Count(verdicts) : met > 0;
    ifTargetCards = !holds ? GetTargetCards(context, {}) : needsAll ? CardsOfAll(verdicts) : CardsOfAny(verdicts);
    return holds;
}

CardList EffectBase::Targets(const EventContext& context) const {
    // An earlier choice is handed on as it stands, without asking again who is alive.
    if (context.Has(&Ctx::已有指定目标)) return context.Get(&Ctx::已有指定目标);
    return GetTargetCards(context, [](const GameCard& card) { return !card.IsDead(); });
}

CardList EffectBase::SharedTargets(EventContext& context) const {
    // Set only once, so a random rule is drawn a single time and the later effects meet the same
    // cards.
    if (!context.Has(&Ctx::已有指定目标)) context.Set(&Ctx::已有指定目标, Targets(context));
    return context.Get(&Ctx::已有指定目标);
}

void EffectBase::ThrowWrongStatement(std::string_view message) const {
    throw Error(Concat(message, EffectFormulaStatement ? EffectFormulaStatement->Name : ""));
}

}  // namespace wm
