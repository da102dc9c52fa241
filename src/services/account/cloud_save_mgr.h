#pragma once

#include <array>
#include <set>
#include <string>

#include "engine/core/component.h"
#include "foundation/helpers/boxed.h"

namespace wm {

/// Keeps a dictionary in the cloud under the player's account, and remembers what it has saved or loaded for as long
/// as the player stays the same. Each request calls back exactly once, unless `owner` is gone by then: inside the call
/// when there is no account, no manager or an answer in the cache. One that is overtaken by a change of player fails.
class CloudSaveMgr : public Component {
public:
    using ResultAction = std::function<void(bool success)>;
    using DataAction = std::function<void(bool success, const BoxedMap& data)>;

    /// The entries that summarise a profile.
    static constexpr std::array kSummaryKeys{"LastSaveTime", "CurPassedLevel", "UnlockedCardCount"};

    static inline Handle<CloudSaveMgr> Instance;

    /// The cloud copy becomes `data`. It is written before the keys that it lacks are deleted, so a failure never
    /// leaves the cloud empty.
    static void SaveDataAsync(const Tracked& owner, BoxedMap data, ResultAction finishAction);
    /// Fails for a player who has never saved.
    static void LoadAllDataAsync(const Tracked& owner, DataAction finishAction);
    /// Those of the summary's entries that exist.
    static void LoadFeatureDataAsync(const Tracked& owner, DataAction finishAction);
    static void DeleteAsync(const Tracked& owner, const std::string& keyToDelete, ResultAction finishAction);
    static void DeleteAllKeysAsync(const Tracked& owner, ResultAction finishAction);

    /// A failure is only logged.
    Routine RetrieveAllKeys();

protected:
    void OnStart() override;

private:
    /// Whether a request can be made now.
    static bool Prepare();
    void ForgetOtherPlayer();

    /// Runs the steps of a request, logs their failure and reports the outcome.
    static Routine Attempt(const char* what, Routine steps, ResultAction finishAction);
    Routine Save(BoxedMap data);
    Routine Load(std::vector<std::string> keys, bool replaceCache, BoxedMap& loaded);
    Routine LoadAll(DataAction finishAction);
    Routine LoadFeatures(DataAction finishAction);
    Routine ListKeys();
    Routine Delete(std::string key);
    Routine DeleteAll();

    std::string mPlayerID;  ///< Whose keys and values these are.
    std::set<std::string> mAllKeys;
    BoxedMap mCachedData;
};

}  // namespace wm
