#pragma once

#include <functional>
#include <string>

#include "ui/dialogs/popup_dlg.h"

namespace wm {

class Button;
class InputField;
class Label;

/// Asks for one line of text. A button acts first and closes the dialog afterwards.
class TextInputDlg : public PopupDlg {
public:
    using TextAction = std::function<void(const std::string&)>;

    /// Ignored while the dialog is shown. The lengths count characters.
    static void Show(const std::string& caption, const std::string& defaltString, int minStringLength,
                     int maxStringLength, TextAction okAction, Action cancelAction = nullptr);
    static void Hide();
    static bool IsShowing() { return mInstance && mInstance->m_UIRoot->IsActive(); }

    void OnOkBtn();
    void OnCancelBtn();
    void OnInputFieldValueChanged(const std::string& /*value*/) { UpdateOkBtnState(); }
    void UpdateOkBtnState();

    Handle<Label> m_Caption;
    Handle<InputField> m_InputField;
    Handle<Button> m_OkBtn;
    Handle<Button> m_CancelBtn;

protected:
    void OnCreate() override { mInstance = this; }

private:
    static inline Handle<TextInputDlg> mInstance;

    int mMinStringLength = 0;
    TextAction mOkAction;
    Action mCancelAction;
};

}  // namespace wm
