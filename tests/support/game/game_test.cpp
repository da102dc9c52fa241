/*
 * Sets up a bare scene for tests that need only a part of the game, and checks the look of what is
 * on screen. Staging writes a scene file, launches the game and builds the test's YAML into that
 * scene. The picture checks look for faulty labels first and then leave a screenshot.
 */
#include "tests/support/game/game_test.h"

#include <cstdlib>

#include "engine/base/format.h"
#include "engine/canvas/label.h"
#include "engine/core/template.h"
#include "engine/input/screen.h"
#include "foundation/text/string_mgr.h"
#include "ui/guide/ui_guide_mgr.h"

namespace wm::test {

// Drawing is most of a frame's cost, and a few pictures a second find its faults as well as sixty. Screenshots get
// them all, because a text is sharpened only once it has been drawn at rest.
GameTest::GameTest() : PlaySession(std::getenv("WILDMARCH_SHOTS") ? 1 : 11) {}

Object& GameTest::Stage(const std::string& yaml, const Options& options) {
    mScenes.Write("Scenes/Stage.yaml",
                  "children: [{name: Camera, position: [0, 0, -10], Camera: {m_Background: '#6fb8e8'}}]");
    // The folder must be known before the jump, which finds the scene by its name.
    Resources::AddRoot(mScenes.Path());
    Launch(options);
    JumpToScene("Stage");
    Object& staged = Template::Build(yaml);
    Frames();
    return staged;
}

void GameTest::WaitForText(std::string_view refName, std::string_view value) {
    const std::string text = Format(StringMgr::Get(refName), value);
    // Stops before waiting for an empty text, which would say nothing about the label.
    ASSERT_NE(text, "") << refName;
    WaitUntil([&] { return ShowsText(text); }, refName);
}

void GameTest::Look(const std::string& name) const {
    std::vector<std::string> faults = FaultyTexts();
    std::erase_if(faults, [](const std::string& fault) { return fault.starts_with("Map/"); });  // It scrolls.
    EXPECT_THAT(faults, testing::IsEmpty()) << name;
    LeaveScreenshot(name);
}

void GameTest::LookOnEveryShape(const std::string& name) {
    // Kept so that the window can be restored once the four sizes are done.
    const glm::ivec2 own(Screen::Size());
    const std::string language = StringMgr::GetLanguageCode(StringMgr::Language());
    for (const glm::ivec2& size : {glm::ivec2{1024, 768}, {1280, 720}, {1680, 720}, {2560, 1440}}) {
        Resize(size.x, size.y);
        Frames(3);
        // The four widths differ, so no picture replaces another: "title" in English at 1280 wide
        // becomes "title_en_1280".
        Look(Format("{0}_{1}_{2}", name, language, size.x));
    }
    Resize(own.x, own.y);
    Frames();
}

void GameTest::ExpectGuidesToFit() {
    const UIGuideMgr& guides = The<UIGuideMgr>();
    Label& label = *guides.m_TextDialogText;
    // Tries the lines in the guide's real label, whose size and font decide what fits. A name
    // without a text fails too, and the label keeps the last line.
    for (const auto& guide : guides.m_Guides) {
        for (const std::string& line : guide.m_DialogTextList) {
            label.m_Text = StringMgr::Get(line);
            EXPECT_FALSE(label.m_Text.empty() || label.Overflows()) << line;
        }
    }
}

}  // namespace wm::test
