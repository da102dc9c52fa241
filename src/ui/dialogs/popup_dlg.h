#pragma once

#include "engine/core/component.h"

namespace wm {

/// The base of the dialogs whose panel springs up over a backdrop and shrinks away again. It starts hidden.
class PopupDlg : public Component {
public:
    Handle<Object> m_UIRoot;
    Handle<Object> m_DlgPanel;

protected:
    void OnStart() override { m_UIRoot->SetActive(false); }

    /// Cuts a closing short.
    void Open();
    void Close();
    /// Shown and not closing: only then do its buttons count.
    bool IsOpen() const { return m_UIRoot->IsActive() && !mClosing.IsRunning(); }

private:
    Job mClosing;
};

}  // namespace wm
