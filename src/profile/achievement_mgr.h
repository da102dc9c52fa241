#pragma once

#include <memory>
#include <vector>

#include "profile/achievement.h"

namespace wm {

/// Every achievement of the profile, by id, by reference name and by type. An operation on a name or a type that has
/// no achievement does nothing.
class AchievementMgr {
public:
    using List = std::vector<Achievement*>;

    /// Makes one achievement for each row of the table. Two rows with one name are an Error.
    void LoadFromDB();
    void SaveToDB() const;
    void SaveToCloudData(BoxedMap& dictionary) const;
    void RestoreFromCloudData(const BoxedMap& dictionary);

    /// In the table's order.
    List AchievementList() const;
    /// Each list is sorted by id.
    const OrderedMap<EAchievementType, List>& TypedAchievementDic() const { return mTypedAchievementDic; }
    Achievement* GetAchievement(std::string_view refName) const;

    void SetAchieved(std::string_view refName) const;
    void IncreaseAchievementCounter(std::string_view refName, int addValue) const;
    void SetAchievementCounter(std::string_view refName, int count) const;
    void ResetAchievementCounter(std::string_view refAchvName) const;

    void IncreaseAchievementCounter(EAchievementType type, int addValue) const;
    void SetAchievementCounter(EAchievementType type, int count) const;
    void ResetAchievementCounter(EAchievementType type) const;
    void ResetAllAchievements() const;

    /// Those achieved and not yet awarded.
    int AwardableAchievementCount() const;
    int GetAchievementCountByType(EAchievementType type) const;
    /// -1 for null or a stranger.
    int GetAchievementIndexInType(const Achievement* achievement) const;
    Achievement* GetAchievementByTypeAndIndex(EAchievementType type, int index) const;

private:
    List OfType(EAchievementType type) const;

    OrderedMap<std::uint32_t, std::unique_ptr<Achievement>> mAchievementIDDic;
    OrderedMap<std::string, Achievement*> mAchievementNameDic;
    OrderedMap<EAchievementType, List> mTypedAchievementDic;
};

}  // namespace wm
