#pragma once

#include <gmock/gmock.h>

#include "tests/support/logged_errors.h"
#include "tools/play/play_session.h"

namespace wm::test {

/// A test that plays the real game on the shipped content. Begin with `Launch()`.
class GameTest : public testing::Test, public PlaySession {
protected:
    GameTest();

    /// Launches the game and leaves it on a scene that is empty but for a camera and the kept managers, with what the
    /// YAML describes built into it and started.
    Object& Stage(const std::string& yaml, const Options& options);
    Object& Stage(const std::string& yaml) { return Stage(yaml, {}); }

    /// Waits for a label with the text of that name, whose "{0}" is `value`.
    void WaitForText(std::string_view refName, std::string_view value = "");

    /// Fails the test if a label overflows its box. When WILDMARCH_SHOTS names a folder, also leaves a screenshot
    /// there.
    void Look(const std::string& name) const;

private:
    TempFolder mScenes;
};

}  // namespace wm::test
