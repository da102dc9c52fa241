/*
 * Registers the fields of each table row with Boost.Describe, so that generic code can walk them
 * by name and type. Record::ReadFromStream goes through a list from left to right and reads one
 * field per entry, without names or tags to check against. A list must therefore match the files
 * exactly: a missing entry shifts the values after it, and two swapped entries of one type are
 * read without an error into the wrong fields.
 */
#pragma once

#include "foundation/data/records.h"
#include "foundation/helpers/members.h"

/// The fields of each row in the order of the table files. The reader, the writer and the authors' format all follow
/// these lists.
namespace wm {

// The list of base types stays empty, and inherited fields such as ID and TriggerType are named in
// place. That lets a list follow the file where the struct is laid out otherwise: BuffData has
// Name before TriggerType, although its trigger fields come from a base. A new field needs an
// entry here, or it keeps its default when a table is read.
BOOST_DESCRIBE_STRUCT(AchievementData, (),
                      (ID, RefName, Type, ConditionCount, Title, Description, IconName, AwardType, AwardIDParam,
                       AwardCount, ExtraParam))
BOOST_DESCRIBE_STRUCT(BuffData, (),
                      (ID, Name, Description, ImageName, TriggerType, TriggerSource, TriggerParam, EffectTarget,
                       TargetCount, EffectString, DuationType, DuationValue))
BOOST_DESCRIBE_STRUCT(CardData, (),
                      (ID, Name, Stage, Atk, Hp, SummonOnly, Visible, SkillID1, SkillID2, SkillID3, ImageName, RaceType,
                       Sound, CardDesc))
BOOST_DESCRIBE_STRUCT(CardLevelUpData, (), (ID, Type, NeedCount, BattleRateAddon, UnlockIcon))
BOOST_DESCRIBE_STRUCT(GameLevelData, (),
                      (ID, Chapter, LevelEnemyFactor, EnemyFactorRound, RoundScore, RewardDiamondParam))
BOOST_DESCRIBE_STRUCT(GameRoundData, (), (ID, UnlockStage, ShopCardCount, ShopItemCount, StageCardRatio))
BOOST_DESCRIBE_STRUCT(GlobalConstsData, (),
                      (ID, PveInitLives, PveMaxWinCount, CardMaxLevel, MaxStage, TeamSlotCount, MaxShopCardCount,
                       MaxShopItemCount, CardPrice, CoinsPerRound, ItemPrice, RefreshPrice, CardRecyclePrice,
                       LevelUpExpCount, InitGolds, InitDiamonds, InitialGameCard, InitialGameItem, MinCardCountPerStage,
                       MaxCardCountPerStage, MinItemCountPerStage, MaxItemCountPerStage, WatchAdAddCoinMaxTimesPerRound,
                       WatchAdAddCoinCount, WatchAdAddLifeMaxTimesPerGame, WatchAdAddLifeCount))
BOOST_DESCRIBE_STRUCT(IAPData, (),
                      (ID, RefName, DisplayName, Desc, Price, DiamondPrice, Discount, AppStoreIapID, GooglePlayIapID,
                       IapType, IsConsumable, CoinCount, StringCardIDs, StringItemIDs, LocalizedPriceString))
BOOST_DESCRIBE_STRUCT(ItemData, (),
                      (ID, Name, Description, ImageName, Visible, Stage, Price, EffectTarget, TargetCount, EffectString,
                       DuationType, DuationValue))
BOOST_DESCRIBE_STRUCT(SkillData, (),
                      (ID, Description, TriggerType, TriggerSource, TriggerParam, EffectTarget, TargetCount,
                       TargetFilter, EffectString, DuationType, DuationValue, EffectPerformTimes,
                       EffectPerformTimeAddon))
BOOST_DESCRIBE_STRUCT(StringsData, (), (ID, RefName, Strings))

}  // namespace wm
