#pragma once

#include <gtest/gtest.h>

#include <cstdlib>

#include "tests/support/test_resources.h"

namespace wm::test {

/// A temporary folder laid over the resources, for pictures, sounds and films whose contents a test knows exactly.
class MadeResources : public TestResources {
public:
    /// Makes the file from an ffmpeg filter graph, such as "sine=440:d=1".
    void Synthesize(const std::string& name, const std::string& graph, const std::string& options = {}) const {
        const std::string command =
            "ffmpeg -v error -filter_complex '" + graph + "' " + options + " '" + Path(name) + "'";
        ASSERT_EQ(std::system(command.c_str()), 0) << command;
    }
};

}  // namespace wm::test
