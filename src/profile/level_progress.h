#pragma once

#include <cstdint>
#include <string_view>

#include "foundation/helpers/boxed.h"

namespace wm {

/// Where the player stands on the level map, and the best score of each level. Every setter saves at once.
class LevelProgress {
public:
    static constexpr std::string_view DataPageName = "LevelProgress";

    struct LevelRecord {
        std::uint32_t LevelID = 0;
        std::uint32_t BattleScore = 0;
    };

    void LoadFromDB();
    void SaveToDB() const;
    void SaveToCloudData(BoxedMap& data) const;
    /// Throws an Error, half done, for an entry that makes no sense.
    void RestoreFromCloudData(const BoxedMap& data);

    void SetCurLevel(std::uint32_t level);
    void SetCurPassedLevel(std::uint32_t level);
    /// Keeps a score that beats the level's record, and offers it to the level's leaderboard.
    void SetLevelRecord(std::uint32_t levelID, std::uint32_t battleScore);
    /// 0 for a level without a record.
    std::uint32_t GetLevelBattleScore(std::uint32_t levelID) const;

    /// Gives each passed level that has no record a modest one.
    void 处理玩家没有已通过的关卡记录数据的问题();

    std::uint32_t CurLevel = 1;        ///< The level selected on the map.
    std::uint32_t CurPassedLevel = 0;  ///< The highest level passed.
    OrderedMap<std::uint32_t, LevelRecord> LevelRecordDict;

private:
    void KeepIfValid(LevelRecord record);
};

}  // namespace wm
