#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "foundation/data/enums.h"

/// The rows of the eleven static tables. They never change once loaded, and the rules keep pointers to them.
/// record_fields.h gives the order of the fields in a table file.
namespace wm {

class ByteReader;

/// The id of a row of the strings table; `StringMgr::Get` gives its text.
using TextId = std::uint32_t;

constexpr int kLanguageCount = 13;

/// What every row has: its key in its table.
struct BaseDataObject {
    virtual ~BaseDataObject() = default;
    virtual void ReadFromStream(ByteReader& br) = 0;

    std::uint32_t ID = 0;
};

/// A row that reads the fields which record_fields.h lists for it.
template <class Row>
struct Record : BaseDataObject {
    void ReadFromStream(ByteReader& br) override;
};

struct AchievementData : Record<AchievementData> {
    std::string RefName;
    EAchievementType Type{};
    int ConditionCount = 0;
    TextId Title = 0;
    TextId Description = 0;
    std::string IconName;
    EAwardType AwardType{};
    std::uint32_t AwardIDParam = 0;
    int AwardCount = 0;
    int ExtraParam = 0;
};

/// What skills, buffs and food items do, to whom and for how long.
struct EffectFields {
    EEffectTarget EffectTarget{};
    int TargetCount = 0;
    std::string EffectString;  ///< In the effect formula language.
    EEffectDuationType DuationType{};
    int DuationValue = 0;
};

/// What skills and buffs react to.
struct TriggerFields {
    ETriggerType TriggerType{};
    ETriggerSource TriggerSource{};
    std::string TriggerParam;  ///< A further condition.
};

struct BuffData : Record<BuffData>, TriggerFields, EffectFields {
    TextId Name = 0;
    TextId Description = 0;
    std::string ImageName;
};

struct CardData : Record<CardData> {
    TextId Name = 0;
    int Stage = 0;  ///< The tier, from 1.
    int Atk = 0;
    int Hp = 0;
    bool SummonOnly = false;
    bool Visible = false;
    std::uint32_t SkillID1 = 0;  ///< The skill at level 1.
    std::uint32_t SkillID2 = 0;
    std::uint32_t SkillID3 = 0;
    std::string ImageName;
    ECardRaceType RaceType{};
    std::string Sound;  ///< The voice clip; empty for none.
    std::string CardDesc;
};

/// Keyed by a card's quality level.
struct CardLevelUpData : Record<CardLevelUpData> {
    std::string Type;
    int NeedCount = 0;
    float BattleRateAddon = 0;  ///< The chance of the race effect, 0 to 1.
    bool UnlockIcon = false;
};

/// The columns EnemyFactorRound1 to EnemyFactorRound20, at index round - 1. Unlike the other arrays, a table file
/// holds all of them and no count.
struct RoundFactors : std::array<float, 20> {};

struct GameLevelData : Record<GameLevelData> {
    int Chapter = 0;
    float LevelEnemyFactor = 0;
    RoundFactors EnemyFactorRound{};
    std::array<int, 3> RoundScore{};  ///< For a round won, drawn and lost.
    int RewardDiamondParam = 0;
};

/// The shop of a round, keyed by the round's number.
struct GameRoundData : Record<GameRoundData> {
    int UnlockStage = 0;
    int ShopCardCount = 0;
    int ShopItemCount = 0;
    std::array<float, 6> StageCardRatio{};  ///< The draw weights of stages 1 to 6.
};

/// Only the row with ID 1 is used; see GlobalConsts.
struct GlobalConstsData : Record<GlobalConstsData> {
    int PveInitLives = 0;
    int PveMaxWinCount = 0;
    int CardMaxLevel = 0;
    int MaxStage = 0;
    int TeamSlotCount = 0;
    int MaxShopCardCount = 0;
    int MaxShopItemCount = 0;
    int CardPrice = 0;
    int CoinsPerRound = 0;
    int ItemPrice = 0;
    int RefreshPrice = 0;
    std::array<int, 3> CardRecyclePrice{};  ///< At index level - 1.
    std::array<int, 3> LevelUpExpCount{};   ///< At index level - 1.
    int InitGolds = 0;
    int InitDiamonds = 0;
    std::array<std::uint32_t, 30> InitialGameCard{};  ///< Unfilled slots hold 0.
    std::array<std::uint32_t, 12> InitialGameItem{};
    int MinCardCountPerStage = 0;
    int MaxCardCountPerStage = 0;
    int MinItemCountPerStage = 0;
    int MaxItemCountPerStage = 0;
    int WatchAdAddCoinMaxTimesPerRound = 0;
    int WatchAdAddCoinCount = 0;
    int WatchAdAddLifeMaxTimesPerGame = 0;
    int WatchAdAddLifeCount = 0;
};

/// A store product.
struct IAPData : Record<IAPData> {
    std::string RefName;
    TextId DisplayName = 0;
    TextId Desc = 0;
    float Price = 0;
    int DiamondPrice = 0;
    float Discount = 0;
    std::string AppStoreIapID;
    std::string GooglePlayIapID;
    EIapType IapType{};
    bool IsConsumable = false;
    int CoinCount = 0;
    std::string StringCardIDs;  ///< Ids separated by "|".
    std::string StringItemIDs;
    std::string LocalizedPriceString;
};

/// A food item.
struct ItemData : Record<ItemData>, EffectFields {
    TextId Name = 0;
    TextId Description = 0;
    std::string ImageName;
    bool Visible = false;
    int Stage = 0;
    int Price = 0;
};

struct SkillData : Record<SkillData>, TriggerFields, EffectFields {
    TextId Description = 0;
    std::string TargetFilter;
    int EffectPerformTimes = 0;
    std::string EffectPerformTimeAddon;  ///< The rule for extra runs.
};

struct StringsData : Record<StringsData> {
    std::string RefName;
    std::array<std::string, kLanguageCount> Strings;  ///< At the number of the `StringMgr::ELanguage`.
};

}  // namespace wm
