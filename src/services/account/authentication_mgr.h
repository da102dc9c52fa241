#pragma once

#include <string>
#include <string_view>

#include "engine/core/component.h"

namespace wm {

/// Signs the player in and knows who they are. Every run begins by resuming the last session, or else as a new
/// anonymous player; an account is taken in the browser. No error reaches a caller: the outcome of an account sign-in
/// comes as an event, and that of a renaming as a toast. Without a manager nobody is signed in and nothing happens.
class AuthenticationMgr : public Component {
public:
    /// Any sign-in, an anonymous one included.
    static constexpr std::string_view kSignedIn = "Olvan登陆成功";
    static constexpr std::string_view kAccountLoginSuccess = "账号登录成功";
    /// With the error's text, if there is one.
    static constexpr std::string_view kAccountLoginFailed = "账号登录失败";

    static constexpr int kMaxNicknameLength = 50;

    static inline Handle<AuthenticationMgr> Instance;

    static std::string PlayerID();
    static bool IsAuthorized();
    /// Also true without a session.
    static bool IsAnonymousAccount();
    /// What cloud saves and scores need.
    static bool HasAccount() { return IsAuthorized() && !IsAnonymousAccount(); }

    /// With its "#1234". An error is logged when there is no session.
    static std::string GetPlayerFullName();
    static std::string GetPlayerDisplayName() { return WithoutNumber(GetPlayerFullName()); }
    /// "Aki" for "Aki#1234".
    static std::string WithoutNumber(const std::string& fullName);

    static Job SignInAnonymouslyAsync();
    /// The job ends when the player is done in the browser.
    static Job SignInVornicPlayerAccountsAsync();
    /// The second half, which turns the browser's access token into a session.
    static void SignInAuthenticationServiceWithVornicPlayerAccount();
    static void SignOut(bool autoUseAnonomyousAccount);
    static Job SetPlayerNicknameAsync(const std::string& nickname);

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    Routine StartUp();

    static void OnAuthenticationSignedIn();
    static void OnAuthenticationSignedOut();
    static void OnAuthenticationSignInFailed();
    static void OnAuthenticationExpired();
};

}  // namespace wm
