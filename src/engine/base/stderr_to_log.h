#pragma once

namespace wm {

/// While it lives, what the process prints on its standard error stream is kept off the terminal, and goes into the
/// log at its end. For a short call into a library that offers no way to take its messages.
class StderrToLog {
public:
    StderrToLog();
    ~StderrToLog();
    StderrToLog(const StderrToLog&) = delete;
    StderrToLog& operator=(const StderrToLog&) = delete;

private:
    int mTerminal;
    int mCaught;
};

}  // namespace wm
