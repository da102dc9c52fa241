/*
 * Forwards the tab's show and hide to the deck list page, and hides the diamond count panel
 * whenever the tab is shown.
 */
#include "scenes/menu/decks/menu_sub_page_card_group.h"

#include "engine/core/reflection.h"
#include "scenes/menu/decks/ui_card_group_page.h"
#include "scenes/menu/panels/ui_diamond_count_panel.h"

namespace wm {

WM_COMPONENT(MenuSubPage_CardGroup, TabPageBase, m_CardGroupPage);

void MenuSubPage_CardGroup::OnShow(const std::string&) {
    m_CardGroupPage->OnShow();
    UIDiamondCountPanel::Hide();
}

void MenuSubPage_CardGroup::OnHide() {
    m_CardGroupPage->OnHide();
}

}  // namespace wm
