#pragma once

#include <string>
#include <string_view>
#include <vector>

/// What the running test has logged. An error that the test does not take fails it.
namespace wm::test {

/// Removes and returns the errors logged so far.
std::vector<std::string> TakeErrors();

/// Removes the errors that contain `part` and says how many there were.
int TakeErrors(std::string_view part);

/// The number of lines of any level so far that contain `part`.
int CountLogged(std::string_view part);

/// Starts recording afresh. The test program calls it before each test.
void RestartLogRecording();

}  // namespace wm::test
