/*
 * Builds small scenes from YAML, plays frames and checks where things stand, which colors reach
 * the screen and what a collider hears. SpriteDiary is the probe: scenes attach it by name, it
 * appends a word for each callback, and a test drains it with Take. At the fixture's 1280x720 a
 * world unit covers 100 pixels, so Middle(-300) looks at world x = -3.
 */
#include "engine/canvas/canvas.h"
#include "engine/core/reflection.h"
#include "engine/stage/box_collider.h"
#include "engine/stage/camera.h"
#include "engine/stage/sprite_renderer.h"
#include "tests/engine/stage/stage_fixture.h"

namespace wm {

/// Writes down what happens to a sprite, and where it stood when it was created.
class SpriteDiary : public Component, public IColliderHandler {
public:
    void OnVisible() override { entries += "visible "; }
    void OnInvisible() override { entries += "invisible "; }
    void OnColliderDown() override { entries += "down "; }
    void OnColliderUp() override { entries += "up "; }
    void OnColliderClick() override { entries += "click "; }
    // Empties the diary as it reads it, so each call reports just what happened since the last
    // one. Every entry ends in a space, which the expected strings must repeat.
    std::string Take() { return std::exchange(entries, ""); }

    std::string entries;
    Vec2 createdAt;

protected:
    void OnCreate() override { createdAt = GetObject().Position(); }
};

WM_COMPONENT(SpriteDiary, Component);

namespace test {
namespace {

TEST_F(StageTest, TheWholeDesignFitsEveryScreenAndTheCanvasFollowsTheCamera) {
    Show(R"(
- name: Canvas
  children: [{name: Corner, rect: {anchor: top-right}, SpriteDiary: {order: -5}}]
  Canvas: {}
- {name: Camera, position: [1, 2, -10], Camera: {}})");
    // The canvas stands before the camera in the scene, yet the corner is already placed by the
    // camera when OnCreate runs: 1 + 1280 / 200 = 7.4 and 2 + 720 / 200 = 5.6.
    EXPECT_THAT(On<SpriteDiary>("Corner").createdAt, IsNear(7.4f, 5.6f));

    // The canvas never gets smaller than 1280x720; the side with room to spare grows. A screen of
    // 1024x768 has the scale 0.8, so the canvas is 1280 wide and 768 / 0.8 = 960 high.
    const struct {
        Vec2 screen;
        Vec2 canvas;
    } cases[] = {{{2560, 1440}, {1280, 720}}, {{1024, 768}, {1280, 960}}, {{2400, 1000}, {1728, 720}}};
    for (const auto& [screen, canvas] : cases) {
        Resize(static_cast<int>(screen.x), static_cast<int>(screen.y));
        const Camera& camera = Camera::Main();
        EXPECT_THAT(Find("Canvas").Layout()->Size(), IsNear(canvas.x, canvas.y));
        EXPECT_FLOAT_EQ(camera.OrthographicSize(), canvas.y / 200);
        EXPECT_THAT(Vec2(camera.ScreenToWorld(screen)), IsNear(1 + canvas.x / 200, 2 + canvas.y / 200));
        EXPECT_THAT(Vec2(camera.WorldToViewport(Find("Corner").Position())), IsNear(1, 1));
    }

    // An overlay canvas is placed in screen pixels instead of world units. The last screen of the
    // loop, 2400x1000, is still in force, and with m_Match at 0 its width maps to 1280, so the
    // left edge is at -640.
    On<Canvas>("Canvas").m_Mode = ECanvasMode::Overlay;
    On<Canvas>("Canvas").m_Match = 0;
    Frames();
    EXPECT_THAT(Vec2(Find("Corner").Position()), IsNear(2400, 1000));
    EXPECT_THAT(ScreenToLocal(Find("Canvas"), {0, 500}), IsNear(-640, 0));
}

// The pairs climb the sorting rules, each giving blue or white an advantage at a weaker one: the
// later sibling, then the nearer z, the higher order, the canvas over a sprite of order 99. Inside
// a canvas the tree decides and z = -9 does not help, but a nested canvas with a higher order
// still wins.
TEST_F(StageTest, SortsByLayerThenOrderThenDepthThenTree) {
    // In each pair red is in front.
    const char* pairs[] = {
        "- {SpriteRenderer: {m_Size: 1, m_Color: blue}}\n- {SpriteRenderer: {m_Size: 1, m_Color: red}}",
        "- {position: [0, 0, -1], SpriteRenderer: {m_Size: 1, m_Color: red}}\n- {SpriteRenderer: {m_Size: 1}}",
        "- {position: [0, 0, 5], SpriteRenderer: {m_Size: 1, m_Color: red, m_SortingOrder: 1}}\n"
        "- {SpriteRenderer: {m_Size: 1}}",
        "- {Canvas: {}, Image: {m_Color: red}}\n- {SpriteRenderer: {m_Size: 1, m_SortingOrder: 99}}",
        "- {SpriteRenderer: {m_Size: 1, m_Color: red, m_SortingLayer: UI, m_SortingOrder: 1}}\n"
        "- {Canvas: {m_Mode: Overlay}, Image: {}}",
        "- {Canvas: {}, children: [{position: [0, 0, -9], Image: {}}, {Image: {m_Color: red}}]}",
        "- {Canvas: {}, children: [{Canvas: {m_SortingOrder: 1}, Image: {m_Color: red}}, {Image: {}}]}",
    };
    for (const std::string pair : pairs) {
        Object& scene = Template::Build("children:\n" + pair);
        Frames();
        EXPECT_THAT(PixelAt(Middle()), LooksLike(kRed)) << pair;
        // Without this the scenes would pile up, and an earlier red could hide a wrong order in a
        // later pair.
        scene.Destroy();
    }
}

TEST_F(StageTest, FillsClipsAndGroupsShapeThePicture) {
    Show("- {position: [-3, 0], SpriteRenderer: {m_Size: 2, m_Color: red, m_FillAmount: 0.25, m_FlipX: true}}");
    ShowOnCanvas(R"(
- rect: {size: 200}
  ClipRect: {m_Padding: [0, 0, 100, 0]}
  CanvasGroup: {m_Alpha: 0.5}
  children: [{rect: {size: 400}, Image: {m_Color: green}}])");
    // The sprite covers -400 to -200. A quarter of it is 50 pixels, and the flip moves the filled
    // part from the left end to the right, to -250 to -200.
    EXPECT_THAT(PixelAt(Middle(-240)), LooksLike(kRed));
    EXPECT_THAT(PixelAt(Middle(-260)), LooksLike(kBlack));
    // The clip spans -100 to 100, and its padding takes 100 off the right side, which leaves -100
    // to 0. Green at half alpha over black gives 0.5.
    EXPECT_THAT(PixelAt(Middle(-50)), LooksLike({0, 0.5f, 0}));
    EXPECT_THAT(PixelAt(Middle(50)), LooksLike(kBlack));
    // The child reaches 200 up, but the clip ends at 100.
    EXPECT_THAT(PixelAt(Middle(-50, 150)), LooksLike(kBlack));
}

TEST_F(StageTest, CollidersArePickedByLayerAndPressedEvenUnderTheCanvas) {
    Show(R"(
- {name: Card, layer: Card, position: [0, 0, -1], SpriteRenderer: {m_Size: 1}, BoxCollider: {}, SpriteDiary: {}}
- {name: Slot, layer: CardSlot, BoxCollider: {m_Size: 2}}
- {Canvas: {}, Image: {}})");
    EXPECT_EQ(BoxCollider::Pick(Middle()), &On<BoxCollider>("Card"));
    EXPECT_EQ(BoxCollider::Pick(Middle(), "CardSlot"), &On<BoxCollider>("Slot"));
    // The card is 100 pixels wide, so 60 from its middle is a miss.
    EXPECT_EQ(BoxCollider::Pick(Middle(60), "Card"), nullptr);

    auto& diary = On<SpriteDiary>("Card");
    Tap("Card");
    EXPECT_EQ(diary.Take(), "visible down up click ");
    // A press that is let go outside the collider brings down and up, but no click.
    Drag("Card", Middle(60));
    EXPECT_EQ(diary.Take(), "down up ");

    // A collider scaled to nothing must not claim points far away from it.
    Find("Card").SetLocalScale(0);
    EXPECT_EQ(BoxCollider::Pick(Middle(300), "Card"), nullptr);
    Find("Card").SetLocalScale(1);
    // At 7 the card starts 650 pixels from the middle, past the screen edge at 640.
    Find("Card").SetPosition(Vec2(7, 0));
    Frames(2);
    EXPECT_EQ(diary.Take(), "invisible ");
}

}  // namespace
}  // namespace test
}  // namespace wm
