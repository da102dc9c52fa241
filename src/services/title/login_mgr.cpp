/*
 * Runs the title screen: it brings in the logo and buttons, offers languages and sign-in, and
 * leads to the menu. OnStart records the resting layout, which Appear then animates towards.
 * Sign-in reports back through two events that are handled only while the component is enabled;
 * success goes on to the menu, and failure leaves the player here.
 */
#include "services/title/login_mgr.h"

#include "engine/base/preferences.h"
#include "engine/core/reflection.h"
#include "engine/core/tween.h"
#include "foundation/events/event_mgr.h"
#include "foundation/text/string_mgr.h"
#include "foundation/version_info.h"
#include "foundation/view/scene_loader.h"
#include "profile/global_data.h"
#include "services/account/account_prompts.h"
#include "services/account/authentication_mgr.h"
#include "ui/dialogs/info_tip.h"
#include "ui/dialogs/message_dlg.h"
#include "ui/screen/ui_ajust_for_screen.h"

namespace wm {
namespace {

using StringMgr::ELanguage;

constexpr std::string_view kTipShowedKey = "LoginAccountTipShowed";

void EnterMenu() {
    SceneLoader::LoadScene("Menu");
}

void SlideUp(Object& button, Vec3 place) {
    button.SetActive(true);
    // Starts 100 units below its place and rises to it, so the caller passes the final position.
    button.SetLocalPosition(place - Vec3(0, 100, 0));
    Tween::Move(button, place, 0.3f, ESpace::Local).Ease(EEase::OutCirc);
}

}  // namespace

WM_COMPONENT(LoginMgr, Component, m_Logo, m_LogoSprite_Default, m_LogoSprite_CN, m_LogoSprite_AppStore, m_StartBtn,
             m_LoginBtn, m_JianKangZhongGao, m_LanguageDropDown, OnClickStartBtn, OnClickLoginBtn,
             OnClickReplayIntroBtn, OnLanguageDropDownValueChanged);

void LoginMgr::OnStart() {
    H::CheckUIAdapt(*m_StartBtn);
    H::CheckUIAdapt(*m_LoginBtn);
    H::CheckUIAdapt(*m_Logo);
    // The places and the scale are read after the CheckUIAdapt calls and before Appear, which sets
    // the logo's scale to zero and moves the buttons.
    mStartBtnInitPos = m_StartBtn->LocalPosition();
    mLoginBtnPos = m_LoginBtn->LocalPosition();
    mLogoInitScale = m_Logo->GetObject().LocalScale();
    FillLanguages();
    ShowAdvisory();
    StartRoutine(Appear());
    m_Logo->m_Sprite = ChannelLogo();
    m_Logo->SetNativeSize();
}

void LoginMgr::OnEnable() {
    EventMgr::AddEventHandler(AuthenticationMgr::kAccountLoginSuccess, {this, &LoginMgr::OnAccountLoginSuccess});
    EventMgr::AddEventHandler(AuthenticationMgr::kAccountLoginFailed, {this, &LoginMgr::OnAccountLoginFailed});
}

void LoginMgr::OnDisable() {
    EventMgr::RemoveEventHandler(AuthenticationMgr::kAccountLoginSuccess, {this, &LoginMgr::OnAccountLoginSuccess});
    EventMgr::RemoveEventHandler(AuthenticationMgr::kAccountLoginFailed, {this, &LoginMgr::OnAccountLoginFailed});
}

void LoginMgr::FillLanguages() {
    m_LanguageDropDown->m_Options.clear();
    // An option's index doubles as its language value. This relies on the enum running without
    // gaps from 0 to the last one named here, so a language added after it needs a new bound.
    for (int i = 0; i <= static_cast<int>(ELanguage::印尼语); ++i) {
        m_LanguageDropDown->m_Options.push_back(StringMgr::GetLanguageDisplayName(static_cast<ELanguage>(i)));
    }
    m_LanguageDropDown->m_Value = static_cast<int>(StringMgr::Language());
}

void LoginMgr::ShowAdvisory() {
    m_JianKangZhongGao->SetActive(StringMgr::Language() == ELanguage::简体中文);
}

Asset<Sprite> LoginMgr::ChannelLogo() const {
    switch (VersionInfo::CurChannel()) {
        case EChannel::AppStore: return m_LogoSprite_AppStore;
        case EChannel::AppStore_CN: return m_LogoSprite_CN;
        default: return m_LogoSprite_Default;
    }
}

Routine LoginMgr::Appear() {
    m_StartBtn->SetActive(false);
    m_LoginBtn->SetActive(false);
    m_Logo->GetObject().SetLocalScale(0);
    Tween::Scale(*m_Logo, mLogoInitScale, 0.5f).Ease(EEase::OutBounce);
    co_await Seconds(0.5f);
    // Sign-in is offered to anonymous accounts from a launch count of 3 on. Otherwise the login
    // button stays hidden, which OnClickStartBtn reads as nothing to offer.
    if (AuthenticationMgr::Instance && AuthenticationMgr::IsAnonymousAccount() && GlobalData::LaunchCount > 2) {
        SlideUp(*m_LoginBtn, mLoginBtnPos);
        SlideUp(*m_StartBtn, mStartBtnInitPos);
    } else {
        // On its own, the start button moves to x 0 and keeps its height.
        SlideUp(*m_StartBtn, {0, mStartBtnInitPos.y, mStartBtnInitPos.z});
    }
}

void LoginMgr::OnClickStartBtn() {
    if (SceneLoader::IsSwitching()) return;  // An impatient second tap would begin the switch anew.
    // The reminder is skipped once it has been shown, or when there is no login button to point
    // to.
    if (Preferences::GetInt(kTipShowedKey) != 0 || !m_LoginBtn->IsActive()) return EnterMenu();
    // Accepting opens the sign-in explanation, and declining goes straight to the menu.
    OkCancelDlg::Show(
        StringMgr::Get("ui_直接进入游戏时提示账号登录"), [self = Handle(this)] { self->OnClickLoginBtn(); }, EnterMenu);
    // Marked as soon as the dialog is up, whatever the player answers.
    Preferences::SetInt(kTipShowedKey, 1);
}

void LoginMgr::OnClickLoginBtn() {
    OkDlg::Show(AccountPrompts::SignInOffer("ui_账号登录说明提示"), AuthenticationMgr::SignInVornicPlayerAccountsAsync);
}

void LoginMgr::OnClickReplayIntroBtn() {
    SceneLoader::LoadScene("Intro");
}

void LoginMgr::OnLanguageDropDownValueChanged(int index) {
    // An index outside the options is dropped before it can be cast to a language that does not
    // exist.
    if (!InRange(m_LanguageDropDown->m_Options, index)) return;
    StringMgr::SetLanguage(static_cast<ELanguage>(index));
    ShowAdvisory();
}

void LoginMgr::OnAccountLoginSuccess() {
    InfoTip::AddSmall(StringMgr::Get("ui_账号登录成功提示"));
    // The action is tied to this component and gives the success tip half a second before the menu
    // loads.
    EventMgr::DelayAction(*this, EnterMenu, 0.5f);
}

void LoginMgr::OnAccountLoginFailed() {
    InfoTip::AddSmall(StringMgr::Get("ui_账号登录失败提示"));
}

}  // namespace wm
