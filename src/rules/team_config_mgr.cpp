/*
 * Keeps an index of team file names by round and uses it to pick a stored team near a wanted
 * score, loading only the chosen file. Init or Reset must create the library before a lookup can
 * succeed. One mutex guards the index and another the writing of team files. In the editor,
 * SaveTeamConfig adds single teams, and BuildAndSaveAllTeamConfigFile writes the index that
 * ReadIndex later reads.
 */
#include "rules/team_config_mgr.h"

#include <map>
#include <mutex>
#include <set>

#include "engine/base/bytes.h"
#include "engine/base/device.h"
#include "engine/base/files.h"
#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/base/resources.h"
#include "foundation/helpers/sys_random.h"

namespace wm::TeamConfigMgr {
namespace {

constexpr std::string_view kExtension = ".bytes";

using NameSet = std::set<std::string>;

/// The index: which team files each round has.
struct Library {
    std::mutex mLock;
    std::map<int, NameSet> mTeamConfigFileNames;
    std::mutex mWriteFileLock;
};

std::unique_ptr<Library> mInstance;

/// Several teams may have one score; `number` tells them apart.
std::string TeamName(int64_t score, int number) {
    // Score 120 with number 2 gives "120-2".
    return Concat(score, '-', number);
}

/// How many steps away from the wanted score the search goes. Later rounds spread wider.
int SearchWidth(int round) {
    // Round 3 still gets 10 and round 4 gets 15. The width is exclusive: 10 means distances 0 to
    // 9.
    return round < 4 ? 10 : round < 8 ? 15 : round < 13 ? 22 : round < 18 ? 30 : 45;
}

/// Widens by one point at a time, above before below. At each score it tries a random number and those under it.
std::optional<std::string> FindNear(const NameSet& names, int round, int64_t wantedScore) {
    // For a wanted score of 100, distance 2 tries 102, then 98. One number is drawn per distance,
    // so a score whose files all have higher numbers is passed over, and repeated calls can give
    // different teams.
    for (int distance = 0; distance < SearchWidth(round); ++distance) {
        const int highest = SysRandom::Range(0, 相同分数最大配置数量);
        for (const int64_t score : {wantedScore + distance, wantedScore - distance}) {
            for (int number = highest; number >= 0; --number) {
                if (std::string name = TeamName(score, number); names.contains(name)) return name;
            }
        }
    }
    return std::nullopt;
}

void ReadIndex(std::string_view bytes) {
    const std::lock_guard lock(mInstance->mLock);
    ByteReader reader(bytes);
    // Expects an entry for each round up to the maximum, even one with no names: the round, a
    // count, then that many names.
    for (int i = 0; i < 最大的回合数; ++i) {
        const int round = reader.Read<int>();
        const auto [entry, isNew] = mInstance->mTeamConfigFileNames.try_emplace(round);
        if (!isNew) throw Error(Concat("The index of the enemy teams repeats round ", round));
        for (int left = reader.Read<int>(); left > 0; --left) entry->second.insert(reader.ReadText());
    }
}

bool CanWrite() {
    // The writers use the library without testing it again, so its existence is part of this
    // condition.
    return Device::IsEditor() && mInstance;
}

}  // namespace

void Init() {
    if (!mInstance) Reset(true);
}

void Reset(bool readIndex) {
    mInstance = std::make_unique<Library>();
    if (!readIndex) return;
    const auto index = Resources::Load<TextAsset>("TeamConfigs/TeamConfigList");
    if (!index) return Log::Warning("The library of enemy teams is missing: every enemy will be made up");
    ReadIndex(index->bytes);
}

std::optional<TeamConfigData> GetTeamConfig(int gameRound, int totalScore) {
    if (!mInstance) {
        Log::Error("TeamConfigMgr未初始化");
        return std::nullopt;
    }
    // Rounds past the last stored one share its teams: 23 looks in 20.
    const int round = std::min(gameRound, 最大的回合数);
    std::optional<std::string> name;
    {
        // The lock covers only the search; the name is copied out, so the file loads without
        // holding it.
        const std::lock_guard lock(mInstance->mLock);
        const auto names = mInstance->mTeamConfigFileNames.find(round);
        if (names != mInstance->mTeamConfigFileNames.end()) name = FindNear(names->second, round, totalScore);
    }
    if (!name) return std::nullopt;

    const std::string path = Format("TeamConfigs/{0}/{1}", round, *name);
    const auto file = Resources::Load<TextAsset>(path);
    if (!file) Log::Error("队伍配置文件加载失败：" + path);
    TeamConfigData data;
    // A missing file and a damaged one both end as no team.
    return file && data.Load(file->bytes) ? std::optional(std::move(data)) : std::nullopt;
}

void SaveTeamConfig(const Team& team, int gameRound, int totalScore, const std::string& folder) {
    if (!CanWrite()) return;
    const std::string roundFolder = Concat(folder, '/', gameRound);
    // Takes the first number without a file on disk: if "250-0" exists, the team becomes "250-1".
    for (int number = 0; number < 相同分数最大配置数量; ++number) {
        const std::string name = TeamName(totalScore, number);
        const std::string path = Concat(roundFolder, '/', name, kExtension);
        if (Files::Exists(path)) continue;
        try {
            const std::lock_guard lock(mInstance->mWriteFileLock);
            Files::MakeFolder(roundFolder);
            Files::Write(path, TeamConfigData::Of(team, gameRound, totalScore).Save());
        } catch (const Error& error) {
            Log::Error(Format("队伍配置保存失败：{0}，异常：{1}", path, error.what()));
            return;
        }
        const std::lock_guard lock(mInstance->mLock);
        // Reached only after a successful write, so a failed save adds no name. The stored index
        // file is not updated here.
        mInstance->mTeamConfigFileNames[gameRound].insert(name);
        return;
    }
    Log::Info(Format("该回合和分数的队伍配置已满，无法保存{0}:{1}", gameRound, totalScore));
}

void BuildAndSaveAllTeamConfigFile(const std::string& folder) {
    if (!CanWrite()) return;
    const std::lock_guard lock(mInstance->mLock);
    mInstance->mTeamConfigFileNames.clear();
    ByteWriter index;
    for (int round = 1; round <= 最大的回合数; ++round) {
        const auto names = Files::List(Concat(folder, '/', round), kExtension);
        if (!names.empty()) mInstance->mTeamConfigFileNames[round] = {names.begin(), names.end()};
        // Written for empty rounds too, with a count of 0, because ReadIndex expects every round;
        // the map in memory gets only rounds that have files.
        index.Write(round);
        index.Write(Count(names));
        for (const std::string& name : names) index.WriteText(name);
    }
    Files::MakeFolder(folder);
    Files::WriteAtomically(Concat(folder, "/TeamConfigList", kExtension), index.Bytes());
    Log::Info("重新构建所有队伍配置文件成功");
}

}  // namespace wm::TeamConfigMgr
