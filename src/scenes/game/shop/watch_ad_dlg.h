#pragma once

#include <string>

#include "engine/canvas/label.h"
#include "ui/dialogs/popup_dlg.h"

namespace wm {

/// Offers coins or a life for watching an ad. It only reports the choice: the ad and the reward are the caller's.
class WatchAdDlg : public PopupDlg {
public:
    enum class EType { AddLife, AddCoin };

    /// In a scene without the dialog neither action ever runs.
    static void Show(const std::string& text, EType addType, int addCount, Action okAction, Action cancelAction);
    static void Hide();

    void OnOkBtn() { Answer(mOkAction); }
    void OnCancelBtn() { Answer(mCancelAction); }

    Handle<Label> m_DlgText;
    Handle<Object> m_AddLifeRoot;
    Handle<Label> m_AddLifeCount;
    Handle<Object> m_AddCoinRoot;
    Handle<Label> m_AddConCount;

protected:
    void OnStart() override;

private:
    void Answer(const Action& action);

    static inline Handle<WatchAdDlg> mInstance;

    Action mOkAction;
    Action mCancelAction;
};

}  // namespace wm
