/*
 * Keeps one achievement's state and counter and moves them between memory, the local database and
 * two cloud formats. The state goes from Unachieved to Achieved to Awarded, and the counter moves
 * only in the first of these; reaching the needed total leads to SetAchieved. ResetCounter goes
 * back to the start.
 */
#include "profile/achievement.h"

#include <algorithm>

#include "engine/base/format.h"
#include "engine/base/text.h"
#include "foundation/events/event_mgr.h"
#include "foundation/save/paged_data_base.h"
#include "profile/profile_support.h"

namespace wm {
namespace {

constexpr std::string_view kCounterChanged = "AchievementCounterChanged";

}  // namespace

void Achievement::LoadFromDB(const AchievementData* proto) {
    Proto = proto;
    // Without a row there are no keys to read, so the state and counter stay as they were.
    if (!Proto) return;
    State = static_cast<EState>(PagedDataBase::GetInt(DataPageName, StateKey()));
    Counter = PagedDataBase::GetInt(DataPageName, CounterKey());
}

void Achievement::SaveToDB() const {
    if (!Proto) return;
    PagedDataBase::SetInt(DataPageName, StateKey(), static_cast<int>(State));
    PagedDataBase::SetInt(DataPageName, CounterKey(), Counter);
}

void Achievement::SaveToCloudData(BoxedMap& dictionary) const {
    if (!Proto) return;
    dictionary[StateKey()] = static_cast<int>(State);
    dictionary[CounterKey()] = Counter;
}

// A key that is missing keeps its present value. Neither this nor the string form writes to the
// database, so the caller has to call SaveToDB to keep the result.
void Achievement::RestoreFromCloudData(const BoxedMap& dictionary) {
    if (!Proto) return;
    if (const Boxed* const state = dictionary.Find(StateKey())) State = static_cast<EState>(ConvertToInt(*state));
    if (const Boxed* const counter = dictionary.Find(CounterKey())) Counter = ConvertToInt(*counter);
}

std::string Achievement::SaveToCloudDataString() const {
    return Format("{0},{1}", static_cast<int>(State), Counter);
}

// Starts from a clean slate, so empty or malformed text leaves the achievement open at 0. "1,5"
// gives Achieved with a counter of 5; a piece that is not a number counts as 0.
void Achievement::RestoreFromCloudDataString(std::string_view strData) {
    State = EState::Unachieved;
    Counter = 0;
    if (strData.empty()) return;
    auto pieces = Split(strData, ",");
    std::erase(pieces, "");
    if (pieces.size() < 2) return Log::Error(Concat("Invalid cloud data format for Achievement:", strData));
    State = static_cast<EState>(ParseNumber<int>(Trim(pieces[0])).value_or(0));
    Counter = ParseNumber<int>(Trim(pieces[1])).value_or(0);
}

void Achievement::SetAchieved() {
    if (State != EState::Unachieved) return;
    State = EState::Achieved;
    SaveToDB();
    EventMgr::FireEvent("成就状态变化", this);
}

void Achievement::SetAwarded() {
    // An award can be collected only once, and only after the achievement is reached.
    if (!Proto || State != EState::Achieved) return;
    State = EState::Awarded;
    SaveToDB();
    EventMgr::FireEvent("AchievementStateChanged", this);
}

void Achievement::IncreaseCounter(int increaseCount) {
    if (!IsOpen()) return;
    Counter = SaturatedSum(Counter, increaseCount);
    EventMgr::FireEvent(kCounterChanged, this);
    if (Counter < TotalNeedCount()) return SaveToDB();
    // With 10 needed, 8 plus 5 gives 13 and is cut to 10. This comes before SetAchieved, which
    // saves the counter along with the state.
    Counter = TotalNeedCount();
    SetAchieved();
}

void Achievement::SetCounter(int count) {
    if (!IsOpen()) return;
    // With 10 needed, -3 becomes 0 and 12 becomes 10. An unchanged count then returns without a
    // save or an event.
    count = std::min(std::max(count, 0), TotalNeedCount());
    if (count == Counter) return;
    Counter = count;
    count == TotalNeedCount() ? SetAchieved() : SaveToDB();
    EventMgr::FireEvent(kCounterChanged, this);
}

void Achievement::ResetCounter() {
    if (!Proto) return;
    State = EState::Unachieved;
    Counter = 0;
    SaveToDB();
    EventMgr::FireEvent(kCounterChanged, this);
}

// Both keys read Proto unchecked, so callers return early when it is null. They are built from
// RefName: changing that in the table cuts a player off from saved progress.
std::string Achievement::StateKey() const {
    return "AchvState_" + Proto->RefName;
}

std::string Achievement::CounterKey() const {
    return "AchvCounter_" + Proto->RefName;
}

}  // namespace wm
