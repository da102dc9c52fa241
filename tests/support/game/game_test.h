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

    /// Fails the test if a label is among the `FaultyTexts`. When WILDMARCH_SHOTS names a folder, also leaves a
    /// screenshot there.
    void Look(const std::string& name) const;
    /// The same with the window at 4:3, 16:9, 21:9 and twice the density in turn. Adds language and width to the name.
    void LookOnEveryShape(const std::string& name);
    /// Every line of the scene's guides, in the present language.
    static void ExpectGuidesToFit();

private:
    TempFolder mScenes;
};

}  // namespace wm::test
