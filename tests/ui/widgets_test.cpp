/*
 * Drives buttons, switches, scrollers and small displays with simulated pointer input and checks
 * what they show and report. Callbacks write to the fixture's record, so both the number and the
 * order of events can be compared. Several tests wait for a position to be reached exactly, which
 * holds only if an animation ends on its target and not merely near it. Expected positions and
 * times are worked out from the staged sizes and speeds.
 */
#include "engine/canvas/clip_rect.h"
#include "engine/canvas/scroll_view.h"
#include "engine/stage/sprite_renderer.h"
#include "tests/ui/ui_test.h"
#include "ui/scrolling/dot_page_number.h"
#include "ui/scrolling/scroll_control.h"
#include "ui/widgets/progress_with_special_edge.h"
#include "ui/widgets/sprite_button.h"
#include "ui/widgets/switch_toggle.h"

namespace wm::test {
namespace {

using WidgetsTest = UiTest;

TEST_F(WidgetsTest, ASpriteButtonClicksOnlyForAnAcceptedPressReleasedOverIt) {
    Stage(R"({children: [
        {name: Bar, SpriteRenderer: {}, SpriteProgress: {}},
        {name: Coin, SpriteRenderer: {m_Sprite: Icons/coin}, SpriteButton: {handlerObj: Bar, onClickedMsg: SetValue, msgParam: 1.7}},
        {include: Kit/Canvas, children: [{include: Kit/Backdrop, active: false}]}]})");
    auto& button = On<SpriteButton>("Coin");
    const Color& tint = On<SpriteRenderer>("Coin").m_Color;
    // Records the bar's fill at the moment of the action. The message sets 1.7, which is limited
    // to 1, so "1" proves that the message was delivered first.
    button.onClickAction = [&] { mRecord.push_back(ToText(On<SpriteRenderer>("Bar").m_FillAmount)); };
    Frames();

    Press("Coin");
    EXPECT_FLOAT_EQ(tint.r, 0.85f);
    // Released away from the coin, the press does not count as a click, and the tint returns to
    // normal.
    MoveTo(kAnywhere);
    Release();
    EXPECT_EQ(tint, Color{});
    button.SetDisabled(true);
    Tap("Coin");
    EXPECT_FLOAT_EQ(tint.r, 0.4f);
    button.SetDisabled(false);
    // Each obstacle is flipped and flipped back. Backdrop starts hidden and covers the coin when
    // shown; Bar starts shown, and hiding it takes away the button's active handler. Either way
    // the tap must do nothing.
    for (const char* obstacle : {"Backdrop", "Bar"}) {
        Named(obstacle).SetActive(!IsShown(obstacle));
        Tap("Coin");
        Named(obstacle).SetActive(!IsShown(obstacle));
    }
    EXPECT_THAT(mRecord, IsEmpty());
    Tap("Coin");
    EXPECT_THAT(mRecord, ElementsAre("1")) << "the message comes before the action";
}

TEST_F(WidgetsTest, ASpriteButtonWithoutARendererIsReported) {
    Stage("SpriteButton: {isDisabled: true}");
    EXPECT_EQ(TakeErrors("should be with a SpriteRenderer"), 1);
}

TEST_F(WidgetsTest, ASwitchRaisesItsEventForTapsOnly) {
    OnCanvas("{include: Kit/Switch, with: {isOn: true}}");
    auto& toggle = The<SwitchToggle>();
    toggle.OnValueChanged.Add(toggle, [&](bool on) { mRecord.push_back(ToText(on)); });
    EXPECT_FLOAT_EQ(Named("Knob").LocalPosition().x, 0.45f * 92);
    Tap("Switch");
    // Read just after the tap, while the change from full to empty is still running, a third of
    // the way along.
    EXPECT_NEAR(On<Image>("Lit").m_FillAmount, 2.0 / 3, 0.01);
    Tap("Switch");
    // Changing the value from code moves the display but raises no event, so the record ends with
    // the second tap.
    toggle.SetIsOn(false);
    Wait(0.1f);
    EXPECT_EQ(On<Image>("Lit").m_FillAmount, 0);
    EXPECT_THAT(mRecord, ElementsAre("False", "True"));
}

class ScrollControlTest : public UiTest {
protected:
    /// The range is 3 units, and 100 pixels of the pointer move the content by 1.
    ScrollControl& StageScroller(bool vertical) {
        // Content and its two children start in view. They differ in the tag, which exempts Kept
        // from being hidden when it leaves the view.
        Stage(Format(R"({SpriteRenderer: {m_Size: [8, 6]},
            ScrollControl: {scrollObj: Content, initTransform: Content, touchAreaMask: Mask, isVertical: {0},
                            maxScrollDistance: 3, scrollSpeedRadio: {1}},
            children: [{name: Mask}, {name: Content, children: [
                {each: [{n: Culled, t: ""}, {n: Kept, t: NoDynamicUpdateVisibility}], name: $n, tag: $t, position: [0, 2],
                 SpriteRenderer: {m_Size: 1}}]}]})",
                     vertical ? "true" : "false", vertical ? 0.009f : 0.08f / 3));
        return The<ScrollControl>();
    }
    static Vec3 Content() { return Named("Content").LocalPosition(); }
};

TEST_F(ScrollControlTest, ContentPulledPastAnEndBouncesBackExactlyToIt) {
    float value = 0;
    StageScroller(true).onScrollValueChangedCallBack = [&](float now) { value = now; };
    Press(Vec2(640, 100));
    MoveTo(Vec2(640, 450));
    // 350 pixels are 3.5 units, half a unit past the end at 3.
    EXPECT_NEAR(Content().y, 3.5, 1e-3);
    // The children are now at 2 + 3.5 = 5.5, outside a view that reaches 3 from its centre. Mask
    // is up for as long as the drag lasts.
    EXPECT_TRUE(IsShown("Mask") && IsShown("Kept") && !IsShown("Culled"));
    Release();
    EXPECT_NEAR(SecondsUntil([] { return Content().y == 3; }), 0.25, kFewFrames);
    Frames(2);
    // The callback reports the position as a share of the range: 3 / 3.
    EXPECT_EQ(value, 1);
    EXPECT_FALSE(IsShown("Mask"));

    Press(Vec2(640, 600));
    MoveTo(Vec2(640, 180));
    // 420 pixels would take the content from 3 to -1.2, but it can be pulled only 1 beyond an end.
    EXPECT_NEAR(Content().y, -1, 0.04) << "the pull ends at its limit";
    Wait(1);
    EXPECT_EQ(Content().y, 0);
    EXPECT_TRUE(IsShown("Culled"));
}

TEST_F(ScrollControlTest, AFlickCoastsUnlessTheGestureTurnsVertical) {
    StageScroller(false);
    Press(Vec2(700, 300));
    MoveTo(Vec2(650, 300));
    Release();
    Wait(2);
    const float coasted = Content().x;
    // The drag itself accounts for -0.5; the rest is coasting after the release.
    EXPECT_THAT(coasted, testing::AllOf(testing::Lt(-1), testing::Gt(-1.5)));

    Press(Vec2(700, 300));
    MoveTo(Vec2(650, 300));
    // The move upwards takes away the momentum, so the second gesture adds its 0.5 and nothing
    // more.
    MoveTo(Vec2(650, 400), 1);
    Release();
    Wait(2);
    EXPECT_NEAR(Content().x, coasted - 0.5, 1e-3);
}

TEST_F(WidgetsTest, AMarqueeScrollsOnlyWhileItsTextIsTooWide) {
    OnCanvas("{name: News, rect: {at: [50, 20], size: [200, 40]}, Label: {m_Text: short}, LongTextAutoScroll: {}}");
    Wait(3);
    // The label has been placed inside a mask that took over its position, which leaves the label
    // itself at zero.
    EXPECT_EQ(AnchoredAt("TextMask/News"), Vec2(0));
    EXPECT_EQ(AnchoredAt("TextMask"), Vec2(50, 20));

    auto& label = On<Label>("News");
    label.m_Text = "a text that is a good deal wider than its box";
    // The overhang beyond the 200 pixel box. At 60 pixels a second an overhang of 300 takes 5 s to
    // scroll; after a pause of 1.5 s it returns at 180 a second, in 1.67 s.
    const float distance = label.PreferredWidth() - 200;
    EXPECT_NEAR(SecondsUntil([] { return AnchoredAt("News").x < 0; }), 2.1, 0.11);
    EXPECT_NEAR(SecondsUntil([&] { return AnchoredAt("News").x == -distance; }), distance / 60, kFewFrames);
    EXPECT_NEAR(SecondsUntil([] { return AnchoredAt("News").x == 0; }), 1.5 + distance / 180, kFewFrames);
}

TEST_F(WidgetsTest, SmallWidgetsShowTheirValues) {
    OnCanvas(R"({name: Dots, rect: {}, DotPageNumber: {m_GreenDotSprite: UI/dot_green, m_GreyDotSprite: UI/dot_grey}},
        {name: Belt, SpriteRenderer: {}, UVScrollCtrlEx: {SpeedX: 0.5, SpeedY: -1}},
        {name: Meter, rect: {}, ClipRect: {}, children: [{name: Edge, rect: {at: [0, 7]}}], ProgressWithSpecialEdge:
            {m_Mask: ., m_MaskPaddingRightValueAt0: 100, m_SpecialEdgeTrans: Edge, m_SpecialEdgeXAt100: 80}},
        {include: Kit/Button, CloseBtn: {m_PanelToClose: Meter}})");
    auto& dots = The<DotPageNumber>();
    dots.SetMaxNumber(3);
    dots.SetCurNumber(3);
    // Beyond the maximum of 3, so it is ignored and the third dot stays green.
    dots.SetCurNumber(4);
    // Three dots 30 apart, centred on zero: -30, 0 and 30.
    EXPECT_EQ(AnchoredAt("Dot_0").x, -30);
    EXPECT_EQ(On<Image>("Dot_2").m_Sprite->name, "dot_green");

    Wait(2.5f);
    // After 2.5 s the offsets are 1.25 and -2.5. Whole turns are dropped and the sign is kept,
    // which leaves 0.25 and -0.5.
    EXPECT_LT(Length(On<SpriteRenderer>("Belt").m_TextureOffset - Vec2(0.25f, -0.5f)), 0.03f);

    The<ProgressWithSpecialEdge>().SetValue(0.25f);
    // The padding shrinks from 100 as the value grows, 100 * 0.75 = 75, while the edge moves to 80
    // * 0.25 = 20 and keeps its own height.
    EXPECT_EQ(On<ClipRect>("Meter").m_Padding.max.x, 75);
    EXPECT_EQ(AnchoredAt("Edge"), Vec2(20, 7));
    Tap("Button");
    EXPECT_FALSE(IsShown("Meter"));
}

TEST_F(WidgetsTest, ParticlesScrolledOutOfViewAreSwitchedOff) {
    OnCanvas(R"({include: Kit/Scroll, ParticleVisibilityInScrollView: {m_ScrollRect: ., m_ViewportRect: Viewport},
        override: {Content: {rect: {size: [0, 1000]}, children: [
            {repeat: 2, name: Spark$i, rect: {at: [0, $(400 - i * 800)]}, ParticleSystem: {}}]}}})");
    EXPECT_TRUE(IsShown("Spark0") && !IsShown("Spark1"));
    // Position 0 is the bottom of the content, where Spark1 lies.
    On<ScrollView>("Scroll").SetVerticalPosition(0);
    Frames();
    EXPECT_TRUE(!IsShown("Spark0") && IsShown("Spark1"));
}

}  // namespace
}  // namespace wm::test
