/*
 * Fills in, opens and answers the scene's two message dialogs. Each dialog registers itself in
 * OnStart, and the static Show and Hide reach it through that handle. Ask stores the action for
 * the OK button, and both buttons end in Answer.
 */
#include "ui/dialogs/message_dlg.h"

#include "engine/canvas/label.h"
#include "engine/core/reflection.h"

namespace wm {

WM_COMPONENT(MessageDlg, PopupDlg, m_DlgText, OnOkBtn);
WM_COMPONENT(OkDlg, MessageDlg);
WM_COMPONENT(OkCancelDlg, MessageDlg, OnCancelBtn);

void MessageDlg::Ask(const std::string& text, Action okAction) {
    Open();
    m_DlgText->m_Text = text;
    mOkAction = std::move(okAction);
}

void MessageDlg::Answer(const Action& action) {
    // A tap on a dialog that is not open runs no action.
    if (!IsOpen()) return;
    Close();
    RunIfSet(action);
}

void OkDlg::OnStart() {
    MessageDlg::OnStart();
    mInstance = this;
}

void OkDlg::Show(const std::string& text, Action okAction) {
    if (mInstance) mInstance->Ask(text, std::move(okAction));
}

void OkDlg::Hide() {
    if (mInstance) mInstance->Close();
}

void OkCancelDlg::OnStart() {
    MessageDlg::OnStart();
    mInstance = this;
}

void OkCancelDlg::Show(const std::string& text, Action okAction, Action cancelAction) {
    if (!mInstance) return;
    mInstance->Ask(text, std::move(okAction));
    // Set on every Show, even to null, so that an earlier question's cancel action cannot run for
    // this one.
    mInstance->mCancelAction = std::move(cancelAction);
}

void OkCancelDlg::Hide() {
    if (mInstance) mInstance->Close();
}

}  // namespace wm
