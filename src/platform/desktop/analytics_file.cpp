/*
 * Writes events to a log file on a worker thread, so the caller never waits for the disk.
 */
#include "platform/desktop/analytics_file.h"

#include <ctime>

#include "engine/base/files.h"
#include "engine/base/format.h"
#include "engine/base/text.h"

namespace wm {

Future<EDependencyStatus> AnalyticsFile::CheckAndFixDependencies() {
    const Promise<EDependencyStatus> promise;
    // Appending nothing still goes through the folder and the file, so a failure shows without
    // adding a line.
    Append("", [promise](std::exception_ptr failure) {
        promise.SetValue(failure ? EDependencyStatus::Unavailable : EDependencyStatus::Available);
    });
    return promise.GetFuture();
}

void AnalyticsFile::LogEvent(const std::string& name, const std::optional<AnalyticsParameter>& parameter) {
    if (!mCollecting) return;
    std::string line = Concat(std::time(nullptr), " ", name);
    if (parameter)
        line += std::visit([&](const auto& v) { return Concat(" ", parameter->name, "=", v); }, parameter->value);
    // A line break inside a name or value would split one event into two lines.
    Append(ReplaceAll(line, "\n", " ") + "\n", {});
}

void AnalyticsFile::Append(std::string line, Worker::Done done) {
    const auto write = [path = mPath, maxBytes = mMaxBytes, line = std::move(line)](const std::stop_token&) {
        Files::MakeFolder(path.substr(0, path.rfind('/')), Files::kPrivateFolder);
        // The size is checked after writing, so the line that reaches the limit stays in the file
        // that is renamed.
        if (Files::Append(path, line, Files::kPrivateFile) >= maxBytes) Files::Rename(path, path + ".old");
    };
    mWriter.Run(write, std::move(done));
}

}  // namespace wm
