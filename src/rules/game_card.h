#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "abilities/effect_counter.h"
#include "abilities/keyed_values.h"
#include "foundation/data/records.h"
#include "rules/fwd.h"

namespace wm {

/// What rules and effects note on a card.
struct CardInfo {
    Keyed<int> QualityLevel;     ///< The player's collection level of this kind; sets the race effect's chance.
    Keyed<CardPtr> 伤害来源;     ///< The card whose blow felled this one...
    Keyed<int> 伤害值;           ///< ...and the health which that blow took.
    Keyed<bool> 卡牌晕厥已触发;  ///< This death has had its faint event.
    Keyed<CardPtr> 吞噬的卡牌;   ///< The swallowed card that comes out when this one falls.
    Keyed<bool> 刚被吃掉的卡;    ///< Eaten by a merge in the shop, and so no target.
};

/// One card of a running game: an offer, a member of a team, a copy that fights, or a clone in a result. Always
/// owned by a CardPtr.
class GameCard : public std::enable_shared_from_this<GameCard> {
public:
    using Callback = std::function<void()>;

    /// The level is held to 1..CardMaxLevel. Attack, health and skill are those of the row at that level.
    GameCard(uint32_t cardID, const CardData* proto, ECardPosition position, int index, int level, int curLevelExp);

    CardPtr Clone() const;

    uint32_t ID = 0;
    int TeamID = 0;
    const CardData* Proto = nullptr;
    ECardPosition Position = ECardPosition::None;
    int Index = 0;
    int Level = 1;
    int Exp = 0;  ///< Gathered inside the current level.
    int Atk = 0;
    int Hp = 0;
    int Def = 0;        ///< Taken off every hit.
    int ExtraAtk = 0;   ///< Added to every blow.
    int MinDamage = 0;  ///< What a hit does when defence swallows it.
    bool Freezed = false;
    int PriceDelta = 0;
    int SkillEffectPerformTimesAddon = 0;
    int ItemHpAtkEffectInflateFactor = 1;
    SkillPtr Skill;
    SkillPtr ExtraSkill;
    int ExtraSkillEffectPerformTimesAddon = 0;
    bool SkillDisabled = false;
    std::vector<EffectCounter> EffectCounterList;
    int SkillTriggerTimesThisRound = 0;
    BuffPtr Buff;

    uint32_t ProtoID() const { return Proto->ID; }
    bool IsDead() const { return Hp <= 0; }
    int Price() const;
    /// How strong the card is, abilities included.
    int Score() const;

    // The Add and Decrease operations take the magnitude of their argument, and stop at the largest int and at 0.
    void AddAtk(int value);
    void AddHp(int value);
    void AddDef(int value);
    void AddExtraAtk(int value);
    void AddMinDamage(int value);
    void DecreaseAtk(int value);
    void DecreaseHp(int value);
    void DecreaseDef(int value);
    void DecreaseExtraAtk(int value);
    void DecreaseMinDamage(int value);
    void SetAtk(int value) { Atk = value; }
    void SetHp(int value);
    void SetDef(int value) { Def = value; }
    void SetExtraAtk(int value) { ExtraAtk = value; }

    // Levels
    int MaxExp() const;
    bool IsMaxLevel() const;
    /// The card's whole experience; a fresh card counts 1.
    int EquivalentTotalExt() const;
    static int CalculateAtkDeltaToLevel1(int level);
    static int CalculateHpDeltaToLevel1(int level);
    /// Merges the other card into this one; false when either is at the highest level. A level-up is still
    /// answered by the old level's skill.
    bool EatCard(GameCard& otherCard, GameEventCenter* eventCenter, const Callback& eatCardDelegateBeforeLevelupEvent);
    /// One point at a time, with a call back for each. A level-up is answered by the new level's skill.
    void AddExp(int count, GameEventCenter* eventCenter, const Callback& callbackBeforeFireLevelupEvent);
    /// Changes level and skill only. A level above the highest is ignored.
    void ForceSetLevel(int level);
    void ChangeProto(const CardData* proto, int level);

    // Skills
    /// The id of the skill that the card has now; 0 without one.
    uint32_t SkillID() const;
    uint32_t DefaltSkillID() const { return SkillIDAtLevel(Level); }
    /// 0 outside the levels 1 to 3.
    uint32_t SkillIDAtLevel(int level) const;
    void LoadSkill(uint32_t skillID);
    void ChangeSkill(uint32_t skillID) { LoadSkill(skillID); }
    void RestoreSkill() { LoadSkill(DefaltSkillID()); }
    bool HasSkillToAddSkillTriggerCount() const;

    // Buff and timed effects. Changes are recorded in the shop's log when given, else in the battle's when given.
    void SetBuff(BuffPtr buff) { Buff = std::move(buff); }
    void SetBuffByProtoID(uint32_t id, uint32_t protoID);
    /// Also takes back what the buff did to the card.
    void RemoveBuff(ShopOperations* shopOperations, BattleResult* battleResult);
    /// Each counter that runs out records a clone with all the others, so past this many, like ones are summed.
    static constexpr int kMaxSeparateCounters = 64;
    void AddEffectCounter(const EffectCounter& counter);
    void OnNewRound(ShopOperations* shopOperations);
    void OnAttackOther(BattleResult* battleResult);
    void OnBeAttacked(BattleResult* battleResult);
    void ReduceEffectCounter(EEffectDuationType counterType, ShopOperations* shopOperations,
                             BattleResult* battleResult);
    void ExecuteRemoveEffect(const std::optional<RemoveEffectConfig>& removeEffectConfig);
    /// Records `更新卡牌` with a clone of the card as it is now.
    void RecordUpdate(ShopOperations* shopOperations, BattleResult* battleResult) const;

    // Fighting
    /// Returns the health that was lost.
    int TakeDamage(int damage, BattleResult* battleResult);
    ECardRaceEffectType CardRaceEffectType() const;
    bool RollRaceEffectTrigger() const;
    /// Whether the card's race has this effect and its roll succeeds.
    bool RollsRaceEffect(ECardRaceEffectType effect) const;
    /// Whether this death has had its faint event. A card that regains health can die anew.
    bool HasFainted() const { return GetExtraInfo(&CardInfo::卡牌晕厥已触发); }

    // Extra information, as in `card.GetExtraInfo(&CardInfo::QualityLevel)`. What is absent reads as 0, false or null.
    template <class T>
    void SetExtraInfo(Keyed<T> CardInfo::*key, std::type_identity_t<T> info) {
        mExtraInfo.Set(key, std::move(info));
    }
    template <class T>
    const T& GetExtraInfo(Keyed<T> CardInfo::*key) const {
        return mExtraInfo.Get(key);
    }
    template <class T>
    bool HasExtraInfo(Keyed<T> CardInfo::*key) const {
        return mExtraInfo.Has(key);
    }
    template <class T>
    void DeleteExtraInfo(Keyed<T> CardInfo::*key) {
        mExtraInfo.Remove(key);
    }

    void SaveToDB(std::string_view pageName, const std::string& keyPrefix) const;
    /// Null when no card, or one of an unknown kind, is stored there. An Error when its buff's row is gone.
    static CardPtr LoadFromDB(std::string_view pageName, const std::string& keyPrefix);

private:
    /// Adds experience and climbs the levels that it pays for. Says whether the level rose.
    bool Climb(int experience);
    /// Clears the buff and records that.
    void DropBuff(ShopOperations* shopOperations, BattleResult* battleResult);

    KeyedValues<CardInfo> mExtraInfo;
};

}  // namespace wm
