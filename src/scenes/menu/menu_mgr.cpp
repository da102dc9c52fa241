#include "scenes/menu/menu_mgr.h"

#include "engine/canvas/button.h"
#include "engine/core/reflection.h"
#include "engine/core/tween.h"
#include "foundation/view/scene_loader.h"
#include "profile/global_data.h"
#include "scenes/menu/packs/iap_mgr.h"
#include "services/rating/rate_mgr.h"
#include "ui/guide/ui_guide_mgr.h"
#include "ui/sound/sound_mgr.h"

namespace wm {

WM_COMPONENT(MenuMgr, TabPageSwitcherBase, m_TabBtnActiveBg);

void MenuMgr::SwitchPage(const std::string& toPageName, const std::string& param) {
    if (toPageName == kShopPage && !IapMgr::SellsPacks()) return;
    if (mInstance) mInstance->SwitchToPage(toPageName, param);
}

void MenuMgr::OnStart() {
    mInstance = this;
    const std::string arrival = SceneLoader::Param ? SceneLoader::Param->Name : "";
    mStartupPageShowParam = arrival;
    TabPageSwitcherBase::OnStart();
    if (arrival == "ReturnFromGame") {
        RateMgr::CheckAndShow();
        if (std::exchange(从游戏中返回时强制查看商店, false)) SwitchPage(kShopPage);
    }
    SoundMgr::FadeMusicVolume(1);
    if (GlobalData::LaunchCount == 1) UIGuideMgr::ShowGuide("第一次打开游戏");
}

void MenuMgr::OnSwitchToPage(const std::string& pageName) {
    for (const TabConfig& tab : m_TabPages) {
        if (tab.m_PageName != pageName || !tab.m_Button) continue;
        Tween::MoveAxis(*m_TabBtnActiveBg, EAxis::X, tab.m_Button->GetObject().LocalPosition().x, 0.15f, ESpace::Local);
        return;
    }
}

}  // namespace wm
