/*
 * Signs a player in through the browser, in steps that hang on one Attempt. StartSignIn pings the
 * service, OpenSignInPage starts a listener and opens the page, and Receive stores the code that
 * the browser brings back. Pump finds that code and exchanges it for a token, which
 * TakeAccessToken puts into the session before it fulfils the promise. Replacing or clearing
 * mAttempt ends an attempt, and late answers to it are then dropped.
 */
#include "platform/client/browser_accounts.h"

#include <atomic>

#include "engine/base/format.h"
#include "platform/http/server.h"
#include "platform/service/account_pages.h"
#include "platform/service/page.h"
#include "platform/service/secrets.h"

namespace wm::online {
namespace {

using Clock = std::chrono::steady_clock;

/// The address of a page: the configured one, or else that of the service which has just answered.
std::string PageAddress(const std::string& configured, const Reply& ping, std::string_view path) {
    // Body() throws if the ping failed. That matters only when the address must come from the
    // reply, so a configured deletion page opens even while the service is down.
    if (configured.empty()) ping.Body();
    std::string address = configured.empty() ? Concat(ping.address, path) : configured;
    RequireSafeAddress(address);
    return address;
}

}  // namespace

struct BrowserAccounts::Attempt {
    /// Runs on the listener's threads.
    HttpResponse Receive(const HttpRequest& request) {
        const std::scoped_lock lock(mutex);
        // Comparing digests keeps the duration of the comparison from telling how much of the
        // state matched.
        if (request.path != kRedirectPath || Digest(FieldOf(request.fields, "state")) != Digest(state)) {
            return BadSignInLinkPage();
        }
        // The first return counts; reloading the page changes nothing.
        if (!code) code = FieldOf(request.fields, "code");
        return MessagePage(200, code->empty() ? "Sign-in cancelled" : "All done here",
                           "You can close this page and go back to the game.");
    }

    std::optional<std::string> Code() {
        const std::scoped_lock lock(mutex);
        return code;
    }

    // Needs the running listener. The exchange must name the same address as the sign-in page was
    // given.
    std::string Redirect() const { return Concat(listener->Address(), kRedirectPath); }

    const Promise<> promise;
    const std::string state = RandomToken();
    const std::string verifier = RandomToken();
    // Shared, because the browser's callback may come after the attempt is gone.
    const std::shared_ptr<std::atomic<bool>> browserFailed = std::make_shared<std::atomic<bool>>(false);
    /// Set while the player is in the browser.
    std::optional<Clock::time_point> deadline;

    std::mutex mutex;
    /// What the browser came back with; empty when the player cancelled.
    std::optional<std::string> code;
    // Declared last and so destroyed first, while the mutex, state and code that Receive uses
    // still exist.
    std::optional<HttpServer> listener;
};

Future<> BrowserAccounts::StartSignIn() {
    Abandon(EOnlineError::Replaced, "A newer sign-in has replaced this one.");
    mAttempt = std::make_shared<Attempt>();
    Step("ping", {}, &BrowserAccounts::OpenSignInPage);
    return mAttempt->promise.GetFuture();
}

void BrowserAccounts::OpenSignInPage(const Reply& ping) {
    ping.Body();  // There is no point in sending the player to a service that is down.
    const OnlineOptions& options = mSession->GetLink().Options();
    const std::string page = PageAddress(options.signInPage, ping, kSignInPath);
    Attempt& attempt = *mAttempt;
    try {
        attempt.listener.emplace(ListenOptions{.threads = 6}, std::bind_front(&Attempt::Receive, &attempt));
    } catch (const Error& error) {
        throw PlayerAccountsError(EOnlineError::NoBrowser, error.what());
    }
    // From here on Pump watches the attempt.
    attempt.deadline = Clock::now() + options.signInTimeout;
    const std::string query = EncodeQuery(
        {{"redirect_uri", attempt.Redirect()}, {"state", attempt.state}, {"code_challenge", Digest(attempt.verifier)}});
    // A configured page that already has a query, such as "?lang=en", is continued with "&".
    options.openBrowser(Concat(page, page.find('?') == page.npos ? "?" : "&", query),
                        [failed = attempt.browserFailed] { *failed = true; });
}

void BrowserAccounts::Pump(EPace) {
    // Without a deadline the attempt is waiting for a ping or an exchange, whose answer arrives
    // through Step.
    if (!mAttempt || !mAttempt->deadline) return;
    // Looked at first, so that a code which has arrived wins over a deadline that passed before
    // this pump.
    if (const auto code = mAttempt->Code()) {
        if (code->empty()) return Abandon(EOnlineError::Cancelled, "The sign-in was cancelled.");
        // Keeps the next Pump from sending the same code again or timing out during the exchange.
        mAttempt->deadline.reset();
        Step("token/exchange",
             {{"code", *code}, {"code_verifier", mAttempt->verifier}, {"redirect_uri", mAttempt->Redirect()}},
             &BrowserAccounts::TakeAccessToken);
    } else if (*mAttempt->browserFailed) {
        Abandon(EOnlineError::NoBrowser, "No browser could be opened.");
    } else if (Clock::now() >= *mAttempt->deadline) {
        Abandon(EOnlineError::TimedOut, "The sign-in was not finished in time.");
    }
}

void BrowserAccounts::TakeAccessToken(const Reply& exchange) {
    const auto token = exchange.Body().find("token");
    if (token == exchange.body.end() || !token->is_string()) {
        throw OnlineError(EOnlineError::BadAnswer, "The answer holds no token.");
    }
    mSession->accountAccessToken = *token;
    // Cleared before anyone is told, so that a handler may start a new sign-in without this one
    // counting as replaced. The local pointer keeps the promise alive until it is fulfilled.
    const auto attempt = std::exchange(mAttempt, nullptr);
    Guarded([this] { RunIfSet(signedIn); });
    attempt->promise.SetValue();
}

void BrowserAccounts::Step(const std::string& path, const Json& body, void (BrowserAccounts::*next)(const Reply&)) {
    const std::weak_ptr<Attempt> begunFor = mAttempt;
    mSession->GetLink().Call(path, "", body, [this, begunFor, next](const Reply& reply) {
        // Only this object owns an attempt, so while that lives, so does this.
        const auto attempt = begunFor.lock();
        if (!attempt) return;
        try {
            (this->*next)(reply);
        } catch (const std::exception&) {
            // Cleared first for the same reason: whoever receives the error may try again at once.
            mAttempt = nullptr;
            attempt->promise.SetError(std::current_exception());
        }
    });
}

// The attempt ends at once, and its listener with it, but the error is delivered through Later.
// StartSignIn can therefore go on to set up its own attempt before the old caller hears of the
// failure.
void BrowserAccounts::Abandon(EOnlineError code, const std::string& message) {
    if (!mAttempt) return;
    mSession->GetLink().Later([promise = std::exchange(mAttempt, nullptr)->promise, code, message] {
        promise.SetError(std::make_exception_ptr(PlayerAccountsError(code, message)));
    });
}

void BrowserAccounts::SignOut() {
    Abandon(EOnlineError::Cancelled, "The player has signed out.");
    // The token is forgotten here whatever the service answers; an empty one sends nothing.
    mSession->GetLink().Revoke(std::exchange(mSession->accountAccessToken, ""));
}

Future<> BrowserAccounts::OpenDeletionPage() {
    const Promise<> promise;
    Link& link = mSession->GetLink();
    link.Call("ping", "", {}, [promise, &options = link.Options()](const Reply& ping) {
        Settle(promise, [&] { options.openBrowser(PageAddress(options.deletionPage, ping, kDeletionPath), [] {}); });
    });
    return promise.GetFuture();
}

}  // namespace wm::online
