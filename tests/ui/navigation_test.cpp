/*
 * Checks tab switching and red-dot badges by driving the staged objects and reading what happened.
 * The two logging components append to one static log, which the fixture empties each time it
 * reads it, so an expectation covers just the steps since the previous read. The badge test fires
 * unlock events and looks at both the stored states and the objects they light.
 */
#include "engine/core/reflection.h"
#include "engine/core/template.h"
#include "foundation/events/event_mgr.h"
#include "tests/ui/ui_test.h"
#include "ui/red_dots/ui_red_dot_mgr.h"
#include "ui/tabs/tab_page_switcher_base.h"

namespace wm {

class LoggingTabs : public TabPageSwitcherBase {
public:
    // Static because the tabs and their pages write to it alike; the order of entries across them
    // is what the tests compare.
    static inline std::vector<std::string> log;

protected:
    void OnSwitchToPage(const std::string& pageName) override { log.push_back("at " + pageName); }
};
WM_COMPONENT(LoggingTabs, TabPageSwitcherBase);

class LoggingPage : public TabPageBase {
public:
    // The parameter is glued to the word: "!" on P2 gives "show! P2", none gives "show P2".
    void OnShow(const std::string& param) override { Note("show" + param); }
    void OnAboutToHide() override { Note("leave"); }
    void OnHide() override { Note("hide"); }

private:
    void Note(const std::string& what) const { LoggingTabs::log.push_back(what + " " + GetObject().Name()); }
};
WM_COMPONENT(LoggingPage, TabPageBase);

}  // namespace wm

namespace wm::test {
namespace {

class TabsTest : public UiTest {
protected:
    // Passing "~" as lastPage leaves the third tab without a page object. The first page's two
    // entries are consumed here, so a test's own log starts empty.
    LoggingTabs& StageTabs(const std::string& type = "Slide", const std::string& lastPage = "P2") {
        OnCanvas(Format(R"({rect: {anchor: stretch},
            LoggingTabs: {m_SwitchPageType: {0}, m_TabPages: [{each: [{page: P0}, {page: P1}, {page: {1}}], m_PageName: P$i,
                m_Page: $page, m_Button: T$i, m_ButtonOnSelectAnimation: Select, m_ButtonOnDeselectAnimation: Deselect}]},
            children: [{repeat: 3, name: P$i, rect: {anchor: stretch}, LoggingPage: {}},
                       {include: Kit/TabBar, with: {tabs: [{repeat: 3, tab: T$i, icon: map, text: kit_ok}]}}]})",
                        type, lastPage));
        EXPECT_THAT(TakeLog(), ElementsAre("show P0", "at P0"));
        return The<LoggingTabs>();
    }
    static std::vector<std::string> TakeLog() { return std::exchange(LoggingTabs::log, {}); }
};

TEST_F(TabsTest, PagesSlideAndTheLastWishFollowsWithoutItsParameter) {
    LoggingTabs& tabs = StageTabs();
    Tap("T0");
    // The screen is 1280 wide, so after 0.2 s, half the slide, P0 is at -640 and P2 at 640.
    tabs.SwitchToPage("P2", "!");
    Wait(0.2f);
    EXPECT_NEAR(Named("P0").LocalPosition().x, -640, 1);
    EXPECT_NEAR(Named("P2").LocalPosition().x, 640, 1);
    EXPECT_EQ(On<Image>("T2").m_Sprite->name, "tab_on");
    EXPECT_EQ(On<Image>("T0").m_Sprite->name, "tab_off");
    // Both wishes arrive during the slide. The later one replaces T0's, is carried out once P2 has
    // arrived, and loses its "?": the log says "show P1".
    Tap("T0");
    tabs.SwitchToPage("P1", "?");
    Wait(0.4f);
    EXPECT_LT(Named("P1").LocalPosition().x, 0);
    Wait(0.4f);
    EXPECT_THAT(TakeLog(),
                ElementsAre("leave P0", "show! P2", "at P2", "hide P0", "leave P2", "show P1", "at P1", "hide P2"));
}

TEST_F(TabsTest, GoingBackAfterALongFrameLeavesThePageShown) {
    LoggingTabs& tabs = StageTabs();
    Time::SetScale(0);
    Frames();
    tabs.SwitchToPage(1);
    tabs.SwitchToPage(0);
    Time::SetScale(1);
    // One step longer than the whole slide, taken with a return to P0 pending; P0 must still end
    // shown at exactly 0.
    World::Current().Step(0.46f);
    Wait(1);
    EXPECT_TRUE(IsShown("P0") && !IsShown("P1"));
    EXPECT_EQ(Named("P0").LocalPosition().x, 0);
}

TEST_F(TabsTest, ADirectSwitchHidesFirstAndATabWithoutAPageIsIgnored) {
    StageTabs("DirectSwitch", "~");
    EXPECT_THAT(TakeErrors(), ElementsAre("分页对象不能为空：P2"));
    Tap("T2");
    // The direct switch hides P0 before P1 shows, whereas a slide hides the old page last. The tap
    // on T2 leaves no entry.
    Tap("T1");
    EXPECT_THAT(TakeLog(), ElementsAre("leave P0", "hide P0", "show P1", "at P1"));
}

using RedDotsTest = UiTest;

TEST_F(RedDotsTest, UnlocksLightTheBadgesOfTheLoadedScene) {
    Stage(R"({DontDestroy: {}, children: [{name: Book, UIRedDot: {m_StateName: 图鉴状态变化}},
                                          {name: Ant, UIRedDot: {m_StateName: 卡牌状态变化1001}}]})");
    EventMgr::FireEvent("UnlockGameCard", 1001u);
    JumpToScene("Stage");
    EXPECT_FALSE(IsShown("Book") || IsShown("Ant")) << "the first second's unlocks are the starting cards";

    Wait(1);
    // The argument's type matters: the int 1001 does not light Ant, the unsigned 1001u further
    // down does.
    EventMgr::FireEvent("UnlockGameCard", 1001);
    EventMgr::FireEvent("UnlockGameItem", 1001u);
    EXPECT_TRUE(IsShown("Book") && !IsShown("Ant"));
    EXPECT_TRUE(UIRedDotMgr::GetState("食物道具状态变化1001"));
    EventMgr::FireEvent("UnlockGameCard", 1001u);
    UIRedDotMgr::SetState(UIRedDotMgr::kCardBookState, false);
    EXPECT_TRUE(!IsShown("Book") && IsShown("Ant"));

    // The state has to remain changeable after the badge showing it is gone.
    Named("Ant").Destroy();
    Frames();
    UIRedDotMgr::SetState(UIRedDotMgr::CardState(1001), false);
    EXPECT_FALSE(UIRedDotMgr::GetState(UIRedDotMgr::CardState(1001)));
}

}  // namespace
}  // namespace wm::test
