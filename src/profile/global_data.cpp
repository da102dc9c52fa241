#include "profile/global_data.h"

#include <algorithm>

#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/base/preferences.h"
#include "foundation/helpers/binary_date.h"
#include "foundation/helpers/h.h"
#include "foundation/save/crypto_prefs.h"
#include "foundation/save/paged_data_base.h"
#include "profile/profile_services.h"
#include "profile/profile_support.h"

namespace wm::GlobalData {

wm::PlayerData PlayerData;
wm::LevelProgress LevelProgress;
wm::AchievementMgr AchievementMgr;
int LaunchCount = 0;

namespace {

/// The whole profile as it was before a restore. A restore replaces the decks and never changes them, so keeping the
/// very same ones is enough, and screens that hold one can go on with it.
class Backup {
public:
    Backup() { AchievementMgr.SaveToCloudData(mAchievements); }

    void RollBack() const {
        PlayerData = mPlayerData;
        LevelProgress = mLevelProgress;
        AchievementMgr.RestoreFromCloudData(mAchievements);
        LaunchCount = mLaunchCount;
        // The failed attempt may have written to the pages already. Undoing that is no new save to the player.
        SaveToDB();
        if (!mLastSaveTime.empty()) Preferences::SetString("LastSaveTime", mLastSaveTime);
    }

private:
    wm::PlayerData mPlayerData = PlayerData;
    wm::LevelProgress mLevelProgress = LevelProgress;
    BoxedMap mAchievements;
    int mLaunchCount = LaunchCount;
    std::string mLastSaveTime = Preferences::GetString("LastSaveTime");
};

void Restore(const BoxedMap& data) {
    // A copy that claims more records than it holds is refused before anything of it is taken.
    for (const char* count : {"CardGroupCount", "LevelRecordCount"}) CloudRecordCount(data, count);
    if (const Boxed* const entry = data.Find("SaveDataVersion")) {
        const int version = H::ToInt(*entry);
        if (version != SaveDataVersion) Log::Info(Format("云存档已从版本为{0}数据升级到{1}", version, SaveDataVersion));
    }
    if (const Boxed* const launches = data.Find("LaunchCount")) LaunchCount = H::ToInt(*launches);
    const Boxed* const adOff = data.Find("IsAdOff");
    if (adOff && H::ToBool(*adOff)) ProfileServices::Instance().SetAdOff();
    PlayerData.RestoreFromCloudData(data);
    LevelProgress.RestoreFromCloudData(data);
    AchievementMgr.RestoreFromCloudData(data);
    SaveToDB();
}

}  // namespace

void LoadFromDB() {
    LaunchCount = SaturatedSum(CryptoPrefs::GetInt("LaunchCount"), 1);
    CryptoPrefs::SetInt("LaunchCount", LaunchCount);
    PlayerData.LoadFromDB();
    LevelProgress.LoadFromDB();
    AchievementMgr.LoadFromDB();
}

void SaveToDB() {
    CryptoPrefs::SetInt("SaveDataVersion", SaveDataVersion);
    PlayerData.SaveToDB();
    LevelProgress.SaveToDB();
    AchievementMgr.SaveToDB();
}

bool IsDamaged() {
    const std::string_view pages[] = {wm::PlayerData::DataPageName, wm::LevelProgress::DataPageName,
                                      Achievement::DataPageName};
    return std::ranges::any_of(PagedDataBase::DamagedPages(), [&](const std::string& page) {
        return std::ranges::find(pages, page) != std::end(pages);
    });
}

BoxedMap SaveToCloudDataFormat() {
    BoxedMap data;
    data["SaveDataVersion"] = SaveDataVersion;
    data["LaunchCount"] = LaunchCount;
    data["LastSaveTime"] = ToText(BinaryDate::Now());
    if (ProfileServices::Instance().IsAdOff()) data["IsAdOff"] = true;
    PlayerData.SaveToCloudData(data);
    LevelProgress.SaveToCloudData(data);
    AchievementMgr.SaveToCloudData(data);
    return data;
}

bool RestoreFromCloudData(const BoxedMap& data, bool isFromBackup) {
    if (data.empty()) {
        Log::Error("云存档数据为空，无法恢复数据！");
        return false;
    }
    const Backup backup;
    try {
        Restore(data);
    } catch (const std::exception& error) {
        Log::Error(Concat("恢复云存档数据失败：", error.what()));
        if (!isFromBackup) backup.RollBack();
        return false;
    }
    Log::Info("云存档数据恢复成功！");
    return true;
}

}  // namespace wm::GlobalData
