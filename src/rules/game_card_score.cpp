// A card's power score, by which enemies are matched to the player.
#include <limits>

#include "abilities/effects/effect_base.h"
#include "abilities/skill.h"
#include "engine/base/saturate.h"
#include "rules/buff.h"
#include "rules/game_card.h"

namespace wm {
namespace {

/// A rough worth of one effect, in points of attack and health.
float Worth(const EffectBase& effect, const GameCard& card) {
    // A gain of 2 on 3 targets is worth 6.
    const int targets = effect.EffectTargetCount;
    const auto forEachTarget = [&](int amount) { return static_cast<float>(Saturate::Multiply(amount, targets)); };
    const int body = Saturate::Add(card.Atk, card.Hp);

    // A gain whose value is not a plain integer counts 0.
    if (const auto* gain = effect.StatementAs<StatGainStatement>()) return forEachTarget(gain->Value.Int().value_or(0));
    if (const auto* damage = effect.StatementAs<DamageStatement>()) {
        // A fixed value goes before a percentage, and with neither the card's own attack counts. A
        // percentage of 0.5 with 4 attack and 3 targets gives 6.
        if (const auto value = damage->Value.Int()) return forEachTarget(*value);
        if (const auto percent = damage->Percent.Float()) return *percent * card.Atk * targets;
        return forEachTarget(card.Atk);
    }
    if (effect.StatementAs<CopyAtkStatement>()) return forEachTarget(card.Atk);
    if (effect.StatementAs<CopyHpStatement>()) return forEachTarget(card.Hp);
    if (effect.StatementAs<SummonStatement>()) return forEachTarget(body);
    // Other effects count half the card's body for each target: 4 attack, 6 health and 2 targets
    // give 10.
    return body * 0.5f * targets;
}

}  // namespace

int GameCard::Score() const {
    // Defence and minimum damage do not enter the score.
    float score = Saturate::Add(Saturate::Add(Atk, Hp), ExtraAtk);
    const auto add = [&](const auto& ability) {
        // Each of the three abilities may be absent and then adds nothing.
        if (!ability) return;
        for (const auto& effect : ability->GetEffects()) score += Worth(*effect, *this);
    };
    add(Skill);
    add(ExtraSkill);
    add(Buff);
    return score == std::numeric_limits<float>::infinity() ? std::numeric_limits<int>::min()
                                                           : Saturate::Truncate(score);
}

}  // namespace wm
