/*
 * Slides a diamond counter in from above and out again, and rewrites its number on each
 * "DiamondChanged" event, even while the panel is inactive. Show and Hide work on the instance
 * registered in OnStart and do nothing before that. While the panel slides out it is still active,
 * so Show is ignored until the delayed deactivation.
 */
#include "scenes/menu/panels/ui_diamond_count_panel.h"

#include "engine/base/format.h"
#include "engine/canvas/label.h"
#include "engine/core/reflection.h"
#include "engine/core/tween.h"
#include "foundation/events/event_mgr.h"
#include "profile/global_data.h"

namespace wm {
namespace {

constexpr Vec3 kAboveScreen{0, 150, 0};

}  // namespace

WM_COMPONENT(UIDiamondCountPanel, Component, m_UIPanel, m_CountText);

void UIDiamondCountPanel::OnStart() {
    // Taken before any slide moves the panel; both slides are measured from it.
    mPanelInitPos = m_UIPanel->LocalPosition();
    m_UIPanel->SetActive(false);
    mInstance = this;
    EventMgr::AddEventHandler("DiamondChanged", {this, &UIDiamondCountPanel::UpdateDiamondCount});
}

void UIDiamondCountPanel::OnDestroy() {
    EventMgr::RemoveEventHandler("DiamondChanged", {this, &UIDiamondCountPanel::UpdateDiamondCount});
}

void UIDiamondCountPanel::Show() {
    if (!mInstance || mInstance->m_UIPanel->IsActiveSelf()) return;
    mInstance->UpdateDiamondCount();
    Object& panel = *mInstance->m_UIPanel;
    panel.SetActive(true);
    panel.SetLocalPosition(mInstance->mPanelInitPos + kAboveScreen);
    Tween::StopAll(panel);
    Tween::Move(panel, mInstance->mPanelInitPos, 0.3f, ESpace::Local).Ease(EEase::OutBack);
}

void UIDiamondCountPanel::Hide() {
    if (!mInstance || !mInstance->m_UIPanel->IsActiveSelf()) return;
    Object& panel = *mInstance->m_UIPanel;
    Tween::StopAll(panel);
    Tween::Move(panel, mInstance->mPanelInitPos + kAboveScreen, 0.2f, ESpace::Local).Ease(EEase::Linear);
    const auto deactivate = [&panel] { panel.SetActive(false); };
    // Runs after the 0.2 s slide has ended, so the panel does not vanish on its way up.
    EventMgr::DelayAction(panel, deactivate, 0.31f);
}

void UIDiamondCountPanel::UpdateDiamondCount() {
    m_CountText->m_Text = ToText(GlobalData::PlayerData.Diamond);
}

}  // namespace wm
