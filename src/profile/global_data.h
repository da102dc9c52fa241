#pragma once

#include "profile/achievement_mgr.h"
#include "profile/level_progress.h"
#include "profile/player_data.h"

/// The root of the player's profile. The rules add the operations on the saved unfinished game. Main thread only.
namespace wm::GlobalData {

constexpr int SaveDataVersion = 1;
constexpr std::string_view PENDING_PVE_GAME_PAGE = "PendingPveGame";

extern wm::PlayerData PlayerData;
extern wm::LevelProgress LevelProgress;
extern wm::AchievementMgr AchievementMgr;
/// The launches of this installation, this one included.
extern int LaunchCount;

/// Counts the launch and loads the profile. The tables and the save pages must be loaded.
void LoadFromDB();
void SaveToDB();

/// Whether a page of the profile could not be read or trusted this run. That part then plays from its defaults, so
/// the profile must not replace a good copy of it elsewhere.
bool IsDamaged();

/// The profile as the flat dictionary that cloud save keeps.
BoxedMap SaveToCloudDataFormat();
/// Replaces the profile by a cloud dictionary and saves it. A dictionary that makes no sense is logged and gives
/// false; unless `isFromBackup`, the profile is then as it was.
bool RestoreFromCloudData(const BoxedMap& data, bool isFromBackup = false);

}  // namespace wm::GlobalData
