#pragma once

#include "tools/process/child_process.h"

namespace wm::test {

/// A real wildmarch-server on a free loopback port.
class ServerProcess : public ChildProcess {
public:
    explicit ServerProcess(const std::string& database, const std::vector<std::string>& moreOptions = {});

    const std::string& Address() const { return mAddress; }

private:
    std::string mAddress;
};

}  // namespace wm::test
