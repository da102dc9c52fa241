/*
 * Drives the session with the online service, as coroutines that run on the manager. `StartUp`
 * initializes the service, hooks up its reports and signs in anonymously. An account takes two
 * halves: `BrowserSignIn` lets the player sign in outside the game, and `AccountSignIn`, started
 * by the `signedIn` callback or directly when the browser part is already done, trades the access
 * token for a session. Errors of the service are caught inside these routines and become log
 * lines, events or toasts. The shared state is the platform's two service objects and `Instance`,
 * which `IsAvailable` tests before they are used.
 */
#include "services/account/authentication_mgr.h"

#include <algorithm>

#include "engine/base/enum_names.h"
#include "engine/base/format.h"
#include "engine/base/preferences.h"
#include "engine/base/text.h"
#include "engine/core/reflection.h"
#include "foundation/events/event_mgr.h"
#include "foundation/text/string_mgr.h"
#include "platform/authentication.h"
#include "platform/platform.h"
#include "platform/player_accounts.h"
#include "profile/global_data.h"
#include "services/analytics/brenlow_mgr.h"
#include "ui/dialogs/info_tip.h"

namespace wm {
namespace {

bool IsAvailable() {
    // `Auth` and `Accounts` dereference their pointers unchecked, so each path that leads to them
    // has to pass this test first. `Run` makes it for the routines.
    return AuthenticationMgr::Instance && Platform::Current().authentication && Platform::Current().playerAccounts;
}

Authentication& Auth() {
    return *Platform::Current().authentication;
}

PlayerAccounts& Accounts() {
    return *Platform::Current().playerAccounts;
}

/// On the manager, so that it outlives the scene that asked.
Job Run(Routine routine) {
    return IsAvailable() ? AuthenticationMgr::Instance->StartRoutine(std::move(routine)) : Job();
}

/// A listener's fault must not pass for the service's.
void Announce(std::string_view event, const std::any& param = {}) {
    Guarded([&] { EventMgr::FireEvent(event, param); });
}

// Keeps an `OnlineError` to itself, so a routine that awaits this one goes on normally either way.
// Success is told by the `signedIn` report, not by a result.
Routine AnonymousSignIn() {
    try {
        co_await Auth().SignInAnonymously();
    } catch (const OnlineError& error) {
        Log::Error(error.what());
    }
}

Routine BrowserSignIn() {
    // The browser part is already done, so only the second half is needed. It runs as a routine of
    // its own, and this job ends without waiting for it.
    if (Accounts().IsSignedIn()) co_return AuthenticationMgr::SignInAuthenticationServiceWithVornicPlayerAccount();
    // `false` keeps `SignOut` from starting another anonymous sign-in, which would compete with
    // the account that is about to be asked for.
    if (AuthenticationMgr::IsAuthorized() && AuthenticationMgr::IsAnonymousAccount()) AuthenticationMgr::SignOut(false);
    BrenlowMgr::LogEvent("Login_Vornic_Account_Start");
    try {
        co_await Accounts().StartSignIn();
        co_return;
    } catch (const OnlineError& error) {
        if (error.Code() == EOnlineError::Replaced) co_return;  // The newer attempt will tell how it ended.
        Log::Error(error.what());
        Announce(AuthenticationMgr::kAccountLoginFailed, std::string(error.what()));
    }
    // Stands after the handler because C++ forbids `co_await` inside a `catch` block. Only a
    // failed attempt gets here: success and replacement have both returned, and neither may be
    // followed by an anonymous session.
    co_await AnonymousSignIn();
}

void AnnounceFailedAccountSignIn(const std::any& reason) {
    Announce(AuthenticationMgr::kAccountLoginFailed, reason);
    BrenlowMgr::LogEvent("Login_Vornic_Account_Failed");
    Log::Info("SignIn with vornic is failed.");
}

Routine AccountSignIn() {
    try {
        const std::string accessToken = Accounts().AccessToken();
        co_await Auth().SignInWithPlayerAccount(accessToken);
    } catch (const OnlineError& error) {
        Log::Error(error.what());
        co_return AnnounceFailedAccountSignIn(std::string(error.what()));
    }
    // The call can end without an error and still leave no session. There is no error text then,
    // so the event carries an empty `std::any`, and listeners must check for a value before they
    // cast it.
    if (!AuthenticationMgr::IsAuthorized()) {
        AnnounceFailedAccountSignIn({});
        co_await AnonymousSignIn();
        co_return;
    }
    // Announced before the name is fetched, so a listener cannot rely on the account's name or on
    // the profile's nickname being up to date yet.
    Announce(AuthenticationMgr::kAccountLoginSuccess);
    BrenlowMgr::LogEvent("Login_Vornic_Account_Success");
    Log::Info("SignIn with vornic is successful.");
    co_await Auth().FetchPlayerName();  // A failure is only logged: the player is signed in all the same.
    GlobalData::PlayerData.SetNickName(AuthenticationMgr::GetPlayerDisplayName());
}

// The nickname is taken by value: the coroutine outlives the call that started it, and a reference
// could dangle after the first suspension.
Routine Rename(std::string nickname) {
    try {
        co_await Auth().UpdatePlayerName(nickname);
    } catch (const OnlineError& error) {
        const bool invalid = error.Code() == EOnlineError::InvalidParameters;
        Log::Error(invalid ? Concat("参数错误：", error.what()) : Format("修改失败：{0}", EnumName(error.Code())));
        // The pointer form of the cast yields null for other kinds of error, which are then only
        // logged.
        if (dynamic_cast<const AuthenticationError*>(&error)) InfoTip::AddSmall(StringMgr::Get("ui_修改昵称失败"));
        co_return;
    }
    InfoTip::AddSmall(StringMgr::Get("ui_修改昵称成功"));
    // Takes the name back from the service instead of the typed text, so the profile holds what
    // the service made of it, without the number.
    GlobalData::PlayerData.SetNickName(AuthenticationMgr::GetPlayerDisplayName());
    Log::Info("昵称修改成功");
}

// Empty text counts as blank too, since `all_of` is true for an empty range.
bool IsBlank(const std::string& text) {
    constexpr std::u32string_view kWhiteSpace = U" \t\n\v\f\r\u0085\u00a0\u1680\u2028\u2029\u202f\u205f\u3000";
    return std::ranges::all_of(Utf8::Decode(text), [&](char32_t character) {
        return kWhiteSpace.find(character) != kWhiteSpace.npos || (character >= U'\u2000' && character <= U'\u200a');
    });
}

/// The name of the text that says why; empty when the nickname can be sent.
std::string_view NicknameRefusal(const std::string& nickname) {
    // The order decides which reason the player reads: a nickname of two spaces is refused as
    // empty, not for containing a space. The session is checked last, so faults of the text are
    // told even to someone who is signed out.
    if (IsBlank(nickname)) return "ui_修改昵称出错_不能为空";
    // Measured in UTF-16 units, where a character beyond U+FFFF takes two: 26 such emoji make 52
    // and are refused, while 50 Chinese characters of the basic plane just fit.
    if (Count(Utf8::ToUtf16(nickname)) > AuthenticationMgr::kMaxNicknameLength) return "ui_修改昵称出错_大于50个字符";
    if (nickname.find(' ') != nickname.npos) return "ui_修改昵称出错_包含空格";
    if (!AuthenticationMgr::IsAuthorized()) return "ui_修改昵称出错_需要先登录";
    return {};
}

}  // namespace

WM_COMPONENT(AuthenticationMgr, Component);

void AuthenticationMgr::OnCreate() {
    // Must precede `Run`, which needs `Instance` to find the manager and would otherwise drop the
    // start-up.
    Instance = this;
    Run(StartUp());
}

void AuthenticationMgr::OnDestroy() {
    // A manager that has been superseded must leave the callbacks alone, as they now serve its
    // successor.
    if (Instance != this || !IsAvailable()) return;
    Auth().reports = {};
    Accounts().signedIn = nullptr;
}

Routine AuthenticationMgr::StartUp() {
    const std::string environment = "production";
    co_await Auth().Initialize(environment);
    // Set before the first sign-in below, or that one would pass without its `signedIn` report and
    // nobody would receive `kSignedIn`.
    Auth().reports = {.signedIn = OnAuthenticationSignedIn,
                      .signedOut = OnAuthenticationSignedOut,
                      .signInFailed = OnAuthenticationSignInFailed,
                      .expired = OnAuthenticationExpired};
    Accounts().signedIn = SignInAuthenticationServiceWithVornicPlayerAccount;
    Log::Info(Auth().SessionTokenExists() ? "Olvan : Cached session found, try login automatically"
                                          : "Olvan : There is no cached session information");
    co_await AnonymousSignIn();
}

void AuthenticationMgr::OnAuthenticationSignedIn() {
    Log::Info(Concat("Olvan login successful, Is authorized:", IsAuthorized()));
    Announce(kSignedIn);
}

void AuthenticationMgr::OnAuthenticationSignedOut() {
    Log::Info("Olvan logout successful");
}

void AuthenticationMgr::OnAuthenticationSignInFailed() {
    Log::Info("Olvan login failed");
}

void AuthenticationMgr::OnAuthenticationExpired() {
    Log::Info("Olvan The access token was not refreshed and has expired");
    SignInAnonymouslyAsync();
}

std::string AuthenticationMgr::PlayerID() {
    return IsAvailable() ? Auth().PlayerId() : "";
}

bool AuthenticationMgr::IsAuthorized() {
    return IsAvailable() && Auth().IsAuthorized();
}

bool AuthenticationMgr::IsAnonymousAccount() {
    if (!IsAvailable() || !Auth().IsSignedIn()) return true;
    const LinkedIdentities ids = Auth().Identities();
    // One linked identity of any of these kinds is enough to make the player more than anonymous.
    return ids.playerAccount.empty() && ids.google.empty() && ids.apple.empty() && ids.facebook.empty() &&
           ids.googlePlayGames.empty() && ids.appleGameCenter.empty();
}

std::string AuthenticationMgr::GetPlayerFullName() {
    if (!IsAuthorized()) {
        Log::Error("AuthenticationMgr.GetPlayerFullName: Player not logged in, return empty string");
        return "";
    }
    // The fetch is not awaited, so the first call may still return an empty name. A later call
    // finds it once it has arrived.
    if (Auth().PlayerName().empty()) Auth().FetchPlayerName();
    return Auth().PlayerName();
}

std::string AuthenticationMgr::WithoutNumber(const std::string& fullName) {
    const std::size_t mark = fullName.rfind('#');
    // Only a number after the last '#' is cut: "A#b#12" becomes "A#b", and "Aki#x" stays whole.
    // The test asks whether a number was parsed, not whether it differs from zero, so "Aki#0"
    // becomes "Aki".
    const bool numbered = mark != fullName.npos && ParseNumber<std::int32_t>(fullName.substr(mark + 1));
    return numbered ? fullName.substr(0, mark) : fullName;
}

Job AuthenticationMgr::SignInAnonymouslyAsync() {
    return Run(AnonymousSignIn());
}

Job AuthenticationMgr::SignInVornicPlayerAccountsAsync() {
    return Run(BrowserSignIn());
}

void AuthenticationMgr::SignInAuthenticationServiceWithVornicPlayerAccount() {
    Run(AccountSignIn());
}

void AuthenticationMgr::SignOut(bool autoUseAnonomyousAccount) {
    if (!IsAvailable()) return;
    Auth().SignOut();
    Accounts().SignOut();
    // Has to come before the anonymous sign-in, which would otherwise resume the session that was
    // just left.
    Auth().ClearSessionToken();
    if (autoUseAnonomyousAccount) SignInAnonymouslyAsync();
    Preferences::Flush();
}

Job AuthenticationMgr::SetPlayerNicknameAsync(const std::string& nickname) {
    const std::string_view refusal = NicknameRefusal(nickname);
    if (refusal.empty()) return Run(Rename(nickname));
    InfoTip::AddMedium(StringMgr::Get(refusal));
    return {};
}

}  // namespace wm
