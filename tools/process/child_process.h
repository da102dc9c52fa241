#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

namespace wm {

/// A program that a test or a benchmark has started. It is killed, with whatever it has started itself, when this
/// object goes.
class ChildProcess {
public:
    /// The program is looked for on the PATH.
    explicit ChildProcess(std::vector<std::string> arguments);
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    /// Waits for a line of output that contains `marker` and gives the rest of it. Throws when the output ends first.
    std::string ReadAfter(const std::string& marker);
    void Signal(int signal) const;
    /// Waits for its end; -1 when a signal ended it.
    int Wait();
    pid_t Id() const { return mId; }

private:
    pid_t mId = 0;
    int mOutput = -1;
};

/// The path of one of our programs, which stand side by side.
std::string ProgramPath(const std::string& name);

}  // namespace wm
