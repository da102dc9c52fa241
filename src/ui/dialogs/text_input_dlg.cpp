/*
 * Runs one shared text dialog: Show fills it and stores the caller's actions, each edit rechecks
 * whether OK may be pressed, and a button runs its action before the closing starts.
 */
#include "ui/dialogs/text_input_dlg.h"

#include "engine/base/text.h"
#include "engine/canvas/button.h"
#include "engine/canvas/input_field.h"
#include "engine/canvas/label.h"
#include "engine/core/reflection.h"

namespace wm {

WM_COMPONENT(TextInputDlg, PopupDlg, m_Caption, m_InputField, m_OkBtn, m_CancelBtn, OnOkBtn, OnCancelBtn,
             OnInputFieldValueChanged);

void TextInputDlg::Show(const std::string& caption, const std::string& defaltString, int minStringLength,
                        int maxStringLength, TextAction okAction, Action cancelAction) {
    // The root stays active while an action runs and while the panel shrinks, so a request made at
    // either time is dropped, and its actions with it.
    if (!mInstance || !mInstance->m_InputField || mInstance->m_UIRoot->IsActiveSelf()) return;
    TextInputDlg& dlg = *mInstance;
    dlg.Open();
    dlg.mOkAction = std::move(okAction);
    dlg.mCancelAction = std::move(cancelAction);
    dlg.mMinStringLength = minStringLength;
    dlg.m_Caption->m_Text = caption;
    // The limit first: the last one must not cut the new text.
    dlg.m_InputField->SetCharacterLimit(maxStringLength);
    dlg.m_InputField->SetText(defaltString);
    dlg.m_InputField->Focus();
    dlg.UpdateOkBtnState();
}

// Closes without running the cancel action, unlike OnCancelBtn.
void TextInputDlg::Hide() {
    if (mInstance) mInstance->Close();
}

void TextInputDlg::OnOkBtn() {
    if (!IsOpen()) return;
    if (const TextAction action = mOkAction) action(m_InputField->m_Text);
    Close();
}

void TextInputDlg::OnCancelBtn() {
    if (!IsOpen()) return;
    RunIfSet(mCancelAction);
    Close();
}

void TextInputDlg::UpdateOkBtnState() {
    // Counts characters, not bytes: with a minimum of 3, two Chinese characters leave OK disabled
    // although they take six bytes.
    if (m_OkBtn && m_InputField) m_OkBtn->m_Interactable = Utf8::Length(m_InputField->m_Text) >= mMinStringLength;
}

}  // namespace wm
