/*
 * Drives a scene of widgets the way a player would, by taps, drags and keys, and checks what is
 * shown and which signals are raised. The fixture's tests inject their input and step frames
 * themselves; the last test sends real mouse and key events to a window on a virtual display. Both
 * load the scene through LoadGallery, whose resource root has to be removed again afterwards.
 */
#include "engine/base/format.h"
#include "engine/base/text.h"
#include "engine/canvas/button.h"
#include "engine/canvas/dropdown.h"
#include "engine/canvas/input_field.h"
#include "engine/canvas/scroll_view.h"
#include "engine/canvas/slider.h"
#include "engine/core/scenes.h"
#include "engine/input/screen.h"
#include "engine/text/fonts.h"
#include "tests/engine/stage/stage_fixture.h"
#include "tests/support/virtual_display.h"

namespace wm::test {
namespace {

void LoadGallery() {
    Resources::AddRoot("tests/engine/gallery");
    Scenes::Load("Gallery");
}

class GalleryTest : public StageTest {
protected:
    GalleryTest() {
        LoadGallery();
        Frames();
    }
    ~GalleryTest() override { Resources::RemoveRoot("tests/engine/gallery"); }

    /// Keeps every value that the signal is raised with.
    template <class Value>
    auto& Heard(Signal<Value>& signal) {
        // The callback shares the list, so the returned reference stays good while the signal
        // keeps the callback. The decayed type stores copies even where the signal passes
        // references.
        const auto values = std::make_shared<std::vector<std::decay_t<Value>>>();
        signal.Add(Find("Canvas"), [values](Value value) { values->push_back(value); });
        return *values;
    }
};

TEST_F(GalleryTest, EveryTextFitsAndTwiceTheScreenShowsTheSame) {
    EXPECT_EQ(Fonts::MissingCharacters(Join(ShownTexts(), " ")), "");
    EXPECT_THAT(OverflowingTexts(), testing::IsEmpty());
    Wait(0.3f);
    // Time stands still from here on, so that both screenshots show the same moment of any
    // animation.
    Time::SetScale(0);
    const Bitmap small = mHeadless.Screenshot();
    LeaveScreenshot("gallery_720");
    Resize(2560, 1440);
    Frames(5);
    const Bitmap large = mHeadless.Screenshot().Halved();
    LeaveScreenshot("gallery_1440");

    float difference = 0;
    for (int y = 0; y < 720; ++y) {
        for (int x = 0; x < 1280; ++x) difference += std::abs(small.Pixel(x, y).g - large.Pixel(x, y).g);
    }
    // The mean difference of the green channel over the whole picture; single pixels at edges may
    // differ more.
    EXPECT_LT(difference / (1280 * 720), 0.015f);
}

TEST_F(GalleryTest, TheDropdownCoversTheRestUntilAChoiceOrATapElsewhere) {
    const auto& choices = Heard(On<Dropdown>("Choice").m_OnValueChanged);
    Tap("Choice");
    LeaveScreenshot("gallery_dropdown");
    Tap("Option_2");
    EXPECT_EQ(TextOf("Caption"), "Dusk");

    Tap("Choice");
    // Choosing the current option again closes the list without a signal, and so does the tap on a
    // row outside. That leaves a single 2 in the choices.
    Tap("Option_2");
    Tap("Choice");
    Tap("Row_1");
    EXPECT_FALSE(IsShown("List"));
    EXPECT_THAT(choices, testing::ElementsAre(2));
}

TEST_F(GalleryTest, TheFieldEditsWholeCharactersWithinItsLimit) {
    auto& field = On<InputField>("Field");
    const auto& changes = Heard(field.m_OnValueChanged);
    const auto& ends = Heard(field.m_OnEndEdit);
    field.SetCharacterLimit(5);
    Type("unheard");
    Tap("Field");
    // The line break is dropped, which leaves three characters. Left and Backspace then remove the
    // "<" in front of the "b".
    Type("狐\n<b");
    PressKey(EKey::Left);
    PressKey(EKey::Backspace);

    // Text still being composed is shown at the caret but not reported as a change.
    Input::Inject::Composition("きつ");
    Frames();
    EXPECT_EQ(TextOf("Typed"), "狐きつb");
    EXPECT_TRUE(Input::TextEntry());
    Input::Inject::Composition("");
    // Two of the five characters are taken, so three of these four fit and the last is dropped.
    Type("きつねだ");
    PressKey(EKey::SelectAll);
    Type("x");
    // The tap elsewhere ends the edit, so the typing after it is lost.
    Tap("Play");
    Type("unheard");
    EXPECT_THAT(changes, testing::ElementsAre("狐<b", "狐b", "狐きつねb", "x"));
    EXPECT_THAT(ends, testing::ElementsAre("x"));
    EXPECT_FALSE(Input::TextEntry());
}

TEST_F(GalleryTest, ALongTextSlidesToKeepTheCaretInTheField) {
    const Rect box = Find("Typed").Layout()->WorldRect();
    Tap("Field");
    Type("A name that is much too long for this little field");
    // The caret stands at the right edge after typing and at the left one after Home, so the text
    // has to slide both ways beneath the box.
    EXPECT_NEAR(Find("Caret").Position().x, box.max.x, 0.01f);
    LeaveScreenshot("gallery_field");
    PressKey(EKey::Home);
    EXPECT_NEAR(Find("Caret").Position().x, box.min.x, 0.01f);
}

TEST_F(GalleryTest, AFlickCoastsWithoutClickingAndAPullPastTheEndSpringsBack) {
    auto& scroll = On<ScrollView>("Scroll");
    On<Button>("Row_3").m_OnClick.Add(scroll, [] { ADD_FAILURE() << "A drag clicked the row"; });
    Press("Row_3");
    MoveTo("Row_2");
    Release();
    const float released = scroll.NormalizedPosition().y;
    EXPECT_LT(released, 0.95f);
    // Height 1 is the top of the list and 0 its bottom. The drag itself must have moved it, and
    // the coasting has to add at least another 0.1.
    Wait(3);
    EXPECT_LT(scroll.NormalizedPosition().y, released - 0.1f);

    scroll.SetVerticalPosition(1);
    Drag("Row_1", "Row_5");
    // Pulling down at the top goes past the end while the pointer holds it; after the release it
    // returns to exactly 1.
    EXPECT_GT(scroll.NormalizedPosition().y, 1.05f);
    Wait(1);
    EXPECT_NEAR(scroll.NormalizedPosition().y, 1, 1e-5);
}

TEST_F(GalleryTest, ScrollingReportsWheelThumbAndResizeAndIsSilentAtRest) {
    auto& scroll = On<ScrollView>("Scroll");
    auto& reports = Heard(scroll.m_OnValueChanged);
    MoveTo("Row_1");
    EXPECT_THAT(reports, testing::IsEmpty());
    Input::Inject::Wheel({0, -2});
    Wait(1);
    EXPECT_NEAR(Find("Rows").Layout()->AnchoredPosition().y, 180, 0.01f);
    // The thumb is pulled far down, yet the last report is 0, the bottom.
    Drag("Thumb", ScreenPointOf(Find("Thumb")) - Vec2(0, 400));
    ASSERT_FALSE(reports.empty());
    EXPECT_THAT(reports.back(), IsNear(0, 0));

    scroll.SetVerticalPosition(1);
    Frames();
    // The jump to the top has made its own report by now; clearing the list leaves those caused by
    // the resize.
    reports.clear();
    for (int row = 3; row < 20; ++row) Find(Format("Row_{0}", row)).SetActive(false);
    Frames(5);
    // The few rows left fit into the view, so the thumb goes, and five frames bring one report,
    // not one each.
    EXPECT_THAT(reports, testing::ElementsAre(IsNear(0, 1)));
    EXPECT_FALSE(IsShown("Thumb"));
}

TEST(Gallery, AnswersARealMouseAndKeyboard) {
    // The display comes before the application, whose window opens on it, and is therefore
    // destroyed after it.
    VirtualDisplay display;
    Application application({.title = "Gallery", .width = 960, .height = 720});
    LoadGallery();
    const auto over = [](const std::string& name) {
        const Vec2 point = Driver::ScreenPointOf(Driver::Find(name));
        // The engine counts y upwards and the mouse command downwards: in a window 720 high, y 100
        // becomes 620.
        return Format("mousemove {0} {1} ", static_cast<int>(point.x), Screen::Height() - static_cast<int>(point.y));
    };
    const auto leadsTo = [&](const std::string& commands, auto done) {
        VirtualDisplay::Act("Gallery", commands);
        // Real events arrive some time after the command, so frames are stepped until the effect
        // shows, 300 at most.
        for (int frame = 0; frame < 300 && !done(); ++frame) application.Step();
        EXPECT_TRUE(done()) << commands;
    };
    application.Step();

    // With the window at 0, 0 its own coordinates are also those of the display, which the mouse
    // commands rely on.
    leadsTo("windowmove %1 0 0 windowfocus --sync %1 " + over("Check") + "click 1",
            [] { return !Driver::IsShown("Mark"); });
    leadsTo(over("Knob") + "mousedown 1 " + over("Scroll") + "mouseup 1",
            [] { return Driver::The<Slider>().m_Value == 1; });
    leadsTo(over("Field") + "click 1", [] { return Driver::The<InputField>().IsFocused(); });
    leadsTo("key --window 0 F o x y BackSpace Return", [] { return !Driver::The<InputField>().IsFocused(); });
    EXPECT_EQ(Driver::TextOf("Typed"), "Fox");
    leadsTo(over("Row_5") + "mousedown 1 " + over("Row_0") + "mouseup 1",
            [] { return Driver::The<ScrollView>().NormalizedPosition().y < 0.7f; });
    // No fixture cleans up after this test.
    Resources::RemoveRoot("tests/engine/gallery");
}

}  // namespace
}  // namespace wm::test
