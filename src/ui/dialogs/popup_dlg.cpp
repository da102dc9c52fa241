/*
 * Animates the panel's scale in and out; a closing dialog keeps its root active until the delayed
 * call in mClosing switches it off.
 */
#include "ui/dialogs/popup_dlg.h"

#include "engine/core/reflection.h"
#include "engine/core/tween.h"

namespace wm {

namespace {

constexpr float kScaleTime = 0.2f;

}  // namespace

WM_COMPONENT(PopupDlg, Component, m_UIRoot, m_DlgPanel);

void PopupDlg::Open() {
    // Otherwise the pending call from Close would hide the dialog just reopened.
    mClosing.Stop();
    m_UIRoot->SetActive(true);
    m_DlgPanel->SetLocalScale(0);
    Tween::Scale(*m_DlgPanel, 1, kScaleTime).Ease(EEase::OutBack);
}

void PopupDlg::Close() {
    if (!IsOpen()) return;
    Tween::Scale(*m_DlgPanel, 0, kScaleTime).Ease(EEase::OutQuad);
    mClosing = DelayCall(kScaleTime, [this] { m_UIRoot->SetActive(false); });
}

}  // namespace wm
