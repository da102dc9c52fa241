/*
 * Covers the components that fit objects to the screen, channel, platform, editor and clock. The
 * tests stage or build a template, let time pass where the component needs it, and compare the
 * resulting scale, offset, visibility or text. Expected numbers follow from the screen size, which
 * is 1280 by 720 unless a test resizes it.
 */
#include "engine/canvas/canvas.h"
#include "engine/core/scenes.h"
#include "engine/core/template.h"
#include "engine/stage/sprite_renderer.h"
#include "tests/ui/ui_test.h"
#include "ui/screen/ui_ajust_for_screen.h"

namespace wm::test {
namespace {

using SceneHelpersTest = UiTest;

TEST_F(SceneHelpersTest, AdaptationWeighsTheScreenBetweenTwoRatiosOnce) {
    Stage("name: Empty");
    // The weight runs from 0 at a ratio of 2/3 to 1 at 3/4, shorter side over longer: 700 by 1000
    // gives (0.7 - 0.6667) / 0.0833 = 0.4. The simple scale is width over height divided by 2/3 in
    // portrait and by 3/2 in landscape: 900 by 1600 gives 0.5625 / 0.6667 = 0.84375.
    const struct {
        int width, height;
        float weight, simpleScale;
    } screens[] = {{600, 900, 0, 1},
                   {700, 1000, 0.4f, 1.05f},
                   {900, 1600, 0, 0.84375f},
                   {1280, 720, 0, 1.18519f},
                   {1024, 768, 1, 0.88889f}};
    for (const auto& [width, height, weight, simpleScale] : screens) {
        Resize(width, height);
        Object& page = Template::Build(R"({active: false, scale: 2, rect: {anchor: stretch-x}, UIAjustForScreen:
            {m_LocalPosDelta: [0, 50], m_ScaleValue: 0.5, m_LeftDelta: 10, m_TopDelta: 10}})");
        // The page is checked while inactive and then activated, yet must be adapted a single
        // time.
        H::CheckUIAdapt(page);
        page.SetActive(true);
        // The scale blends from 2 to 2 * 0.5 = 1, so a weight of 0.4 gives 1.6. At full weight a
        // second pass would leave 0.5.
        EXPECT_NEAR(page.Get<UIAjustForScreen>()->ResultScale, 2 - weight, 1e-4) << width;
        EXPECT_NEAR(page.Layout()->OffsetMin().x, 10 * weight, 1e-3) << width;
        // Just the 50 of m_LocalPosDelta shows up here, in proportion to the weight; the 10 of
        // m_TopDelta does not.
        EXPECT_NEAR(page.Layout()->OffsetMax().y, 50 + 50 * weight, 1e-3) << width;
        EXPECT_NEAR(Template::Build("UIAdapter: {}").LocalScale().x, simpleScale, 1e-4) << width;
        const Object& canvas = Template::Build("{Canvas: {m_Match: 0.5}, CanvasAdapter: {}}");
        Frames();
        // Compared in integers so that 600 by 900, exactly 2/3, counts as not wider and gives 0.
        // The match starts at 0.5, so either answer has to be written by the adapter.
        EXPECT_EQ(canvas.Get<Canvas>()->m_Match, 3 * width > 2 * height ? 1 : 0) << width;
    }
}

TEST_F(SceneHelpersTest, BackgroundsGrowUntilTheyCoverTheScreen) {
    OnCanvas("{name: Picture, rect: {size: 100}, Image: {m_Sprite: UI/white}, AutoFitBackground: {}}");
    // The larger of 1280 / 100 and 720 / 100 wins, so that both directions are covered.
    EXPECT_FLOAT_EQ(Named("Picture").LocalScale().x, 12.8f);
    Object& adapted =
        Template::Build("{SpriteRenderer: {m_Sprite: Icons/coin}, UIAdapter: {m_Type: FullScreenSprite}}");
    EXPECT_NEAR(adapted.LocalScale().x, 20, 1e-3);

    // The parent has a renderer but no sprite yet: it waits quietly and fits itself once the
    // sprite arrives. The child has nothing to fit and accounts for the single error.
    Object& late = Template::Build("{SpriteRenderer: {}, AutoFitBackground: {}, children: [{AutoFitBackground: {}}]}");
    Wait(0.5f);
    EXPECT_EQ(TakeErrors("Neither SpriteRenderer nor Image"), 1);
    late.Get<SpriteRenderer>()->m_Sprite = Resources::Load<Sprite>("Icons/coin");
    Wait(0.1f);
    EXPECT_NEAR(late.LocalScale().x, 20, 1e-3);
}

TEST_F(SceneHelpersTest, ObjectsFollowTheChannelAndThePlatform) {
    Stage(R"({children: [
        {name: Nowhere, EnableForChannel: {}}, {name: Elsewhere, EnableForChannel: {m_EnableChannels: Unknown}},
        {name: Ours, EnableForChannel: {m_EnableChannels: [AppStore, GooglePlay, TapTap, AppStore_CN], m_Test: true}},
        {name: Phone, EnableForPlatform: {mEnablePlatforms: Android}},
        {name: Desk, EnableForPlatform: {mEnablePlatforms: Linux}, SpriteRenderer: {},
         UIAjustForPlatform: [{mForPlatforms: Linux, m_ScaleValue: 2}, {m_TestTrue: true, m_ScaleValue: 3}],
         ChangeImageForPlatform: {mConfigs: [{Platform: IPhone, Sprite: Icons/phone}, {Platform: Linux, Sprite: Icons/key},
                                             {Platform: Linux, Sprite: Icons/bin}]}}]})");
    // Activating it by hand does not help: the channel check switches it off again before the next
    // line looks.
    Named("Elsewhere").SetActive(true);
    EXPECT_FALSE(IsShown("Nowhere") || IsShown("Elsewhere") || IsShown("Phone"));
    EXPECT_TRUE(IsShown("Ours") && IsShown("Desk"));
    // The second adjustment names no platform and must not count, or the scale would not stay 2.
    // Of the two Linux sprites, the first listed is used.
    EXPECT_EQ(Named("Desk").LocalScale().x, 2);
    EXPECT_EQ(On<SpriteRenderer>("Desk").m_Sprite->name, "key");
}

TEST_F(SceneHelpersTest, OnlyTheEditorSendsASceneWithoutTheManagersBackToStart) {
    // Each row holds the editor flag, whether the managers exist, and the scene expected
    // afterwards. The first row names the tuple type for the others.
    for (const auto& [editor, hasManagers, scene] :
         {std::tuple{false, false, "Stage"}, {true, true, "Stage"}, {true, false, "Start"}}) {
        Stage("name: Empty", {.editor = editor});
        if (!hasManagers) Find("GlobalObjects").Destroy();
        Frames();
        Template::Build("AutoReturnToStart: {}");
        Frames();
        EXPECT_EQ(Scenes::ActiveName(), scene) << editor << hasManagers;
    }
}

TEST_F(SceneHelpersTest, TimedComponentsActOnTime) {
    Stage(R"({AutoCollect: {interval: 2}, children: [{name: Follower, active: false},
        {DelayDisactive: {m_DelayTime: 0.5}, ControlObjectActive: {objects: Follower}}]})");
    // A weak pointer watches the sprite without keeping it alive, so its expiry marks the
    // collection.
    const std::weak_ptr<Sprite> unused = Resources::Load<Sprite>("Icons/key");
    // Follower is staged inactive, so the 0.5 s also prove that it was first switched on along
    // with its controller. The collection at 2 s then comes 1.5 s later.
    EXPECT_NEAR(SecondsUntil([] { return !IsShown("Follower"); }), 0.5, kFewFrames);
    EXPECT_NEAR(SecondsUntil([&] { return unused.expired(); }), 1.5, kFewFrames);
}

TEST_F(SceneHelpersTest, LabelsAreSizedLoadedAndCountFrames) {
    TempFolder files;
    files.Write("Note.txt", "a note that is too wide");
    Resources::AddRoot(files.Path());
    OnCanvas(R"({name: Note, rect: {size: [200, 60]}, Label: {m_FontSize: 30}, LoadTextFromFile: {m_FilePath: Note},
                 AutoSizedFont: {m_MinFontSize: 8, m_MaxFontSize: 40}}, {LoadTextFromFile: {m_FilePath: Lost}})");
    EXPECT_THAT(TakeErrors(), ElementsAre("LoadTextFromFile.Load() failed: Lost"));
    auto& note = On<Label>("Note");
    Wait(1);
    // The lower bound catches a font shrunk further than the 200 pixel box requires.
    EXPECT_THAT(note.PreferredWidth(), testing::AllOf(testing::Le(200), testing::Gt(180)));
    // Short text lets the font grow past its staged 30, up to the maximum.
    note.m_Text = "Hi";
    Wait(1);
    EXPECT_EQ(note.m_FontSize, 40);

    Template::Build("FrameRateDisplay: {m_DisplayPlace: RightBottom}");
    Frames(21);
    // The counter has to outlive the change of scene.
    JumpToScene("Stage");
    EXPECT_EQ(TextOf("Canvas/Text"), "FPS: 60");
    // Screen y counts upwards, so 24 is near the bottom edge.
    EXPECT_LT(Length(ScreenPointOf(Find("Canvas/Text")) - Vec2(1280 - 88, 24)), 0.1f);
}

}  // namespace
}  // namespace wm::test
