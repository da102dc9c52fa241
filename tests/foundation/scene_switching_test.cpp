/*
 * Tests how scenes are changed behind a black mask, and the blackout and the logo sequence, which
 * run on the same kind of timing. Two empty scenes and the templates are put in as resources. Time
 * moves in steps given to Wait, so each check stands at a known moment. Callbacks and scene loads
 * add to one story text, which shows both what ran and in which order.
 */
#include "engine/canvas/image.h"
#include "engine/core/scenes.h"
#include "engine/stage/sprite_renderer.h"
#include "foundation/view/logo_player.h"
#include "foundation/view/scene_loader.h"
#include "foundation/view/screen_switch_blackout.h"
#include "tests/foundation/world_test.h"
#include "tests/support/test_resources.h"

namespace wm::test {
namespace {

class SceneSwitchingTest : public WorldTest {
protected:
    SceneSwitchingTest() {
        resources.Put("Scenes/A.yaml", "children: []");
        resources.Put("Scenes/B.yaml", "children: []");
    }

    Image& StartLoader() {
        // One object serves as mask and as loading text. It is kept across scenes, so the image
        // returned stays valid after a load.
        Object& loader = Template::Build(R"(
SceneLoader: {m_BlackMask: Mask, m_LoadingText: Mask}
children: [{name: Mask, rect: {}, Image: {}, Label: {}}])");
        loader.KeepAcrossScenes();
        Frames();
        return *loader.Child(0).Get<Image>();
    }

    TestResources resources;
};

TEST_F(SceneSwitchingTest, WithoutALoaderTheSceneLoadsAtOnce) {
    // The values are read in pairs of key and value: 1 becomes the key "1" with true, and the 3
    // without a partner is dropped.
    SceneLoader::LoadScene("A", LoadSceneParam("ReturnFromGame", {1, true, 3}));
    EXPECT_EQ(Scenes::ActiveName(), "A");
    EXPECT_EQ(SceneLoader::Param.value().ParamDict, (BoxedMap{{"1", true}}));
    SceneLoader::LoadScene("B");
    // A load without a parameter clears the one before it.
    EXPECT_FALSE(SceneLoader::Param);
}

TEST_F(SceneSwitchingTest, LastRequestIsLoadedBehindTheMask) {
    const Image& mask = StartLoader();
    // Adds the scene's name only if the mask is fully opaque at that moment, so a visible change
    // would show as "uncovered".
    Scenes::Loaded().Add(*this, [&](const std::string& name) { story += mask.m_Color.a == 1 ? name : "uncovered"; });
    SceneLoader::LoadScene("A");
    Wait(0.45f);
    EXPECT_FALSE(mask.GetObject().IsActive());
    Wait(0.15f);
    // 0.6 seconds after the first request and before A has loaded, so B takes its place and A
    // never appears in the story.
    SceneLoader::LoadScene("B");
    Wait(0.8f);
    EXPECT_EQ(story, "B");
    EXPECT_TRUE(mask.GetObject().IsActive());
    Wait(0.25f);
    EXPECT_FALSE(mask.GetObject().IsActive() || SceneLoader::IsSwitching());
}

TEST_F(SceneSwitchingTest, UnknownSceneIsLoggedAndThePresentOneUncovered) {
    Scenes::Load("A");
    const Image& mask = StartLoader();
    SceneLoader::LoadScene("Nowhere");
    // Long enough for the whole sequence: the mask has to lift again although no scene was loaded.
    Wait(1.2f);
    EXPECT_EQ(TakeErrors("Nowhere"), 1);
    EXPECT_EQ(Scenes::ActiveName(), "A");
    EXPECT_FALSE(mask.GetObject().IsActive());
}

TEST_F(SceneSwitchingTest, BlackoutActsOnceWhileTheScreenIsCovered) {
    resources.Put("Sparks.yaml", "name: Sparks");
    const Color& tint = Template::Build(R"(
ScreenSwitchBlackout: {m_BlackMask: Mask, m_EffectPrefab: "template:Sparks", m_EffectDelayTime: 1, m_EffectTime: 9}
children: [{name: Mask, SpriteRenderer: {}}])")
                            .Child(0)
                            .Get<SpriteRenderer>()
                            ->m_Color;
    Frames();
    // A duration of 0 shows nothing and never calls back, nor does it block the next call. The
    // third call is dropped because the second is still running.
    ScreenSwitchBlackout::Show(*this, 0, Tell("never"));
    ScreenSwitchBlackout::Show(*this, 3, Tell("covered"));
    ScreenSwitchBlackout::Show(*this, 1, Tell("ignored"));
    Wait(2.5f);
    EXPECT_EQ(std::tuple(story, tint.a), std::tuple("", 1));
    EXPECT_TRUE(Object::Find("Sparks"));
    // 3.1 seconds in all, just past the duration of 3: the callback has run and the mask is clear.
    Wait(0.6f);
    EXPECT_EQ(std::tuple(story, tint.a), std::tuple("covered", 0));

    ScreenSwitchBlackout::Show(*this, 3, Tell("stopped"));
    Wait(2);
    ScreenSwitchBlackout::Stop();
    // Four seconds in all, past the 3 asked for, so a callback that survived the stop would have
    // shown itself.
    Wait(2);
    EXPECT_EQ(std::tuple(story, tint.a), std::tuple("covered", 0));
}

TEST_F(SceneSwitchingTest, LogosShowOneAfterAnother) {
    // The empty entry in the middle must not halt the sequence, and a show time of 0 must still
    // let the second logo appear.
    Template::Build(R"(
LogoPlayer: {m_LogoList: [{m_LogoObject: One, m_ShowTime: 1}, {}, {m_LogoObject: Two, m_ShowTime: 0}]}
children: [{name: One, SpriteRenderer: {}}, {name: Two, SpriteRenderer: {}}])");
    LogoPlayer::Play(*this, Tell("done"));
    Wait(0.5f);
    EXPECT_EQ(Object::Find("One")->Get<SpriteRenderer>()->m_Color.a, 1);
    // A logo that is not showing is not found by name, so Find tells which one is up.
    EXPECT_FALSE(Object::Find("Two"));
    Wait(1);
    EXPECT_TRUE(Object::Find("Two") && !Object::Find("One") && story.empty());
    Wait(0.25f);
    EXPECT_EQ(story, "done");
}

}  // namespace
}  // namespace wm::test
