#pragma once

#include "engine/canvas/dropdown.h"
#include "engine/canvas/image.h"

namespace wm {

/// The title screen: the edition's logo, the start button, the choice of language and, from the third launch of a
/// player without an account, a sign-in button.
class LoginMgr : public Component {
public:
    /// The first time that the sign-in button is there too, it offers that instead.
    void OnClickStartBtn();
    void OnClickLoginBtn();
    void OnClickReplayIntroBtn();
    void OnLanguageDropDownValueChanged(int index);

    Handle<Image> m_Logo;
    Asset<Sprite> m_LogoSprite_Default;
    Asset<Sprite> m_LogoSprite_CN;
    Asset<Sprite> m_LogoSprite_AppStore;
    Handle<Object> m_StartBtn;
    Handle<Object> m_LoginBtn;
    Handle<Object> m_JianKangZhongGao;  ///< The health advisory, for Simplified Chinese.
    Handle<Dropdown> m_LanguageDropDown;

protected:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void FillLanguages();
    void ShowAdvisory();
    Asset<Sprite> ChannelLogo() const;
    Routine Appear();
    void OnAccountLoginSuccess();
    void OnAccountLoginFailed();

    Vec3 mLogoInitScale{1};
    Vec3 mStartBtnInitPos;
    Vec3 mLoginBtnPos;
};

}  // namespace wm
