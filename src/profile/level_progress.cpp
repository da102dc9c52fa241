/*
 * Keeps the selected level, the highest level passed and the best scores, and moves them between
 * memory, the save page and the cloud dictionary. Both ways in, `LoadFromDB` and
 * `RestoreFromCloudData`, rebuild the records through `KeepIfValid` and then fill the gaps below
 * `CurPassedLevel`, which must therefore be read before.
 */
#include "profile/level_progress.h"

#include <algorithm>

#include "engine/base/format.h"
#include "foundation/data/global_consts.h"
#include "foundation/save/paged_data_base.h"
#include "profile/profile_services.h"
#include "profile/profile_support.h"

namespace wm {
namespace {

constexpr std::string_view kPage = LevelProgress::DataPageName;

constexpr std::string_view kPageLevelID = "LevelRecord{0}.LevelID";
constexpr std::string_view kPageScore = "LevelRecord{0}.BattleScore";
constexpr std::string_view kCloudLevelID = "LevelRecord{0}_LevelID";
constexpr std::string_view kCloudScore = "LevelRecord{0}_BattleScore";

}  // namespace

void LevelProgress::LoadFromDB() {
    const int count = StoredRecordCount(kPage, "LevelRecordCount");
    CurLevel = PagedDataBase::GetUInt(kPage, "CurLevel", 1);
    CurPassedLevel = PagedDataBase::GetUInt(kPage, "CurPassedLevel");
    LevelRecordDict.clear();
    for (int i = 0; i < count; ++i) {
        KeepIfValid({PagedDataBase::GetUInt(kPage, Format(kPageLevelID, i)),
                     PagedDataBase::GetUInt(kPage, Format(kPageScore, i))});
    }
    处理玩家没有已通过的关卡记录数据的问题();
}

void LevelProgress::SaveToDB() const {
    PagedDataBase::SetUInt(kPage, "CurLevel", CurLevel);
    PagedDataBase::SetUInt(kPage, "CurPassedLevel", CurPassedLevel);
    PagedDataBase::SetInt(kPage, "LevelRecordCount", Count(LevelRecordDict));
    // Records are numbered by position, not by level: records of the levels 3 and 7 are stored as
    // `LevelRecord0` and `LevelRecord1`. The count tells a load where to stop.
    for (int i = 0; const auto& [id, record] : LevelRecordDict) {
        PagedDataBase::SetUInt(kPage, Format(kPageLevelID, i), record.LevelID);
        PagedDataBase::SetUInt(kPage, Format(kPageScore, i), record.BattleScore);
        ++i;
    }
    StampLastSaveTime();
}

void LevelProgress::SaveToCloudData(BoxedMap& data) const {
    data["CurPassedLevel"] = CurPassedLevel;
    data["CurLevel"] = CurLevel;
    data["LevelRecordCount"] = Count(LevelRecordDict);
    for (int i = 0; const auto& [id, record] : LevelRecordDict) {
        data[Format(kCloudLevelID, i)] = record.LevelID;
        data[Format(kCloudScore, i)] = record.BattleScore;
        ++i;
    }
}

void LevelProgress::RestoreFromCloudData(const BoxedMap& data) {
    // A missing entry keeps the present value, whereas the records below are replaced as a whole.
    if (const Boxed* const passed = data.Find("CurPassedLevel")) CurPassedLevel = ConvertToUInt(*passed);
    if (const Boxed* const current = data.Find("CurLevel")) CurLevel = ConvertToUInt(*current);
    LevelRecordDict.clear();
    const int count = CloudRecordCount(data, "LevelRecordCount");
    for (int i = 0; i < count; ++i) {
        const Boxed* const id = data.Find(Format(kCloudLevelID, i));
        const Boxed* const score = data.Find(Format(kCloudScore, i));
        // Half a record, an id without a score or the reverse, is skipped.
        if (id && score) KeepIfValid({ConvertToUInt(*id), ConvertToUInt(*score)});
    }
    // This may save in the middle of a restore, so undoing a failed one means writing the page
    // again too.
    处理玩家没有已通过的关卡记录数据的问题();
}

void LevelProgress::SetCurLevel(std::uint32_t level) {
    CurLevel = level;
    SaveToDB();
}

void LevelProgress::SetCurPassedLevel(std::uint32_t level) {
    CurPassedLevel = level;
    SaveToDB();
}

void LevelProgress::SetLevelRecord(std::uint32_t levelID, std::uint32_t battleScore) {
    const LevelRecord* const best = LevelRecordDict.Find(levelID);
    // An equal score is no new record: it is neither saved nor submitted.
    if (best && best->BattleScore >= battleScore) return;
    LevelRecordDict[levelID] = {levelID, battleScore};
    SaveToDB();
    // Adding to 0 brings the unsigned score into the range of an `int`, capped instead of wrapped
    // to a negative number.
    ProfileServices::Instance().SubmitLevelScore(levelID, SaturatedSum(0, battleScore));
}

std::uint32_t LevelProgress::GetLevelBattleScore(std::uint32_t levelID) const {
    const LevelRecord* const best = LevelRecordDict.Find(levelID);
    return best ? best->BattleScore : 0;
}

void LevelProgress::处理玩家没有已通过的关卡记录数据的问题() {
    const std::size_t before = LevelRecordDict.size();
    // The cap keeps a large `CurPassedLevel` from creating records for levels beyond the constant.
    const std::uint32_t last = std::min<std::uint32_t>(CurPassedLevel, GlobalConsts::已开发完成的关卡);
    for (std::uint32_t id = 1; id <= last; ++id) {
        // Level 1 gets 51, level 49 gets 99, and from level 50 on it is 100. These scores are not
        // submitted to a leaderboard.
        if (!LevelRecordDict.Contains(id)) LevelRecordDict[id] = {id, std::min(id + 50, 100U)};
    }
    // A load that finds no gap writes nothing.
    if (LevelRecordDict.size() > before) SaveToDB();
}

// Level IDs start at 1 and a score of 0 means no record, so a zero in either drops the entry. Of
// two entries for one level the later wins.
void LevelProgress::KeepIfValid(LevelRecord record) {
    if (record.LevelID != 0 && record.BattleScore != 0) LevelRecordDict[record.LevelID] = record;
}

}  // namespace wm
