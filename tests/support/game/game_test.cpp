#include "tests/support/game/game_test.h"

#include <cstdlib>

#include "engine/base/format.h"
#include "engine/core/template.h"
#include "foundation/text/string_mgr.h"

namespace wm::test {

// Drawing is most of a frame's cost, and a few pictures a second find its faults as well as sixty. Screenshots get
// them all, because a text is sharpened only once it has been drawn at rest.
GameTest::GameTest() : PlaySession(std::getenv("WILDMARCH_SHOTS") ? 1 : 11) {}

Object& GameTest::Stage(const std::string& yaml, const Options& options) {
    mScenes.Write("Scenes/Stage.yaml",
                  "children: [{name: Camera, position: [0, 0, -10], Camera: {m_Background: '#6fb8e8'}}]");
    Resources::AddRoot(mScenes.Path());
    Launch(options);
    JumpToScene("Stage");
    Object& staged = Template::Build(yaml);
    Frames();
    return staged;
}

void GameTest::WaitForText(std::string_view refName, std::string_view value) {
    const std::string text = Format(StringMgr::Get(refName), value);
    ASSERT_NE(text, "") << refName;
    WaitUntil([&] { return ShowsText(text); }, refName);
}

void GameTest::Look(const std::string& name) const {
    EXPECT_THAT(OverflowingTexts(), testing::IsEmpty()) << name;
    LeaveScreenshot(name);
}

}  // namespace wm::test
