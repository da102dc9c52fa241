/*
 * Drives a calendar by its buttons and by direct calls, then compares what it shows with what it
 * reported to the listener. The first test is relative to today's date, while the second switches
 * to fixed months whose layout is known.
 */
#include "tests/ui/calendar_listener.h"
#include "tests/ui/ui_test.h"

namespace wm::test {
namespace {

using namespace std::chrono_literals;

class CalendarTest : public UiTest {
protected:
    void SetUp() override {
        OnCanvas("{include: Calendar/Calendar}");
        The<UICalendar>().Initialize(mListener);
    }

    CalendarListener mListener;
};

TEST_F(CalendarTest, ItsButtonsReachTwoMonthsBack) {
    auto& calendar = The<UICalendar>();
    const int present = calendar.CurrentMonth();
    EXPECT_TRUE(calendar.GetSelectedDate() == UICalendar::Today());
    EXPECT_TRUE(IsShown("TodaySign") && !IsShown("NextMonth"));

    for (int turn = 0; turn < 2; ++turn) {
        TapWhenReady("PreviousMonth");
        Wait(0.28f);
        // Looks in mid-slide, when the page is still far from its resting place at 0.
        EXPECT_GT(Named("Calendar").LocalPosition().x, 1000);
        Wait(0.4f);
    }
    // The button is hidden by now, so the method is called directly; a third step back must report
    // no month.
    calendar.OnPreMonthBtn();
    Wait(1);
    // Month arithmetic that wraps at the year: for January, (1 + 10) % 12 + 1 is 12 and (1 + 9) %
    // 12 + 1 is 11.
    EXPECT_THAT(mListener.months, ElementsAre(present, (present + 10) % 12 + 1, (present + 9) % 12 + 1));
    EXPECT_FALSE(IsShown("TodaySign") || IsShown("SelectSign") || IsShown("PreviousMonth"));
    EXPECT_EQ(Named("Calendar").LocalPosition().x, 0);

    calendar.OnNextMonthBtn();
    Wait(0.1f);
    Named("Calendar").SetActive(false);
    Wait(1);
    EXPECT_EQ(Named("Calendar").LocalPosition().x, 0) << "closed in mid-slide";
    EXPECT_EQ(mListener.months.back(), (present + 10) % 12 + 1);
}

TEST_F(CalendarTest, DaysLieUnderTheirWeekdaysAndAMissingOneIsDeselected) {
    auto& calendar = The<UICalendar>();
    calendar.SwitchMonth(2025, 3);  // It begins on a Saturday.
    EXPECT_EQ(TextOf("Ribbon"), "2025.3");
    // Six empty cells and 31 days make 37, more than the 35 that five rows hold.
    EXPECT_TRUE(calendar.IsThisMonthNeed6Rows());
    EXPECT_NEAR(Named("Date1").Position().x, Named("Weekday_6").Position().x, 1e-4);
    EXPECT_NEAR(AnchoredAt("Date31").y, 210 - 6 * 0.9f * 76, 0.01);
    Frames();
    Tap("Date31");
    Tap("Date31");
    // The second tap on the same day reports nothing.
    EXPECT_TRUE(mListener.dates == std::vector{2025y / 3 / 31});

    calendar.SwitchMonth(2021, 2);
    // There is no month 13, so February 2021 stays, and day 30 cannot be selected in it.
    calendar.SwitchMonth(2021, 13);
    calendar.SelectDate(30);
    EXPECT_FALSE(calendar.IsThisMonthNeed6Rows() || IsShown("Date29") || On<UICalendarCell>("Date31").Selected);
    // The date 1/1/1 stands for no selection.
    EXPECT_TRUE(calendar.GetSelectedDate() == 1y / 1 / 1);
    calendar.GetDateCell(2)->SetState(UICalendarCell::EClaimState::已领取);
    EXPECT_TRUE(IsShown("Date2/Claimed") && !IsShown("Date2/RedDot") && IsShown("Date3/RedDot"));
}

}  // namespace
}  // namespace wm::test
