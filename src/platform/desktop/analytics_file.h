#pragma once

#include "platform/analytics.h"
#include "platform/worker.h"

namespace wm {

/// Analytics that never leave the machine: one line for each event, in a file. A full file replaces the one before it,
/// whose name ends in ".old".
class AnalyticsFile : public Analytics {
public:
    explicit AnalyticsFile(std::string path, std::size_t maxBytes = 256 << 10)
        : mPath(std::move(path)), mMaxBytes(maxBytes) {}

    void Pump(EPace pace) override { mWriter.Pump(pace); }

    /// Available when the file can be written.
    Future<EDependencyStatus> CheckAndFixDependencies() override;
    void EnableCollection() override { mCollecting = true; }
    void LogEvent(const std::string& name, const std::optional<AnalyticsParameter>& parameter) override;

private:
    void Append(std::string line, Worker::Done done);

    const std::string mPath;
    const std::size_t mMaxBytes;
    bool mCollecting = false;
    Worker mWriter;
};

}  // namespace wm
