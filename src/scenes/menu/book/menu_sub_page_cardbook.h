#pragma once

#include "ui/tabs/tab_page_base.h"

namespace wm {

class UICardBookPage;

/// The tab of the card book. Opening it clears the tab's red dot.
class MenuSubPage_Cardbook : public TabPageBase {
public:
    void Init(TabPageSwitcherBase& tabPageSwitcher) override;
    void OnShow(const std::string& param) override;
    void OnHide() override;

    Handle<UICardBookPage> m_CardBookPage;
    Handle<Object> m_CardBookPanel;

private:
    Vec3 mCardBookPanelInitPos;
};

}  // namespace wm
