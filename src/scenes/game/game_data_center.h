#pragma once

#include <optional>

#include "foundation/data/records.h"
#include "rules/results.h"

/// The blackboard of the level being played. The level map names the level before it loads the game scene; the rest
/// is the scene's own copy of what the rules have told it so far. It outlives the scene.
namespace wm::GameDataCenter {

inline uint32_t CurLevelID = 0;
inline const GameLevelData* CurLevelDataProto = nullptr;

inline int GameRound = 0;
// A battle is fought at once, so while it is shown these three are already those after it.
inline int Lives = 0;
inline int WinCount = 0;
inline int Score = 0;

/// The player's team as the shop shows it.
inline CardList TeamCardList;
inline int MyTeamID = -1;
inline std::optional<ShopSnapshot> ShopData;
/// Of the current or the last battle.
inline std::optional<wm::BattleData> BattleData;

}  // namespace wm::GameDataCenter
