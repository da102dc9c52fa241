/*
 * Checks the life of objects and components, and how they are placed and cloned. Probes write down
 * their callbacks, and Notes returns what was written since its last call, so the expected strings
 * show the exact order. Changes of activity call back at once, while starts, frame callbacks and
 * destruction wait for the next Frames.
 */
#include "engine/core/template.h"
#include "tests/engine/core/probe.h"
#include "tests/support/logged_errors.h"

namespace wm {
namespace {

using ObjectTest = WorldTest;

MATCHER_P(IsNear, expected, "") {
    return Length(arg - expected) < 1e-3f;
}

TEST_F(ObjectTest, CallbacksFollowActivity) {
    Object& a = Template::Build("{name: a, active: false, Probe: {}, children: [{name: b, Probe: {order: -1}}]}");
    Frames();
    EXPECT_EQ(Notes(), "");
    a.SetActive(true);
    // The lower order puts the child first. Both are created before either is enabled, and nothing
    // was called while the parent was inactive.
    EXPECT_EQ(Notes(), "b.create a.create b.enable a.enable");
    Frames();
    EXPECT_EQ(Notes(), "b.start a.start b.frame a.frame");
    a.SetActive(false);
    a.SetActive(true);
    a.Get<Probe>()->SetEnabled(false);
    Frames();
    // Switching off and on again repeats neither create nor start.
    EXPECT_EQ(Notes(), "b.disable a.disable b.enable a.enable a.disable b.frame");
}

TEST_F(ObjectTest, AnObjectThatHidesItselfWhenCreatedIsNeverEnabled) {
    Object& a = Template::Build("{name: a, active: false, Probe: {}, children: [{name: b, Probe: {}}]}");
    a.Get<Probe>()->mIn["create"] = [&] { a.SetActive(false); };
    a.SetActive(true);
    Frames();
    // The parent is created first and hides itself, so the child is not even created.
    EXPECT_EQ(Notes(), "a.create");
}

TEST_F(ObjectTest, DestructionIsDeferredAndMayBeAskedFromAnyCallback) {
    Probe& a = NewProbe("a");
    const Handle<Probe> child = &NewProbe("child", &a.GetObject());
    const Handle<Probe> other = &NewProbe("other");
    Frames();
    Notes();
    a.mIn["frame"] = [&] {
        child->GetObject().Destroy();
        a.GetObject().Destroy();
        a.GetObject().Destroy();
        // The handle holds until the end of the frame, and the child still gets its frame
        // callback. Asking twice ends the object once.
        EXPECT_TRUE(child);
    };
    // Asked for during the destruction, this removal is still done in the same frame. It takes the
    // component and leaves its object.
    a.mIn["destroy"] = [&] { other->Remove(); };
    Frames();
    EXPECT_EQ(
        Notes(),
        "a.frame child.frame other.frame child.disable a.disable child.destroy a.destroy other.disable other.destroy");
    EXPECT_FALSE(child);
    EXPECT_FALSE(other);
    EXPECT_TRUE(Object::Find("other")->Components().empty());
    EXPECT_THROW(child->GetObject(), Error);
}

TEST_F(ObjectTest, NothingEscapesOrSkipsItsEndByMovingInALastCallback) {
    Probe& a = NewProbe("a");
    const Handle<Object> child = &NewProbe("child", &a.GetObject()).GetObject();
    Object& guest = NewProbe("guest").GetObject();
    Notes();
    // Moving out does not save the child, whose end was already decided. The guest moves into a
    // dying object and ends with it, getting its disable first.
    a.mIn["destroy"] = [&] {
        child->SetParent(nullptr);
        guest.SetParent(&a.GetObject());
    };
    a.GetObject().Destroy();
    Frames();
    EXPECT_THAT(Notes(), testing::EndsWith("a.destroy guest.disable child.destroy guest.destroy"));
    EXPECT_FALSE(child);
}

TEST_F(ObjectTest, WhatALastCallbackMakesEndsWithTheWorld) {
    Probe& kept = NewProbe("kept");
    kept.GetObject().KeepAcrossScenes();
    // The probe made while the world is ending must still get its disable and destroy.
    kept.mIn["destroy"] = [] { NewProbe("late"); };
    mWorld.reset();
    EXPECT_THAT(Notes(), testing::EndsWith("late.enable late.disable late.destroy"));
}

TEST_F(ObjectTest, AnErrorEndsOnlyItsOwnCallback) {
    NewProbe("a").mIn["frame"] = [] { throw Error("bad row"); };
    NewProbe("b");
    Frames();
    EXPECT_THAT(Notes(), testing::EndsWith("a.frame b.frame"));
    EXPECT_EQ(test::TakeErrors("bad row"), 1);
}

TEST_F(ObjectTest, ReparentingKeepsTheWorldPlaceOnRequest) {
    Object& parent = Template::Build("{position: [10, 0, 2], rotation: 90, scale: [2, 2, 2]}");
    Object& child = Template::Build("{position: [10, 4, 0]}");
    child.SetParent(&parent);
    // The offset (0, 4, -2) turned back by 90 degrees is (4, 0, -2), and halved by the scale (2,
    // 0, -1).
    EXPECT_THAT(child.LocalPosition(), IsNear(Vec3(2, 0, -1)));
    EXPECT_THAT(child.WorldScale(), IsNear(Vec3(1)));
    parent.SetLocalScale({-2, 2, 2});
    // The mirrored x gives (-4, 0, -2), turned (0, -4, -2), and from the parent (10, -4, 0).
    EXPECT_THAT(child.Position(), IsNear(Vec3(10, -4, 0)));
    child.SetParent(nullptr, EKeep::LocalPlace);
    // The local numbers are kept and now count from the origin.
    EXPECT_THAT(child.Position(), IsNear(Vec3(2, 0, -1)));
    EXPECT_THROW(child.SetParent(&child), Error);
}

TEST_F(ObjectTest, RectanglesFollowTheirParent) {
    Object& panel = Template::Build(R"(
        rect: {size: [400, 200]}
        children:
          - {name: corner, rect: {anchor: top-right, pivot: top-right, at: [-10, -10], size: 50}}
          - {name: bar, rect: {anchor: stretch-bottom, at: [0, 20], size: [0, 40], insets: [30, 0, 10, 0]}})");
    panel.Layout()->SetSize({600, 300});
    // The resized panel reaches from -300, -150 to 300, 150. Ten in from the top right is 290,
    // 140, and the size of 50 leads to 240, 90.
    EXPECT_EQ(panel.FindChild("corner")->Layout()->WorldRect(), (Rect{{240, 90}, {290, 140}}));
    EXPECT_EQ(panel.FindChild("bar")->Layout()->WorldRect(), (Rect{{-270, -150}, {290, -110}}));
    panel.FindChild("corner")->SetPosition(Vec2(0, 0));
    // Seen from the anchor at 300, 150, the origin lies at -300, -150.
    EXPECT_EQ(panel.FindChild("corner")->Layout()->AnchoredPosition(), Vec2(-300, -150));
}

TEST_F(ObjectTest, AClonePointsIntoItselfAndKeepsOuterReferences) {
    Object& scene = Template::Build(R"(
        children:
          - {name: outer, Probe: {}}
          - name: card
            Probe: {m_Friend: inner, m_Entries: [{m_Count: 3, m_Object: inner}, {m_Object: outer}],
                    m_OnPoke: [inner.OnPoke, outer.OnPoke(7)]}
            children: [{name: inner, Probe: {}}])");
    Probe& copy = Clone(*scene.FindChild("card")->Get<Probe>());
    // The new name tells the copy's inner object from the original one.
    copy.GetObject().Child(0).SetName("twin");
    EXPECT_EQ(copy.m_Friend->GetObject().Name(), "twin");
    EXPECT_EQ(copy.m_Entries[0].m_Count, 3);
    EXPECT_EQ(copy.m_Entries[0].m_Object->Name(), "twin");
    EXPECT_EQ(copy.m_Entries[1].m_Object->Name(), "outer");
    Notes();
    copy.m_OnPoke.Invoke(1);
    EXPECT_TRUE(copy.GetObject().SendMessage("OnPoke", "2"));
    // The copied signal pokes the copy's own inner object with the raised value, but the outer one
    // with its fixed 7. The message reaches the card's own probe.
    EXPECT_EQ(Notes(), "twin.poke1 outer.poke7 card.poke2");
}

}  // namespace
}  // namespace wm
