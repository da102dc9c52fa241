#pragma once

#include <string>
#include <string_view>

#include "foundation/data/records.h"
#include "foundation/helpers/boxed.h"

namespace wm {

/// The player's progress towards one row of the achievement table. Changes are saved at once, and announced with an
/// `Achievement*` as the event's argument.
class Achievement {
public:
    static constexpr std::string_view DataPageName = "Achievement";

    enum class EState { Unachieved, Achieved, Awarded };

    explicit Achievement(const AchievementData* proto) { LoadFromDB(proto); }

    int TotalNeedCount() const { return Proto ? Proto->ConditionCount : 1; }

    void LoadFromDB(const AchievementData* proto);
    void SaveToDB() const;
    void SaveToCloudData(BoxedMap& dictionary) const;
    void RestoreFromCloudData(const BoxedMap& dictionary);
    /// State and counter as "1,5".
    std::string SaveToCloudDataString() const;
    void RestoreFromCloudDataString(std::string_view strData);

    void SetAchieved();
    /// Only marks the award as collected.
    void SetAwarded();
    /// These two count only while the achievement is open.
    void IncreaseCounter(int increaseCount);
    void SetCounter(int count);
    /// Opens it again, from any state.
    void ResetCounter();

    const AchievementData* Proto = nullptr;
    EState State = EState::Unachieved;
    int Counter = 0;

private:
    bool IsOpen() const { return Proto && State == EState::Unachieved; }
    std::string StateKey() const;
    std::string CounterKey() const;
};

}  // namespace wm
