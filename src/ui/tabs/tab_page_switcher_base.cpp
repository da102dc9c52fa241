/*
 * Shows one page of a tabbed set at a time. Tab buttons, page names and the start-up choice all
 * lead to SwitchToPage with an index, which shows the first page at once and runs the Switch
 * routine for later ones. While mIsSwitching is set, a request is only queued, and Switch takes it
 * up when its slides are over. In a switch, the old page hears OnAboutToHide before the new one
 * hears OnShow.
 */
#include "ui/tabs/tab_page_switcher_base.h"

#include "engine/base/error.h"
#include "engine/canvas/button.h"
#include "engine/canvas/image.h"
#include "engine/core/reflection.h"
#include "engine/stage/animation.h"
#include "ui/motion/steps.h"

namespace wm {

namespace {

/// `side` is -1 for the left of the screen, 0 for the screen and 1 for its right.
Vec3 PlaceAt(Object& page, float side) {
    // For a page 1080 wide, side -1 gives x = -1080 and side 1 gives x = 1080; the height on the
    // screen is kept.
    return {side * page.EnsureLayout().Size().x, page.LocalPosition().y, 0};
}

void Dismiss(TabPageBase& page) {
    page.OnHide();
    page.GetObject().SetActive(false);
}

Routine SlideOut(Handle<TabPageBase> page, float side, float seconds) {
    Object& object = page->GetObject();
    co_await Glide(&object, &Object::SetLocalPosition, object.LocalPosition(), PlaceAt(object, side), seconds);
    // Comes after the glide, as a deactivated page would vanish at the start of its way out.
    Dismiss(*page);
}

Routine SlideIn(Object& page, float side, float seconds) {
    return Glide(&page, &Object::SetLocalPosition, PlaceAt(page, side), PlaceAt(page, 0), seconds);
}

}  // namespace

WM_RECORD(TabPageSwitcherBase::TabConfig, m_PageName, m_Page, m_Button, m_ButtonNormalSprite, m_ButtonSelectedSprite,
          m_AutoSetNativeSize, m_ButtonOnSelectAnimation, m_ButtonOnDeselectAnimation);
WM_COMPONENT(TabPageSwitcherBase, Component, m_StartPageName, m_TabPages, m_SwitchPageType);

void TabPageSwitcherBase::OnStart() {
    for (const TabConfig& tab : m_TabPages) {
        if (tab.m_Page) {
            tab.m_Page->Init(*this);
            SetActive(tab.m_Page, false);
        } else {
            Log::Error("分页对象不能为空：" + tab.m_PageName);
        }
        if (Button* button = tab.m_Button) {
            button->m_OnClick.Add(*this, [this, button] { OnTabButtonClick(button); });
        } else {
            Log::Error("分页按钮不能为空：" + tab.m_PageName);
        }
    }
    if (m_StartPageName.empty()) {
        SwitchToPage(0, mStartupPageShowParam);
    } else {
        SwitchToPage(m_StartPageName, mStartupPageShowParam);
    }
}

void TabPageSwitcherBase::SwitchToPage(const std::string& pageName, const std::string& param) {
    const auto tab = std::ranges::find(m_TabPages, pageName, &TabConfig::m_PageName);
    // An unknown name gives the index one past the end, such as 3 for three tabs, and the range
    // check then drops the request.
    SwitchToPage(static_cast<int>(tab - m_TabPages.begin()), param);
}

void TabPageSwitcherBase::OnTabButtonClick(const Button* button) {
    const auto tab = std::ranges::find_if(m_TabPages, [&](const TabConfig& each) { return each.m_Button == button; });
    SwitchToPage(static_cast<int>(tab - m_TabPages.begin()));
}

void TabPageSwitcherBase::SwitchToPage(int toIdx, const std::string& param) {
    if (!InRange(m_TabPages, toIdx) || toIdx == mCurPageIdx || !m_TabPages[toIdx].m_Page) return;
    if (mIsSwitching) {
        // There is one place in the queue, so of several quick taps on other tabs the last one
        // counts.
        mQueuedToIdx = toIdx;
    } else if (mCurPageIdx < 0) {
        ShowFirstPage(toIdx, param);
    } else {
        StartRoutine(Switch(mCurPageIdx, toIdx, param));
    }
}

// There is no page to leave yet, so this one appears in place without a slide.
void TabPageSwitcherBase::ShowFirstPage(int toIdx, const std::string& param) {
    const TabConfig& tab = m_TabPages[toIdx];
    SetActive(tab.m_Page, true);
    tab.m_Page->OnShow(param);
    ShowSelected(tab, true);
    mCurPageIdx = toIdx;
    OnSwitchToPage(tab.m_PageName);
}

// `param` is a copy, because the routine goes on after the caller's string may be gone.
Routine TabPageSwitcherBase::Switch(int fromIdx, int toIdx, std::string param) {
    mIsSwitching = true;
    const TabConfig& from = m_TabPages[fromIdx];
    const TabConfig& to = m_TabPages[toIdx];
    const bool slides = m_SwitchPageType == ESwitchPageType::Slide;
    // From tab 0 to tab 2 the side is 1: the new page comes in from the right while the old one
    // leaves to the left.
    const float side = fromIdx < toIdx ? 1 : -1;
    Job leaving;
    Job arriving;

    from.m_Page->OnAboutToHide();
    if (slides) {
        leaving = StartRoutine(SlideOut(from.m_Page, -side, kSlideTime));
    } else {
        Dismiss(*from.m_Page);
    }
    ShowSelected(from, false);

    SetActive(to.m_Page, true);
    // A page that fails to fill itself must not leave the tabs dead.
    Guarded([&] { to.m_Page->OnShow(param); });
    OnSwitchToPage(to.m_PageName);
    ShowSelected(to, true);
    if (slides) arriving = StartRoutine(SlideIn(to.m_Page->GetObject(), side, kSlideTime));
    // Set before the wait, so that a tap on the arriving page is ignored while one on the page
    // just left is queued.
    mCurPageIdx = toIdx;
    mStartupPageShowParam.clear();

    co_await Seconds(kSwitchTime);
    // After a long frame the slides can be late, and their end would hide a page that is current again.
    co_await leaving;
    co_await arriving;
    mIsSwitching = false;
    // mIsSwitching must be false by now, or the request would only be queued again. The slot is
    // emptied before the call, and -1, for nothing queued, fails the range check.
    SwitchToPage(std::exchange(mQueuedToIdx, -1));
}

void TabPageSwitcherBase::ShowSelected(const TabConfig& tab, bool selected) {
    const Asset<Sprite>& sprite = selected ? tab.m_ButtonSelectedSprite : tab.m_ButtonNormalSprite;
    // Without a button, a sprite for this state or an Image, the picture stays as it is; the
    // animation below is tried in either case.
    if (Image* image = tab.m_Button && sprite ? tab.m_Button->GetObject().Get<Image>() : nullptr) {
        image->m_Sprite = sprite;
        if (tab.m_AutoSetNativeSize) image->SetNativeSize();
    }
    TryToPlayTabButtonAnimation(tab.m_Button,
                                selected ? tab.m_ButtonOnSelectAnimation : tab.m_ButtonOnDeselectAnimation);
}

void TabPageSwitcherBase::TryToPlayTabButtonAnimation(const Button* button, const std::string& animationName) {
    if (!button || animationName.empty()) return;
    if (auto* animation = button->GetObject().Get<Animation>()) animation->Play(animationName);
}

}  // namespace wm
