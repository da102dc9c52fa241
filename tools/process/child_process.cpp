/*
 * Starts a program in a process group of its own, with its standard output on a pipe, then reads,
 * signals and reaps it. The constructor leaves the process id and the read end of the pipe, which
 * the other methods share. Wait clears the id, after which Signal does nothing.
 */
#include "tools/process/child_process.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <utility>

#include "engine/base/error.h"

namespace wm {

ChildProcess::ChildProcess(std::vector<std::string> arguments) {
    std::vector<char*> pointers;
    for (std::string& argument : arguments) pointers.push_back(argument.data());
    pointers.push_back(nullptr);

    int ends[2];
    // Both ends close on exec, but the copy that dup2 makes on standard output stays open.
    mId = pipe2(ends, O_CLOEXEC) == 0 ? fork() : -1;
    if (mId < 0) throw Error("Cannot start " + arguments.front());
    if (mId == 0) {
        setpgid(0, 0);
        prctl(PR_SET_PDEATHSIG, SIGKILL);  // A test that crashes leaves no server behind.
        dup2(ends[1], STDOUT_FILENO);
        execvp(pointers.front(), pointers.data());
        _exit(127);
    }
    // Parent and child both set the group, so it exists before either goes on.
    setpgid(mId, mId);
    // While this end stayed open here, ReadAfter would never see the end of the output.
    close(ends[1]);
    mOutput = ends[0];
}

ChildProcess::~ChildProcess() {
    Signal(SIGKILL);
    Wait();
    close(mOutput);
}

std::string ChildProcess::ReadAfter(const std::string& marker) {
    std::string line;
    for (char c = 0; read(mOutput, &c, 1) == 1;) {
        if (c != '\n') {
            line += c;
        } else if (const auto found = line.find(marker); found != std::string::npos) {
            return line.substr(found + marker.size());
        }
    }
    throw Error("The program ended without saying: " + marker);
}

void ChildProcess::Signal(int signal) const {
    if (mId > 0) kill(-mId, signal);
}

int ChildProcess::Wait() {
    int status = 0;
    if (mId <= 0 || waitpid(std::exchange(mId, 0), &status, 0) < 0) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string ProgramPath(const std::string& name) {
    return std::filesystem::read_symlink("/proc/self/exe").replace_filename(name);
}

}  // namespace wm
