/*
 * Carries out damage and fainting caused by abilities. For each target the health changes first,
 * then the log is written, then the event fires, so whatever answers the event sees the change
 * already made. One template serves battle and shop, which differ in the type of their log. In the
 * shop a fallen card also has to be taken out of the team here.
 */
#include "abilities/effects/harm_effects.h"

#include "abilities/effects/recording.h"
#include "engine/base/saturate.h"
#include "rules/battle.h"
#include "rules/game_card.h"
#include "rules/shop.h"

namespace wm {
namespace {

bool IsOffer(const GameCard& card) {
    return card.Position == ECardPosition::Shop;
}

int AskedDamage(const DamageStatement& statement, const GameCard& target, const EventContext& context) {
    // A plain number wins over a share and is not scaled.
    if (const auto value = statement.Value.Int()) return *value;
    const auto share = statement.Percent.Float();
    if (!share) throw Error("未知的技能效果公式参数:Damage:不是value不是percent");
    // Stays 0 for any other source word, and for "my_atk" without a skill card. A share of 0.5 of
    // an attack of 8 asks for 4.
    int base = 0;
    if (statement.From == "my_atk" && context.SkillCard()) base = context.SkillCard()->Atk;
    if (statement.From == "enemy_hp") base = target.Hp;
    if (statement.From == "received_damage") base = context.Get(&Ctx::伤害值);
    return Saturate::Truncate(*share * base);
}

/// The shop has no pass that clears the fallen, so a card leaves the moment it faints.
void LeaveShopTeam(const CardPtr& card, const EventContext& context) {
    Shop* shop = context.Get(&Ctx::商店);
    ShopOperations* log = context.ShopLog();
    if (!shop || card->HasFainted()) return;
    if (log) log->Record(EShopOperationType::晕厥, *card);
    shop->JustFaintCards.push_back(card);
    // The removal goes by index, so without this test a card that is no longer in the team could
    // take another one with it.
    if (!shop->Team.Holds(*card)) return;
    shop->Team.RemoveCardByIndex(card->Index);
    if (log) log->RecordCardSlot(ECardPosition::Team1, card->Index, nullptr);
}

/// The hits of one effect. They are shown together, ahead of whatever they set off.
template <class Log>
class Volley {
public:
    explicit Volley(Log* log) : mLog(log) {}

    // Must follow directly on the recording of a hit, before its event fires, because it picks up
    // whatever the log holds last.
    void AddLastOperation() {
        if (mLog) mHits.push_back(mLog->Last());
    }
    void Gather() const {
        // Hits are collected only when there is a log, so mLog is not null here.
        if (mHits.size() > 1) mLog->ResortTheseTogether(mHits);
    }

private:
    Log* mLog;
    std::vector<typename Log::OperationPtr> mHits;
};

template <class Log>
void DealDamage(const DamageStatement& statement, const CardList& targets, const EventContext& context, Log* log) {
    const CardPtr& source = context.SkillCard();
    Volley volley(log);
    for (const CardPtr& card : targets) {
        if (IsOffer(*card)) continue;
        const int asked = AskedDamage(statement, *card, context);
        const int dealt = card->TakeDamage(asked, context.BattleLog());
        // A hit that took nothing leaves no record, no tally and no event.
        if (dealt == 0) continue;
        Recording::Sign(Recording::StatChange(context, *card, Recording::kHp, -dealt), context);
        volley.AddLastOperation();
        // The tally takes the damage asked for, while the log and the event carry what was dealt.
        if (source) Recording::Tally(context, *source, Recording::kAtk, asked);

        GameEvent event = GameEvent::About(card->IsDead() ? EGameEventType::卡牌晕厥 : EGameEventType::卡牌受伤, card);
        if (source) event.WithDamage(source, dealt);
        if (card->IsDead()) {
            // Before the event, so that its answers find the card already gone from the shop team.
            // In battle this does nothing.
            LeaveShopTeam(card, context);
            context.Events().FireFaint(event);
        } else {
            context.Events().FireEvent(event);
        }
    }
    // Events have added operations between the hits by now: hit A, answer, hit B is put in the
    // order A, B, answer.
    volley.Gather();
}

}  // namespace

void EffectDamage::Execute(const GameEvent&, EventContext& context) const {
    const auto& statement = Require<DamageStatement>("未知的技能效果公式:Damage:");
    const auto canBeHit = [&](const GameCard& card) { return !card.IsDead() && &card != context.SkillCard().get(); };
    // The skill card is spared only when this effect chooses for itself; targets chosen earlier in
    // the run are taken unchanged.
    const CardList targets = context.Has(&Ctx::已有指定目标) ? Targets(context) : GetTargetCards(context, canBeHit);
    if (context.InBattle()) {
        DealDamage(statement, targets, context, context.BattleLog());
    } else {
        DealDamage(statement, targets, context, context.ShopLog());
    }
}

void EffectFaint::Execute(const GameEvent&, EventContext& context) const {
    if (!StatementAs<FaintStatement>()) return;
    for (const CardPtr& card : SharedTargets(context)) {
        // Asked anew for each card, since the event of an earlier one may have knocked this one
        // out.
        if (IsOffer(*card) || card->HasFainted()) continue;
        if (BattleResult* log = context.BattleLog()) log->Record(EBattleOperationType::晕厥, *card);
        LeaveShopTeam(card, context);
        context.Events().FireFaint(GameEvent::About(EGameEventType::卡牌晕厥, card));
        // In battle the card is removed only after its faint event has been answered, the reverse
        // of the shop's order.
        if (Battle* battle = context.Get(&Ctx::战斗)) battle->RemoveCard(*card);
    }
}

}  // namespace wm
