/*
 * Starts the menu scene, reacts to a return from a level and slides the highlight to the current
 * tab. SwitchPage is the static way in and does nothing while no manager exists. OnStart reads how
 * the scene was reached, lets the base class start first, and only then may switch on to the shop.
 */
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
        // The exchange clears the flag even where SwitchPage then refuses the shop; being static,
        // it stays cleared when the scene is loaded again.
        if (std::exchange(从游戏中返回时强制查看商店, false)) SwitchPage(kShopPage);
    }
    SoundMgr::FadeMusicVolume(1);
    if (GlobalData::LaunchCount == 1) UIGuideMgr::ShowGuide("第一次打开游戏");
}

void MenuMgr::OnSwitchToPage(const std::string& pageName) {
    const auto tab = std::ranges::find(m_TabPages, pageName, &TabConfig::m_PageName);
    if (tab == m_TabPages.end() || !tab->m_Button) return;
    Object& highlight = m_TabBtnActiveBg->GetObject();
    // Starting from the present place lets a quick second switch carry on from mid-slide. Only x
    // changes.
    const Vec2 from = highlight.LocalPosition();
    // The button's place is read at every step: when the scene starts, the bar has not been laid out yet.
    Tween::StopAll(highlight);
    Tween::Value(highlight, 0, 1, 0.15f, [&highlight, from, button = tab->m_Button](float t) {
        highlight.SetLocalPosition(Vec2(Lerp(from.x, button->GetObject().LocalPosition().x, t), from.y));
    });
}

}  // namespace wm
