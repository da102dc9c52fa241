/*
 * Exercises the toasts and the modal dialogs through their static calls, with taps and typed text
 * as the player's input. Callbacks write to mRecord, so one comparison shows which of them ran,
 * how often and in what order. Timings are measured from the end of the previous wait or tap.
 */
#include "engine/canvas/button.h"
#include "engine/canvas/input_field.h"
#include "engine/canvas/slider.h"
#include "tests/ui/ui_test.h"
#include "ui/dialogs/info_tip.h"
#include "ui/dialogs/message_dlg.h"
#include "ui/dialogs/number_input_dlg.h"
#include "ui/dialogs/text_input_dlg.h"

namespace wm::test {
namespace {

class DialogsTest : public UiTest {
protected:
    void SetUp() override { Stage("{include: Kit/Messages, children: [{include: Dialogs/NumberInputDlg}]}"); }
};

TEST_F(DialogsTest, ToastsShowInOrderAndSkipTheTextOnScreen) {
    InfoTip::AddSmall("");
    InfoTip::AddSmall("one");
    InfoTip::AddSmall("one");
    InfoTip::AddMedium("two");
    InfoTip::AddMedium("two");
    // Fade in, stay and fade out: about 1.58 s for a toast.
    const double toast = 1.0 / 3 + 1 + 0.25;
    EXPECT_THAT(ShownTexts(), ElementsAre("one"));
    EXPECT_NEAR(SecondsUntil([] { return IsShown("MediumToast"); }), toast, kFewFrames);
    EXPECT_THAT(ShownTexts(), ElementsAre("two"));
    // Both requests for "two" were made while "one" was on screen, so neither counted as a repeat
    // and each gets its full time.
    EXPECT_NEAR(SecondsUntil([] { return ShownTexts().empty(); }), 2 * toast, 2 * kFewFrames);
}

TEST_F(DialogsTest, TapsShortenAToastAndDeactivationDoesNotBlockTheNext) {
    InfoTip::AddSmall("one");
    Wait(0.4f);
    Tap(kAnywhere);
    Tap(kAnywhere);
    // The first tap starts the 0.25 s exit, and the second neither restarts nor shortens it.
    EXPECT_NEAR(SecondsUntil([] { return ShownTexts().empty(); }), 0.25, kFewFrames);

    InfoTip::AddSmall("two");
    Named("InfoTip").SetActive(false);
    // The same text is accepted again, because deactivation has ended the toast that showed it.
    InfoTip::AddLarge("two");
    Named("InfoTip").SetActive(true);
    EXPECT_TRUE(IsShown("BigToast") && !IsShown("SmallToast"));
}

TEST_F(DialogsTest, AButtonActsOnceHoweverOftenItIsTapped) {
    OkCancelDlg::Show("Upload?", Record("ok"), Record("cancel"));
    TapWhenReady("Ok");
    Tap("Ok");
    Tap("Cancel");
    EXPECT_THAT(mRecord, ElementsAre("ok"));
    // Four frames of the 0.2 s close have already gone by during the taps, which leaves about
    // 0.133 s.
    EXPECT_NEAR(SecondsUntil([] { return !IsShown("Dialog"); }), 0.2 - 4.0 / 60, 0.02);

    // Without a cancel action, Cancel just closes the dialog.
    OkCancelDlg::Show("Again?", Record("ok"));
    TapWhenReady("Cancel");
    Wait(0.3f);
    EXPECT_FALSE(IsShown("Dialog"));
    EXPECT_THAT(mRecord, ElementsAre("ok"));
}

TEST_F(DialogsTest, AnActionCanShowItsOwnDialogAgain) {
    // The second Show runs inside the first dialog's action, so the close that follows the tap
    // must not take the new message with it.
    OkDlg::Show("first", [&] { OkDlg::Show("second", Record("done")); });
    TapWhenReady("Ok");
    Wait(1);
    EXPECT_EQ(TextOf("Message"), "second");
    EXPECT_EQ(Find("Panel").LocalScale().x, 1);
    Tap("Ok");
    EXPECT_THAT(mRecord, ElementsAre("done"));
}

TEST_F(DialogsTest, TextInputCountsCharactersAndActsBeforeItCloses) {
    // Runs while the dialog is still open, so the nested Show is refused and the dialog closes as
    // usual afterwards.
    const auto accept = [&](const std::string& text) {
        mRecord.push_back(text);
        TextInputDlg::Show("refused while shown", "", 0, 9, nullptr);
    };
    // The owl is four bytes in UTF-8 but one character, which is below the minimum of 2, so Ok
    // starts disabled.
    TextInputDlg::Show("Name", "🦉", 2, 4, accept);
    EXPECT_FALSE(Find("Ok").Get<Button>()->m_Interactable);
    Type("猫头鹰先生");
    TapWhenReady("Ok");
    Tap("Ok");
    Wait(0.3f);
    // Five characters were typed, but only three fit beside the owl under the maximum of 4.
    EXPECT_THAT(mRecord, ElementsAre("🦉猫头鹰"));
    EXPECT_FALSE(IsShown("Dialog"));

    TextInputDlg::Show("Name", "Montgomery", 2, 8, accept);
    Frames();
    EXPECT_EQ(TextOf("Typed"), "Montgome");
}

TEST_F(DialogsTest, TypedNumbersAreKeptInRange) {
    int chosen = 0;
    NumberInputDlg::ShowInputField("How many?", 1, 99, [&](int value) { chosen = value; });
    InputField& field = *Find("Input").Get<InputField>();
    // Numbers above the range become the maximum; empty text, text that is no number and a number
    // too large to hold become the minimum.
    for (const auto& [typed, kept] :
         {std::pair{"250", "99"}, {"", "1"}, {"99999999999999", "1"}, {"x", "1"}, {"98", "98"}}) {
        field.SetText(typed);
        EXPECT_EQ(field.m_Text, kept) << typed;
    }
    Tap("Plus");
    // The field holds 98, so the first Plus reaches 99 and the second has to stay there.
    Tap("Plus");
    Tap("Ok");
    EXPECT_EQ(chosen, 99);
    EXPECT_FALSE(IsShown("NumberInputDlg"));
}

TEST_F(DialogsTest, TheSliderRoundsHalvesToEvenAndHidingCancels) {
    NumberInputDlg::ShowSlider("How many?", 0, 4, nullptr, Record("cancel"));
    EXPECT_EQ(TextOf("Number"), "1");
    // Over the range 0 to 4, 0.375 gives 1.5, which rounds up to 2, and 0.125 gives 0.5, which
    // rounds down to 0.
    for (const auto& [position, shown] : {std::pair{0.375f, "2"}, {0.125f, "0"}}) {
        Find("Slider").Get<Slider>()->SetValue(position);
        EXPECT_EQ(TextOf("Number"), shown);
    }
    NumberInputDlg::Hide();
    EXPECT_THAT(mRecord, ElementsAre("cancel"));

    // A range with a single value must still show that value.
    NumberInputDlg::ShowSlider("No choice", 1, 1, nullptr);
    EXPECT_EQ(TextOf("Number"), "1");
}

}  // namespace
}  // namespace wm::test
