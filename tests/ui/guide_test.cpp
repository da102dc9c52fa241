/*
 * Runs guides on a small stage with a canvas button and a sprite button, and follows them from
 * request to end. Each test writes its guides as template text, starts them by name and taps its
 * way through. Button presses and guide callbacks share mRecord, so their order relative to each
 * other is checked as well. Whether a guide was shown is saved, which decides if a later request
 * starts it.
 */
#include "engine/canvas/button.h"
#include "foundation/data/static_data_mgr.h"
#include "foundation/save/crypto_prefs.h"
#include "foundation/text/string_mgr.h"
#include "tests/ui/ui_test.h"
#include "ui/guide/ui_guide_mgr.h"
#include "ui/widgets/sprite_button.h"

namespace wm::test {
namespace {

class GuideTest : public UiTest {
protected:
    /// A button "Fight", a sprite button "Level", and these guides.
    void StageGuides(const std::string& guides, const std::string& more = "{}") {
        // Names joined by a bar are alternatives. Nothing here is called Gone, so Gone|Level finds
        // Level and the hand starts there.
        Stage(Format(R"({children: [
            {name: Level, position: [-3, 1], SpriteRenderer: {m_Sprite: Cards/owl}, SpriteButton: {}},
            {include: Kit/Canvas, children: [{include: Kit/Button, name: Fight, rect: {anchor: right, at: [-200, 100]}}]},
            {include: Kit/Guide, UIGuideMgr: {m_Guides: [{0}]},
             override: {GuideRoot: {children: [{include: Kit/MovingHand, with: {from: Gone|Level, to: Fight}}]}}},
            {1}]})",
                     guides, more));
        On<Button>("Fight").m_OnClick.Add(Named("Fight"), Record("fight"));
        On<SpriteButton>("Level").onClickAction = Record("level");
    }

    // Gives an empty string when no guide is showing, so tests can compare names without a null
    // check.
    static std::string Showing() {
        return UIGuideMgr::CurShowingGuide() ? UIGuideMgr::CurShowingGuide()->m_GuideName : "";
    }
    void WaitForEnd() {
        WaitUntil([] { return Showing().empty(); }, "the guide's end", 1);
    }
};

TEST_F(GuideTest, AChainForwardsEachTapOnceAndIsShownOnlyOnce) {
    StageGuides(R"(
        {m_GuideName: A, m_HighlightObjectByName: Gone|Fight, m_HighlightObjType: UIButton, m_TriggerNextGuide: B},
        {m_GuideName: B, m_HighlightObject: Level, m_HighlightObjType: SpriteButton, m_Delay: 1})");
    UIGuideMgr::ShowGuide("A", Record("finished"), Record("cancelled"));
    // A is already under way, so this request is dropped and "twice" is never recorded.
    UIGuideMgr::ShowGuide("A", Record("twice"));
    Wait(3);
    Tap(kAnywhere);
    // Level is not what A highlights, so the tap neither reaches the button nor ends the guide.
    Tap("Level");
    EXPECT_EQ(Showing(), "A");
    EXPECT_LT(Length(ScreenPointOf(Find("GuideHand")) - ScreenPointOf(Find("Canvas/Fight"))), 0.5f);
    Tap("GuideHand");
    // The hand's tap has already been forwarded to Fight, and this one must not press it again.
    Tap("Fight");
    // The wait is the m_Delay of 1 that B sets for itself.
    EXPECT_NEAR(SecondsUntil([] { return Showing() == "B"; }), 1, kFewFrames);
    EXPECT_EQ(On<Image>("GuideMask").m_Color.a, 0.5f);

    Wait(0.1f);
    Tap("GuideHandSprite");
    EXPECT_NEAR(SecondsUntil([] { return Showing().empty(); }), 0.5, kFewFrames);
    EXPECT_TRUE(CryptoPrefs::GetBool("guide_Stage_B"));
    // A has been shown, so the request is answered with the cancel callback at once and the button
    // below is free to be tapped.
    UIGuideMgr::ShowGuide("A", Record("finished"), Record("cancelled"));
    Tap("Fight");
    // "finished" comes after "level", since the callback waits for the whole chain and not just
    // for A.
    EXPECT_THAT(mRecord, ElementsAre("fight", "level", "finished", "cancelled", "fight"));
}

TEST_F(GuideTest, ANormalGuideIsLockedForTwoSecondsAndItsHandMakesThreePasses) {
    StageGuides("{m_GuideName: A, m_HighlightObject: Level, m_ActiveObjects: MovingHand}");
    UIGuideMgr::ShowGuide("A", Record("finished"));
    Wait(1.5f);
    // Halfway through the second of three passes of one second: from -3 to 4.4 the middle is 0.7.
    EXPECT_NEAR(Named("MovingHand").Position().x, (-3 + 4.4) / 2, 0.01);
    // Falls within the two seconds of the lock, so it does nothing.
    Tap(kAnywhere);
    EXPECT_FALSE(UIGuideMgr::IsGuideShowed("A"));
    // 1.5 s already gone and 1.5 s more make the three passes; by then the lock is over too.
    EXPECT_NEAR(SecondsUntil([] { return !IsShown("MovingHand"); }), 1.5, kFewFrames);
    Tap(kAnywhere);
    Tap(kAnywhere);
    WaitForEnd();
    EXPECT_THAT(mRecord, ElementsAre("finished"));
    // Nothing that was put under the mask for the guide may stay there.
    EXPECT_EQ(Named("GuideMask").ChildCount(), 0);
}

TEST_F(GuideTest, LinesAreTypedByCharacterWithTaggedRunsWhole) {
    StageGuides("{m_GuideName: A, m_DialogTextList: [kit_ok, kit_cancel]}");
    // Replaces the text in the first language column with one that mixes plain characters, tagged
    // runs, a line break, a sprite and a lone bracket.
    for (auto& [id, row] : StaticDataMgr::Instance().StringsDataMap) {
        if (row.RefName == "kit_ok") row.Strings[0] = "猫<b>a</b><color=red>b</color><br><sprite name=coin><";
    }
    // Run again so that the changed row is taken up.
    StringMgr::Initialize();
    UIGuideMgr::ShowGuide("A");
    std::string typed;
    for (int frame = 0; frame < 60; ++frame) {
        // One early tap falls into the typing, and the pieces must still come out whole and in
        // order.
        frame == 2 ? Tap(kAnywhere) : Frames();
        const std::string& text = On<Label>("GuideText").m_Text;
        // Keeps only what was added since the last look, which relies on the text growing at its
        // end and never shrinking.
        if (text != typed) mRecord.push_back(text.substr(typed.size()));
        typed = text;
    }
    // Tags never show half typed: neighbouring tagged runs arrive in one step, the break becomes a
    // newline joined to the sprite, and a bracket that opens no tag counts as a character.
    EXPECT_THAT(mRecord, ElementsAre("猫", "<b>a</b><color=red>b</color>", "\n<sprite name=coin>", "<"));

    Tap(kAnywhere);
    Wait(1);
    EXPECT_EQ(TextOf("GuideText"), "Cancel");
    Tap(kAnywhere);
    WaitForEnd();
    EXPECT_TRUE(UIGuideMgr::IsGuideShowed("A")) << "with nothing to highlight it closes by itself";
}

TEST_F(GuideTest, ADisabledOrHiddenHighlightDoesNotTrapThePlayer) {
    StageGuides(R"({m_GuideName: A, m_HighlightObject: Fight, m_HighlightObjType: UIButton},
                   {m_GuideName: B, m_HighlightObject: Level, m_HighlightObjType: SpriteButton},
                   {m_GuideName: C, m_HighlightObject: MovingHand})");
    // Neither button can be pressed now, so a guide that waited for its press would never end.
    On<Button>("Fight").m_Interactable = false;
    On<SpriteButton>("Level").SetDisabled(true);
    for (const char* name : {"A", "B", "C"}) {
        UIGuideMgr::ShowGuide(name);
        Wait(0.3f);
        Tap(kAnywhere);
        WaitForEnd();
        EXPECT_TRUE(UIGuideMgr::IsGuideShowed(name)) << name;
    }
    // The taps ended the guides without being passed on to the disabled buttons.
    EXPECT_THAT(mRecord, IsEmpty());
}

TEST_F(GuideTest, BrokenChainsEndAtTheirLastGoodGuide) {
    // A and B point at each other, and C points at a guide that does not exist.
    StageGuides(R"({m_GuideName: A, m_TriggerNextGuide: B}, {m_GuideName: B, m_TriggerNextGuide: A},
                   {m_GuideName: C, m_TriggerNextGuide: D})");
    for (const char* name : {"A", "C"}) {
        UIGuideMgr::ShowGuide(name, Record(name));
        Wait(2);
    }
    // One error for each broken link. The callback still runs once for each chain, as the guides
    // before the break have ended normally.
    EXPECT_THAT(TakeErrors(), ElementsAre("Guide Already exists in queue:A", "No guide named:D"));
    EXPECT_THAT(mRecord, ElementsAre("A", "C"));
}

TEST_F(GuideTest, AFeatureStaysHiddenUntilItsGuideBegins) {
    StageGuides("{m_GuideName: A}", R"({ObjectVisibilityAccordingToGuideMgr: {m_VisibilityConfigs: [
        {VisibleAccordingGuideName: A}, {Object: Fight, VisibleAccordingGuideName: A},
        {Object: Level, VisibleAccordingGuideName: Z}]}})");
    Frames(2);
    // The first entry names no object and the third an unknown guide. Both are refused, which is
    // why Level stays visible.
    EXPECT_EQ(TakeErrors("ObjectVisibilityAccordingToGuideMgr InitState"), 2);
    EXPECT_TRUE(!IsShown("Fight") && IsShown("Level"));
    UIGuideMgr::ShowGuide("A");
    // Checked without a frame in between: the feature appears with the request itself.
    EXPECT_TRUE(IsShown("Fight"));
}

}  // namespace
}  // namespace wm::test
