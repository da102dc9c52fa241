/*
 * Turns requests for the player's cloud dictionary into coroutines and keeps a cache of what
 * passed through them. A public call binds its callback to the owner, lets `Prepare` check the
 * account and drop another player's cache, and then answers from the cache or starts a routine.
 * `Attempt` wraps the steps that talk to the server, so that their errors end in one log line and
 * one `false`. Those steps go through an `OwnCloud`, which compares the player again after each
 * wait, because a sign-in can happen while a request is suspended.
 */
#include "services/account/cloud_save_mgr.h"

#include <algorithm>

#include "engine/base/format.h"
#include "engine/core/reflection.h"
#include "foundation/events/event_mgr.h"
#include "platform/cloud_save.h"
#include "platform/platform.h"
#include "services/account/authentication_mgr.h"
#include "services/reply.h"

namespace wm {
namespace {

/// A whole profile has far more entries than this, and its summary fewer.
constexpr std::size_t kMostEntriesOfAPartialCache = 10;

/// The cloud of the player who is signed in as a request begins. Its steps never reach another player's.
class OwnCloud {
public:
    // Checking on each access covers requests of several steps: if the player changes while `Save`
    // waits for the key list, the next deletion throws before it can reach the new player's data.
    CloudSave* operator->() const {
        Check();
        return Platform::Current().cloudSave.get();
    }

    /// Before an answer goes into the cache.
    void Check() const {
        if (AuthenticationMgr::PlayerID() == mPlayerID) return;
        throw OnlineError(EOnlineError::PlayerChanged, "The player has changed meanwhile.");
    }

private:
    std::string mPlayerID = AuthenticationMgr::PlayerID();
};

// Narrows the many types of a boxed value to the few that the cloud stores: a `float` becomes a
// `double`, an `int` a 64-bit integer. The braces reject a conversion that could lose digits at
// compile time.
template <class Value>
CloudEntry ToEntry(const Value& value) {
    if constexpr (std::is_same_v<Value, std::monostate>) {
        throw Error("An entry has no value.");
    } else if constexpr (std::is_floating_point_v<Value>) {
        // Part of the widening that lets a value of either precision travel as one type.
        return double{value};
    } else if constexpr (std::is_integral_v<Value> && !std::is_same_v<Value, bool>) {
        return std::int64_t{value};
    } else {
        return value;
    }
}

}  // namespace

WM_COMPONENT(CloudSaveMgr, Component);

void CloudSaveMgr::OnStart() {
    Instance = this;
    EventMgr::AddEventHandler(AuthenticationMgr::kSignedIn, {this, &CloudSaveMgr::ForgetOtherPlayer});
}

bool CloudSaveMgr::Prepare() {
    if (!Instance || !Platform::Current().cloudSave || !AuthenticationMgr::HasAccount()) return false;
    // Done here as well as on the event, so that no request can read a cache of another player,
    // whatever the order in which listeners hear of a sign-in.
    Instance->ForgetOtherPlayer();
    return true;
}

void CloudSaveMgr::ForgetOtherPlayer() {
    // Signing in again as the same player keeps the cache.
    if (mPlayerID == AuthenticationMgr::PlayerID()) return;
    mPlayerID = AuthenticationMgr::PlayerID();
    mAllKeys.clear();
    mCachedData.clear();
}

void CloudSaveMgr::SaveDataAsync(const Tracked& owner, BoxedMap data, ResultAction finishAction) {
    const auto reply = BindReply(owner, std::move(finishAction));
    if (!Prepare()) return reply(false);
    Instance->StartRoutine(Attempt("Save", Instance->Save(std::move(data)), reply));
}

void CloudSaveMgr::LoadAllDataAsync(const Tracked& owner, DataAction finishAction) {
    const auto reply = BindReply(owner, std::move(finishAction));
    if (!Prepare()) return reply(false, {});
    // After `LoadFeatures` alone the cache holds at most 3 entries, and 3 > 10 fails, so the
    // server is asked. After a saved profile of 40 entries the cache answers.
    if (Instance->mCachedData.size() > kMostEntriesOfAPartialCache) {
        Log::Info("Cloud Save : Load All Data from cache");
        // Hands out a copy, since the callback may start something that changes the cache while it
        // still reads the map.
        return reply(true, BoxedMap(Instance->mCachedData));
    }
    Instance->StartRoutine(Instance->LoadAll(reply));
}

void CloudSaveMgr::LoadFeatureDataAsync(const Tracked& owner, DataAction finishAction) {
    const auto reply = BindReply(owner, std::move(finishAction));
    if (!Prepare()) return reply(false, {});
    BoxedMap cached;
    for (const char* key : kSummaryKeys) {
        if (const Boxed* const value = Instance->mCachedData.Find(key)) cached[key] = *value;
    }
    // Needs all three. If the cloud lacks one of them, the cache cannot complete the set and each
    // call asks the server again.
    if (cached.size() == kSummaryKeys.size()) {
        Log::Info("Cloud Save : Load Feature Data from cache");
        return reply(true, cached);
    }
    Instance->StartRoutine(Instance->LoadFeatures(reply));
}

void CloudSaveMgr::DeleteAsync(const Tracked& owner, const std::string& keyToDelete, ResultAction finishAction) {
    const auto reply = BindReply(owner, std::move(finishAction));
    if (!Prepare()) return reply(false);
    Instance->StartRoutine(Attempt("Delete key", Instance->Delete(keyToDelete), reply));
}

void CloudSaveMgr::DeleteAllKeysAsync(const Tracked& owner, ResultAction finishAction) {
    const auto reply = BindReply(owner, std::move(finishAction));
    if (!Prepare()) return reply(false);
    Instance->StartRoutine(Attempt("Delete all keys", Instance->DeleteAll(), reply));
}

Routine CloudSaveMgr::RetrieveAllKeys() {
    if (!Prepare()) co_return;
    Routine attempt = Attempt("Get all keys", ListKeys(), nullptr);
    co_await attempt;
}

Routine CloudSaveMgr::Attempt(const char* what, Routine steps, ResultAction finishAction) {
    bool success = false;
    try {
        co_await steps;
        success = true;
    } catch (const Error& error) {
        Log::Error(Format("Cloud Save: {0} failed, error: {1}", what, error.what()));
    }
    // Outside the `try`, so an error thrown by the callback is not mistaken for a failed request
    // and cannot cause a second call.
    if (finishAction) finishAction(success);
}

Routine CloudSaveMgr::Save(BoxedMap data) {
    const OwnCloud cloud;
    CloudEntries entries;
    // Converts everything before the first request, so an entry without a value fails the save
    // while the cloud is still untouched.
    for (const auto& [key, value] : data) entries[key] = std::visit([](const auto& v) { return ToEntry(v); }, value);
    co_await cloud->Save(entries);
    const std::vector<std::string> keys = co_await cloud->ListKeys();
    for (const std::string& key : keys) {
        // The list was read after the write and so includes the new keys. With A and B in the
        // cloud and B and C in `data`, it names A, B and C, and only A is deleted.
        if (!data.Contains(key)) co_await cloud->Delete(key);
    }
    // The last wait may have seen a change of player, and the cache would then belong to somebody
    // else.
    cloud.Check();
    for (const auto& [key, value] : data) mCachedData[key] = value;
}

// `loaded` is a reference into the caller's coroutine frame, so the caller must await this routine
// to its end, as `LoadAll` and `LoadFeatures` do.
Routine CloudSaveMgr::Load(std::vector<std::string> keys, bool replaceCache, BoxedMap& loaded) {
    const OwnCloud cloud;
    const CloudEntries entries = co_await cloud->Load(keys);
    cloud.Check();
    // Emptied only once the answer has arrived, so a failed load leaves the old cache in place.
    if (replaceCache) mCachedData.clear();
    for (const auto& [key, entry] : entries) {
        mCachedData[key] = loaded[key] = std::visit([](const auto& value) { return Boxed(value); }, entry);
    }
}

Routine CloudSaveMgr::LoadAll(DataAction finishAction) {
    // Fetching the keys can take long enough for the player to change. `mAllKeys` would then be
    // another player's, so the request remembers for whom it began and fails if that no longer
    // holds.
    const std::string player = mPlayerID;
    if (mAllKeys.empty()) co_await RetrieveAllKeys();
    BoxedMap loaded;
    if (mAllKeys.empty() || player != AuthenticationMgr::PlayerID()) {
        Log::Error("Cloud Save: Load all data failed, no keys found");
        co_return finishAction(false, loaded);
    }
    // The lambda refers to locals of this frame, which stay alive because `attempt` is awaited
    // below.
    Routine attempt = Attempt("Load all data", Load({mAllKeys.begin(), mAllKeys.end()}, true, loaded), [&](bool ok) {
        if (ok) Log::Info("Cloud Save : Load All Data from server and cached");
        finishAction(ok, loaded);
    });
    co_await attempt;
}

Routine CloudSaveMgr::LoadFeatures(DataAction finishAction) {
    const std::vector<std::string> keys(kSummaryKeys.begin(), kSummaryKeys.end());
    BoxedMap loaded;
    // `false` merges the summary into the cache, so entries that are already there are not lost to
    // a partial load.
    Routine attempt = Attempt("Load Feature data", Load(keys, false, loaded), [&](bool ok) {
        if (ok) Log::Info("Cloud Save : Load Feature Data from server and cached");
        finishAction(ok, loaded);
    });
    co_await attempt;
}

Routine CloudSaveMgr::ListKeys() {
    const OwnCloud cloud;
    const std::vector<std::string> keys = co_await cloud->ListKeys();
    cloud.Check();
    mAllKeys = std::set(keys.begin(), keys.end());
    Log::Info("Cloud Save: Get all keys from server");
}

Routine CloudSaveMgr::Delete(std::string key) {
    const OwnCloud cloud;
    co_await cloud->Delete(key);
    cloud.Check();
    // The cache follows the server: when the deletion fails, the exception skips this line and the
    // entry stays cached.
    mCachedData.Remove(key);
    Log::Info("Cloud Save: Delete key: " + key);
}

Routine CloudSaveMgr::DeleteAll() {
    const OwnCloud cloud;
    co_await cloud->DeleteAll();
    cloud.Check();
    mCachedData.clear();
    Log::Info("Cloud Save: Delete all keys and clear cache");
}

}  // namespace wm
