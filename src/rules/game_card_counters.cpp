// A card's buff and its timed changes.
#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/base/saturate.h"
#include "foundation/data/static_data_mgr.h"
#include "rules/battle_result.h"
#include "rules/buff.h"
#include "rules/game_card.h"
#include "rules/shop_operations.h"

namespace wm {
namespace {

/// Whether both take back the same kind of change at the same moment.
bool RunOutAlike(const EffectCounter& a, const EffectCounter& b) {
    // A counter without a config matches nothing, which lets AddEffectCounter dereference both
    // configs after a match.
    return a.CounterType == b.CounterType && a.CounterValue == b.CounterValue && a.EffectSource == b.EffectSource &&
           a.RemoveEffectConfig && b.RemoveEffectConfig &&
           a.RemoveEffectConfig->RemoveType == b.RemoveEffectConfig->RemoveType;
}

// Negative amounts count as 0, because ExecuteRemoveEffect skips them: -2 and 3 must sum to 3, not
// 1.
void AddAmounts(RemoveEffectConfig& sum, const RemoveEffectConfig& more) {
    using Config = RemoveEffectConfig;
    for (const auto amount :
         {&Config::AddAtk, &Config::AddHp, &Config::AddDef, &Config::AddExtraAtk, &Config::AddMinDamage}) {
        sum.*amount = Saturate::Add(std::max(0, sum.*amount), std::max(0, more.*amount));
    }
}

}  // namespace

void GameCard::SetBuffByProtoID(uint32_t id, uint32_t protoID) {
    const BuffData* row = StaticDataMgr::Instance().BuffDataMap.Find(protoID);
    // Thrown before the assignment, so the card keeps the buff it had.
    if (!row) throw Error(Concat("Buff ID不存在:", protoID));
    // The type needs its namespace here, as the member named Buff hides it.
    Buff = std::make_shared<wm::Buff>(id, row);
}

void GameCard::RemoveBuff(ShopOperations* shopOperations, BattleResult* battleResult) {
    const auto isOfBuff = [](const EffectCounter& counter) { return counter.EffectSource == EffectOwnerType::Buff; };
    // The changes are undone while their counters are still in the list, then the counters go.
    // This happens even when Buff is null, but only a buff that was there is recorded as removed.
    for (const EffectCounter& counter : EffectCounterList) {
        if (isOfBuff(counter)) ExecuteRemoveEffect(counter.RemoveEffectConfig);
    }
    std::erase_if(EffectCounterList, isOfBuff);
    if (Buff) DropBuff(shopOperations, battleResult);
}

void GameCard::AddEffectCounter(const EffectCounter& counter) {
    // With 64 or more in the list, a like counter absorbs the new one. If there is none, the new
    // one is still appended, so the list can grow past the limit.
    if (Count(EffectCounterList) >= kMaxSeparateCounters) {
        for (EffectCounter& other : EffectCounterList) {
            if (RunOutAlike(other, counter)) return AddAmounts(*other.RemoveEffectConfig, *counter.RemoveEffectConfig);
        }
    }
    EffectCounterList.push_back(counter);
}

void GameCard::OnNewRound(ShopOperations* shopOperations) {
    ReduceEffectCounter(EEffectDuationType::Round, shopOperations, nullptr);
    SkillTriggerTimesThisRound = 0;
}

void GameCard::OnAttackOther(BattleResult* battleResult) {
    ReduceEffectCounter(EEffectDuationType::AttackTimes, nullptr, battleResult);
}

void GameCard::OnBeAttacked(BattleResult* battleResult) {
    ReduceEffectCounter(EEffectDuationType::BeAttackedTimes, nullptr, battleResult);
}

// A counter of the given kind at 2 drops to 1 on the first call. On the second it reaches 0, its
// change is taken back and it leaves the list.
void GameCard::ReduceEffectCounter(EEffectDuationType counterType, ShopOperations* shopOperations,
                                   BattleResult* battleResult) {
    for (auto counter = EffectCounterList.begin(); counter != EffectCounterList.end();) {
        if (counter->CounterType == counterType) Saturate::AddTo(counter->CounterValue, -1);
        if (counter->CounterType != counterType || counter->CounterValue > 0) {
            ++counter;
            continue;
        }
        ExecuteRemoveEffect(counter->RemoveEffectConfig);
        // Read before the erase, which destroys the counter. The records are made after it, so
        // their clone lacks both the counter and its change.
        const bool wasOfBuff = counter->EffectSource == EffectOwnerType::Buff;
        counter = EffectCounterList.erase(counter);
        if (wasOfBuff) {
            DropBuff(shopOperations, battleResult);
        } else {
            RecordUpdate(shopOperations, battleResult);
        }
    }
    // Counters of other kinds that never had a count go too, and their changes stay for good.
    std::erase_if(EffectCounterList, [](const EffectCounter& counter) { return counter.CounterValue <= 0; });
}

void GameCard::ExecuteRemoveEffect(const std::optional<RemoveEffectConfig>& removeEffectConfig) {
    // A counter without a config has nothing to take back and simply ends.
    if (!removeEffectConfig) {
        Log::Info("GameCard.ExecuteRemoveEffect:removeEffectConfig == null");
        return;
    }
    const RemoveEffectConfig& config = *removeEffectConfig;
    using enum RemoveEffectConfig::EType;
    switch (config.RemoveType) {
        case None: return;
        case RemoveEffectForAddAttackAndHp:
            // The Decrease operations use the magnitude, so without the test for a positive amount
            // a -3 would take 3 away.
            if (config.AddAtk > 0) DecreaseAtk(config.AddAtk);
            // Taking health back can fell the card: one that was given 3 and has 2 left ends at 0.
            if (config.AddHp > 0) DecreaseHp(config.AddHp);
            return;
        case RemoveEffectForAddDef:
            if (config.AddDef > 0) DecreaseDef(config.AddDef);
            return;
        case RemoveEffectForAddExtraAtk:
            if (config.AddExtraAtk > 0) DecreaseExtraAtk(config.AddExtraAtk);
            return;
        case RemoveEffectForAddMinDamage:
            if (config.AddMinDamage > 0) DecreaseMinDamage(config.AddMinDamage);
            return;
        // Loads the skill of the card's present level, which need not be the skill it had when the
        // effect began.
        case RemoveEffectRestoreSkill: RestoreSkill(); return;
    }
    // The cases above all return, so only a type without a case arrives here.
    throw Error(Concat("GameCard.ExecuteRemoveEffect:未实现的类型:", static_cast<int>(config.RemoveType)));
}

void GameCard::RecordUpdate(ShopOperations* shopOperations, BattleResult* battleResult) const {
    if (shopOperations) {
        // A clone is stored because the card goes on changing after the record is made.
        shopOperations->Record(EShopOperationType::更新卡牌, *this).AddExtraParam("card", Clone());
    } else if (battleResult) {
        battleResult->Record(EBattleOperationType::更新卡牌, *this).AddExtraParam("card", Clone());
    }
}

// The buff is cleared first, so the clone in the update record shows the card without it. The
// removal record comes before the update.
void GameCard::DropBuff(ShopOperations* shopOperations, BattleResult* battleResult) {
    Buff = nullptr;
    if (shopOperations) {
        shopOperations->Record(EShopOperationType::移除Buff, *this);
    } else if (battleResult) {
        battleResult->Record(EBattleOperationType::移除Buff, *this);
    }
    RecordUpdate(shopOperations, battleResult);
}

}  // namespace wm
