/*
 * Changes the numbers or the skill of a formula's target cards. An Execute checks that its
 * statement has the right type and leaves most of the work to shared helpers: Gain for attack and
 * health, GainHidden for values the card does not show, CopyStat and CopySkill for copies. The
 * helpers change the card first, then set up the counter that may take the change back, and last
 * record what is visible. Some gains also go to the shop, for cards it has yet to offer.
 */
#include "abilities/effects/attribute_effects.h"

#include <cmath>

#include "abilities/effects/recording.h"
#include "engine/base/log.h"
#include "engine/base/saturate.h"
#include "rules/game_base.h"
#include "rules/game_card.h"
#include "rules/shop.h"

namespace wm {
namespace {

using Recording::kAtk;
using Recording::kHp;
using Recording::Stat;
using EType = RemoveEffectConfig::EType;

constexpr std::string_view kUnknownStatement = "未知的效果公式语句";

/// Changes attack or health through one of the card's operations, leaves the counter that takes it back, and
/// returns by how much it changed.
int Change(const EffectBase& effect, GameCard& card, const Stat& stat, void (GameCard::*operation)(int), int amount) {
    // The change is measured on the field, so it also works for operations that set: attack 3 set
    // to 5 gives 2, and 2 is what the counter holds. Setting 8 to 5 gives -3, which is never taken
    // back.
    const int before = card.*stat.Field;
    (card.*operation)(amount);
    const int change = Saturate::Subtract(card.*stat.Field, before);
    const auto [atk, hp] = stat.Split(change);
    effect.SetupDuation({.RemoveType = EType::RemoveEffectForAddAttackAndHp, .AddAtk = atk, .AddHp = hp}, card);
    return change;
}

/// The shop whose later offers get a bonus: in battle, that of the skill card's team.
Shop* FutureShop(const EventContext& context) {
    // A shop in the context wins. Otherwise both a game and a skill card are needed, and callers
    // must expect null.
    if (Shop* shop = context.Get(&Ctx::商店)) return shop;
    const GameBase* game = context.Get(&Ctx::当前游戏对象);
    return game && context.SkillCard() ? game->ShopOf(context.SkillCard()->TeamID) : nullptr;
}

/// How "addatk" and "addhp" complain of a value that is no whole number.
struct GainFaults {
    std::string_view onCard;
    std::string_view onFutureCards;
};

void Gain(const EffectBase& effect, const StatGainStatement& statement, const Stat& stat, GainFaults faults,
          const GameEvent& gameEvent, EventContext& context) {
    CardList targets = effect.SharedTargets(context);
    // With this option the targets are only a condition: if there are none, nothing happens, else
    // the gain is aimed at the skill's own card, which also becomes the chosen target in the
    // context.
    if (statement.Option == "target_isnt_null_and_force_to_self") {
        if (targets.empty()) return;
        targets = Slots::Occupants(CardList{context.SkillCard()});
        context.Set(&Ctx::已有指定目标, targets);
    }

    // Effects of a buff count as food too, even when no item caused the event.
    const bool isFood = gameEvent.EventSrcItem || effect.OwnerType == EffectOwnerType::Buff;
    int given = 0;
    for (const CardPtr& card : targets) {
        int amount = statement.Value.RequireInt(faults.onCard);
        // Factors apply outside battle only. For food, a value of 2 with an inflate factor of 2
        // and a ratio of 3 gives 12; in battle it stays 2.
        if (!context.InBattle()) {
            if (isFood) amount = Saturate::Multiply(amount, card->ItemHpAtkEffectInflateFactor);
            amount = Saturate::Multiply(amount, EffectBase::CaculateRatioParam(context, statement.Ratio));
        }
        // Overwritten on each turn, so after the loop it holds the last target's change, not a
        // sum.
        given = Change(effect, *card, stat, stat.Add, amount);
        Recording::Tally(context, *card, stat, given);
        Recording::Sign(Recording::StatChange(context, *card, stat, given), context);
    }

    // Future cards get what the last target got. If only future cards are meant and there is no
    // target now, the plain value is used, without factors. Other target kinds stop here.
    if (effect.EffectTarget == EEffectTarget::未来商店的单位) {
        if (targets.empty()) given = statement.Value.RequireInt(faults.onFutureCards);
    } else if (effect.EffectTarget != EEffectTarget::所有当前和未来商店单位) {
        return;
    }
    const auto [atk, hp] = stat.Split(given);
    if (Shop* shop = FutureShop(context)) shop->AdjustNewCardAddonInfo(atk, hp, 0, 0);
}

/// A value that the card does not show, so that changing it records nothing.
struct HiddenStat {
    void (GameCard::*add)(int);
    EType removeType;
    int RemoveEffectConfig::*amountToRemove;
    std::string_view valueFault;
};

/// Returns the amount given; 0 when there was no target.
int GainHidden(const EffectBase& effect, const ValueStatement& statement, const HiddenStat& stat,
               EventContext& context) {
    RemoveEffectConfig config{.RemoveType = stat.removeType};
    // A reference into config: filling it sets both what the card gets and what SetupDuation is
    // told to take back.
    int& amount = config.*stat.amountToRemove;
    for (const CardPtr& card : effect.SharedTargets(context)) {
        amount = statement.Value.RequireInt(stat.valueFault);
        ((*card).*stat.add)(amount);
        effect.SetupDuation(config, *card);
    }
    return amount;
}

void GiveToFutureCards(const EffectBase& effect, const EventContext& context, int def, int extraAtk) {
    if (effect.EffectTarget != EEffectTarget::所有当前和未来商店单位) return;
    if (Shop* shop = FutureShop(context)) shop->AdjustNewCardAddonInfo(0, 0, def, extraAtk);
}

int NewAttack(const SetAtkStatement& statement, const GameCard& card, const GameEvent& gameEvent,
              const EventContext& context) {
    const std::string fault = "未知的效果公式:SetAtk: ";
    // A number comes first, then a word that names a card, then the word shoplevel. Food in the
    // shop inflates numbers only: 3 with a factor of 2 gives 6, while a copied attack or the shop
    // level is taken as it is.
    if (const auto value = statement.Value.Int()) {
        const bool isFood = !context.InBattle() && gameEvent.EventSrcItem;
        return Saturate::Multiply(*value, isFood ? card.ItemHpAtkEffectInflateFactor : 1);
    }
    const std::string* from = statement.CopyFrom.Text();
    if (!from) statement.Value.ThrowWrongKind(fault);
    if (const CardPtr source = EffectBase::GetCopySourceCard(*from, context)) return source->Atk;
    if (const Shop* shop = context.Get(&Ctx::商店); shop && *from == "shoplevel") return shop->ShopLevel;
    throw Error(fault + *from);
}

/// Null, and logged, when the word names nobody.
CardPtr CopySource(const FormulaValue& word, std::string_view fault, const EventContext& context) {
    // A value that is no word is a fault in the formula; a word that finds no card just ends the
    // copy.
    if (!word.Text()) word.ThrowWrongKind(fault);
    CardPtr source = EffectBase::GetCopySourceCard(*word.Text(), context);
    if (!source) Log::Info("未找到复制源卡牌:" + Recording::DescribeSkill(context));
    return source;
}

void CopyStat(const EffectBase& effect, const CopyStatStatement& statement, const Stat& stat, GameCard& card,
              const EventContext& context) {
    const CardPtr source = CopySource(
        statement.CopySource,
        stat.IsAtk() ? "未支持的技能效果公式参数:CopyAtk:CopySource" : "未支持的技能效果公式参数:CopyHp:CopySource:",
        context);
    if (!source) return;
    const auto share = statement.Percent.Float();
    if (!share) {
        statement.Percent.ThrowWrongKind(stat.IsAtk() ? "未支持的技能效果公式参数:CopyAtk:Percent"
                                                      : "未支持的技能效果公式参数:CopyHp:Percent:");
    }
    // Under the default rounding mode halves go to the even number: 0.5 of 5 gives 2, 0.5 of 7
    // gives 4.
    const int amount = Saturate::Truncate(std::nearbyint(*share * ((*source).*stat.Field)));
    // Also holds when setting, so a copy cannot bring a value to 0: 0.5 of 1 rounds to 0 and
    // leaves the card alone.
    if (amount < 1) return;

    const bool sets = statement.CopyMode == CopyStatStatement::ECopyMode::Set;
    const int change = Change(effect, card, stat, sets ? stat.Set : stat.Add, amount);
    Recording::Tally(context, card, stat, change);
    ExtraParams* operation = Recording::StatChange(context, card, stat, change);
    // Health that is merely copied lower must not look like a wound.
    if (operation && context.InBattle() && !stat.IsAtk() && change < 0) operation->AddExtraParam("noflytext", Value(0));
}

void CopySkill(const EffectBase& effect, const CopySkillStatement& statement, GameCard& card,
               const EventContext& context) {
    const CardPtr source = CopySource(statement.CopySource, "未支持的技能效果公式参数:CopySkill:CopySource", context);
    if (!source) return;
    // A level that is no whole number counts as 1. Anything outside 1 to 3 throws before the card
    // is touched.
    const int level = statement.Level.Int().value_or(1);
    if (level < 1 || level > 3) throw Error("level不能大于3:" + Recording::DescribeSkill(context));

    const uint32_t skillID = source->SkillIDAtLevel(level);
    card.ChangeSkill(skillID);
    // Only a copy made outside battle gets a counter that restores the old skill.
    if (!context.InBattle()) effect.SetupDuation({.RemoveType = EType::RemoveEffectRestoreSkill}, card);
    if (BattleResult* log = context.BattleLog()) {
        log->Record(EBattleOperationType::更换技能, card).IDParam = skillID;
    } else if (ShopOperations* log = context.ShopLog()) {
        log->Record(EShopOperationType::更换技能, card).AddExtraParam("id", Value(skillID));
    }
}

}  // namespace

void EffectAddAttack::Execute(const GameEvent& gameEvent, EventContext& context) const {
    constexpr GainFaults kFaults{"未知的效果公式:AddAtk: ", "未知的效果公式:AddAtk: "};
    Gain(*this, Require<AddAtkStatement>(kUnknownStatement), kAtk, kFaults, gameEvent, context);
}

void EffectAddHp::Execute(const GameEvent& gameEvent, EventContext& context) const {
    constexpr GainFaults kFaults{"未知的技能效果公式参数AddHp:", "未知的效果公式:AddHp: "};
    Gain(*this, Require<AddHpStatement>(kUnknownStatement), kHp, kFaults, gameEvent, context);
}

void EffectAddDef::Execute(const GameEvent&, EventContext& context) const {
    constexpr HiddenStat kDef{&GameCard::AddDef, EType::RemoveEffectForAddDef, &RemoveEffectConfig::AddDef,
                              "未知的技能效果公式参数:AddDef: "};
    const int given = GainHidden(*this, Require<AddDefStatement>("未知的效果公式语句:AddDef:"), kDef, context);
    GiveToFutureCards(*this, context, given, 0);
}

void EffectAddExtraAttack::Execute(const GameEvent&, EventContext& context) const {
    constexpr HiddenStat kExtraAtk{&GameCard::AddExtraAtk, EType::RemoveEffectForAddExtraAtk,
                                   &RemoveEffectConfig::AddExtraAtk, "未知的技能效果公式参数:AddExtraAttack："};
    const auto& statement = Require<AddExtraAtkStatement>("未知的效果公式语句AddExtraAttack:");
    // The inner call is worked out first, so the cards gain before the shop learns the amount.
    GiveToFutureCards(*this, context, 0, GainHidden(*this, statement, kExtraAtk, context));
}

void EffectAddMinDamage::Execute(const GameEvent&, EventContext& context) const {
    constexpr HiddenStat kMinDamage{&GameCard::AddMinDamage, EType::RemoveEffectForAddMinDamage,
                                    &RemoveEffectConfig::AddMinDamage, "未知的技能效果公式参数AddMinDamage:"};
    // The amount is dropped: this value is not passed on to future cards.
    GainHidden(*this, Require<AddMinDamageStatement>(kUnknownStatement), kMinDamage, context);
}

void EffectSetAttack::Execute(const GameEvent& gameEvent, EventContext& context) const {
    const auto& statement = Require<SetAtkStatement>(kUnknownStatement);
    for (const CardPtr& card : SharedTargets(context)) {
        // Worked out per card, since the inflate factor is the card's own. With shop level 3 and a
        // delta of 2 the attack becomes 5; a missing delta counts as 0.
        const int attack =
            Saturate::Add(NewAttack(statement, *card, gameEvent, context), statement.ValueDelta.Int().value_or(0));
        const int change = Change(*this, *card, kAtk, kAtk.Set, attack);
        Recording::Sign(Recording::StatChange(context, *card, kAtk, change), context);
    }
}

void EffectCopyProperty::Execute(const GameEvent&, EventContext& context) const {
    for (const CardPtr& card : Targets(context)) {
        if (const auto* atk = StatementAs<CopyAtkStatement>()) {
            CopyStat(*this, *atk, kAtk, *card, context);
        } else if (const auto* hp = StatementAs<CopyHpStatement>()) {
            CopyStat(*this, *hp, kHp, *card, context);
        } else {
            CopySkill(*this, Require<CopySkillStatement>("未知的技能效果公式语句:CopyProperty:"), *card, context);
        }
    }
}

}  // namespace wm
