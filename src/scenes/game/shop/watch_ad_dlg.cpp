/*
 * Opens one shared dialog with an offer and passes the player's answer to one of two stored
 * actions. `Show` fills the dialog and replaces both actions, `Answer` closes it and runs the
 * chosen one, and `Hide` closes it without an answer.
 */
#include "scenes/game/shop/watch_ad_dlg.h"

#include "engine/base/format.h"
#include "engine/core/reflection.h"

namespace wm {

WM_COMPONENT(WatchAdDlg, PopupDlg, m_DlgText, m_AddLifeRoot, m_AddLifeCount, m_AddCoinRoot, m_AddConCount, OnOkBtn,
             OnCancelBtn);

void WatchAdDlg::OnStart() {
    mInstance = this;
    PopupDlg::OnStart();
}

void WatchAdDlg::Show(const std::string& text, EType addType, int addCount, Action okAction, Action cancelAction) {
    WatchAdDlg* dialog = mInstance;
    if (!dialog) return;
    dialog->Open();
    dialog->m_DlgText->m_Text = text;
    const bool coins = addType == EType::AddCoin;
    dialog->m_AddCoinRoot->SetActive(coins);
    dialog->m_AddLifeRoot->SetActive(!coins);
    (coins ? dialog->m_AddConCount : dialog->m_AddLifeCount)->m_Text = Concat("+", addCount);
    dialog->mOkAction = std::move(okAction);
    dialog->mCancelAction = std::move(cancelAction);
}

void WatchAdDlg::Hide() {
    if (mInstance && mInstance->IsOpen()) mInstance->Close();
}

void WatchAdDlg::Answer(const Action& action) {
    // A press that arrives when the dialog is no longer open runs nothing.
    if (!IsOpen()) return;
    Close();
    RunIfSet(action);
}

}  // namespace wm
