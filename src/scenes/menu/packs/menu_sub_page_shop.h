#pragma once

#include "ui/tabs/tab_page_base.h"

namespace wm {

/// The tab of the card packs, the only one that shows the player's diamonds.
class MenuSubPage_Shop : public TabPageBase {
public:
    void Init(TabPageSwitcherBase& tabPageSwitcher) override;
    void OnShow(const std::string& param) override;

    Handle<Object> m_ShopPanelObj;

private:
    Vec3 mShopPanelInitPos;
};

}  // namespace wm
