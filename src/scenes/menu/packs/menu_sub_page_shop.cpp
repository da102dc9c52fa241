/*
 * Raises the shop panel and brings up the diamond count whenever the page is shown.
 */
#include "scenes/menu/packs/menu_sub_page_shop.h"

#include "engine/core/reflection.h"
#include "scenes/menu/menu_motion.h"
#include "scenes/menu/panels/ui_diamond_count_panel.h"
#include "ui/guide/ui_guide_mgr.h"
#include "ui/screen/ui_ajust_for_screen.h"

namespace wm {

WM_COMPONENT(MenuSubPage_Shop, TabPageBase, m_ShopPanelObj);

void MenuSubPage_Shop::Init(TabPageSwitcherBase& tabPageSwitcher) {
    TabPageBase::Init(tabPageSwitcher);
    H::CheckUIAdapt(*m_ShopPanelObj);
    // Taken after the adaptation to the screen, since RaisePanel ends its movement at this
    // position.
    mShopPanelInitPos = m_ShopPanelObj->Position();
}

void MenuSubPage_Shop::OnShow(const std::string&) {
    RaisePanel(*m_ShopPanelObj, mShopPanelInitPos);
    UIDiamondCountPanel::Show();
    UIGuideMgr::ShowGuide("第一次进入商店");
}

}  // namespace wm
