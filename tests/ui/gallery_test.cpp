// Shows every template of the toolkit. Set WILDMARCH_SHOTS to a folder to see the pictures.

#include "engine/core/template.h"
#include "foundation/text/string_mgr.h"
#include "tests/ui/calendar_listener.h"
#include "tests/ui/ui_test.h"
#include "ui/banners/screen_top_tip_mgr.h"
#include "ui/dialogs/info_tip.h"
#include "ui/dialogs/message_dlg.h"
#include "ui/dialogs/number_input_dlg.h"
#include "ui/dialogs/text_input_dlg.h"
#include "ui/effects/effect_creator.h"
#include "ui/effects/fly_text.h"
#include "ui/guide/ui_guide_mgr.h"

namespace wm::test {
namespace {

// Puts the whole gallery on stage for tests that look at pictures or unload it while it is busy.
class GalleryTest : public UiTest {
protected:
    void StageGallery(const Options& options) {
        // Added before the stage is built, because building it looks up the included Gallery.
        Resources::AddRoot("tests/ui/content");
        Stage("include: Gallery", options);
    }

    /// A long sentence in the present language.
    static std::string Sentence(int repeats) {
        std::string sentence;
        for (int i = 0; i < repeats; ++i)
            sentence += Concat(StringMgr::Get("kit_type_here"), " ", StringMgr::Get("kit_confirm"), " ");
        return sentence;
    }

    // Makes toasts, banners, dialogs and a guide compete at once, so that some are on screen and
    // others are waiting when the caller interferes.
    static void AskForEverything() {
        InfoTip::AddMedium(Sentence(4));
        ScreenTopTipMgr::AddProgressTip(Sentence(1), 0.2f, 0.6f, "trophy");
        OkDlg::Show(Sentence(1));
        OkCancelDlg::Show(Sentence(1), nullptr);
        TextInputDlg::Show(Sentence(1), "", 2, 12, nullptr);
        UIGuideMgr::ShowGuide("Lesson");
    }

    // A member, so it outlives every calendar that the test body hands it to.
    CalendarListener mListener;
};

using LongGalleryTest = GalleryTest;

// The alias gives this test a suite name of its own, so that a test filter can pick or leave out
// the long run.
TEST_F(LongGalleryTest, NoTextOverflowsInAnyLanguage) {
    // Walks the enumerators by number, which relies on the languages from English to Indonesian
    // having consecutive values.
    for (int language = static_cast<int>(ESystemLanguage::English);
         language <= static_cast<int>(ESystemLanguage::Indonesian); ++language) {
        // A new folder for each language, so that the guide does not count as shown already from
        // the pass before.
        TempFolder saves;
        StageGallery({.language = static_cast<ESystemLanguage>(language), .dataFolder = saves.Path()});
        const auto look = [&](const std::string& what) {
            // Lets the newest piece arrive before the picture is taken. The language code in the
            // name keeps the passes from overwriting each other.
            Wait(0.9f);
            Look(Concat("kit_", StringMgr::GetLanguageCode(StringMgr::Language()), "_", what));
        };
        InfoTip::AddSmall(Sentence(1));
        ScreenTopTipMgr::AddProgressTip(Sentence(1), 0.2f, 0.6f, "trophy");
        look("pieces");
        UIGuideMgr::ShowGuide("Lesson");
        look("guide");
        // Moves the guide on from its text to its highlight; the tap on the hand below then ends
        // it.
        Tap(kAnywhere);
        look("highlight");
        Tap("GuideHand");
        OkDlg::Show(Sentence(2));
        look("message");
        // Each dialog is hidden before the next is asked for, so that it neither blocks the next
        // one nor covers it in the picture.
        OkDlg::Hide();
        OkCancelDlg::Show(Sentence(5), nullptr);
        look("question");
        OkCancelDlg::Hide();
        TextInputDlg::Show(Sentence(2), "", 2, 12, nullptr);
        look("text");
        TextInputDlg::Hide();
        NumberInputDlg::ShowSlider(Sentence(1), 0, 4, nullptr);
        look("number");
        NumberInputDlg::Hide();
        Named("Calendar").SetActive(true);
        The<UICalendar>().Initialize(mListener);
        look("calendar");
        Named("Calendar").SetActive(false);
        ScreenTopTipMgr::AddTextIconTip(Sentence(3), "gift");
        look("banner");
        InfoTip::AddLarge(Sentence(4));
        look("toast");
        // Ends the application before saves is destroyed at the end of the pass.
        Quit();
    }
}

TEST_F(GalleryTest, UnloadingInTheMiddleOfAnythingLeavesNothingBehind) {
    // From the very first frame to 1.5 s, so that the unloading falls into different stages of the
    // animations.
    for (const float moment : {0.0f, 0.1f, 0.7f, 1.5f}) {
        StageGallery({});
        AskForEverything();
        EffectCreator::CreateEffect("ZuiZhongShengLi");
        Template::Root("Effects/FlyNumber").Clone();
        Wait(moment);
        // Starts a close just before the scene goes, so that a dialog on its way out is covered
        // too.
        OkDlg::Hide();
        JumpToScene("Stage");
        // The new scene has none of the pieces, so the same requests must come to nothing: no text
        // after 3 s and no effect by name.
        AskForEverything();
        Wait(3);
        EXPECT_THAT(ShownTexts(), IsEmpty());
        EXPECT_EQ(EffectCreator::CreateEffect("GouMai"), nullptr);
    }
}

TEST_F(GalleryTest, EveryEffectShowsAndIsOverBeforeItsCallerRemovesIt) {
    Stage(R"({include: Kit/Effects, children: [{SpriteRenderer: {m_Sprite: SceneBg/BG1, m_SortingLayer: Background}},
        {position: [0, -0.4], SpriteRenderer: {m_Sprite: Cards/owl}}]})");
    const auto quads = [&] { return mApplication->Frame().Quads().size(); };
    // The quads drawn without any effect; later counts are compared with this one.
    const std::size_t scenery = quads();
    // Marks effects that do not end by themselves, for which the check that they are over is
    // skipped.
    constexpr float kForEver = 0;
    const struct {
        const char* name;
        float height, removedAfter;
    } effects[] = {{"JinJi", -0.5f, 1},      {"KaPaiZengQiang", -0.5f, 2}, {"ShouJi_Xiao", -0.5f, 2},
                   {"ShouJi_Da", -0.5f, 2},  {"SiWang", -1, kForEver},     {"ShangDianSiWang", -0.5f, 2},
                   {"ZhanDouShengLi", 0, 2}, {"ZuiZhongShengLi", 0, 3},    {"GouMai", -1, 2},
                   {"ChuShou", -1, 2},       {"DongJie", -0.5f, 2},        {"HeCheng", -0.5f, 2},
                   {"GouMaiKaBao", 0, 3},    {"Buff", -1, kForEver}};
    for (const auto& [name, height, removedAfter] : effects) {
        const Handle effect = EffectCreator::CreateEffect(name, {0, height, -0.5f});
        const double start = Time::Now();
        // The steps add up to 0.1, 0.25 and 0.55 s, so the pictures are numbered about 6, 15 and
        // 33, in frames at 60 a second.
        for (const float step : {0.1f, 0.15f, 0.3f}) {
            Wait(step);
            LeaveScreenshot(Format("effect_{0}_{1}", name, std::lrint((Time::Now() - start) * 60)));
            // Only the first two looks demand something visible, since a short effect may be over
            // by the third.
            if (step < 0.2f) {
                EXPECT_GT(quads(), scenery) << name;
            }
        }
        if (removedAfter != kForEver) {
            // Counted from the creation and not from the last picture, so the effect must be
            // invisible by the time its caller would remove it.
            WaitUntil([&] { return Time::HasPassed(start + removedAfter); });
            EXPECT_EQ(quads(), scenery) << name;
        }
        // Leaves only the scenery for the next effect's count.
        Destroy(effect);
    }

    Clone(*Template::Root("Effects/FlyNumber").Get<FlyText>()).Set("12");
    FlyText& race = Clone(*Template::Root("Effects/FlyRaceText").Get<FlyText>());
    race.Set("Swarm spirit");
    race.GetObject().SetPosition(Vec2(0, 1.5f));
    Wait(0.6f);
    Look("effect_texts");
}

}  // namespace
}  // namespace wm::test
