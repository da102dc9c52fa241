#pragma once

#include <map>
#include <string>

#include "ui/tabs/tab_page_base.h"

namespace wm {

class LevelIcon;
class LevelIconScroller;

/// The tab of the level map: it numbers the icons, and turns a tap on one into the way to the game.
///
/// The map itself lies in the world and not below this page. It stays where it is while other pages slide over it.
class MenuSubPage_Level : public TabPageBase {
public:
    void Init(TabPageSwitcherBase& tabPageSwitcher) override;
    void OnShow(const std::string& param) override;
    void OnHide() override;

    /// The message of every icon's button.
    void OnLevelIconClick(const std::string& strLevel);
    /// Offers the selected level.
    void OnEnterNextLevelBtn();

    static void 忽略下次点击关卡图标();
    static void 取消忽略下次点击关卡图标();

    bool IgnoreNextLevelIconClick = false;  ///< The release that ends a drag is no tap.
    Handle<Object> m_Map;                   ///< The sky, the islands and the icons.
    Handle<LevelIconScroller> m_LevelScroller;
    Handle<Object> m_LevelIconRoot;
    Handle<Object> m_CurLevelSign;

protected:
    void OnCreate() override { mInstance = this; }

private:
    void AddAllLevelIcons();
    void AddOneLevelIconToList(int number, LevelIcon& icon);
    void PutSignOn(const LevelIcon& icon);

    static inline Handle<MenuSubPage_Level> mInstance;

    std::map<int, Handle<LevelIcon>> mLevelIconDic;
};

}  // namespace wm
