#pragma once

#include "engine/core/component.h"

namespace wm {

class Image;
class Label;
class UICalendar;

/// One day of the calendar. Every setter refreshes its look.
class UICalendarCell : public Component {
public:
    /// Past, today, future.
    enum class EDateState { 往日, 今日, 未来 };
    /// Not claimed, claimed.
    enum class EClaimState { 未领取, 已领取 };

    void Initialize(UICalendar& calendar);

    int Date() const { return mDate; }
    void SetDate(int date);
    void SetState(EDateState dateState, EClaimState claimState);
    void SetState(EDateState dateState) { SetState(dateState, ClaimState); }
    void SetState(EClaimState claimState) { SetState(DateState, claimState); }
    void SetSelected(bool selected);
    void OnClicked();

    virtual void RefreshDisplay() = 0;

    EDateState DateState = EDateState::未来;
    EClaimState ClaimState = EClaimState::未领取;
    bool Selected = false;
    Handle<Label> m_DateText;

protected:
    void OnStart() override;

private:
    int mDate = 1;
    Handle<UICalendar> mCalendar;
};

/// A day with a reward: a red dot while it can be claimed, and an icon once it has been.
class UIDailyCalendarCell : public UICalendarCell {
public:
    void RefreshDisplay() override;

    Handle<Image> m_ClaimedIcon;
    Color m_TextColor_Past;
    Color m_TextColor_Today;
    Color m_TextColor_Future;
    Handle<Object> m_RedDot;
};

}  // namespace wm
