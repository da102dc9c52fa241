#include "tests/support/game/game_test.h"

#include "engine/core/template.h"

namespace wm::test {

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

void GameTest::Look(const std::string& name) const {
    EXPECT_THAT(OverflowingTexts(), testing::IsEmpty()) << name;
    LeaveScreenshot(name);
}

}  // namespace wm::test
