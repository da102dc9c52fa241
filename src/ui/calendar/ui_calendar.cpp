/*
 * Shows one month as a grid built from 31 reusable cells, where cell i always stands for day i +
 * 1. Build makes the cells and the slot positions once; after that ReloadCalendar places, hides
 * and resets the cells for whatever mMonth holds. ShowMonth does that and then tells the delegate,
 * in this order, because the reload wipes the claimed marks that the delegate puts back. The month
 * buttons go through Turn and Slide, while SwitchMonth changes the grid directly.
 */
#include "ui/calendar/ui_calendar.h"

#include <ctime>

#include "engine/base/error.h"
#include "engine/base/format.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/label.h"
#include "engine/core/reflection.h"
#include "engine/core/tween.h"
#include "ui/screen/ui_ajust_for_screen.h"

namespace wm {

namespace {

using std::chrono::year_month_day;

constexpr int kMostDays = 31;
constexpr int kMonthsBack = 2;
constexpr float kSlideTime = 0.3f;

std::chrono::year_month PresentMonth() {
    const year_month_day today = UICalendar::Today();
    return today.year() / today.month();
}

void Mark(Object& sign, const UICalendarCell& cell) {
    sign.SetActive(true);
    sign.SetPosition(cell.GetObject().Position());
}

}  // namespace

WM_COMPONENT(UICalendar, Component, m_TodayText, m_DateCellRoot, m_DateCellPrefab, mWeekDayTexts, m_TodaySign,
             m_CurSelectSign, m_PrevMonthBtn, m_NextMonthBtn, m_DateCellRowSpace, OnPreMonthBtn, OnNextMonthBtn);

year_month_day UICalendar::Today() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // The C library counts years from 1900 and months from 0.
    return std::chrono::year(local.tm_year + 1900) / (local.tm_mon + 1) / local.tm_mday;
}

int UICalendar::DayCount() const {
    return static_cast<int>(static_cast<unsigned>((mMonth / std::chrono::last).day()));
}

int UICalendar::FirstWeekday() const {
    // The ISO number runs from 1 for Monday to 7 for Sunday, so this gives 0 to 6, which is also
    // the slot of the first day.
    return static_cast<int>(std::chrono::weekday(mMonth / 1).iso_encoding()) - 1;
}

void UICalendar::Build() {
    mMonth = PresentMonth();
    H::CheckUIAdapt(*this);
    // Starting after the cells that exist, a second Initialize makes none and does not touch the
    // prefab, which is null by then.
    for (int date = Count(mDateCells) + 1; date <= kMostDays; ++date) {
        Object& cell = date == 1 ? *m_DateCellPrefab : m_DateCellPrefab->Clone(m_DateCellRoot);
        cell.SetName(Concat("Date", date));
        mDateCells.emplace_back(cell.Get<UICalendarCell>())->Initialize(*this);
    }
    m_DateCellPrefab = nullptr;
    // The row height is read from the first cell, so the cells have to exist by now.
    CalculateDateCellSlotPositions();
    ShowMonth();
}

void UICalendar::CalculateDateCellSlotPositions() {
    const float rowHeight = At(mDateCells, 0)->GetObject().EnsureLayout().Size().y + m_DateCellRowSpace;
    const auto header = [&](int column) {
        return m_DateCellRoot->ToLocal(At(mWeekDayTexts, column)->GetObject().Position());
    };
    // Slots run row by row, seven to a row, in the cell root's own space. With a row height of 40,
    // five rows take 200 and six rows at 0.9 take 216, so the sixth adds little height.
    const auto layOut = [&](int rows, float pitch) {
        std::vector<Vec2> slots;
        for (int row = 1; row <= rows; ++row) {
            for (int column = 0; column < 7; ++column) slots.emplace_back(header(column).x, header(0).y - pitch * row);
        }
        return slots;
    };
    mDateCellSlotPositionListFor5Rows = layOut(5, rowHeight);
    mDateCellSlotPositionListFor6Rows = layOut(6, 0.9f * rowHeight);
}

void UICalendar::ReloadCalendar() {
    using enum UICalendarCell::EDateState;
    const year_month_day today = Today();
    // A month of 31 days that starts on a Saturday has 5 + 31 = 36 slots in use, one more than
    // five rows hold.
    const auto& slots = IsThisMonthNeed6Rows() ? mDateCellSlotPositionListFor6Rows : mDateCellSlotPositionListFor5Rows;
    m_TodaySign->SetActive(false);
    m_CurSelectSign->SetActive(false);
    for (int i = 0; i < Count(mDateCells); ++i) {
        UICalendarCell& cell = *mDateCells[i];
        const year_month_day date = mMonth / (i + 1);
        // Comes before the check of the date, so that a cell hidden in a short month does not keep
        // an old selection.
        cell.SetSelected(date == today);
        cell.GetObject().SetActive(date.ok());
        if (!date.ok()) continue;
        cell.SetDate(i + 1);
        cell.SetState(date < today ? 往日 : date == today ? 今日 : 未来, UICalendarCell::EClaimState::未领取);
        cell.GetObject().SetLocalPosition(At(slots, i + FirstWeekday()));
        if (date != today) continue;
        // The signs copy the cell's position, so the cell must be in its slot first. In a month
        // without today both stay hidden.
        Mark(*m_TodaySign, cell);
        Mark(*m_CurSelectSign, cell);
    }
    m_TodayText->m_Text = Format("{0}.{1}", CurrentYear(), CurrentMonth());
    UpdateNextAndPrevMonthButtons();
}

void UICalendar::ShowMonth() {
    ReloadCalendar();
    // mEventDelegate is a plain pointer and is not cleared when its object goes; mDelegateOwner
    // tells whether it may still be used.
    if (mDelegateOwner) mEventDelegate->OnCalendarMonthChanged(CurrentMonth());
}

// Months

bool UICalendar::HasPreviousMonth() const {
    // With June as the present month the limit is April: May still has a previous month, April has
    // none.
    return mMonth > PresentMonth() - std::chrono::months(kMonthsBack);
}

bool UICalendar::HasNextMonth() const {
    return mMonth < PresentMonth();
}

void UICalendar::UpdateNextAndPrevMonthButtons() const {
    SetActive(m_PrevMonthBtn, HasPreviousMonth());
    SetActive(m_NextMonthBtn, HasNextMonth());
}

void UICalendar::SwitchMonth(int year, int month) {
    // Other values are ignored. The two-month limit of the buttons does not apply here.
    if (year < 1 || year > 9999 || month < 1 || month > 12) return;
    mMonth = std::chrono::year(year) / month;
    ShowMonth();
}

void UICalendar::OnPreMonthBtn() {
    if (HasPreviousMonth()) Turn(-1);
}

void UICalendar::OnNextMonthBtn() {
    if (HasNextMonth()) Turn(1);
}

void UICalendar::Turn(int months) {
    // One slide at a time: a second tap in mid-slide would move mMonth on again before the first
    // change was shown.
    if (!IsInitialized() || mSliding || !GetObject().IsActive()) return;
    // The month changes now but the cells only halfway through the slide, so until then
    // CurrentMonth is ahead of the grid.
    mMonth += std::chrono::months(months);
    mSliding = true;
    StartRoutine(Slide(static_cast<float>(-months)));
}

void UICalendar::OnDisable() {
    if (!mSliding) return;
    // Closed in mid-slide, it would open again beside the screen and on the old month's days.
    StopAllRoutines();
    Tween::StopAll(*this);
    EndSlide();
    // Does what the broken-off slide may not have reached. If it had, the delegate hears of the
    // same month twice.
    ShowMonth();
}

void UICalendar::EndSlide() {
    mSliding = false;
    // The calendar rests at a local x of 0, wherever the slide was stopped.
    GetObject().SetLocalPosition(Vec2(0, GetObject().LocalPosition().y));
}

Routine UICalendar::Slide(float direction) {
    Object& object = GetObject();
    const float start = object.Position().x;
    // For a start of 0 and a view origin at x -5, the next month gives -10.5: the calendar leaves
    // to -10.5, changes its days there, jumps to 10.5 and comes back to 0.
    const float away = direction * 2.1f * std::abs(start - ViewOf(object).Inverse().Point({}).x);
    co_await Tween::MoveAxis(object, EAxis::X, start + away, kSlideTime).Ease(EEase::InQuad);
    ShowMonth();
    object.SetPosition(Vec2(start - away, object.Position().y));
    co_await Tween::MoveAxis(object, EAxis::X, start, kSlideTime).Ease(EEase::OutQuad);
    EndSlide();
}

// Days

void UICalendar::SelectDate(int date) {
    UICalendarCell* cell = GetDateCell(date);
    // Choosing the selected day again does not reach the delegate. Nor does the selection of today
    // in ReloadCalendar, which sets the cells directly.
    if (!cell || cell->Selected) return;
    for (const auto& each : mDateCells) each->SetSelected(each == cell);
    Mark(*m_CurSelectSign, *cell);
    m_CurSelectSign->SetLocalScale(0);
    Tween::Scale(*m_CurSelectSign, 1, 0.2f).Ease(EEase::OutBack);
    if (mDelegateOwner) mEventDelegate->OnCalendarDateSelectionChanged(mMonth / date);
}

UICalendarCell* UICalendar::GetDateCell(int date) const {
    // The number of cells counts too, so that before Build this gives null instead of reading an
    // empty list.
    return date >= 1 && date <= std::min(DayCount(), Count(mDateCells)) ? mDateCells[date - 1].Get() : nullptr;
}

std::vector<UICalendarCell*> UICalendar::GetAllDateCellsOfThisMonth() const {
    // Asks for day 1, 2 and so on until GetDateCell gives null after the month's last day.
    std::vector<UICalendarCell*> cells;
    while (UICalendarCell* cell = GetDateCell(Count(cells) + 1)) cells.push_back(cell);
    return cells;
}

UICalendarCell* UICalendar::GetSelectedCell() const {
    for (UICalendarCell* cell : GetAllDateCellsOfThisMonth()) {
        if (cell->Selected) return cell;
    }
    return nullptr;
}

year_month_day UICalendar::GetSelectedDate() const {
    const UICalendarCell* cell = GetSelectedCell();
    return cell ? mMonth / cell->Date() : std::chrono::year(1) / 1 / 1;
}

}  // namespace wm
