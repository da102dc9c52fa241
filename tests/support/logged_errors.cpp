/*
 * Listens to the log from the first call of a function here and keeps the text of each line in one
 * list and that of errors in a second, under one mutex. Taking errors shortens just the second
 * list, so CountLogged still finds them until RestartLogRecording clears both.
 */
#include "tests/support/logged_errors.h"

#include <algorithm>
#include <mutex>
#include <utility>

#include "engine/base/log.h"

namespace wm::test {
namespace {

struct Recording {
    std::mutex mutex;
    std::vector<std::string> lines;
    std::vector<std::string> errors;
    // Declared last, so that the mutex and lists are ready before a line can arrive and outlive
    // the listener.
    Log::Listener listener{[this](Log::ELevel level, std::string_view text) {
        const std::lock_guard lock(mutex);
        lines.emplace_back(text);
        if (level == Log::ELevel::Error) errors.emplace_back(text);
    }};
};

Recording& TheRecording() {
    static Recording recording;
    return recording;
}

// Keeps a view, so the text behind `part` must outlive the predicate.
auto Holds(std::string_view part) {
    return [part](const std::string& line) { return line.find(part) != std::string::npos; };
}

}  // namespace

std::vector<std::string> TakeErrors() {
    const std::lock_guard lock(TheRecording().mutex);
    return std::exchange(TheRecording().errors, {});
}

int TakeErrors(std::string_view part) {
    const std::lock_guard lock(TheRecording().mutex);
    return static_cast<int>(std::erase_if(TheRecording().errors, Holds(part)));
}

int CountLogged(std::string_view part) {
    const std::lock_guard lock(TheRecording().mutex);
    return static_cast<int>(std::ranges::count_if(TheRecording().lines, Holds(part)));
}

void RestartLogRecording() {
    const std::lock_guard lock(TheRecording().mutex);
    TheRecording().lines.clear();
    TheRecording().errors.clear();
}

}  // namespace wm::test
