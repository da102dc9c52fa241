#pragma once

#include <functional>
#include <string>
#include <vector>

/// The surroundings that every test gets: an empty data folder of its own, a device set to English, and a browser
/// that only takes notes.
namespace wm::test {

/// The addresses that the game has asked to open.
const std::vector<std::string>& OpenedUrls();

/// Runs after the test and its fixture, the last one given first, while the data folder is still there.
void AtTestEnd(std::function<void()> cleanUp);

/// The test program calls these around each test.
void BeginTestScope();
void EndTestScope();

}  // namespace wm::test
