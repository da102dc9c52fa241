#pragma once

#include "engine/core/component.h"

namespace wm {

/// The bar of tab buttons, which can slide off the bottom of the screen. It counts as shown until it is out of sight.
class UIMenuBottomButtonsPanel : public Component {
public:
    static bool IsShowing() { return mInstance && mInstance->m_UIRoot->IsActiveSelf(); }
    static void Show();
    static void Hide();

    void OnShowBtn() { Show(); }
    void OnHideBtn() { Hide(); }

    Handle<Object> m_UIRoot;

protected:
    void OnStart() override;

private:
    void StopMoving();
    Routine SlideOut();

    static inline Handle<UIMenuBottomButtonsPanel> mInstance;

    Vec3 mOriginalPos;
};

}  // namespace wm
