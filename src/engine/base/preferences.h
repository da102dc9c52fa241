#pragma once

#include <string>
#include <string_view>

/// Small plain values that outlive the run, in one file of the data folder, which is read on first use. A value read
/// as another kind than it was set gives the fallback. A damaged file is reported and moved aside, never overwritten.
/// Main thread only.
namespace wm::Preferences {

void SetInt(std::string_view key, int value);
int GetInt(std::string_view key, int fallback = 0);
void SetString(std::string_view key, std::string_view value);
std::string GetString(std::string_view key, std::string_view fallback = "");

bool HasKey(std::string_view key);
void DeleteKey(std::string_view key);
void DeleteAll();

/// Writes what has changed, atomically. A failure is logged and tried again later.
void Flush();
/// The frame loop's share: flushes within five seconds of a change.
void Step(float unscaledSeconds);
/// Writes everything again within five seconds, as after a change: for when the file may have been deleted.
void WriteAgain();
/// Forgets everything in memory without writing it. The next use reads the file of the data folder as it is then.
void Unload();

}  // namespace wm::Preferences
