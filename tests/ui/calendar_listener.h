/*
 * Records the calendar's selection and month callbacks in order of arrival, so that tests can
 * compare whole sequences, repeats included.
 */
#pragma once

#include "ui/calendar/ui_calendar.h"

namespace wm::test {

struct CalendarListener : Tracked, IUICalendarEventDelegate {
    void OnCalendarDateSelectionChanged(std::chrono::year_month_day date) override { dates.push_back(date); }
    void OnCalendarMonthChanged(int toMonth) override { months.push_back(toMonth); }

    std::vector<std::chrono::year_month_day> dates;
    std::vector<int> months;
};

}  // namespace wm::test
