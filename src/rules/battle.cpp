/*
 * Runs a battle step by step and writes what happens to the result log. Enter sets up the state
 * and GenerateBattleResult loops: step 0 only announces the start, and each later step lets the
 * two front cards strike each other through Pk, Strike and Hit. The rest of a step settles the
 * deaths, brings in summoned cards and closes the gaps. Abilities answer through the game's event
 * center, which calls back into this object, so the teams may change while an event is being
 * fired.
 */
#include "rules/battle.h"

#include "engine/base/format.h"
#include "engine/base/saturate.h"
#include "rules/game_base.h"
#include "rules/game_card.h"
#include "rules/shop.h"

namespace wm {
namespace {

using Op = EBattleOperationType;

constexpr int kFrontSlot = 0;
constexpr int kPiercedSlot = 1;
constexpr int kCriticalFactor = 2;

/// "12,n,7,n,n"
std::string ListSlots(const Team& team) {
    std::string list;
    for (const CardPtr& card : team.Cards) list.append(list.empty() ? "" : ",").append(card ? ToText(card->ID) : "n");
    return list;
}

/// Places the waiting cards and returns those that found room.
CardList JoinWaitingCards(Team& team) {
    CardList joined;
    // The list is emptied before the loop, so a card that finds no room is dropped from it and not
    // tried again next step.
    for (const CardPtr& card : std::exchange(team.SummonedCards, {})) {
        if (!team.AddCard(card, card->Index, false)) continue;
        if (!card->IsDead()) card->DeleteExtraInfo(&CardInfo::卡牌晕厥已触发);
        joined.push_back(card);
    }
    return joined;
}

void ForgetBlow(GameCard& card) {
    card.DeleteExtraInfo(&CardInfo::伤害来源);
    card.DeleteExtraInfo(&CardInfo::伤害值);
}

}  // namespace

Battle::Battle(IdGenerator& idGenerator, GameBase& game) : mIdGenerator(idGenerator), mGame(game) {}

Battle::~Battle() {
    Dispose();
}

// Runs before each fight as well as on destruction, so it must work when no fight was entered.
// Going through mFelled also reaches cards that have already left their team.
void Battle::Dispose() {
    mGame.GameEventCenter.RemoveListener(this);
    for (const CardPtr& card : mFelled) ForgetBlow(*card);
    mFelled.clear();
    Team1 = Team2 = nullptr;
    mResult = nullptr;
}

int Battle::Enter(TeamPtr team1, TeamPtr team2, BattleResultPtr battleResult) {
    Dispose();
    Team1 = std::move(team1);
    Team2 = std::move(team2);
    mResult = std::move(battleResult);
    mGame.GameEventCenter.RemoveListersOfType<Shop>();
    mGame.GameEventCenter.AddListener(this);
    return GenerateBattleResult();
}

Team& Battle::TeamOf(int teamID) const {
    return teamID == Team1->TeamID ? *Team1 : *Team2;
}

Team& Battle::EnemyOf(int teamID) const {
    return teamID == Team1->TeamID ? *Team2 : *Team1;
}

Team* Battle::TeamAt(ECardPosition position) const {
    if (position == ECardPosition::Team1) return Team1.get();
    return position == ECardPosition::Team2 ? Team2.get() : nullptr;
}

void Battle::RemoveCard(const GameCard& card) {
    Team& team = TeamOf(card.TeamID);
    if (!team.Holds(card)) return;
    mResult->Record(Op::移除卡牌, card);
    team.RemoveCardByIndex(card.Index);
}

int Battle::GenerateBattleResult() {
    PushBothTeamForward();
    // Steps run from 0 to 299 and step 0 has no clash, so there are at most 299 clashes.
    for (int step = 0; step < kMaxSteps && !Team1->IsEmpty() && !Team2->IsEmpty(); ++step) {
        if (step == 0) {
            Fire(EGameEventType::战斗开始, nullptr);
        } else {
            // Copies: an ability may empty either slot before the exchange is over.
            Pk(CardPtr(Team1->GetFirstCard()), CardPtr(Team2->GetFirstCard()));
        }
        // The order matters: faint events need the dead still in their slots, removal frees room
        // for the summoned, and the push fills the front slot before the next clash reads it.
        FaintDeadCards();
        RemoveDeadCards();
        HandleSummonCards();
        PushBothTeamForward();
        if (mResult->Count() > 0) mResult->Record(Op::单步结束).Value = step;
    }

    int winner = kDraw;
    // Exactly one empty team gives a winner. Both empty, or both still standing after the last
    // step, stays a draw.
    if (Team1->IsEmpty() != Team2->IsEmpty()) winner = (Team1->IsEmpty() ? Team2 : Team1)->TeamID;
    mResult->Record(Op::战斗结果).Value = winner;
    return winner;
}

void Battle::PushBothTeamForward() {
    for (Team* team : Teams()) {
        if (const int shifts = team->PushTeamForward()) mResult->Record(Op::前推队伍, team->TeamID).Value = shifts;
    }
}

void Battle::Pk(const CardPtr& card1, const CardPtr& card2) {
    Fire(EGameEventType::攻击开始, card1);
    Fire(EGameEventType::攻击开始, card2);

    mResult->Record(Op::对撞);
    // Both blows land before either is answered, so a card killed by the first still strikes back,
    // and both may fall in one clash.
    const int loss1 = Strike(*card2, *card1);
    const int loss2 = Strike(*card1, *card2);
    card1->OnAttackOther(mResult.get());
    card2->OnAttackOther(mResult.get());
    card1->OnBeAttacked(mResult.get());
    card2->OnBeAttacked(mResult.get());
    AnswerHit(card2, card1, loss1);
    AnswerHit(card1, card2, loss2);
    if (card1->RollsRaceEffect(ECardRaceEffectType::攻击穿透)) 处理伤害穿透效果(card1);
    if (card2->RollsRaceEffect(ECardRaceEffectType::攻击穿透)) 处理伤害穿透效果(card2);

    Fire(EGameEventType::攻击结束, card1);
    Fire(EGameEventType::攻击结束, card2);
}

int Battle::Strike(const GameCard& attacker, GameCard& defender) {
    const bool isCritical = attacker.RollsRaceEffect(ECardRaceEffectType::普攻暴击);
    if (isCritical) mResult->Record(Op::触发种族效果, attacker);
    return Hit(attacker, isCritical ? kCriticalFactor : 1, defender, kFrontSlot);
}

void Battle::处理伤害穿透效果(const CardPtr& srcCard) {
    // The slot is read only now, after the hits of the clash were answered, because those events
    // may have changed who stands there. Piercing is never critical: its factor is 1.
    const CardPtr target = EnemyOf(srcCard->TeamID).CardAt(kPiercedSlot);
    if (!target) return;
    mResult->Record(Op::触发种族效果, *srcCard);
    const int loss = Hit(*srcCard, 1, *target, kPiercedSlot);
    target->OnBeAttacked(mResult.get());
    AnswerHit(srcCard, target, loss);
}

int Battle::Hit(const GameCard& attacker, int factor, GameCard& defender, int slot) {
    // With Atk 3, ExtraAtk 2 and the critical factor 2 the damage is 10. What gets logged and
    // returned is the loss that TakeDamage reports, not this figure.
    const int damage = Saturate::Multiply(factor, Saturate::Add(attacker.Atk, attacker.ExtraAtk));
    const int loss = defender.TakeDamage(damage, mResult.get());
    const Team& side = defender.Position == ECardPosition::Team1 ? *Team1 : *Team2;
    if (loss > 0) mResult->Record(Op::调整生命值, side.TeamID, slot).Value = -loss;
    return loss;
}

void Battle::AnswerHit(const CardPtr& attacker, const CardPtr& defender, int loss) {
    if (loss <= 0) return;
    if (defender->IsDead()) {
        // Its faint event comes at the end of the step.
        defender->SetExtraInfo(&CardInfo::伤害来源, attacker);
        defender->SetExtraInfo(&CardInfo::伤害值, loss);
        mFelled.push_back(defender);
    } else {
        GameEvent hurt{.EventType = EGameEventType::卡牌受伤, .EventSrcCard = defender};
        mGame.GameEventCenter.FireEvent(hurt.WithDamage(attacker, loss));
    }
}

void Battle::FaintDeadCards() {
    // Deaths known so far are all recorded before the first faint event, so whatever those events
    // record comes after them in the playback.
    for (const Team* team : Teams()) {
        for (const CardPtr& card : team->Cards) {
            if (card && card->IsDead()) mResult->Record(Op::晕厥, *card);
        }
    }
    // Over the live slots: a card further on that one of these events kills is met in its turn.
    for (const Team* team : Teams()) {
        for (const CardPtr& card : team->Cards) {
            if (!card || !card->IsDead() || card->HasFainted()) continue;
            GameEvent faint{.EventType = EGameEventType::卡牌晕厥, .EventSrcCard = card};
            faint.WithDamage(card->GetExtraInfo(&CardInfo::伤害来源), card->GetExtraInfo(&CardInfo::伤害值));
            ForgetBlow(*card);
            mGame.GameEventCenter.FireFaint(faint);
        }
    }
}

void Battle::RemoveDeadCards() {
    for (Team* team : Teams()) {
        for (const CardPtr& dead : team->RemoveDeadCards()) {
            mResult->Record(Op::移除卡牌, *dead);
            if (const CardPtr& swallowed = dead->GetExtraInfo(&CardInfo::吞噬的卡牌)) {
                // The freed card takes over its swallower's place: one that died in slot 2 gives
                // it Index 2, which HandleSummonCards asks for later in the same step.
                swallowed->Index = dead->Index;
                team->SummonedCards.push_back(swallowed);
                mResult->RecordSummon(team->TeamID, *swallowed);
            }
        }
    }
}

void Battle::HandleSummonCards() {
    if (Team1->SummonedCards.empty() && Team2->SummonedCards.empty()) return;

    BattleOperation& join = mResult->Record(Op::召唤入队);
    CardList joined;
    // Both teams take in their cards before the first summon event, so an ability that answers it
    // sees the finished line-ups.
    for (Team* team : Teams()) {
        const CardList placed = JoinWaitingCards(*team);
        if (placed.empty()) continue;
        join.AddExtraParam(team->TeamID == 1 ? ParamKey("team1") : ParamKey("team2"), Value(ListSlots(*team)));
        joined.insert(joined.end(), placed.begin(), placed.end());
    }
    // Whatever these events summon waits for the next step.
    for (const CardPtr& card : joined) Fire(EGameEventType::卡牌召唤, card);
}

void Battle::Fire(EGameEventType type, const CardPtr& source) {
    mGame.GameEventCenter.FireEvent({.EventType = type, .EventSrcCard = source});
}

}  // namespace wm
