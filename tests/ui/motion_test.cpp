/*
 * Checks effects, spawners and small animation components by building them from template text and
 * sampling them as time passes. Many checks are chained, each SecondsUntil starting where the last
 * one stopped, so an inserted wait would shift those after it. Handles are used for objects that
 * may destroy themselves, because a handle then tests as false.
 */
#include "engine/core/template.h"
#include "engine/stage/particle_system.h"
#include "engine/stage/sprite_renderer.h"
#include "tests/ui/ui_test.h"
#include "ui/effects/effect_creator.h"
#include "ui/effects/fly_text.h"
#include "ui/motion/attention_animator.h"
#include "ui/motion/auto_rotator.h"
#include "ui/motion/blinks.h"
#include "ui/motion/fades.h"
#include "ui/spawning/auto_create_obj.h"
#include "ui/spawning/dynamic_obj_mgr.h"

namespace wm::test {
namespace {

using MotionTest = UiTest;

TEST_F(MotionTest, AFlyingTextPopsRisesFadesAndGoes) {
    Stage("name: Empty");
    const Handle fly = Template::Root("Effects/FlyNumber").Clone().Get<FlyText>();
    // With the last argument set, each digit is written as a sprite tag; the plain call below
    // brings back ordinary text.
    fly->Set("17", {}, true);
    EXPECT_EQ(fly->m_TextMesh->m_Text, "<sprite=1><sprite=7>");
    fly->Set("17");
    const Object& object = fly->GetObject();
    Frames();
    // The stages follow one another: hidden for 0.2 s, growing for 0.175, settling until 0.9,
    // faded out at 1.15 and destroyed at 1.4 s.
    EXPECT_NEAR(SecondsUntil([&] { return object.LocalScale().x > 0; }), 0.2, 0.02);
    EXPECT_NEAR(SecondsUntil([&] { return object.LocalScale().x >= 1.4f; }), 0.175, 0.02);
    EXPECT_NEAR(SecondsUntil([&] { return object.Position().y > 0; }), 0.525, 0.02);
    EXPECT_EQ(object.LocalScale().x, 1);
    EXPECT_NEAR(SecondsUntil([&] { return fly->m_TextMesh->m_Color.a == 0; }), 0.25, 0.02);
    EXPECT_NEAR(SecondsUntil([&] { return !fly; }), 0.25, 0.02);
}

TEST_F(MotionTest, EffectsAreMadeByExactNameAndScaleWithTheirParticles) {
    Stage("include: Kit/Effects");
    // Differs from GouMai only in its capitals and must not be found.
    EXPECT_EQ(EffectCreator::CreateEffect("goumai"), nullptr);
    const Handle faint = EffectCreator::CreateEffect("ShangDianSiWang", {1, 2, -0.5f});
    EXPECT_EQ(faint->Position(), Vec3(1, 2, -0.5f));
    Wait(2);
    EXPECT_FALSE(faint) << "nobody else removes this one";

    Object& effect = Template::Build(R"({ParticleSystem: {m_StartSize: 1, m_Shape: Box}, children: [
        {name: Own, ParticleSystem: {m_StartSize: [1, 2], m_ScalingMode: Local}}]})");
    EffectCreator::ScaleEffect(effect, 2, true);
    // Only the system with Local scaling has its start size multiplied, from a maximum of 2 to 4.
    // The root keeps its size of 1 while its shape doubles.
    EXPECT_EQ(effect.Get<ParticleSystem>()->m_StartSize.max, 1);
    EXPECT_EQ(effect.Get<ParticleSystem>()->m_ShapeSize, Vec2(2));
    EXPECT_EQ(On<ParticleSystem>("Own").m_StartSize.max, 4);
    EXPECT_EQ(Named("Own").WorldScale().x, 2);
}

TEST_F(MotionTest, ParticlesCanBeDelayedHurriedAndScaled) {
    Stage(
        R"({DelayParticleEffect: {delayTime: 0.5}, ParticleSpeedCtrl: {playbackSpeed: 2}, ScaleParticles: {scaleFactor: 3},
              children: [{name: Puff, ParticleSystem: {m_Burst: 4, m_StartSize: 1}}]})");
    const auto& puff = On<ParticleSystem>("Puff");
    // Nothing is emitted during the delay of 0.5 s; then the four particles of the burst appear
    // together.
    EXPECT_NEAR(SecondsUntil([&] { return puff.ParticleCount() == 4; }), 0.5, kFewFrames);
    EXPECT_NEAR(SecondsUntil([&] { return puff.ParticleCount() == 0; }), 0.5, kFewFrames);
    EXPECT_EQ(puff.m_StartSize.max, 3);
}

TEST_F(MotionTest, AttentionRunsItsLoopsAndAlwaysPutsTheObjectBack) {
    Object& pulse = Stage("{scale: 2, AttentionAnimator: {}}");
    // Exact comparison works because the pulse lands precisely on its extremes, here 2 * 1.1 and
    // then 2 / 1.1. Both are relative to the object's own scale of 2.
    EXPECT_NEAR(SecondsUntil([&] { return pulse.LocalScale().x == 2 * 1.1f; }), 1.2 + 0.5, kFewFrames);
    EXPECT_NEAR(SecondsUntil([&] { return pulse.LocalScale().x == 2 / 1.1f; }), 0.5, kFewFrames);
    Wait(2.8f);
    EXPECT_EQ(pulse.LocalScale().x, 2 / 1.1f);
    Wait(0.2f);
    EXPECT_EQ(pulse.LocalScale().x, 2);

    // A loop count of 0 means no end, so the object is still hopping after 10 s. It does not start
    // by itself, hence the explicit call.
    Object& hop = Template::Build("AttentionAnimator: {m_AnimationType: Jump, m_LoopCount: 0, m_AutoStart: false}");
    hop.Get<AttentionAnimator>()->StartAnimation();
    Wait(10);
    WaitUntil([&] { return hop.LocalPosition().y == 20; }, "the top of a hop", 1);
    // Switched off at the top of a hop, it must return to the ground and not stay at 20.
    hop.SetActive(false);
    EXPECT_EQ(hop.LocalPosition().y, 0);
}

TEST_F(MotionTest, AQuickTapPlaysTheWholePressAndThenTheWholeRelease) {
    OnCanvas("{include: Kit/Button, scale: 2, SimpleButtonInteractionAnimation: {}}");
    const Object& button = Named("Button");
    Tap(button);
    Wait(0.1f);
    // The press widens by 1.15 and flattens by 0.85. On a scale of 2 that gives 2.3 and 1.7, with
    // the depth unchanged.
    EXPECT_EQ(button.LocalScale(), Vec3(2.3f, 1.7f, 2));
    // Press and release take 0.64 s together, of which about 0.12 s have passed.
    EXPECT_NEAR(SecondsUntil([&] { return button.LocalScale() == Vec3(2); }), 0.64 - 0.12, kFewFrames);
}

TEST_F(MotionTest, ARotatorTurnsBetweenItsDelayAndItsEnd) {
    Object& wheel = Stage("name: Wheel");
    AutoRotator::RotateZ(wheel, 30, 1, 2);
    Wait(0.9f);
    EXPECT_EQ(wheel.LocalRotation(), 0);
    Wait(4);
    // 30 degrees a second for 2 s after a delay of 1 s. The tolerance covers about one frame of
    // turning, 0.5 degrees.
    EXPECT_NEAR(wheel.LocalRotation(), 60, 0.6);
}

TEST_F(MotionTest, FadesKeepTheirTimesCascadeAndSurviveDeactivation) {
    OnCanvas(
        R"({name: Top, Image: {}, FadeIn: {m_FadeInDelay: 0.5, m_FadeInTime: 2}, FadeOut: {m_FadeOutTime: 1}, children: [
        {name: Near, Label: {}, FadeOut: {}}, {name: Off, active: false, Label: {}, FadeOut: {}}]})");
    Wait(1.5f);
    // After the delay of 0.5 s, one of the two seconds of fading has passed, which is half.
    EXPECT_NEAR(On<Image>("Top").m_Color.a, 0.5, 0.03);

    auto& fade = On<FadeOut>("Top");
    fade.StartFadeOut(Record("interrupted"));
    // Deactivation in mid-fade drops the callback: the 3 s below are ample for it, yet
    // "interrupted" is never recorded.
    Named("Top").SetActive(false);
    Named("Top").SetActive(true);
    Wait(3);
    fade.StartFadeOut(Record("replaced"));
    // Starting again replaces the fade under way together with its callback.
    fade.StartFadeOut(Record("done"));
    EXPECT_NEAR(SecondsUntil([&] { return !mRecord.empty(); }), 1, kFewFrames);
    EXPECT_THAT(mRecord, ElementsAre("done"));
    EXPECT_EQ(On<Label>("Near").m_Color.a, 0);
    // The fade is handed down to active children only, so this one keeps its full alpha.
    EXPECT_EQ(On<Label>("Off").m_Color.a, 1);
}

TEST_F(MotionTest, BlinksEndShown) {
    Object& lamp = Stage(R"({SpriteRenderer: {}, BlinkSprite: {m_IgnoreTags: Steady}, Label: {}, BlinkUIText: {},
                             children: [{name: Shade}, {name: Stand, tag: Steady}]})");
    lamp.Get<BlinkSprite>()->Blink(3, 0.2f);
    lamp.Get<BlinkUIText>()->Blink(1, 0.2f);
    std::string seen;
    for (int step = 0; step < 8; ++step, Wait(0.1f)) {
        // The samples fall 0.1 s into each phase of 0.2 s, well away from the switches.
        Wait(0.1f);
        // The first digit counts what is shown of the sprite, Shade and Stand; the second is the
        // label. The tagged Stand never blinks, so 10 means that just it is visible, and 31 that
        // everything is.
        seen += Concat(+lamp.Get<SpriteRenderer>()->IsEnabled() + IsShown("Shade") + IsShown("Stand"),
                       +lamp.Get<Label>()->IsEnabled(), " ");
    }
    EXPECT_EQ(seen, "10 31 11 31 11 31 31 31 ");
}

TEST_F(MotionTest, FrameAnimationsEndAsTheyAreTold) {
    Stage("name: Empty");
    // One character for each sample: the last digit of the frame's name, a dash for no sprite, an
    // x for a destroyed object.
    const std::pair<const char*, const char*> cases[] = {{"KeepLast", "1233333"},
                                                         {"KeepFirst", "1231111"},
                                                         {"Loop", "1231231"},
                                                         {"PingPong", "1232123"},
                                                         {"DeactiveObj", "123----"},
                                                         {"DestroyObj", "123xxxx"},
                                                         {"Loop, mPlayDelay: 0.2", "--12312"}};
    for (const auto& [end, expected] : cases) {
        const Handle sprite =
            Template::Build(
                Format(
                    "{SpriteRenderer: {}, FrameAnim: {mFrames: [Stage/01, Stage/02, Stage/03], mEndActionType: {0}}}",
                    end))
                .Get<SpriteRenderer>();
        std::string seen;
        // Starts 0.05 s in and steps by 0.1 s, which keeps the samples in the middle of the
        // frames.
        for (Wait(0.05f); seen.size() < 7; Wait(0.1f))
            seen += !sprite ? 'x' : sprite->m_Sprite ? sprite->m_Sprite->name.back() : '-';
        EXPECT_EQ(seen, expected) << end;
    }
}

TEST_F(MotionTest, ASpawnerMakesEachEntryOnceAndRegistersIt) {
    Stage(R"({DynamicObjMgr: {}, children: [
        {name: Seed, active: false, children: [{name: Sprout, DynamicObj: {}}]}, {name: Soil, position: [1, 1], rotation: 90},
        {name: Spawner, AutoCreateObj: {dynamicObjKey: crop, destroyWhenFinish: true, objDataList: [
            {mPrefab: Sprout, mAnchor: Soil, mRelativePos: [2, 0], mLifeTime: 1},
            {mPrefab: Sprout, mAnchor: Soil, mIsChildOfAnchor: true, mLifeTime: 1, mConditionEvent: rain, mEatEvent: true},
            {mPrefab: Sprout, mAnchor: Soil, mConditionEvent: rain},
            {mAnchor: Soil, mCreateTime: 0.5}]}}]})");
    const auto crop = DynamicObjMgr::GetDynamicObjList("crop");
    ASSERT_EQ(crop->size(), 1);
    // The offset turns with its anchor: (2, 0) rotated by 90 degrees is (0, 2), and added to (1,
    // 1) it gives (1, 3).
    EXPECT_LT(Length(crop->front()->Position() - Vec3(1, 3, 0)), 1e-4);
    // The second entry answers the event and eats it, so the third, which waits for the same one,
    // is not made.
    On<AutoCreateObj>("Spawner").AddEvent("rain");
    EXPECT_NEAR(SecondsUntil([] { return !IsShown("Spawner"); }), 0.6, kFewFrames);
    // The last entry has no prefab and logs its error when its time of 0.5 s comes.
    EXPECT_EQ(TakeErrors("Prefab can't be null"), 1);
    // The first crop, still within its lifetime of 1 s, and the one that the rain made.
    EXPECT_EQ(crop->size(), 2);
    EXPECT_TRUE(IsShown("Soil/Sprout"));
    Wait(1);
    // Both lifetimes are over: the list held since the start is empty, and the key no longer finds
    // one.
    EXPECT_TRUE(crop->empty() && !DynamicObjMgr::GetDynamicObjList("crop"));
}

}  // namespace
}  // namespace wm::test
