/*
 * Queues banners through ScreenTopTipMgr on a staged canvas and measures when each text, banner or
 * fill level appears. Each SecondsUntil starts where the one before it stopped, so the expected
 * times add up and the order of the checks matters.
 */
#include "tests/ui/ui_test.h"
#include "ui/banners/screen_top_tip_mgr.h"

namespace wm::test {
namespace {

class BannersTest : public UiTest {
protected:
    void SetUp() override { OnCanvas("{include: Banners/Banners}"); }
};

TEST_F(BannersTest, NeighboursOfOneKindShareABanner) {
    ScreenTopTipMgr::AddTextTip("A", Record("after A"));
    ScreenTopTipMgr::AddTextTip("A");
    ScreenTopTipMgr::AddTextTip("B");
    ScreenTopTipMgr::AddTextIconTip("B", "unheard of", Record("after B"));
    ScreenTopTipMgr::AddTextTip("A");
    EXPECT_EQ(TakeErrors("unheard of"), 1);

    Frames();
    const double slide = 104.0 / 350;
    // The repeated A adds no time: B replaces it after one slide of about 0.3 s and one stay of
    // 0.8 s, without the banner moving.
    EXPECT_NEAR(SecondsUntil([] { return ShowsText("B"); }), slide + 0.8, kFewFrames);
    EXPECT_EQ(AnchoredAt("TextBanner").y, -52);
    EXPECT_NEAR(SecondsUntil([] { return IsShown("IconBanner"); }), 0.8 + slide, kFewFrames);
    // The icon banner slides in, stays and slides out before the text banner returns, hence two
    // slides.
    EXPECT_NEAR(SecondsUntil([] { return ShowsText("A"); }), 0.8 + 2 * slide, kFewFrames);
    EXPECT_THAT(mRecord, ElementsAre("after A", "after B"));
}

TEST_F(BannersTest, OneTapEndsTheWholeBatch) {
    for (const char* text : {"A", "B", "C"}) ScreenTopTipMgr::AddTextTip(text);
    TapWhenReady("TextBanner");
    EXPECT_NEAR(SecondsUntil([] { return !ScreenTopTipMgr::IsShowing(); }), 104.0 / 350, kFewFrames);
}

TEST_F(BannersTest, ProgressFillsAfterItHasArrived) {
    ScreenTopTipMgr::AddProgressTip("Wins", 0.2f, 0.6f, "trophy");
    WaitUntil([] { return AnchoredAt("ProgressBanner").y == -52; });
    // A reference, so that both waits read the live value.
    const float& fill = On<Image>("Fill").m_FillAmount;
    EXPECT_NEAR(SecondsUntil([&] { return fill > 0.2f; }), 0.2, kFewFrames);
    EXPECT_NEAR(SecondsUntil([&] { return fill == 0.6f; }), 0.5, kFewFrames);
}

}  // namespace
}  // namespace wm::test
