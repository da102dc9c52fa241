#pragma once

#include <string>

#include "ui/dialogs/popup_dlg.h"

namespace wm {

class Label;

/// What the two message dialogs share. A button first starts the closing and then acts, so that its action can show
/// the dialog again.
class MessageDlg : public PopupDlg {
public:
    void OnOkBtn() { Answer(mOkAction); }

    Handle<Label> m_DlgText;

protected:
    void Ask(const std::string& text, Action okAction);
    void Answer(const Action& action);

private:
    Action mOkAction;
};

/// A message with one button. In a scene without it nothing shows and no action runs.
class OkDlg : public MessageDlg {
public:
    static void Show(const std::string& text, Action okAction = nullptr);
    /// Runs no action.
    static void Hide();
    /// Whether the scene has one.
    static bool Exists() { return mInstance; }
    /// Whether it is up, so that a second message would cut off the first.
    static bool IsShowing() { return mInstance && mInstance->m_UIRoot->IsActive(); }

protected:
    void OnStart() override;

private:
    static inline Handle<OkDlg> mInstance;
};

/// A question with two buttons. In a scene without it nothing shows and no action runs.
class OkCancelDlg : public MessageDlg {
public:
    static void Show(const std::string& text, Action okAction, Action cancelAction = nullptr);
    /// Runs no action.
    static void Hide();
    /// Whether a question is waiting for its answer.
    static bool IsShowing() { return mInstance && mInstance->m_UIRoot->IsActive(); }

    void OnCancelBtn() { Answer(mCancelAction); }

protected:
    void OnStart() override;

private:
    static inline Handle<OkCancelDlg> mInstance;

    Action mCancelAction;
};

}  // namespace wm
