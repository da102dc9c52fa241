/*
 * Keeps a total of launches and the length of the current run of days with a launch. OnAppLaunched
 * reads both from CryptoPrefs, moves them on and writes them back with the day. The getters return
 * only what it left in memory, so before it they give 0 and 1.
 */
#include "foundation/save/launch_counter.h"

#include <algorithm>
#include <climits>
#include <ctime>

#include "engine/base/format.h"
#include "engine/base/log.h"
#include "foundation/save/crypto_prefs.h"

namespace wm::LaunchCounter {
namespace {

using namespace std::chrono;

int sAppLaunchCounter = 0;
int sContinuallyLaunchDays = 1;

// Stops at INT_MAX instead of overflowing: INT_MAX - 1 becomes INT_MAX, and INT_MAX stays.
int OneMore(int count) {
    return std::min(count, INT_MAX - 1) + 1;
}

// The parts are combined unchecked, so the caller must ask ok() before using the date.
year_month_day LastLaunch() {
    return year(CryptoPrefs::GetInt("LastLaunch_Year", 2000)) / CryptoPrefs::GetInt("LastLaunch_Month", 1) /
           CryptoPrefs::GetInt("LastLaunch_Day", 1);
}

}  // namespace

year_month_day Today() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // tm counts years from 1900 and months from 0, so 124 and 1 become February 2024.
    return year(local.tm_year + 1900) / (local.tm_mon + 1) / local.tm_mday;
}

void OnAppLaunched(year_month_day today) {
    sAppLaunchCounter = OneMore(CryptoPrefs::GetInt("sAppLaunchCounter"));
    CryptoPrefs::SetInt("sAppLaunchCounter", sAppLaunchCounter);

    sContinuallyLaunchDays = CryptoPrefs::GetInt("sContinuallyLaunchDays", 1);
    const year_month_day last = LastLaunch();
    // Whole days are subtracted, so the last of a month and the first of the next are 1 apart. An
    // impossible stored date counts as a long gap and starts again at 1; a gap of 0 or below
    // leaves the run alone.
    const days gap = last.ok() ? sys_days(today) - sys_days(last) : days::max();
    if (gap >= days(2)) sContinuallyLaunchDays = 1;
    if (gap == days(1)) sContinuallyLaunchDays = OneMore(sContinuallyLaunchDays);

    CryptoPrefs::SetInt("sContinuallyLaunchDays", sContinuallyLaunchDays);
    CryptoPrefs::SetInt("LastLaunch_Year", static_cast<int>(today.year()));
    CryptoPrefs::SetInt("LastLaunch_Month", static_cast<int>(static_cast<unsigned>(today.month())));
    CryptoPrefs::SetInt("LastLaunch_Day", static_cast<int>(static_cast<unsigned>(today.day())));
    Log::Info(Concat("ContinuallyLaunchDays:", sContinuallyLaunchDays));
}

int AppLaunchTimes() {
    return sAppLaunchCounter;
}

int ContinuallyLaunchDays() {
    return sContinuallyLaunchDays;
}

}  // namespace wm::LaunchCounter
