#pragma once

#include <string>

#include "ui/tabs/tab_page_switcher_base.h"

namespace wm {

class Image;

/// The root of the scene "Menu": its four tabs, what happens on arrival, and the highlight behind the current tab.
class MenuMgr : public TabPageSwitcherBase {
public:
    static constexpr char kDeckPage[] = "卡组";
    static constexpr char kShopPage[] = "商店";

    /// Refuses the pack shop on the channels that sell no packs.
    static void SwitchPage(const std::string& toPageName, const std::string& param = {});

    /// Only the first return from a level in a run leads to the pack shop.
    static inline bool 从游戏中返回时强制查看商店 = true;

    Handle<Image> m_TabBtnActiveBg;

protected:
    void OnStart() override;
    void OnSwitchToPage(const std::string& pageName) override;

private:
    static inline Handle<MenuMgr> mInstance;
};

}  // namespace wm
