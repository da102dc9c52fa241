#pragma once

#include <chrono>
#include <vector>

#include "ui/calendar/ui_calendar_cell.h"

namespace wm {

/// Whoever owns a calendar's rewards. After each change of month it has to mark the claimed days again.
class IUICalendarEventDelegate {
public:
    virtual void OnCalendarDateSelectionChanged(std::chrono::year_month_day date) = 0;
    virtual void OnCalendarMonthChanged(int toMonth) = 0;

protected:
    ~IUICalendarEventDelegate() = default;
};

/// A month as a grid of days, in weeks from Monday. Its buttons reach the two months before the present one. Dates
/// are local.
class UICalendar : public Component {
public:
    /// Makes the cells and shows the present month. The delegate is not told anything once it is gone.
    template <std::derived_from<IUICalendarEventDelegate> Delegate>
    void Initialize(Delegate& eventDelegate) {
        mEventDelegate = &eventDelegate;
        mDelegateOwner = &eventDelegate;
        Build();
    }
    bool IsInitialized() const { return mEventDelegate != nullptr; }

    int CurrentYear() const { return static_cast<int>(mMonth.year()); }
    int CurrentMonth() const { return static_cast<int>(static_cast<unsigned>(mMonth.month())); }
    bool IsThisMonthNeed6Rows() const { return FirstWeekday() + DayCount() > 35; }

    /// Also makes every day unclaimed.
    void ReloadCalendar();
    /// To any valid month, with no slide.
    void SwitchMonth(int year, int month);
    void OnPreMonthBtn();
    void OnNextMonthBtn();
    void UpdateNextAndPrevMonthButtons() const;
    void CalculateDateCellSlotPositions();

    void OnDataCellClicked(const UICalendarCell& cell) { SelectDate(cell.Date()); }
    /// A day that the month lacks is ignored.
    void SelectDate(int date);
    UICalendarCell* GetDateCell(int date) const;
    std::vector<UICalendarCell*> GetAllDateCellsOfThisMonth() const;
    UICalendarCell* GetSelectedCell() const;
    /// The first day of the year 1 when none is selected.
    std::chrono::year_month_day GetSelectedDate() const;

    static std::chrono::year_month_day Today();

    Handle<Label> m_TodayText;
    Handle<Object> m_DateCellRoot;
    Handle<Object> m_DateCellPrefab;           ///< Becomes the first day's cell.
    std::vector<Handle<Label>> mWeekDayTexts;  ///< Monday to Sunday; the columns lie under them.
    Handle<Object> m_TodaySign;
    Handle<Object> m_CurSelectSign;
    Handle<Object> m_PrevMonthBtn;
    Handle<Object> m_NextMonthBtn;
    float m_DateCellRowSpace = 3;

protected:
    void OnDisable() override;

private:
    void Build();
    int DayCount() const;
    /// Monday is 0.
    int FirstWeekday() const;
    bool HasPreviousMonth() const;
    bool HasNextMonth() const;
    void ShowMonth();
    void Turn(int months);
    Routine Slide(float direction);
    void EndSlide();

    std::chrono::year_month mMonth = std::chrono::year(1) / 1;
    std::vector<Handle<UICalendarCell>> mDateCells;
    std::vector<Vec2> mDateCellSlotPositionListFor5Rows;
    std::vector<Vec2> mDateCellSlotPositionListFor6Rows;
    IUICalendarEventDelegate* mEventDelegate = nullptr;
    Handle<Tracked> mDelegateOwner;
    bool mSliding = false;
};

}  // namespace wm
