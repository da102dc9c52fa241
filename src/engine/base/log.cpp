/*
 * Sends each line to an optional rotating file and to the registered listeners, or to standard
 * error for warnings and errors when nobody listens. The public functions meet in Write, which
 * works under the one mutex that also guards the list of listeners, the file and the texts already
 * told. Whatever runs under that mutex must not log, since it cannot be locked twice by one
 * thread.
 */
#include "engine/base/log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/rotating_file_sink.h>

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <mutex>
#include <set>
#include <vector>

#include "engine/base/error.h"
#include "engine/base/files.h"

namespace wm::Log {
namespace {

constexpr std::size_t kMaxFileSize = 2 << 20;

struct State {
    std::mutex mutex;
    std::vector<const Listener::Callback*> listeners;
    std::unique_ptr<spdlog::logger> file;
    std::set<std::string, std::less<>> told;
};

/// Never destroyed: static objects may log while the process ends.
State& TheState() {
    static State& state = *new State;
    return state;
}

void Write(ELevel level, spdlog::level::level_enum fileLevel, std::string_view text) {
    State& state = TheState();
    const std::lock_guard lock(state.mutex);
    if (state.file) state.file->log(fileLevel, spdlog::string_view_t(text.data(), text.size()));
    for (const auto* listener : state.listeners) (*listener)(level, text);
    if (state.listeners.empty() && level != ELevel::Info) {
        std::fprintf(stderr, "%s: %.*s\n", level == ELevel::Error ? "error" : "warning", Count(text), text.data());
    }
}

}  // namespace

void Info(std::string_view text) {
    Write(ELevel::Info, spdlog::level::info, text);
}

void Warning(std::string_view text) {
    Write(ELevel::Warning, spdlog::level::warn, text);
}

void Error(std::string_view text) {
    Write(ELevel::Error, spdlog::level::err, text);
}

// The inner block ends the lock before Error takes the same mutex again. Texts are compared whole,
// so a message with a changing number in it counts as new each time.
void ErrorOnce(std::string_view text) {
    {
        State& state = TheState();
        const std::lock_guard lock(state.mutex);
        if (!state.told.emplace(text).second) return;
    }
    Error(text);
}

void OpenFile(const std::string& path) {
    if (const auto folder = std::filesystem::path(path).parent_path(); !folder.empty()) {
        Files::MakeFolder(folder, Files::kPrivateFolder);
    }
    // The sink's own way of making its files would let every user read them.
    spdlog::file_event_handlers makePrivate;
    // Runs before the sink opens a file, also after a rotation, so the sink finds one that already
    // has the private mode. A file that was there keeps its mode. A failure is passed over here,
    // as the sink then meets it itself.
    makePrivate.before_open = [](const spdlog::filename_t& name) {
        if (const int file = open(name.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, Files::kPrivateFile); file >= 0) {
            close(file);
        }
    };
    try {
        // One older file is kept beside the current one, so the two take about 4 MiB together. The
        // sink has no lock of its own and relies on the mutex held in Write.
        auto sink = std::make_shared<spdlog::sinks::rotating_file_sink_st>(path, kMaxFileSize, 1, false, makePrivate);
        auto file = std::make_unique<spdlog::logger>("log", std::move(sink));
        file->set_pattern("%Y-%m-%d %T.%e %L %v");
        file->flush_on(spdlog::level::info);
        file->set_error_handler([](const std::string&) {});  // A full disk costs log lines, nothing more.
        const std::lock_guard lock(TheState().mutex);
        TheState().file = std::move(file);
    } catch (const spdlog::spdlog_ex& error) {
        // Qualified, because plain Error is the logging function in this namespace.
        throw wm::Error(error.what());
    }
}

void CloseFile() {
    // Declared before the lock so that it is destroyed after it: the file is closed once other
    // threads can log again.
    std::unique_ptr<spdlog::logger> file;
    const std::lock_guard lock(TheState().mutex);
    file = std::move(TheState().file);
}

Listener::Listener(Callback callback) : mCallback(std::move(callback)) {
    const std::lock_guard lock(TheState().mutex);
    // The list holds the address of the member, which is why a Listener can be neither copied nor
    // moved.
    TheState().listeners.push_back(&mCallback);
}

Listener::~Listener() {
    // Waits for a line that is being delivered, so the callback is not running or called once this
    // is done. A callback must therefore not destroy its own Listener.
    const std::lock_guard lock(TheState().mutex);
    std::erase(TheState().listeners, &mCallback);
}

}  // namespace wm::Log
