/*
 * Builds the achievements from the static table and passes operations on to them, found by name,
 * by type or all together. `mAchievementIDDic` owns the objects; the name dictionary and the type
 * lists hold plain pointers to them, so all three must be filled and emptied together.
 * `LoadFromDB` has to run first, as until then lookups find nothing. The operations are const
 * because they change the achievements pointed to, not the dictionaries.
 */
#include "profile/achievement_mgr.h"

#include <algorithm>

#include "foundation/data/static_data_mgr.h"

namespace wm {

// A second call destroys the achievements of the first, so pointers handed out earlier dangle
// after it.
void AchievementMgr::LoadFromDB() {
    *this = {};
    for (const auto& [id, row] : StaticDataMgr::Instance().AchievementDataMap) {
        // Checked before anything is stored for the row: a second entry would take over the name
        // and leave the first achievement out of reach by name. The throw leaves the manager
        // filled up to the previous row, with its type lists unsorted.
        if (mAchievementNameDic.Contains(row.RefName)) throw Error("Two achievements are named " + row.RefName);
        Achievement* const achievement = (mAchievementIDDic[id] = std::make_unique<Achievement>(&row)).get();
        mAchievementNameDic[row.RefName] = achievement;
        mTypedAchievementDic[row.Type].push_back(achievement);
    }
    for (auto& [type, list] : mTypedAchievementDic) {
        // `GetAchievementIndexInType` and `GetAchievementByTypeAndIndex` count positions in this
        // order, so it must not depend on the order of the rows. IDs 12, 5, 9 get the indices 2,
        // 0, 1.
        std::sort(list.begin(), list.end(), [](const auto* a, const auto* b) { return a->Proto->ID < b->Proto->ID; });
    }
}

void AchievementMgr::SaveToDB() const {
    for (const Achievement* achievement : AchievementList()) achievement->SaveToDB();
}

void AchievementMgr::SaveToCloudData(BoxedMap& dictionary) const {
    for (const Achievement* achievement : AchievementList()) achievement->SaveToCloudData(dictionary);
}

void AchievementMgr::RestoreFromCloudData(const BoxedMap& dictionary) {
    for (Achievement* achievement : AchievementList()) achievement->RestoreFromCloudData(dictionary);
}

AchievementMgr::List AchievementMgr::AchievementList() const {
    List all;
    for (const auto& [id, achievement] : mAchievementIDDic) all.push_back(achievement.get());
    return all;
}

Achievement* AchievementMgr::GetAchievement(std::string_view refName) const {
    Achievement* const* const found = mAchievementNameDic.Find(refName);
    return found ? *found : nullptr;
}

void AchievementMgr::SetAchieved(std::string_view refName) const {
    if (Achievement* const achievement = GetAchievement(refName)) achievement->SetAchieved();
}

void AchievementMgr::IncreaseAchievementCounter(std::string_view refName, int addValue) const {
    if (Achievement* const achievement = GetAchievement(refName)) achievement->IncreaseCounter(addValue);
}

void AchievementMgr::SetAchievementCounter(std::string_view refName, int count) const {
    if (Achievement* const achievement = GetAchievement(refName)) achievement->SetCounter(count);
}

void AchievementMgr::ResetAchievementCounter(std::string_view refAchvName) const {
    if (Achievement* const achievement = GetAchievement(refAchvName)) achievement->ResetCounter();
}

void AchievementMgr::IncreaseAchievementCounter(EAchievementType type, int addValue) const {
    for (Achievement* achievement : OfType(type)) achievement->IncreaseCounter(addValue);
}

void AchievementMgr::SetAchievementCounter(EAchievementType type, int count) const {
    for (Achievement* achievement : OfType(type)) achievement->SetCounter(count);
}

void AchievementMgr::ResetAchievementCounter(EAchievementType type) const {
    for (Achievement* achievement : OfType(type)) achievement->ResetCounter();
}

void AchievementMgr::ResetAllAchievements() const {
    for (Achievement* achievement : AchievementList()) achievement->ResetCounter();
}

int AchievementMgr::AwardableAchievementCount() const {
    int count = 0;
    // The comparison adds 1 or 0.
    for (const Achievement* achievement : AchievementList())
        count += achievement->State == Achievement::EState::Achieved;
    return count;
}

int AchievementMgr::GetAchievementCountByType(EAchievementType type) const {
    return Count(OfType(type));
}

int AchievementMgr::GetAchievementIndexInType(const Achievement* achievement) const {
    if (!achievement || !achievement->Proto) return -1;
    const List list = OfType(achievement->Proto->Type);
    // Compares addresses, so another object with the same `Proto` is still a stranger.
    const auto found = std::find(list.begin(), list.end(), achievement);
    return found == list.end() ? -1 : static_cast<int>(found - list.begin());
}

Achievement* AchievementMgr::GetAchievementByTypeAndIndex(EAchievementType type, int index) const {
    const List list = OfType(type);
    return InRange(list, index) ? list[index] : nullptr;
}

// Returns a copy of the list, empty for an unknown type. `Find` adds no entry for such a type, so
// `TypedAchievementDic` keeps to types that have achievements.
AchievementMgr::List AchievementMgr::OfType(EAchievementType type) const {
    const List* const list = mTypedAchievementDic.Find(type);
    return list ? *list : List{};
}

}  // namespace wm
