/*
 * Shows a level in a panel that grows out of the level's icon, and reports the player's choice
 * through two stored actions. The active state of m_UIRoot serves as the open flag: Show works
 * only while it is off, and Hide only while it is on. Open and Close run as routines, and Close
 * switches the root off at its very end, so the dialog counts as open until its closing animation
 * is over.
 */
#include "scenes/menu/map/ui_enter_level_start_dlg.h"

#include "engine/base/format.h"
#include "engine/canvas/image.h"
#include "engine/canvas/label.h"
#include "engine/core/reflection.h"
#include "engine/core/tween.h"
#include "engine/input/input.h"
#include "foundation/text/string_mgr.h"
#include "scenes/menu/map/level_icon.h"
#include "scenes/menu/map/level_icon_scroller.h"
#include "scenes/menu/menu_motion.h"
#include "services/leaderboard/ui_level_leader_board.h"
#include "ui/screen/ui_ajust_for_screen.h"

namespace wm {
namespace {

constexpr float kMaskAlpha = 0.5f;

}  // namespace

WM_COMPONENT(UIEnterLevelStartDlg, Component, m_UIRoot, m_BackgroundMask, m_EnterLevelPanel, m_LevelLeaderBoard,
             m_Title, m_LevelIconScroller, OnOkBtnClick, OnCloseBtnClick);

void UIEnterLevelStartDlg::OnStart() {
    mInstance = this;
    H::CheckUIAdapt(*m_EnterLevelPanel);
    // Read after CheckUIAdapt, so that Open brings the panel to its adapted place and size.
    mEnterLevelPanelInitPos = m_EnterLevelPanel->Position();
    mEnterLevelPanelInitScale = m_EnterLevelPanel->LocalScale();
    m_UIRoot->SetActive(false);
}

void UIEnterLevelStartDlg::OnFrame() {
    if (Input::KeyDown(EKey::Back)) Hide();
}

void UIEnterLevelStartDlg::Show(std::uint32_t levelID, Action onOkAction, Action onCancelAction) {
    if (!mInstance || mInstance->m_UIRoot->IsActiveSelf()) return;
    mInstance->mOnOkAction = std::move(onOkAction);
    mInstance->mOnCancelAction = std::move(onCancelAction);
    mInstance->StartRoutine(mInstance->Open(levelID));
}

void UIEnterLevelStartDlg::Hide() {
    if (!mInstance || !mInstance->m_UIRoot->IsActiveSelf()) return;
    // An earlier closing must not end after the dialog has been opened again.
    mInstance->StopAllRoutines();
    mInstance->StartRoutine(mInstance->Close());
    mInstance->m_LevelIconScroller->SetStopped(false);
}

void UIEnterLevelStartDlg::OnOkBtnClick() {
    // Hide only starts the closing, so the action runs at once, while the panel is still
    // shrinking.
    Hide();
    RunIfSet(mOnOkAction);
}

void UIEnterLevelStartDlg::OnCloseBtnClick() {
    Hide();
    RunIfSet(mOnCancelAction);
}

Routine UIEnterLevelStartDlg::Open(std::uint32_t levelID) {
    m_Title->m_Text = Format(StringMgr::Get("ui_第x关"), levelID);
    const LevelIcon* icon = m_LevelIconScroller->GetLevelIcon(static_cast<int>(levelID));
    // Without an icon the panel does not travel; it just grows at its resting place.
    const Vec2 start = icon ? icon->GetObject().Position() : mEnterLevelPanelInitPos;
    co_await NextFrame();

    m_UIRoot->SetActive(true);
    FadeMask(*m_BackgroundMask, 0, kMaskAlpha, 0.3f);
    m_LevelLeaderBoard->Load(levelID);
    Object& panel = *m_EnterLevelPanel;
    panel.SetPosition(start);
    panel.SetLocalScale(0.2f);
    Tween::Move(panel, mEnterLevelPanelInitPos, 0.1f).Delay(0.03f).Ease(EEase::Linear);
    Tween::Scale(panel, mEnterLevelPanelInitScale, 0.1f).Delay(0.03f).Ease(EEase::Linear);
}

Routine UIEnterLevelStartDlg::Close() {
    FadeMask(*m_BackgroundMask, kMaskAlpha, 0, 0.3f);
    Tween::Scale(*m_EnterLevelPanel, 0, 0.3f).Ease(EEase::Linear);
    // Slightly longer than the 0.3 second animations, which would be cut short if the root went
    // off earlier.
    co_await Seconds(0.31f);
    m_UIRoot->SetActive(false);
}

}  // namespace wm
