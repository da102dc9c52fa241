#pragma once

#include <chrono>

/// How often, and on how many days in a row, the game has been launched. It is kept in the encrypted preferences.
namespace wm::LaunchCounter {

/// On the device's calendar.
std::chrono::year_month_day Today();

/// Counts one launch.
void OnAppLaunched(std::chrono::year_month_day today = Today());

int AppLaunchTimes();
int ContinuallyLaunchDays();

}  // namespace wm::LaunchCounter
