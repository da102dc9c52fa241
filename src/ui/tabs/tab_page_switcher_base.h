#pragma once

#include <string>
#include <vector>

#include "engine/base/enum_names.h"
#include "engine/graphics/sprite.h"
#include "ui/tabs/tab_page_base.h"

namespace wm {

class Button;

/// The owner of a set of pages and their tab buttons. A page asked for during a switch follows it, without its
/// parameter; the last wish wins.
class TabPageSwitcherBase : public Component {
public:
    enum class ESwitchPageType { DirectSwitch, Slide };
    BOOST_DESCRIBE_NESTED_ENUM(ESwitchPageType, DirectSwitch, Slide)

    struct TabConfig {
        std::string m_PageName;
        Handle<TabPageBase> m_Page;
        Handle<Button> m_Button;
        Asset<Sprite> m_ButtonNormalSprite;
        Asset<Sprite> m_ButtonSelectedSprite;
        bool m_AutoSetNativeSize = false;
        std::string m_ButtonOnSelectAnimation;
        std::string m_ButtonOnDeselectAnimation;
    };

    void SwitchToPage(const std::string& pageName, const std::string& param = {});
    void SwitchToPage(int toIdx, const std::string& param = {});
    void OnTabButtonClick(const Button* button);
    static void TryToPlayTabButtonAnimation(const Button* button, const std::string& animationName);

    std::string m_StartPageName;  ///< Empty for the first tab.
    std::vector<TabConfig> m_TabPages;
    ESwitchPageType m_SwitchPageType = ESwitchPageType::Slide;

protected:
    /// Sets the pages up and shows the first. An override calls it.
    void OnStart() override;
    /// That page has just become current.
    virtual void OnSwitchToPage(const std::string& pageName) = 0;

    int mCurPageIdx = -1;
    bool mIsSwitching = false;
    std::string mStartupPageShowParam;  ///< For the first page's OnShow; set it before OnStart.

private:
    void ShowFirstPage(int toIdx, const std::string& param);
    Routine Switch(int fromIdx, int toIdx, std::string param);
    static void ShowSelected(const TabConfig& tab, bool selected);

    static constexpr float kSlideTime = 0.4f;
    static constexpr float kSwitchTime = 0.45f;

    int mQueuedToIdx = -1;
};

}  // namespace wm
