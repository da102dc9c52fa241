/*
 * Slides the button bar between its original place and 250 units below it. The root's active flag
 * counts as "showing", so Show has no effect until SlideOut has finished. Both directions first
 * stop the running routine and tween.
 */
#include "scenes/menu/panels/ui_menu_bottom_buttons_panel.h"

#include "engine/core/reflection.h"
#include "engine/core/tween.h"
#include "ui/screen/ui_ajust_for_screen.h"

namespace wm {

WM_COMPONENT(UIMenuBottomButtonsPanel, Component, m_UIRoot, OnShowBtn, OnHideBtn);

void UIMenuBottomButtonsPanel::OnStart() {
    mInstance = this;
    m_UIRoot->SetActive(true);
    H::CheckUIAdapt(*m_UIRoot);
    mOriginalPos = m_UIRoot->LocalPosition();
}

void UIMenuBottomButtonsPanel::Show() {
    if (!mInstance || IsShowing()) return;
    mInstance->StopMoving();
    mInstance->m_UIRoot->SetActive(true);
    Tween::Move(*mInstance->m_UIRoot, mInstance->mOriginalPos, 0.5f, ESpace::Local).Ease(EEase::OutCubic);
}

void UIMenuBottomButtonsPanel::Hide() {
    if (!IsShowing()) return;
    mInstance->StopMoving();
    mInstance->StartRoutine(mInstance->SlideOut());
}

void UIMenuBottomButtonsPanel::StopMoving() {
    StopAllRoutines();
    Tween::StopAll(*m_UIRoot);
}

Routine UIMenuBottomButtonsPanel::SlideOut() {
    Tween::Move(*m_UIRoot, mOriginalPos - Vec3(0, 250, 0), 0.5f, ESpace::Local).Ease(EEase::InCubic);
    // Slightly longer than the 0.5 s tween, so the bar goes inactive only after the slide.
    co_await Seconds(0.51f);
    m_UIRoot->SetActive(false);
}

}  // namespace wm
