#pragma once

#include "engine/base/format.h"
#include "foundation/text/string_mgr.h"
#include "services/account/authentication_mgr.h"
#include "tests/support/game/game_test.h"
#include "tests/support/online/account_form.h"

namespace wm::test {

/// Plays the real game against its embedded service, unless the settings name a server.
class OnlineTest : public GameTest {
protected:
    /// A scene with an account button, the account dialogs and both leaderboards, and a player who has a session.
    void StageOnline(const Options& options = {}) {
        Stage(R"(
            children:
              - include: Account/Popups
              - include: Leaderboard/Page
              - include: Kit/Messages
              - include: Kit/Canvas
                children:
                  - {include: Kit/IconButton, with: {click: AccountPopups.OnClickAccountEnterBtn}, name: Account,
                     rect: {at: [-500, 0]}}
                  - {include: Kit/Panel, with: {width: 480, height: 370}, children: [{include: Leaderboard/Widget}]}
        )",
              options);
        WaitUntil(AuthenticationMgr::IsAuthorized, "a session");
    }

    /// Does something and gives the address that the game then opens.
    std::string PageOpenedBy(const Action& action) {
        const std::size_t before = OpenedUrls().size();
        action();
        WaitUntil([&] { return OpenedUrls().size() > before; }, "a web page");
        return OpenedUrls().back();
    }

    void SignIn(const std::string& login, const std::string& choice = "create") {
        FinishSignInPage(PageOpenedBy(AuthenticationMgr::SignInVornicPlayerAccountsAsync), login, choice);
        WaitForAccount();
    }

    void WaitForAccount() {
        WaitUntil(AuthenticationMgr::HasAccount, "an account");
        Frames(3);
    }

    /// Presses the button and agrees to the question that it brings up.
    void TapAndConfirm(const std::string& button) {
        TapWhenReady(button);
        TapWhenReady("OkCancelDlg/Dialog/Panel/Answers/Ok");
    }

    /// Replaces the text of the open input dialog and confirms it.
    void EnterText(const std::string& text) {
        WaitFor("TextInputDlg/Dialog");
        for (int i = 0; i < AuthenticationMgr::kMaxNicknameLength; ++i) PressKey(EKey::Backspace);
        Type(text);
        TapWhenReady("TextInputDlg/Dialog/Panel/Answers/Ok");
    }

    Tracked mOwner;
};

}  // namespace wm::test
