/*
 * Builds animations and particle systems from YAML, lets time pass with Wait() and compares
 * positions, counts and pixels. Clips are tracks of keys, time to value, and a clip named like
 * Page=1 is the state that SetInteger("Page", 1) blends to.
 */
#include "engine/base/error.h"
#include "engine/stage/animation.h"
#include "engine/stage/particle_system.h"
#include "tests/engine/stage/stage_fixture.h"

namespace wm::test {
namespace {

class AnimationTest : public StageTest {
protected:
    AnimationTest() {
        Show(R"(
- name: Card
  Animation:
    m_Clips:
      Hit: {Body.x: {0: 0, 1 Linear: 2, 2 Linear: 0}, Flash.active: {0: true, 0.6: false}}
      Grow: {Body.scale: {0: 1, 1: 2}}
      Page=1: {Body.alpha: {1 Linear: 0}}
      Page=2: {Body.alpha: {1 Linear: 1}}
  children: [{name: Body, SpriteRenderer: {}}, {name: Flash, active: false}])");
    }
};

TEST_F(AnimationTest, ACloneAnimatesItsOwnChildrenAndAClipCutShortEndsAtRest) {
    Object& clone = Find("Card").Clone();
    const Object& body = *clone.FindChild("Body");
    auto& animation = *clone.Get<Animation>();
    EXPECT_FALSE(animation.Play("Unknown"));
    EXPECT_TRUE(animation.Play("Hit"));
    Wait(0.5f);
    EXPECT_NEAR(body.LocalPosition().x, 1, 1e-3);
    EXPECT_TRUE(IsShown("Flash"));
    EXPECT_EQ(Find("Body").LocalPosition().x, 0);

    animation.Play("Grow");
    // Hit is cut at 0.5 s, before its last keys at 0.6 s and 2 s, yet what they set holds: x is 0
    // and Flash is off.
    EXPECT_EQ(body.LocalPosition().x, 0);
    EXPECT_FALSE(IsShown("Flash"));
    clone.SetActive(false);
    EXPECT_EQ(body.LocalScale().x, 2);
}

TEST_F(AnimationTest, AStateBlendsFromWhereTheLastOneHadGot) {
    auto& animation = On<Animation>("Card");
    const float& alpha = On<Drawable>("Body").m_Color.a;
    animation.SetInteger("Page", 1);
    Wait(0.25f);
    // Asking for the state it is already in must not start the blend over, or alpha would be 0.75
    // * 0.75 = 0.56 after the next wait.
    animation.SetInteger("Page", 1);
    Wait(0.25f);
    EXPECT_NEAR(alpha, 0.5f, 1e-3);
    animation.SetInteger("Page", 2);
    Wait(0.5f);
    EXPECT_NEAR(alpha, 0.75f, 1e-3);
}

TEST_F(StageTest, AFaultyClipIsRefused) {
    for (const std::string track :
         {"spin: {0: 1}", "Nobody.x: {0: 1}", "color: {0: red}", "x: {1: 0, 0: 1}", "x: {}", "x: {1 Wobbly: 0}"}) {
        EXPECT_THROW(Template::Build("Animation: {m_Clips: {Bad: {" + track + "}}}"), Error) << track;
    }
}

TEST_F(StageTest, AnEffectEmitsOnTimeAndRemovesItselfAfterItsLastParticle) {
    Show(R"(
- name: Effect
  ParticleSystem: {m_Burst: 5, m_Lifetime: 0.5, m_DestroyWhenDone: true}
  children: [{name: Trail, ParticleSystem: {m_Delay: 1, m_Rate: 10, m_Lifetime: 2}}])");
    EXPECT_EQ(On<ParticleSystem>("Effect").ParticleCount(), 5);
    Wait(0.9f);
    EXPECT_EQ(On<ParticleSystem>("Effect").ParticleCount() + On<ParticleSystem>("Trail").ParticleCount(), 0);
    Wait(1.5f);
    // At 2.4 s, Trail's delay has been over for 1.4 s; about 10 particles rather than 14 mean that
    // it stopped after one second. The last one, born near 2 s and living 2 s, keeps the effect
    // there until about 4 s.
    EXPECT_NEAR(On<ParticleSystem>("Trail").ParticleCount(), 10, 1);
    Wait(1.7f);
    EXPECT_FALSE(IsShown("Effect"));
}

TEST_F(StageTest, ParticlesFollowTheirObjectUnlessInWorldSpaceAndAreAsLargeOnACanvas) {
    Show(R"(
- name: Emitter
  ParticleSystem:
    - {m_Burst: 1, m_StartSize: 1, m_Color: red}
    - {m_Burst: 1, m_StartSize: 1, m_Color: blue, m_WorldSpace: true})");
    ShowOnCanvas(
        "- {name: Spark, rect: {at: [-300, 0]}, ParticleSystem: {m_Burst: 1, m_StartSize: 1, m_Color: green}}");
    Find("Emitter").SetPosition(Vec2(3, 0));
    On<ParticleSystem>("Spark").ScaleSizes(2);
    Frames();
    // One unit is 100 pixels here. Red went along to 300 and reaches 50 to either side, blue
    // stayed around 0, and green, doubled to 200 wide around -300, ends at -400.
    EXPECT_THAT(PixelAt(Middle(345)), LooksLike(kRed));
    EXPECT_THAT(PixelAt(Middle(45)), LooksLike(kBlue));
    EXPECT_THAT(PixelAt(Middle(-395)), LooksLike(kGreen));
    EXPECT_THAT(PixelAt(Middle(-405)), LooksLike(kBlack));
}

}  // namespace
}  // namespace wm::test
