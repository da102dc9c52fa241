/*
 * Points standard error at a file in memory while the object lives, then puts the terminal back
 * and logs what was caught.
 */
#include "engine/base/stderr_to_log.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include "engine/base/log.h"
#include "engine/base/text.h"

namespace wm {

StderrToLog::StderrToLog()
    : mTerminal(fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0)),
      mCaught(mTerminal < 0 ? -1 : memfd_create("stderr", MFD_CLOEXEC)) {
    if (mCaught >= 0) dup2(mCaught, STDERR_FILENO);
}

StderrToLog::~StderrToLog() {
    if (mCaught >= 0) {
        dup2(mTerminal, STDERR_FILENO);
        char text[4096];
        // Writing has moved the file's offset to its end, so the read names offset 0 itself.
        const ssize_t length = pread(mCaught, text, sizeof text, 0);
        if (length > 0) Log::Info(Trim(std::string_view(text, length)));
        close(mCaught);
    }
    if (mTerminal >= 0) close(mTerminal);
}

}  // namespace wm
