#pragma once

#include "engine/core/component.h"

namespace wm {

class Label;

/// The diamond counter that drops in at the top of the pack shop. It counts as shown until it has slid out again.
class UIDiamondCountPanel : public Component {
public:
    static void Show();
    static void Hide();

    void UpdateDiamondCount();

    Handle<Object> m_UIPanel;
    Handle<Label> m_CountText;

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    static inline Handle<UIDiamondCountPanel> mInstance;

    Vec3 mPanelInitPos;  ///< Local, so that it stays true when the window is resized.
};

}  // namespace wm
