#pragma once

#include "foundation/data/records.h"

/// The game's tuning values. Each call reads the global-constants row anew, and throws an Error when it is missing.
namespace wm::GlobalConsts {

/// The number of levels on the map.
constexpr int 已开发完成的关卡 = 100;

inline char16_t StageCardCountInCardGroup = 0;

const GlobalConstsData& RawData();

// clang-format off
inline int PveInitLives() { return RawData().PveInitLives; }
inline int CardMaxLevel() { return RawData().CardMaxLevel; }
inline int MaxStage() { return RawData().MaxStage; }
inline int CardPrice() { return RawData().CardPrice; }
inline int CoinsPerRound() { return RawData().CoinsPerRound; }
inline int ItemPrice() { return RawData().ItemPrice; }
inline int RefreshPrice() { return RawData().RefreshPrice; }
inline int TeamSlotCount() { return RawData().TeamSlotCount; }
inline int MaxShopCardCount() { return RawData().MaxShopCardCount; }
inline int MaxShopItemCount() { return RawData().MaxShopItemCount; }
inline int MaxCardCountPerStage() { return RawData().MaxCardCountPerStage; }
inline int MinCardCountPerStage() { return RawData().MinCardCountPerStage; }
inline int MaxItemCountPerStage() { return RawData().MaxItemCountPerStage; }
inline int MinItemCountPerStage() { return RawData().MinItemCountPerStage; }
inline const std::array<int, 3>& CardRecyclePriceArray() { return RawData().CardRecyclePrice; }
inline const std::array<int, 3>& CardLevelUpExpCountArray() { return RawData().LevelUpExpCount; }
constexpr int PvpShopCountDownTime() { return 50; }
constexpr int PvpBattleResultCountDownTime() { return 10; }
// clang-format on

/// What a card of that level sells for; 0 for a level that no card has.
int CardRecyclePrice(int level);

/// The highest quality level of the card level-up table.
int MaxAccountCardLevel();

}  // namespace wm::GlobalConsts
