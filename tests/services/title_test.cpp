/*
 * Plays the way from the intro through the title to the menu, and checks what the title offers on
 * the way: languages, the channel's logo and signing in. The number of launches and the presence
 * of an account decide whether sign-in is offered, so the tests launch repeatedly within one data
 * folder. Channel settings are made before a launch, and sign-in pages are finished outside the
 * game.
 */
#include "engine/base/preferences.h"
#include "engine/base/settings.h"
#include "engine/core/scenes.h"
#include "engine/core/tween.h"
#include "services/title/intro_mgr.h"
#include "services/title/login_mgr.h"
#include "tests/services/online_test.h"

namespace wm::test {
namespace {

class TitleTest : public OnlineTest {
protected:
    // Launches add up over the calls of a test: 2 and then 1 reach the third launch. Only the last
    // one goes on to the title, where the wait lets the opening animations end.
    void LaunchToTitle(int launches, const Options& options = {}) {
        for (int i = 0; i < launches; ++i) {
            Launch(options);
            Frames();
        }
        JumpToScene("Login");
        Wait(2);
    }
};

TEST_F(TitleTest, FirstLaunchLeadsThroughTheIntroAndTheTitleToTheMenu) {
    Launch({.width = 1024, .height = 768});
    WaitForScene("Intro");
    const double began = Time::Now();
    // The canvas is 1280x960 and the film keeps 16:9, so it fills the width and leaves 240 units
    // of height uncovered.
    EXPECT_EQ(Find("Display").Layout()->Size(), Vec2(1280, 720)) << "letter-boxed on a canvas of 1280x960";
    WaitForScene("Login");
    EXPECT_GT(Time::Now() - began, 12) << "the whole film";
    Wait(2);
    Look("title_4x3");
    EXPECT_FALSE(IsShown("SignIn"));
    EXPECT_EQ(Find("Start").LocalPosition().x, 0);
    EXPECT_FALSE(Tween::AnyRunning());

    TapWhenReady("ReplayIntro");
    WaitForScene("Intro");
    TapWhenReady("Skip");
    // The limit of 1.5 s is far below the film's length, so only the skip can bring the title in
    // time.
    WaitUntil([] { return Scenes::ActiveName() == "Login"; }, "the title", 1.5f);
    TapWhenReady("Start");
    WaitForScene("Menu");
    // Passing the title on a first launch must not use up the offer to sign in.
    EXPECT_FALSE(Preferences::HasKey("LoginAccountTipShowed"));
}

TEST_F(TitleTest, IntroWithoutAClipLeavesAfterTenSeconds) {
    // The display has no clip to play, so a timer has to end the scene: not yet at 9.9 s, but by
    // 11.4 s at the latest.
    Stage("{include: Kit/Canvas, IntroMgr: {m_Display: Display}, children: [{name: Display, RawImage: {}}]}");
    Wait(9.9f);
    EXPECT_EQ(CountLogged("视频播放完毕"), 0);
    WaitUntil([] { return Scenes::ActiveName() == "Login"; }, "the title", 1.5f);
}

TEST_F(TitleTest, LanguageListSwitchesEveryLanguageLive) {
    LaunchToTitle(3, {.width = 1728, .height = 720});
    // Counts down so that English, number 0, comes last; the check after the loop relies on it.
    for (int i = 12; i >= 0; --i) {
        const auto language = static_cast<StringMgr::ELanguage>(i);
        TapWhenReady("Language");
        TapWhenReady(Format("Option_{0}", i));
        Frames(2);
        EXPECT_EQ(TextOf("Start"), StringMgr::Get("title_start", language));
        EXPECT_EQ(TextOf("Language"), StringMgr::GetLanguageDisplayName(language));
        EXPECT_EQ(IsShown("HealthAdvisory"), language == StringMgr::ELanguage::简体中文);
        LookOnEveryShape("title");
    }
    // 13 and -1 lie just outside the list's 0 to 12 and must leave the language as it is.
    The<LoginMgr>().OnLanguageDropDownValueChanged(13);
    The<LoginMgr>().OnLanguageDropDownValueChanged(-1);
    EXPECT_EQ(StringMgr::Language(), StringMgr::ELanguage::English);
}

TEST_F(TitleTest, LogoFollowsTheChannel) {
    using Field = Asset<Sprite> LoginMgr::*;
    for (const auto& [channel, logo] : {std::pair<const char*, Field>{"AppStore", &LoginMgr::m_LogoSprite_AppStore},
                                        {"AppStore_CN", &LoginMgr::m_LogoSprite_CN},
                                        {"TapTap", &LoginMgr::m_LogoSprite_Default}}) {
        Settings::Set("channel", channel);
        LaunchToTitle(1);
        EXPECT_EQ(The<LoginMgr>().m_Logo->m_Sprite, The<LoginMgr>().*logo) << channel;
    }
}

TEST_F(TitleTest, ThirdLaunchOffersSignInOnceAndAnAccountEndsTheOffers) {
    LaunchToTitle(2);
    EXPECT_FALSE(IsShown("SignIn"));
    LaunchToTitle(1);
    // On this launch Start first asks about signing in. Agreeing leads to a notice, and only its
    // button opens the page.
    TapAndConfirm("Start");
    Wait(0.5f);
    EXPECT_TRUE(ShowsText(StringMgr::Get("account_local")));
    Look("title_sign_in_notice");
    const auto agree = [this] { TapWhenReady("OkDlg/Dialog/Panel/Answers/Ok"); };
    FinishSignInPage(PageOpenedBy(agree), "", "cancel");
    WaitForText("ui_账号登录失败提示");
    EXPECT_EQ(TakeErrors("cancelled"), 1);

    // The offer was made once, so Start now leads straight to the menu even though the sign-in was
    // cancelled.
    TapWhenReady("Start");
    WaitForScene("Menu");

    LaunchToTitle(1);
    TapWhenReady("SignIn");
    FinishSignInPage(PageOpenedBy(agree), "ann", "create");
    WaitForText("ui_账号登录成功提示");
    WaitForScene("Menu");

    LaunchToTitle(1);
    EXPECT_TRUE(AuthenticationMgr::HasAccount());
    EXPECT_FALSE(IsShown("SignIn"));
}

}  // namespace
}  // namespace wm::test
