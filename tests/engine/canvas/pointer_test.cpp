/*
 * Checks which presses count as clicks, and how a pressed button is drawn. A button wider than its
 * clipping panel, with an icon inside and a cover beside it, gives places where a click may or may
 * not arrive.
 */
#include "engine/canvas/button.h"
#include "engine/canvas/canvas_group.h"
#include "tests/engine/stage/stage_fixture.h"

namespace wm::test {
namespace {

class PointerTest : public StageTest {
protected:
    PointerTest() {
        ShowOnCanvas(R"(
- name: Panel
  rect: {size: 300}
  ClipRect: {}
  CanvasGroup: {}
  children:
    - name: Ok
      rect: {size: [600, 100]}
      Image: {}
      Button: {}
      children: [{name: Icon, rect: {size: 40}, Image: {m_Color: clear}}]
- {name: Cover, rect: {at: [-100, 0], size: 40}, Image: {}})");
        On<Button>("Ok").m_OnClick.Add(Find("Ok"), [this] { ++mClicks; });
    }

    int mClicks = 0;
};

TEST_F(PointerTest, AClickBubblesUpButNotThroughCoversOrClips) {
    EXPECT_THAT(CanvasHitsAt(Middle()), testing::ElementsAre(&Find("Icon"), &Find("Ok")));
    Tap("Icon");
    // Pressed on the icon and released on the bare button: both belong to the same button, so this
    // is a click.
    Drag("Icon", Middle(100));
    EXPECT_EQ(mClicks, 2);

    Tap("Cover");
    // The button reaches 300 from the middle but the panel clips it at 150, so 200 is outside.
    Tap(Middle(200));
    Drag("Icon", Middle(0, 100));
    EXPECT_FALSE(IsOverCanvas(Middle(200)));
    EXPECT_EQ(mClicks, 2);
}

TEST_F(PointerTest, APressThatIsSpoiledBeforeItsReleaseIsNoClick) {
    auto& button = On<Button>("Ok");
    auto& group = On<CanvasGroup>("Panel");
    const Action spoilers[] = {[&] { button.m_Interactable = false; }, [&] { group.m_Pickable = false; },
                               [&] { button.GetObject().SetActive(false); }, Input::Inject::PointerLost,
                               [&] { button.GetObject().Destroy(); }};
    for (const Action& spoil : spoilers) {
        button.m_Interactable = group.m_Pickable = true;
        button.GetObject().SetActive(true);
        Press(Middle());
        spoil();
        Frames();
        Release();
    }
    EXPECT_EQ(mClicks, 0);
}

TEST_F(PointerTest, TheSquashIsOnlyDrawnAndComesToRest) {
    Find("Ok").Layout()->SetSize({200, 100});
    Frames();
    const DrawList atRest = mHeadless.Frame();
    Press(Middle(98));
    Wait(0.5f);
    // The drawn edge has moved in from 100 to between 90 and 98, yet the release at 98 still
    // clicks: hits go by the full size.
    EXPECT_THAT(PixelAt(Middle(98)), LooksLike(kBlack));
    EXPECT_THAT(PixelAt(Middle(90)), LooksLike({0.86f, 0.86f, 0.86f}));
    Release();
    EXPECT_EQ(mClicks, 1);

    MoveTo(Middle(400));
    Wait(0.5f);
    EXPECT_TRUE(mHeadless.Frame() == atRest);
}

}  // namespace
}  // namespace wm::test
