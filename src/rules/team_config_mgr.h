#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "rules/fwd.h"

namespace wm {

/// One stored enemy team: kinds, levels, slots and buffs. What its cards had been fed is not kept.
struct TeamConfigData {
    struct CardConfig {
        uint32_t CardProtoID = 0;
        int Level = 1;
        int Index = 0;
        uint32_t BuffID = 0;  ///< 0 is no buff.
    };

    static TeamConfigData Of(const Team& team, int gameRound, int totalScore);
    /// The team as it fights: fresh cards at their levels, without those that the card table lacks.
    TeamPtr Build(int teamID, GameEventCenter* eventCenter, IdGenerator& idGenerator) const;

    /// Reads a team file; false, with an error logged, when it is damaged.
    bool Load(std::string_view bytes);
    std::string Save() const;

    int GameRound = 0;
    int TotalScore = 0;
    std::vector<CardConfig> CardList;
};

/// The library of stored enemy teams, filed by round and by power score.
namespace TeamConfigMgr {

constexpr int 相同分数最大配置数量 = 4;
constexpr int 最大的回合数 = 20;

/// Reads the library's index, once. Without an index the library is empty; a damaged one is an Error.
void Init();
/// For tools and tests: forgets the library, then reads it anew or leaves it empty.
void Reset(bool readIndex);

/// A team of that round whose score is near `totalScore`, if there is one.
std::optional<TeamConfigData> GetTeamConfig(int gameRound, int totalScore);

// The writers do nothing outside the editor (`Device::IsEditor`), nor before `Init`.
inline const std::string kSourceFolder = "content/TeamConfigs";

/// Stores the team, unless its round and score already have their share of teams.
void SaveTeamConfig(const Team& team, int gameRound, int totalScore, const std::string& folder = kSourceFolder);
/// Writes the index of whatever team files the folder holds.
void BuildAndSaveAllTeamConfigFile(const std::string& folder = kSourceFolder);

}  // namespace TeamConfigMgr
}  // namespace wm
