/*
 * Answers two browser forms that share one flow: a GET shows the form, a POST runs that page's own
 * step, and a Refusal thrown in the step brings the form back with its reason. Signing in ends in
 * a redirect that carries a code to the game, deleting in a plain message. Both pages draw on the
 * same attempt limiters, so tries on one count on the other.
 */
#include "platform/service/account_pages.h"

#include "engine/base/format.h"
#include "engine/base/text.h"
#include "platform/service/page.h"
#include "platform/service/players.h"
#include "platform/service/refusal.h"
#include "platform/service/secrets.h"

namespace wm::online {
namespace {

// With no action, a form posts to its own address, whose query names the sign-in attempt.
constexpr std::string_view kForm = R"(<p>{0}</p><p role="alert">{1}</p>
<form method="post">
<label>Account name <input name="login" value="{2}" required maxlength="32" autocomplete="username" autofocus></label>
<label>Password <input name="password" type="password" required maxlength="128" autocomplete="current-password"></label>
{3}
</form>)";

constexpr std::string_view kSignInButtons = R"(
<small>New here? Choose a name and a password of 8 or more characters.</small>
<button id="sign-in" name="choice" value="sign-in">Sign in</button>
<button id="create" name="choice" value="create">Create account</button>
<button id="cancel" name="choice" value="cancel" formnovalidate>Cancel</button>)";

constexpr std::string_view kDeleteButton = R"(<button id="delete">Delete my account for good</button>)";

/// Whether the text has a fitting length and only letters, digits, ".", "_" and "-".
bool IsWord(const std::string& text, std::size_t shortest, std::size_t longest) {
    return text.size() >= shortest && text.size() <= longest &&
           ToLower(text).find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789._-") == std::string::npos;
}

/// A code goes nowhere but to a game on the player's own machine.
bool IsGameRedirect(std::string_view address) {
    constexpr std::string_view kStart = "http://127.0.0.1:";
    if (!address.starts_with(kStart)) return false;
    const auto port = ParseNumber<uint16_t>(Split(address.substr(kStart.size()), "/").front());
    return port && address == Concat(kStart, *port, kRedirectPath);
}

std::string LoginOf(const HttpRequest& request) {
    std::string login(Trim(FieldOf(request.fields, "login")));
    Require(IsWord(login, 3, 32), ERefusal::Invalid,
            "An account name has 3 to 32 letters (A to Z), digits, dots, dashes or underscores.");
    return login;
}

}  // namespace

template <class Submit>
HttpResponse AccountPages::RunForm(const HttpRequest& request, const std::string& sender, std::string_view heading,
                                   std::string_view introduction, std::string_view buttons, Submit submit) {
    // Only the name is filled in again; the password has to be typed anew. The name and the
    // problem are escaped, but the introduction and the buttons go in as markup, so those two must
    // never hold text from a request.
    const auto form = [&](int status, std::string_view problem) {
        const std::string login = EscapeHtml(FieldOf(request.fields, "login"));
        return Page(status, heading, Format(kForm, introduction, EscapeHtml(problem), login, buttons));
    };
    try {
        return request.method == "POST" ? submit() : form(200, "");
    } catch (const Refusal& refusal) {
        // The name is logged only if it is well formed, which keeps line breaks and other stray
        // input out of the log.
        const std::string login = ToLower(Trim(FieldOf(request.fields, "login")));
        // Counted by reason, so that a flood of one kind of refusal hides no lockout.
        mLog.WarnLine(refusal.what(),
                      Concat("Refused ", request.path, " from ", sender,
                             IsWord(login, 3, 32) ? " for the account " + login : "", ": ", refusal.what()));
        return form(refusal.Status(), refusal.what());
    }
}

HttpResponse AccountPages::SignIn(const HttpRequest& request, const std::string& sender, int64_t now) {
    const std::string redirect = FieldOf(request.fields, "redirect_uri");
    const std::string state = FieldOf(request.fields, "state");
    const std::string challenge = FieldOf(request.fields, "code_challenge");
    // Checked on the post as well as on the first view, and before any redirect is built, since
    // even a cancel sends the browser to this address.
    if (!IsGameRedirect(redirect) || !IsWord(state, 16, 128) || !IsWord(challenge, kTokenLength, kTokenLength)) {
        mLog.WarnLine("A malformed sign-in link",
                      Concat("Refused ", kSignInPath, " from ", sender, ": the link is malformed."));
        return BadSignInLinkPage();
    }
    const auto backToGame = [&](const std::string& name, const std::string& value) {
        // Status 303 makes the browser fetch the address with GET, so the posted password is not
        // sent on to the game.
        return HttpResponse{303, {{"Location", redirect + "?" + EncodeQuery({{name, value}, {"state", state}})}}};
    };
    const char* introduction = mEmbedded ? "No server is set up, so your account, its saved progress and its scores "
                                           "all stay on this computer."
                                         : "Keep your progress in the cloud and take your place on the leaderboards.";
    return RunForm(request, sender, "Sign in", introduction, kSignInButtons, [&] {
        const std::string choice = FieldOf(request.fields, "choice");
        // Ahead of the checks on name and password, so that cancelling works with empty fields and
        // uses up no attempt.
        if (choice == "cancel") return backToGame("error", "access_denied");
        const std::string playerId =
            choice == "create" ? Register(request, sender, now) : Authenticate(request, sender, now);
        // A new account is already committed by now: should issuing the code fail, it still exists
        // and the player can sign in with it.
        Transaction db(mDatabase, now);
        const std::string code = IssueToken(db, playerId, TokenKind::Code(challenge, redirect));
        db.Commit();
        return backToGame("code", code);
    });
}

HttpResponse AccountPages::Delete(const HttpRequest& request, const std::string& sender, int64_t now) {
    const char* warning =
        "This removes the account with its cloud save and all its scores, and cannot be undone. "
        "The progress kept by the game itself stays.";
    return RunForm(request, sender, "Delete your account", warning, kDeleteButton, [&] {
        const std::string playerId = Authenticate(request, sender, now);
        Transaction db(mDatabase, now);
        // Only the row in players is named here, so the promise about the save and the scores
        // rests on the database removing them along with it.
        db.Run("DELETE FROM players WHERE id = ?", {playerId});
        db.Commit();
        return MessagePage(200, "Account deleted", "The account, its cloud save and its scores are gone.");
    });
}

std::string AccountPages::Register(const HttpRequest& request, const std::string& sender, int64_t now) {
    const std::string login = LoginOf(request);
    const std::string password = FieldOf(request.fields, "password");
    // Counts characters, not bytes: eight letters of two bytes each are 8, not 16. The limits in
    // the form bind only the browser, hence the check here.
    const int length = Utf8::Length(password);
    Require(length >= 8 && length <= 128, ERefusal::Invalid, "A password has 8 to 128 characters.");
    // After the cheap checks, so a mistyped form costs no attempt, but ahead of the lookup and the
    // hash, so that each sender's probing for names and use of hashing time are limited.
    mAttemptsBySender.Attempt(sender, now);
    // Refused before the slow hash; the transaction below looks again, for a name taken in the meantime.
    Require(mDatabase.Read("SELECT 1 FROM players WHERE login = ?", {login}).empty(), ERefusal::Invalid,
            "That account name is taken.");
    const std::string hash = HashPassword(password);

    Transaction db(mDatabase, now);
    const Player player = CreateAccount(db, login, hash);
    db.Commit();
    return player.id;
}

std::string AccountPages::Authenticate(const HttpRequest& request, const std::string& sender, int64_t now) {
    const std::string login = ToLower(LoginOf(request));
    const std::string loginAndSender = login + " " + sender;
    mAttemptsBySender.Attempt(sender, now);
    // Only a wrong password counts against the account: a guess turned away as busy was never tried, and counting it
    // would let a burst of them lock the owner out.
    mAttemptsByLoginAndSender.Check(loginAndSender, now);
    // About ten senders with 10 wrong passwords each bring an account to its ceiling of 100, and
    // then a fresh sender is refused too.
    mAttemptsByLogin.Check(login, now);
    const auto rows = mDatabase.Read("SELECT id, password_hash FROM players WHERE login = ?", {login});
    // An unknown name and a wrong password share this branch, with the same counts and the same
    // message. The test for no rows must come first, as the other reads the first row.
    if (rows.empty() || !MatchesPassword(rows[0].Text(1), FieldOf(request.fields, "password"))) {
        mAttemptsByLoginAndSender.Count(loginAndSender, now);
        mAttemptsByLogin.Count(login, now);
        throw Refusal(ERefusal::Forbidden, "The account name or the password is wrong.");
    }
    // Only this sender's count is cleared. The account's total stays, or each sign-in by the owner
    // would give guessers from many senders a new start.
    mAttemptsByLoginAndSender.Forgive(loginAndSender);
    return rows[0].Text(0);
}

}  // namespace wm::online
