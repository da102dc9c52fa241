/*
 * Keeps one day's number, state and selection, and passes clicks on to the calendar. The calendar
 * sets all of these; a change of state or selection calls RefreshDisplay, where the subclass
 * derives the whole look from the stored fields, so the order of the setters does not matter.
 */
#include "ui/calendar/ui_calendar_cell.h"

#include "engine/base/error.h"
#include "engine/base/format.h"
#include "engine/canvas/button.h"
#include "engine/canvas/label.h"
#include "engine/core/reflection.h"
#include "ui/calendar/ui_calendar.h"

namespace wm {

WM_COMPONENT(UICalendarCell, Component, m_DateText, OnClicked);
WM_COMPONENT(UIDailyCalendarCell, UICalendarCell, m_ClaimedIcon, m_TextColor_Past, m_TextColor_Today,
             m_TextColor_Future, m_RedDot);

void UICalendarCell::Initialize(UICalendar& calendar) {
    mCalendar = &calendar;
}

void UICalendarCell::OnStart() {
    auto* button = GetObject().Get<Button>();
    // Bound only if the button has no binding yet, so that one set up beforehand is not joined by
    // a second.
    if (button && button->m_OnClick.mBindings.empty()) button->m_OnClick.Add(*this, [this] { OnClicked(); });
}

void UICalendarCell::SetDate(int date) {
    mDate = date;
    m_DateText->m_Text = ToText(date);
}

void UICalendarCell::SetState(EDateState dateState, EClaimState claimState) {
    DateState = dateState;
    ClaimState = claimState;
    RefreshDisplay();
}

void UICalendarCell::SetSelected(bool selected) {
    Selected = selected;
    RefreshDisplay();
}

void UICalendarCell::OnClicked() {
    if (mCalendar) mCalendar->OnDataCellClicked(*this);
}

void UIDailyCalendarCell::RefreshDisplay() {
    // In the order of EDateState, whose value is the index.
    const Color colors[] = {m_TextColor_Past, m_TextColor_Today, m_TextColor_Future};
    const bool claimed = ClaimState == EClaimState::已领取;
    m_DateText->m_Color = Selected ? Color{} : At(colors, static_cast<int>(DateState));
    // Past days that are unclaimed get the dot as well as today.
    SetActive(m_RedDot, !claimed && DateState != EDateState::未来);
    SetActive(m_ClaimedIcon, claimed);
}

}  // namespace wm
