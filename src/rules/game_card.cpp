/*
 * Changes a card's attack, health, level, experience and skill together. Creation and prototype
 * changes set them from a table row, merging and added experience raise them, and damage takes
 * health away. Experience is held as the surplus inside the current level, and both ways of
 * gaining it go through Climb, which turns the surplus into levels. A level change is followed by
 * RestoreSkill, which loads the skill that the row names for the new level. Additions saturate, so
 * large values stop at the int limit instead of wrapping.
 */
#include "rules/game_card.h"

#include <cmath>

#include "abilities/game_event.h"
#include "abilities/game_event_center.h"
#include "abilities/skill.h"
#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/base/saturate.h"
#include "foundation/data/global_consts.h"
#include "foundation/data/static_data_mgr.h"
#include "foundation/helpers/sys_random.h"
#include "rules/battle_result.h"
#include "rules/buff.h"

namespace wm {
namespace {

constexpr uint32_t kFallbackSkillID = 1;

// The table starts at level 1, so level 1 reads entry 0.
int ExpToLeave(int level) {
    return At(GlobalConsts::CardLevelUpExpCountArray(), level - 1);
}

// Sums the steps below the level. With steps of 2 and 3, level 3 gives 5 and level 1 gives 0.
int ExpToReach(int level) {
    int total = 0;
    for (int below = 1; below < level; ++below) Saturate::AddTo(total, ExpToLeave(below));
    return total;
}

// The sign of the amount is dropped: Raised(3, -5) is 8, and Lowered(3, -5) is max(0, 3 - 5) = 0.
int Raised(int value, int amount) {
    return Saturate::Add(value, Saturate::Abs(amount));
}

int Lowered(int value, int amount) {
    return std::max(0, Saturate::Subtract(value, Saturate::Abs(amount)));
}

// The event takes shared ownership of the card, so the card must already be held by a CardPtr.
// Without an event center nothing is announced.
void Announce(GameEventCenter* eventCenter, EGameEventType type, GameCard& card) {
    if (eventCenter) eventCenter->FireEvent(GameEvent::About(type, card.shared_from_this()));
}

}  // namespace

GameCard::GameCard(uint32_t cardID, const CardData* proto, ECardPosition position, int index, int level,
                   int curLevelExp)
    : ID(cardID), Position(position), Index(index), Exp(curLevelExp) {
    // Exp is already set here and ChangeProto leaves it alone, so the given experience survives.
    ChangeProto(proto, level);
}

CardPtr GameCard::Clone() const {
    auto clone = std::make_shared<GameCard>(*this);
    // The member copy alone would leave both cards pointing at one buff.
    if (Buff) clone->Buff = Buff->Clone();
    return clone;
}

int GameCard::Price() const {
    return Saturate::Add(GlobalConsts::CardPrice(), PriceDelta);
}

// clang-format off
void GameCard::AddAtk(int value) { Atk = Raised(Atk, value); }
void GameCard::AddHp(int value) { SetHp(Raised(Hp, value)); }
void GameCard::AddDef(int value) { Def = Raised(Def, value); }
void GameCard::AddExtraAtk(int value) { ExtraAtk = Raised(ExtraAtk, value); }
void GameCard::AddMinDamage(int value) { MinDamage = Raised(MinDamage, value); }
void GameCard::DecreaseAtk(int value) { Atk = Lowered(Atk, value); }
void GameCard::DecreaseHp(int value) { Hp = Lowered(Hp, value); }
void GameCard::DecreaseDef(int value) { Def = Lowered(Def, value); }
void GameCard::DecreaseExtraAtk(int value) { ExtraAtk = Lowered(ExtraAtk, value); }
void GameCard::DecreaseMinDamage(int value) { MinDamage = Lowered(MinDamage, value); }
// clang-format on

void GameCard::SetHp(int value) {
    // Tested before Hp is overwritten, since IsDead reads the old value. Forgetting the mark lets
    // the next death have its own faint event.
    if (IsDead() && value > 0) DeleteExtraInfo(&CardInfo::卡牌晕厥已触发);
    Hp = value;
}

int GameCard::MaxExp() const {
    return ExpToLeave(Level);
}

bool GameCard::IsMaxLevel() const {
    return Level >= GlobalConsts::CardMaxLevel();
}

// With steps of 2 and 3, a level 2 card holding 1 point counts 1 + 2 + 1 = 4.
int GameCard::EquivalentTotalExt() const {
    return Saturate::Add(Saturate::Add(1, ExpToReach(Level)), Exp);
}

// Each point of experience that the level costs is worth one point of attack, and likewise of
// health below.
int GameCard::CalculateAtkDeltaToLevel1(int level) {
    return ExpToReach(level);
}

int GameCard::CalculateHpDeltaToLevel1(int level) {
    return ExpToReach(level);
}

// With steps of 2 and 3, a level 1 card holding 1 point that gains 5 goes from 6 to 4 at level 2,
// then to 1 at level 3. If 3 is the highest level, that last point is dropped.
bool GameCard::Climb(int experience) {
    const int levelBefore = Level;
    Saturate::AddTo(Exp, experience);
    // The level is tested first, so no step is looked up for the highest level.
    while (!IsMaxLevel() && Exp >= MaxExp()) {
        Exp = Saturate::Subtract(Exp, MaxExp());
        ++Level;
    }
    if (IsMaxLevel()) Exp = 0;
    return Level > levelBefore;
}

bool GameCard::EatCard(GameCard& otherCard, GameEventCenter* eventCenter,
                       const Callback& eatCardDelegateBeforeLevelupEvent) {
    if (IsMaxLevel() || otherCard.IsMaxLevel()) return false;

    // Taken before Climb changes this card's total. Cards worth 1 and 3 with attacks 4 and 6 merge
    // to 6 + 1 = 7 attack, while Climb still receives all 3 points.
    const int gain = std::min(EquivalentTotalExt(), otherCard.EquivalentTotalExt());
    Atk = Saturate::Add(std::max(Atk, otherCard.Atk), gain);
    SetHp(Saturate::Add(std::max(Hp, otherCard.Hp), gain));
    const bool levelRose = Climb(otherCard.EquivalentTotalExt());
    // Runs on every merge, whether or not the level rose, and already sees the new numbers and
    // level.
    if (eatCardDelegateBeforeLevelupEvent) eatCardDelegateBeforeLevelupEvent();
    if (levelRose) {
        Announce(eventCenter, EGameEventType::卡牌升级, *this);
        RestoreSkill();
    }

    otherCard.Position = Position;
    otherCard.Index = Index;
    // A buff that this card already has wins. Otherwise a new buff is built from the same ids, so
    // the two cards do not share one.
    if (otherCard.Buff && !Buff) {
        SetBuffByProtoID(otherCard.Buff->ID, otherCard.Buff->ProtoID());
        Announce(eventCenter, EGameEventType::Buff装载, *this);
    }
    return true;
}

void GameCard::AddExp(int count, GameEventCenter* eventCenter, const Callback& callbackBeforeFireLevelupEvent) {
    if (IsMaxLevel()) return;
    // If the highest level is reached midway, Climb holds Exp at 0 for the remaining points, but
    // their callbacks still run.
    for (int point = 0; point < count; ++point) {
        const bool levelRose = Climb(1);
        if (levelRose) RestoreSkill();
        if (callbackBeforeFireLevelupEvent) callbackBeforeFireLevelupEvent();
        if (levelRose) Announce(eventCenter, EGameEventType::卡牌升级, *this);
    }
}

void GameCard::ForceSetLevel(int level) {
    if (level > GlobalConsts::CardMaxLevel()) return;
    Level = std::max(1, level);
    RestoreSkill();
}

void GameCard::ChangeProto(const CardData* proto, int level) {
    // Thrown before a field is touched. Otherwise attack and health are overwritten, bonuses
    // included, while experience, buff and effect counters stay.
    if (!proto) throw Error("A card needs a row of the card table");
    Proto = proto;
    Level = std::max(1, std::min(level, GlobalConsts::CardMaxLevel()));
    Atk = Saturate::Add(proto->Atk, CalculateAtkDeltaToLevel1(Level));
    SetHp(Saturate::Add(proto->Hp, CalculateHpDeltaToLevel1(Level)));
    RestoreSkill();
}

uint32_t GameCard::SkillID() const {
    return Skill ? Skill->Proto->ID : 0;
}

uint32_t GameCard::SkillIDAtLevel(int level) const {
    switch (level) {
        case 1: return Proto->SkillID1;
        case 2: return Proto->SkillID2;
        case 3: return Proto->SkillID3;
        default: return 0;
    }
}

// An id of 0 clears the skill, an id that is not in the table keeps the present one, and an id
// that is in the table but yields no skill falls back to kFallbackSkillID.
void GameCard::LoadSkill(uint32_t skillID) {
    if (skillID == 0) {
        Skill = nullptr;
        return;
    }
    if (!StaticDataMgr::Instance().SkillDataMap.Contains(skillID)) {
        Log::Info(Concat("技能ID不存在:", skillID));
        return;
    }
    Skill = SkillMgr::GetSkill(skillID);
    if (!Skill) {
        Log::Info(Concat("Card.LoadSkill:技能ID不存在:", skillID));
        Skill = SkillMgr::GetSkill(kFallbackSkillID);
    }
    SkillEffectPerformTimesAddon = 0;
}

bool GameCard::HasSkillToAddSkillTriggerCount() const {
    return Skill && Skill->AddsSkillTriggerCount();
}

// Damage 5 against defence 3 costs 2 health. Against defence 7 it costs MinDamage, or nothing if
// that is 0.
int GameCard::TakeDamage(int damage, BattleResult* battleResult) {
    if (IsDead()) return 0;
    int loss = Saturate::Subtract(Saturate::Abs(damage), Def);
    if (loss <= 0) loss = MinDamage;
    if (loss <= 0) return 0;

    // A felling blow is capped at the health left, so Hp cannot go below 0. At 4 health a loss of
    // 9 becomes 4, or 3 if the race roll succeeds, which leaves 1. At 1 health a successful roll
    // makes the loss 0.
    if (loss >= Hp) {
        loss = Hp;
        if (RollsRaceEffect(ECardRaceEffectType::一血免死)) {
            --loss;
            if (battleResult) battleResult->Record(EBattleOperationType::触发种族效果, *this);
        }
    }
    Hp -= loss;
    return loss;
}

ECardRaceEffectType GameCard::CardRaceEffectType() const {
    // The cast relies on both enums numbering their entries alike up to this race. Races beyond it
    // share one effect.
    const bool isKnownRace = Proto->RaceType <= ECardRaceType::飞行;
    return isKnownRace ? static_cast<ECardRaceEffectType>(Proto->RaceType) : ECardRaceEffectType::普攻暴击;
}

bool GameCard::RollRaceEffectTrigger() const {
    const int quality = GetExtraInfo(&CardInfo::QualityLevel);
    if (quality <= 0) return false;
    const CardLevelUpData* row = StaticDataMgr::Instance().CardLevelUpDataMap.Find(quality);
    // A rate of 0.25 is compared as 25. Rounding first keeps a product that lands just under a
    // whole number, such as 28.9999, from being cut to 28.
    return row && SysRandom::Range(1, 101) <= Saturate::Truncate(std::nearbyint(row->BattleRateAddon * 100));
}

bool GameCard::RollsRaceEffect(ECardRaceEffectType effect) const {
    // The race is compared first, so no random number is drawn for a card whose race has another
    // effect.
    return CardRaceEffectType() == effect && RollRaceEffectTrigger();
}

}  // namespace wm
