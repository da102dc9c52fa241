/*
 * Connects the card book to the menu's tabs: showing the tab fills the page, raises its panel,
 * hides the diamond count and clears the red dot, and hiding it empties the page.
 */
#include "scenes/menu/book/menu_sub_page_cardbook.h"

#include "engine/core/reflection.h"
#include "scenes/menu/book/ui_card_book_page.h"
#include "scenes/menu/menu_motion.h"
#include "scenes/menu/panels/ui_diamond_count_panel.h"
#include "ui/red_dots/ui_red_dot_mgr.h"

namespace wm {

WM_COMPONENT(MenuSubPage_Cardbook, TabPageBase, m_CardBookPage, m_CardBookPanel);

void MenuSubPage_Cardbook::Init(TabPageSwitcherBase& tabPageSwitcher) {
    TabPageBase::Init(tabPageSwitcher);
    // Remembered before the first showing, so that RaisePanel gets the same resting place each
    // time.
    mCardBookPanelInitPos = m_CardBookPanel->Position();
}

void MenuSubPage_Cardbook::OnShow(const std::string&) {
    m_CardBookPage->OnShow();
    RaisePanel(*m_CardBookPanel, mCardBookPanelInitPos);
    UIDiamondCountPanel::Hide();
    UIRedDotMgr::SetState(UIRedDotMgr::kCardBookState, false);
}

void MenuSubPage_Cardbook::OnHide() {
    m_CardBookPage->OnHide();
}

}  // namespace wm
