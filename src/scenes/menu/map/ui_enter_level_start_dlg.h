#pragma once

#include <cstdint>

#include "engine/core/component.h"

namespace wm {

class Image;
class Label;
class LevelIconScroller;
class UILevelLeaderBoard;

/// Offers a level, with its best scores. It flies out of the level's icon, and lets the map move again when it closes.
class UIEnterLevelStartDlg : public Component {
public:
    /// Ignored while the dialog is open or closing.
    static void Show(std::uint32_t levelID, Action onOkAction = nullptr, Action onCancelAction = nullptr);
    /// Runs neither action; the back key does this too.
    static void Hide();

    void OnOkBtnClick();
    void OnCloseBtnClick();

    Handle<Object> m_UIRoot;
    Handle<Image> m_BackgroundMask;
    Handle<Object> m_EnterLevelPanel;
    Handle<UILevelLeaderBoard> m_LevelLeaderBoard;
    Handle<Label> m_Title;
    Handle<LevelIconScroller> m_LevelIconScroller;

protected:
    void OnStart() override;
    void OnFrame() override;

private:
    Routine Open(std::uint32_t levelID);
    Routine Close();

    static inline Handle<UIEnterLevelStartDlg> mInstance;

    Vec3 mEnterLevelPanelInitPos;
    Vec3 mEnterLevelPanelInitScale;
    Action mOnOkAction;
    Action mOnCancelAction;
};

}  // namespace wm
