/*
 * Starts the server on loopback port 0, so that the system picks a free one, and reads the real
 * address from what it prints. The base class starts the process before mAddress is initialised
 * from its output.
 */
#include "tests/support/online/server_process.h"

namespace wm::test {
namespace {

std::vector<std::string> ServerCommand(const std::string& database, const std::vector<std::string>& moreOptions) {
    std::vector<std::string> command = {ProgramPath("wildmarch-server"), "--listen", "127.0.0.1:0", "--db", database};
    command.insert(command.end(), moreOptions.begin(), moreOptions.end());
    return command;
}

}  // namespace

ServerProcess::ServerProcess(const std::string& database, const std::vector<std::string>& moreOptions)
    : ChildProcess(ServerCommand(database, moreOptions)), mAddress(ReadAfter("Listening on ")) {}

}  // namespace wm::test
