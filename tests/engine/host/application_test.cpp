/*
 * Runs whole applications, headless or in a real window on a virtual display, and reads from a
 * diary component what reached the game. The diary saves its entries when it is destroyed, so what
 * happened can still be checked from the preferences after the application is gone. Step() returns
 * false once the application is to end, be it by Quit or by a signal.
 */
#include "engine/host/application.h"

#include "engine/base/device.h"
#include "engine/base/error.h"
#include "engine/base/format.h"
#include "engine/base/preferences.h"
#include "engine/base/temp_folder.h"
#include "engine/core/reflection.h"
#include "engine/input/input.h"
#include "engine/input/screen.h"
#include "tests/support/virtual_display.h"
#include "tools/driver/driver.h"

namespace wm {

/// Writes down what reaches it, and saves that as its last act.
class InputDiary : public Component {
public:
    void Note(const std::string& entry) { entries += entry + ";"; }
    void OnFocusChanged(bool focused) override { Note(focused ? "focus" : "blur"); }

    std::string entries;

protected:
    void OnFrame() override {
        const Vec2 pointer = Input::PointerPosition();
        if (Input::PointerDown()) Note(Concat("down ", pointer.x, " ", pointer.y));
        if (Input::PointerUp()) Note(Concat("up ", pointer.x, " ", pointer.y));
        for (const Keystroke& stroke : Input::Keystrokes()) Note(stroke.key == EKey::Back ? "back" : stroke.text);
    }
    void OnDestroy() override { Preferences::SetString("diary", entries); }
};

WM_COMPONENT(InputDiary, Component, Note);

namespace {

class ApplicationTest : public testing::Test {
protected:
    ApplicationTest() { Device::SetDataFolder(data.Path()); }

    TempFolder data;
};

TEST_F(ApplicationTest, DeliversMessagesAndFocusAndSavesAtTheEnd) {
    {
        Application application({.headless = true});
        Object::Create("Diary").Add<InputDiary>().GetObject().KeepAcrossScenes();
        Input::Inject::Message({"Diary", "Note", "hello"});
        application.Step();
        Screen::SetFocus(false);
        application.Step();
        EXPECT_TRUE(application.Step());
        Application::Quit();
        EXPECT_FALSE(application.Step());
    }
    // The block above has destroyed the application and with it the diary, which saved itself.
    // Dropping the loaded preferences makes the next line read them from the file.
    Preferences::Unload();
    EXPECT_EQ(Preferences::GetString("diary"), "hello;blur;");
}

TEST_F(ApplicationTest, ADriverDoesNotWaitForEverOnAGameThatHasQuit) {
    Application application({.headless = true});
    Application::Quit();
    EXPECT_THROW(Driver(application).Wait(1), Error);
}

TEST_F(ApplicationTest, WithoutADisplayThereIsNoWindow) {
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "XDG_RUNTIME_DIR", "SDL_VIDEODRIVER"}) unsetenv(name);
    EXPECT_THROW(Application({}), Error);
}

TEST_F(ApplicationTest, RealWindowFollowsMouseKeysResizeAndSignal) {
    test::VirtualDisplay display;
    Application application({.title = "Probe", .width = 640, .height = 360});
    auto& diary = Object::Create("Diary").Add<InputDiary>();
    const auto actUntil = [&](const std::string& commands, auto done) {
        application.Step();
        display.Act("Probe", commands);
        // Events from the display arrive in their own time, so frames are stepped until the effect
        // shows, at most 600 of them.
        for (int frame = 0; frame < 600 && !done(); ++frame) application.Step();
    };

    // With the window at the screen's corner, screen and window coordinates are the same, which
    // the mouse commands below rely on.
    actUntil("windowmove %1 0 0 windowfocus --sync %1 windowsize %1 800 400", [] { return Screen::Width() == 800; });
    EXPECT_EQ(application.Frame().Size(), Vec2(800, 400));

    Input::SetTextEntry(Rect{{0, 0}, {100, 20}});
    actUntil("mousemove 10 20 mousedown 1 mousemove 700 300 mouseup 1 key --window 0 a Escape",
             [&] { return diary.entries.ends_with("back;"); });
    // The mouse counts from the top and the engine from the bottom, at pixel centres: 400 - 20 -
    // 0.5 = 379.5 and 400 - 300 - 0.5 = 99.5.
    EXPECT_TRUE(diary.entries.ends_with("down 10.5 379.5;up 700.5 99.5;a;back;")) << diary.entries;

    // Raised in this very process, so a signal that was not caught would end the test program.
    std::raise(SIGTERM);
    EXPECT_FALSE(application.Step());
}

}  // namespace
}  // namespace wm
