/*
 * Tests the level map: which levels it offers, how it follows a drag, where it ends and what it
 * does with broken data. OpenAt sets the progress before the menu loads, and the tests then
 * compare screen positions of icons, since the map moves as a whole and one icon tells where it
 * stands. Taps on icons go on to the level dialog, while presses at kSky move the map without
 * touching an icon. Times matter in several tests, because a dialog opens later when another level
 * has to be selected first.
 */
#include "engine/core/template.h"
#include "engine/stage/camera.h"
#include "engine/stage/sprite_renderer.h"
#include "foundation/save/crypto_prefs.h"
#include "scenes/menu/map/level_icon.h"
#include "scenes/menu/map/level_icon_scroller.h"
#include "scenes/menu/map/menu_sub_page_level.h"
#include "scenes/menu/menu_mgr.h"
#include "tests/scenes/menu/menu_test.h"

namespace wm::test {
namespace {

// The middle of a 1280 wide screen, at a height clear of the icons.
constexpr Vec2 kSky{640, 650};

class LevelMapTest : public MenuTest {
protected:
    void OpenAt(std::uint32_t passed, std::uint32_t selected) {
        Open([=] {
            GlobalData::LevelProgress.SetCurPassedLevel(passed);
            GlobalData::LevelProgress.SetCurLevel(selected);
        });
    }
    static float XOf(const std::string& name) { return ScreenPointOf(Find(name)).x; }
    static std::string LookOf(const std::string& name) { return Find(name).Get<SpriteRenderer>()->m_Sprite->name; }
    static bool SkyFillsTheScreen() {
        const Rect view = Camera::Main().WorldRect();
        // Compares the visible part of the sky with the view, by width alone; the hundredth allows
        // for rounding.
        return Find("Sky").Get<SpriteRenderer>()->Bounds().Intersection(view).Width() > view.Width() - 0.01f;
    }
};

TEST_F(LevelMapTest, ShowsProgressAndOffersOnlyOpenLevels) {
    OpenAt(26, 26);
    // The selected level 26 is centred on the 1280 wide screen, while the sign stands at 27, the
    // first level not yet passed.
    EXPECT_NEAR(XOf("LevelRoute_3/LevelIcon_26"), 640, 1);
    EXPECT_EQ(LookOf("LevelIcon_26"), "level_passed");
    EXPECT_EQ(LookOf("LevelIcon_27"), "level_current");
    EXPECT_EQ(LookOf("LevelIcon_28"), "level_locked");
    EXPECT_NEAR(XOf("LevelSign"), XOf("LevelIcon_27"), 1);

    Tap("LevelIcon_28");
    // Longer than an open level needs to show its dialog, so its absence means that the tap was
    // refused.
    Wait(1);
    EXPECT_FALSE(IsShown("LevelDialog"));

    Tap("LevelIcon_24");
    EXPECT_EQ(GlobalData::LevelProgress.CurLevel, 24U);
    EXPECT_NEAR(XOf("LevelSign"), XOf("LevelIcon_24"), 1);
    // The sign has moved already, but the dialog follows between 0.4 and 0.6 seconds after the
    // tap.
    Wait(0.4f);
    EXPECT_FALSE(IsShown("LevelDialog"));
    Wait(0.2f);
    EXPECT_EQ(TextOf("LevelDialog"), "Level 24");
}

TEST_F(LevelMapTest, AfterEscTheMapWaitsForAPress) {
    OpenAt(26, 26);
    Tap("LevelIcon_25");
    WaitFor("LevelDialog");
    PressKey(EKey::Back);
    WaitUntilGone("LevelDialog");
    // The pointer moves without being pressed, so the map must stay.
    MoveTo(kSky + Vec2(300, 0));
    EXPECT_NEAR(XOf("LevelIcon_26"), 640, 1);

    Press(kSky);
    MoveTo(kSky + Vec2(100, 0));
    EXPECT_NEAR(XOf("LevelIcon_26"), 740, 1);
    // Holding still lets the speed of the drag run out, so no coasting moves the icon away from
    // 740.
    Frames(10);
    Input::Inject::PointerLost();
    Frames();
    MoveTo(kSky + Vec2(400, 0));
    EXPECT_NEAR(XOf("LevelIcon_26"), 740, 1) << "losing the pointer ends the drag too";
}

TEST_F(LevelMapTest, ADragIsNoTapAndCoastsToAStop) {
    OpenAt(26, 26);
    const Vec2 icon = ScreenPointOf(Find("LevelIcon_26"));
    Press(icon);
    Time::SetScale(0);  // A frame of no length must not spoil the speed.
    Frames();
    Time::SetScale(1);
    // 200 pixels in six frames are 2000 a second at 60 frames a second. Half of that is about 16.7
    // pixels in a frame, and steps that shrink by a tenth add up to about ten times the first,
    // hence some 165 more.
    MoveTo(icon - Vec2(200, 20), 6);
    Release();
    Wait(1);
    // Half of 2000 pixels a second, losing a tenth each frame.
    EXPECT_NEAR(XOf("LevelIcon_26"), 640 - 200 - 165, 2);
    EXPECT_FALSE(IsShown("LevelDialog"));
    // Level 26 is selected already, so its dialog comes at once, without the half second that a
    // change of level takes.
    Tap("LevelIcon_26");
    WaitFor("LevelDialog", 0.1f);
}

TEST_F(LevelMapTest, ADragThatEndsBesideTheIconsCostsNoTap) {
    OpenAt(26, 26);
    Drag(kSky, kSky + Vec2(100, 0));
    Wait(1);
    Tap("LevelIcon_26");
    WaitFor("LevelDialog", 0.1f);
}

TEST_F(LevelMapTest, BothEndsHoldOnAnyScreen) {
    // 150 lies beyond the progress, so the selection falls back to 100. No level follows that one,
    // so there is no sign.
    OpenAt(100, 150);
    EXPECT_EQ(GlobalData::LevelProgress.CurLevel, 100U);
    EXPECT_FALSE(IsShown("LevelSign"));
    Drag(kSky, kSky - Vec2(500, 0));
    // The last icon stops at four fifths of the width, 1024 here and 1344 on the wider screen; the
    // first stops at one fifth.
    EXPECT_NEAR(XOf("LevelIcon_100"), 1280 * 0.8, 1);
    EXPECT_TRUE(SkyFillsTheScreen());
    Look("menu-last-island");

    Resize(1680, 720);
    Frames();
    EXPECT_NEAR(XOf("LevelIcon_100"), 1680 * 0.8, 1);
    EXPECT_TRUE(SkyFillsTheScreen());
    The<LevelIconScroller>().ScrollToLevel(1);
    EXPECT_NEAR(XOf("LevelIcon_1"), 1680 * 0.2, 1);
    EXPECT_TRUE(SkyFillsTheScreen());
}

// As for a player who restores a cloud save on a new device.
TEST_F(LevelMapTest, TheWelcomeGuideEndsWhenLevelOneIsOutOfSight) {
    OpenAt(26, 26);
    // Makes the guide due again. The menu then loads centred on 26, with level 1 off the screen.
    CryptoPrefs::SetBool("guide_Menu_第一次打开游戏", false);
    JumpToScene("Menu");
    WaitFor("GuideMask");
    // The bound lets a guide that never ends fail the check below instead of hanging the test.
    for (int taps = 0; taps < 20 && IsShown("GuideMask"); ++taps) {
        Tap(kSky);
        Wait(1);
    }
    EXPECT_FALSE(IsShown("GuideMask"));
}

TEST_F(LevelMapTest, WithoutADeckItLeadsToTheDecks) {
    OpenAt(3, 3);
    // Emptied with the map already open, so the check has to happen at the tap. The selected level
    // stays 3, as the tap is turned down.
    Player().CardGroupList.clear();
    Tap("LevelIcon_2");
    EXPECT_EQ(TakeErrors("当前没有卡片组"), 1);
    WaitForText("ui_卡组_进入游戏没有卡组的提示");
    WaitFor("CardGroupCover_New", 2);
    EXPECT_EQ(GlobalData::LevelProgress.CurLevel, 3U);
}

TEST_F(LevelMapTest, AFaultyMapIsReportedAndStillAnswers) {
    Open();
    Find("Islands").Destroy();
    auto& page = The<MenuSubPage_Level>();
    auto& scroller = The<LevelIconScroller>();
    // Two icons claim level 1. The others carry the number 21, a letter instead of a number, or
    // sit on route 0 or 11. The counts below come to five errors in all.
    Object& islands = Template::Build(R"(
        children:
          - {name: Sign}
          - each: [{r: 1, n: _1}, {r: 1, n: _1}, {r: 1, n: _21}, {r: 1, n: _x}, {r: 0, n: _2}, {r: 11, n: _1}]
            name: LevelRoute_$r
            children:
              - {name: LevelIcon$n, SpriteRenderer: {}, LevelIcon: {m_LevelNumberText: .}, Label: {}})");
    // Page and scroller each hold the root, so both must point to the new islands before Init
    // reads them.
    page.m_LevelIconRoot = scroller.m_LevelIconRoot = &islands;
    page.m_CurLevelSign = islands.FindChild("Sign");
    page.Init(The<MenuMgr>());
    // One pixel more is enough to count as a new size, so the answer to a resize also runs on this
    // map.
    Resize(1281, 720);
    Wait(0.1f);
    EXPECT_EQ(TakeErrors("two icons for level 1"), 1);
    EXPECT_EQ(TakeErrors("x is in [1,20]"), 2);
    EXPECT_EQ(TakeErrors("format of LevelIcon_x"), 1);
    EXPECT_EQ(TakeErrors("parent must be"), 1);
    EXPECT_FALSE(IsShown("LevelIcon_101"));

    const float place = XOf("LevelIcon_1");
    // This map has no icon for level 7, so the click and the scroll report one error each.
    page.OnLevelIconClick("7");
    scroller.ScrollToLevel(7);
    Drag(kSky, kSky + Vec2(300, 0));
    EXPECT_EQ(XOf("LevelIcon_1"), place) << "a map narrower than the screen stays where it is";
    EXPECT_EQ(TakeErrors("7"), 2);
    EXPECT_FALSE(scroller.Stopped());
}

}  // namespace
}  // namespace wm::test
