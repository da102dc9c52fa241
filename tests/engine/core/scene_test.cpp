/*
 * Loads scenes and builds objects from YAML that the tests write themselves, then reads the
 * outcome from the probes' notes, the logged errors or the objects. The temporary folder is a
 * resource root while a test runs. Scenes::Load and LoadAsync take effect in a frame, so Frames()
 * has to run before their result is checked, whereas Template::Build gives its object at once.
 * Notes() empties the shared list, so a call whose result is dropped clears away the setup.
 */
#include "engine/base/temp_folder.h"
#include "engine/base/text.h"
#include "engine/core/scenes.h"
#include "engine/core/template.h"
#include "tests/engine/core/probe.h"
#include "tests/support/logged_errors.h"

namespace wm {
namespace {

class SceneTest : public WorldTest {
protected:
    SceneTest() { Resources::AddRoot(mFolder.Path()); }
    // The destructor's body runs before mFolder is destroyed, so the root is taken away while its
    // folder still stands.
    ~SceneTest() override { Resources::RemoveRoot(mFolder.Path()); }

    void Write(const std::string& path, const std::string& yaml) {
        mFolder.Write(path + ".yaml", yaml);
        // Drops cached resources that nothing holds, so that a path written a second time, as
        // Scenes/Bad is for the cases below, is read anew.
        Resources::ReleaseUnused();
    }

    TempFolder mFolder;
};

TEST_F(SceneTest, ALoadAskedForInAFrameHappensAtItsEndAndInOrder) {
    // b is listed second, but its order of -1 puts it ahead of a in create, enable and start.
    Write("Scenes/Next", "children: [{name: a, Probe: {}}, {name: b, Probe: {order: -1}}]");
    Probe& kept = NewProbe("kept");
    kept.GetObject().KeepAcrossScenes();
    NewProbe("old");
    Frames();
    Notes();
    Scenes::Loaded().Add(kept, [&](const std::string& name) { kept.Note("saw" + name); });
    // The action runs inside kept's frame callback, yet old still gets its own frame before it is
    // torn down, because the load waits for the end of the frame.
    kept.mIn["frame"] = [] { Scenes::Load("Next"); };
    Frames();
    EXPECT_EQ(Notes(),
              "kept.frame old.frame old.disable old.destroy b.create a.create b.enable a.enable kept.sawNext b.start "
              "a.start");
    mWorld.reset();
    EXPECT_EQ(Notes(), "kept.quit a.quit b.quit b.disable a.disable a.destroy b.destroy kept.disable kept.destroy");
}

TEST_F(SceneTest, ALoadAskedForByACallbackBetweenFramesWaitsForTheNextFrame) {
    Write("Scenes/Next", "children: []");
    // Built inactive, the objects have not had their create callback yet, which leaves time to put
    // an action into it.
    Object& a = Template::Build("{name: a, active: false, Probe: {}, children: [{name: b, Probe: {}}]}");
    a.Get<Probe>()->mIn["create"] = [] { Scenes::Load("Next"); };
    a.SetActive(true);
    EXPECT_EQ(Notes(), "a.create b.create a.enable b.enable");
    Frames();
    EXPECT_EQ(Scenes::ActiveName(), "Next");
}

TEST_F(SceneTest, AFaultySceneIsRefusedWithFileLineAndNameAndTheOldOneStays) {
    Write("Loop", "include: Loop");
    Write("Row", "children: [{repeat: 200, name: x}]");
    Write("Leaves", "children: [{repeat: 100, name: x}]");
    // With the repeat of 100 in its case this makes 100 * 50 * 100 = 500000 objects, though the
    // repeats alone come to 100 * 100 = 10000.
    Write("Fan", "children: [" + Join(std::vector<std::string>(50, "{include: Leaves}"), ", ") + "]");
    const Handle<Probe> old = &NewProbe("old");
    const std::pair<const char*, const char*> cases[] = {
        {"Nonsense: {}", "Scenes/Bad.yaml:3: unknown component 'Nonsense'"},
        {"Probe: {m_Nope: 1}", "Scenes/Bad.yaml:3: Probe has no field 'm_Nope'"},
        {"Probe: {m_OnPoke: Nope}", "Scenes/Bad.yaml:3: no handler 'Nope'"},
        {"Probe: {m_Friend: nobody}", "Scenes/Bad.yaml:3: no object 'nobody'"},
        {"Probe: {m_Objects: x}\n    children: [{name: x}, {name: x}]", "Scenes/Bad.yaml:3: 'x' may mean"},
        {"Probe: {m_Text: Texts/none}", "Scenes/Bad.yaml:3: missing resource 'Texts/none'"},
        {"Probe: {m_Friend: template:None}", "Scenes/Bad.yaml:3: missing template 'None'"},
        {"Probe: {m_Entries: [{m_Count: 1e12}]}", "Scenes/Bad.yaml:3: '1e12' is not a whole number"},
        {"position: [$(1 +, 2]", "Scenes/Bad.yaml:3: unknown parameter"},
        {"include: Loop", "Loop.yaml:1: 'Loop' includes itself"},
        {"children: [{repeat: 200, children: [{repeat: 60, name: x}]}]",
         "Scenes/Bad.yaml:3: too many repeats: 12000 copies with those around it"},
        {"children: [{repeat: 60, include: Row}]", "Row.yaml:1: too many repeats: 12000 copies with those around it"},
        {"children: [{repeat: 100, include: Fan}]",
         "Leaves.yaml:1: Scenes/Bad.yaml stands for more than 500000 values with its includes and repeats"},
        {"tag: &a [*a, *a]", "Scenes/Bad.yaml: its aliases stand for more than"},
        {"tag: [", "Scenes/Bad.yaml:"},
    };
    for (const auto& [yaml, message] : cases) {
        Write("Scenes/Bad", std::string("children:\n  - name: a\n    ") + yaml);
        const Future<> load = Scenes::LoadAsync("Bad");
        Frames();
        EXPECT_TRUE(load.IsDone());
        EXPECT_THAT(test::TakeErrors(), testing::ElementsAre(testing::StartsWith(message)));
        EXPECT_TRUE(old);
    }
}

TEST_F(SceneTest, IncludesRepeatsAndOverridesAreWrittenOut) {
    Write("Slot", R"(
        params: {number: 0, color: red, badge: ~}
        name: Slot_$number
        Probe: {m_Friend: Icon, m_Color: $color}
        children:
          - {name: Icon, tag: $$$(number)x, Probe: {}}
          - {when: $badge, name: Badge})");
    Object& row = Template::Build(R"(
        Probe: {m_Objects: Slot_*/Icon}
        children:
          - repeat: {count: 3, from: 1}
            include: Slot
            with: {number: $i, badge: $(i % 2), color: [0, 0, 1]}
            position: [$(-(i - 2) * 1.5), 0]
            override: {Icon: {layer: L$i}}
            children: [{each: [{kind: A}, {kind: B}], name: $kind$i}])");

    const auto& icons = row.Get<Probe>()->m_Objects;
    ASSERT_EQ(icons.size(), 3U);
    // The third copy has $i = 3. Two dollars stand for one, so the tag is $3x, and the position is
    // -(3 - 2) * 1.5 = -1.5.
    EXPECT_EQ(icons[2]->Tag(), "$3x");
    EXPECT_EQ(icons[2]->Layer(), "L3");
    EXPECT_EQ(icons[2]->Position().x, -1.5f);
    EXPECT_EQ(&row.Child(1).Get<Probe>()->m_Friend->GetObject(), icons[1].Get());
    EXPECT_EQ(row.Child(1).Get<Probe>()->m_Color, (Color{0, 0, 1}));
    // $(i % 2) is 1 for the first copy and 0 for the second, so Slot_2 has no badge. The inner
    // list counts its own $i from 0, which names its second entry B1 even in Slot_2.
    EXPECT_TRUE(row.FindChild("Slot_1/Badge") && !row.FindChild("Slot_2/Badge") && row.FindChild("Slot_2/B1"));
}

TEST_F(SceneTest, ATemplateComesToLifeOnlyAsAClone) {
    Write("Spark", "{name: spark, Probe: {}}");
    const Probe& maker = *Template::Build("Probe: {m_Friend: template:Spark}").Get<Probe>();
    Notes();
    EXPECT_FALSE(Object::Find("spark"));
    Clone(*maker.m_Friend);
    EXPECT_EQ(Notes(), "spark.create spark.enable");
}

}  // namespace
}  // namespace wm
