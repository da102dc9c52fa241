/*
 * Tests what surrounds the menu's pages: the tabs, the way back from a level, the settings and the
 * bar at the bottom. The tests compare positions on the screen, such as the glow with the tab it
 * marks, and use waits to catch slides half done or finished. ReturnFromGame stands in for
 * finishing a level by loading the menu with the parameter that marks such a return.
 */
#include "engine/base/settings.h"
#include "engine/canvas/slider.h"
#include "foundation/view/scene_loader.h"
#include "scenes/menu/menu_mgr.h"
#include "scenes/menu/panels/ui_menu_bottom_buttons_panel.h"
#include "tests/scenes/menu/menu_test.h"
#include "ui/sound/role_voice_mgr.h"
#include "ui/sound/sound_mgr.h"

namespace wm::test {
namespace {

class MenuShellTest : public MenuTest {
protected:
    void ReturnFromGame() {
        SceneLoader::LoadScene("Menu", LoadSceneParam("ReturnFromGame"));
        WaitForScene("Menu");
        // Leaves time for a page that opens by itself on the return to come to rest.
        Wait(1);
    }
};

TEST_F(MenuShellTest, OnlyTheFirstReturnFromALevelOpensThePacks) {
    Open([] { GlobalData::LevelProgress.SetCurLevel(4); });
    EXPECT_FALSE(IsShown("PacksPage"));

    ReturnFromGame();
    EXPECT_TRUE(IsShown("PacksPage"));
    EXPECT_TRUE(IsShown("DiamondCounter"));
    EXPECT_NEAR(ScreenPointOf(Find("TabGlow")).x, ScreenPointOf(Find("PacksTab")).x, 1);
    GoTo("MapTab");
    EXPECT_FALSE(IsShown("DiamondCounter"));
    EXPECT_NEAR(ScreenPointOf(Find("LevelIcon_4")).x, 640, 40) << "the map was placed while its page slid away";

    // The first return has used up the automatic visit, so this one stays on the map.
    ReturnFromGame();
    EXPECT_FALSE(IsShown("PacksPage"));
}

TEST_F(MenuShellTest, OtherChannelsHaveThreeTabsAndNoWayToThePacks) {
    // Set before the launch, since the menu arranges its tabs by channel.
    Settings::Set("channel", "GooglePlay");
    Open();
    ReturnFromGame();
    // Asks for the page directly, as a tab is not the only way there; the glow must stay at the
    // map.
    MenuMgr::SwitchPage(MenuMgr::kShopPage);
    Wait(1);
    EXPECT_FALSE(IsShown("PacksPage"));
    EXPECT_FALSE(IsShown("PacksTab"));
    // Of three tabs the decks are the middle one, so they stand at half of 1280.
    EXPECT_NEAR(ScreenPointOf(Find("DecksTab")).x, 640, 1);
    EXPECT_NEAR(ScreenPointOf(Find("TabGlow")).x, ScreenPointOf(Find("MapTab")).x, 1);
    Look("menu-three-tabs");
}

TEST_F(MenuShellTest, SettingsShowAndChangeTheSound) {
    Open([] { SoundMgr::SetGlobalMusicVolume(0.4f); });
    TapWhenReady("SettingsButton");
    EXPECT_EQ(Find("MusicSlider").Get<Slider>()->m_Value, 0.4f);
    // A tap lands in the middle of the slider, which sets the volume to about one half.
    TapWhenReady("SoundSlider");
    TapWhenReady("Voices");
    EXPECT_NEAR(SoundMgr::GlobalSndEffectVolume, 0.5f, 0.02f);
    EXPECT_FALSE(RoleVoiceMgr::IsOn());
    EXPECT_EQ(Find("Voices").Get<Image>()->m_Sprite->name, "toggle_off");
    TapWhenReady("SettingsDialog/Panel/Close");
    WaitUntilGone("SettingsDialog");
}

TEST_F(MenuShellTest, TheBarComesBackOnlyOnceItHasLeft) {
    Open();
    const Vec2 place = ScreenPointOf(Find("MapTab"));
    UIMenuBottomButtonsPanel::Hide();
    Wait(0.3f);
    // The bar is still on its way out after 0.3 seconds, so this call has no effect. The same call
    // 0.3 seconds later brings it back to its old height.
    UIMenuBottomButtonsPanel::Show();
    Wait(0.3f);
    EXPECT_FALSE(UIMenuBottomButtonsPanel::IsShowing());
    UIMenuBottomButtonsPanel::Show();
    Wait(0.6f);
    EXPECT_NEAR(ScreenPointOf(Find("MapTab")).y, place.y, 0.1f);
}

}  // namespace
}  // namespace wm::test
