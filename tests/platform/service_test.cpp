/*
 * Runs a real service inside the test process and drives it over HTTP, with a few direct tests of
 * the parts that identify senders, count attempts and bound the calls under way. The fixture owns
 * a temporary folder, a clock that tests move by hand and the service built on both. Most tests
 * take the whole sign-in path: the account form redirects with a code, the code buys an access
 * token, and that is traded for the session token which later calls carry. Refusals are checked by
 * status, and often by what a following call still finds. Some tests also open the service's
 * database file themselves, to hold it or to see what was stored.
 */
#include "platform/service/service.h"

#include <gmock/gmock.h>
#include <netinet/in.h>
#include <unistd.h>

#include <atomic>
#include <future>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <thread>

#include "engine/base/files.h"
#include "engine/base/format.h"
#include "engine/base/temp_folder.h"
#include "platform/http/client.h"
#include "platform/service/admission.h"
#include "platform/service/attempt_limiter.h"
#include "platform/service/secrets.h"
#include "platform/service/senders.h"
#include "tests/support/logged_errors.h"
#include "tests/support/online/account_form.h"

namespace wm::online {
namespace {

using Json = nlohmann::json;
using test::kPassword;
using test::PostAccountForm;
using testing::HasSubstr;
using testing::Not;

const std::string kRedirect = "http://127.0.0.1:4000/signed-in";
// Only its digest goes into the sign-in link. The text itself is first sent when the code is
// exchanged, which is how the service can tell that both came from the same game.
const std::string kVerifier = "the game keeps this to itself";

/// The service as anyone on the network meets it.
class ServiceTest : public testing::Test {
protected:
    // Returns the response whatever its status, so this is the one to use where a refusal is
    // expected. An empty token still sends the header, with nothing after "Bearer ".
    HttpResponse Post(const std::string& call, const std::string& token, const std::string& body = "{}") {
        return SendHttp({.url = mService.Address() + "/api/" + call,
                         .headers = {{"Authorization", "Bearer " + token}, {"Content-Type", "application/json"}},
                         .body = body});
    }

    // For calls that must succeed. The expectation on the status does not stop the test, so after
    // a refusal the body is still parsed, and a body that is not JSON then throws.
    Json Call(const std::string& call, const std::string& token, const Json& body = Json::object()) {
        const HttpResponse response = Post(call, token, body.dump());
        EXPECT_EQ(response.status, 200) << call << ": " << response.body;
        return Json::parse(response.body);
    }

    std::string SignInPage(const std::string& redirect = kRedirect) { return SignInPageOf(mService, redirect); }

    // Takes the service as a parameter for tests that build their own. Each link gets a fresh
    // random state, while the challenge is constant, so that any code obtained through it matches
    // kVerifier.
    static std::string SignInPageOf(const Service& service, const std::string& redirect = kRedirect) {
        return service.Address() + "/sign-in?" +
               EncodeQuery(
                   {{"redirect_uri", redirect}, {"state", RandomToken()}, {"code_challenge", Digest(kVerifier)}});
    }

    /// The body of a request that exchanges a fresh code.
    Json CodeFor(const std::string& login, const std::string& choice) {
        // The code is read from the redirect's query and the redirect is not followed, so nothing
        // needs to listen at kRedirect. The result can be posted to token/exchange as it stands,
        // or with a field altered to test a refusal.
        const std::string to = FieldOf(PostAccountForm(SignInPage(), login, kPassword, choice).headers, "location");
        return {{"code", FieldOf(DecodeQuery(to.substr(to.find('?') + 1)), "code")},
                {"code_verifier", kVerifier},
                {"redirect_uri", kRedirect}};
    }

    /// Gives its session's token.
    std::string NewAccount(const std::string& login) {
        // The access token is used once here and dropped. The session token is a different one:
        // session/account refuses it, as a later test checks.
        const std::string access = Call("token/exchange", "", CodeFor(login, "create"))["token"];
        const std::string token = Call("session/account", access)["token"];
        Call("name/set", token, {{"name", login}});
        return token;
    }

    void Submit(const std::string& token, int score) {
        Call("board/submit", token, {{"board", "level1"}, {"score", score}});
    }

    /// Such as "0:ann=30 1:bob=20 ".
    std::string Rows(const std::string& call, const std::string& token, Json body) {
        // The body is taken by value so that the board can be added to it. Names are cut to three
        // letters because the service appends a number to them, such as "ann#1234", which a test
        // could not predict.
        body["board"] = "level1";
        const Json answer = Call(call, token, body);
        std::string rows;
        for (const Json& row : answer["entries"]) {
            rows += Concat(row["rank"].get<int>(), ":", row["name"].get<std::string>().substr(0, 3), "=",
                           row["score"].get<int>(), " ");
        }
        return rows;
    }

    /// The account form as a proxy forwards it for the player at `from`.
    static HttpResponse PostFormFrom(const std::string& from, const std::string& page, const std::string& login,
                                     const std::string& password, const std::string& choice = "sign-in") {
        return SendHttp({.url = page,
                         .headers = {{"Content-Type", "application/x-www-form-urlencoded"}, {"X-Forwarded-For", from}},
                         .body = EncodeQuery({{"login", login}, {"password", password}, {"choice", choice}})});
    }

    // Gives a bare socket for requests that a proper HTTP client would not send. The caller must
    // close it. Port and address are converted to network byte order, as sockaddr_in requires.
    int ConnectRaw() {
        const int peer = socket(AF_INET, SOCK_STREAM, 0);
        const sockaddr_in address{AF_INET, htons(Url::Parse(mService.Address()).port), {htonl(INADDR_LOOPBACK)}};
        EXPECT_EQ(connect(peer, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
        return peer;
    }

    // The order of these members matters: the service keeps its database in the folder and reads
    // its clock from mNow, so both must be built before it and destroyed after it.
    TempFolder mFolder;
    // Seconds, moved by hand to let codes, sessions and lockouts lapse without waiting. It is
    // atomic because the service may read it from its own threads while a test changes it.
    std::atomic<int64_t> mNow = 1'000'000;
    /// The tests reach it through a proxy on this machine, or directly.
    Service mService{{.database = mFolder.Path("online.db"), .trustedProxies = {"127.0.0.1"}, .clock = [this] {
                          return mNow.load();
                      }}};
};

// Bob reaches 20 before ann does, so he stays ahead of her in the tie, and his second 20 does not
// cost him that place. Cat's later 5 leaves her 30 standing. Before her first score cat has no row
// to look around from, hence the 409.
TEST_F(ServiceTest, BoardKeepsEachBestAndTheEarlierWinsATie) {
    const std::string ann = NewAccount("ann"), bob = NewAccount("bob"), cat = NewAccount("cat");
    Submit(ann, 10);
    Submit(bob, 20);
    EXPECT_EQ(Post("board/around", cat, R"({"board": "level1", "range": 1})").status, 409);
    Submit(cat, 30);
    Submit(ann, 20);
    Submit(bob, 20);
    Submit(cat, 5);
    EXPECT_EQ(Rows("board/page", ann, {{"offset", 0}, {"limit", 20}}), "0:cat=30 1:bob=20 2:ann=20 ");
    EXPECT_EQ(Rows("board/page", ann, {{"offset", 1}, {"limit", 1}}), "1:bob=20 ");
    // Cat is at rank 0, so a range of 1 finds nobody above her and one row below. A range of 0
    // gives just the caller's own row.
    EXPECT_EQ(Rows("board/around", cat, {{"range", 1}}), "0:cat=30 1:bob=20 ");
    EXPECT_EQ(Rows("board/around", ann, {{"range", 0}}), "2:ann=20 ");
}

TEST_F(ServiceTest, OnlyALiveSessionReachesItsOwnData) {
    const std::string ann = NewAccount("ann"), bob = NewAccount("bob");
    const Json annSession = Call("session/resume", ann);
    Call("save/put", ann, {{"values", {{"Gold", 7}}}});
    // Naming ann's id in the body changes nothing: the token alone decides whose save is read.
    // Bob's delete and clear below must likewise miss ann's Gold, which is read again near the end
    // of the test.
    EXPECT_TRUE(Call("save/get", bob, {{"keys", {"Gold"}}, {"player", annSession["id"]}})["values"].empty());
    Call("save/delete", bob, {{"key", "Gold"}});
    Call("save/clear", bob);

    const std::string anonymous = Call("session/anonymous", "")["token"];
    EXPECT_EQ(Post("save/put", anonymous, R"({"values": {"a": 1}})").status, 403);
    EXPECT_EQ(Post("board/submit", anonymous, R"({"board": "level1", "score": 1})").status, 403);
    EXPECT_EQ(Post("session/account", ann).status, 401);

    Call("token/revoke", bob);
    const std::string code = CodeFor("ann", "sign-in")["code"];
    // None of these is a live session token: nothing at all, a random one, the digest of ann's
    // token instead of the token, bob's after it was revoked, a sign-in code not yet exchanged,
    // SQL text and an account's id.
    for (const std::string& bad : {std::string(), RandomToken(), Digest(ann), bob, code, std::string("' OR 1=1 --"),
                                   annSession["id"].get<std::string>()}) {
        EXPECT_EQ(Post("save/keys", bad).status, 401) << bad;
    }

    // A session lasts 90 days from its last resume. Ann resumes on day 89, so on day 178 she is
    // still in, while the anonymous session from day 0 has lapsed. Her save/get on day 178 does
    // not extend the session: on day 179, 90 days after the resume, she is refused.
    const int day = 24 * 3600;
    mNow += 89 * day;
    Call("session/resume", ann);
    mNow += 89 * day;
    EXPECT_EQ(Post("session/resume", anonymous).status, 401);
    EXPECT_EQ(Call("save/get", ann, {{"keys", {"Gold"}}})["values"]["Gold"], 7);
    mNow += day;
    EXPECT_EQ(Post("save/keys", ann).status, 401);
}

TEST_F(ServiceTest, CodeWorksOnceAndOnlyForTheGameThatAsked) {
    const Json exchange = CodeFor("ann", "create");
    // Each round spoils one field and leaves the other two right, so each is shown to be checked
    // by itself. These failures must not use up the code, since the untouched exchange after the
    // loop still has to succeed.
    for (const char* field : {"code", "code_verifier", "redirect_uri"}) {
        Json stolen = exchange;
        stolen[field] = "http://127.0.0.1:4001/signed-in";
        EXPECT_EQ(Post("token/exchange", "", stolen.dump()).status, 401) << field;
    }
    Call("token/exchange", "", exchange);
    EXPECT_EQ(Post("token/exchange", "", exchange.dump()).status, 401);

    const Json late = CodeFor("ann", "sign-in");
    // A code is good for less than the 120 seconds that pass here, even if it was never used.
    mNow += 120;
    EXPECT_EQ(Post("token/exchange", "", late.dump()).status, 401);
}

TEST_F(ServiceTest, ForeignRedirectIsRefusedAndMakesNoAccount) {
    // The cases include a host that merely begins with the loopback address, one where that
    // address is only the user part before the "@", another path, a port above 65535 and a line
    // break that would add a header of its own to the response.
    for (const char* redirect :
         {"", "https://evil.example/signed-in", "http://127.0.0.1.evil.example:80/signed-in",
          "http://127.0.0.1:80@evil.example/signed-in", "http://127.0.0.1:80/other", "http://127.0.0.1:99999/signed-in",
          "http://127.0.0.1:80/signed-in\r\nSet-Cookie: a=b"}) {
        EXPECT_EQ(PostAccountForm(SignInPage(redirect), "ann", kPassword, "create").status, 400) << redirect;
    }
    // Signing in is refused, which shows that none of the "create" forms above made the account
    // before its redirect was turned down.
    EXPECT_EQ(PostAccountForm(SignInPage(), "ann", kPassword).status, 403);
}

TEST_F(ServiceTest, FormRefusesBadAccountsAndLimitsGuessing) {
    NewAccount("ann");
    // Names are compared without regard to case, so "ANN" collides with "ann". The lockout below
    // relies on the same rule when "Ann" is refused for guesses made at "ann".
    EXPECT_THAT(PostAccountForm(SignInPage(), "ANN", kPassword, "create").body, HasSubstr("is taken"));
    EXPECT_EQ(PostAccountForm(SignInPage(), "bob", "7 chars", "create").status, 400);
    const HttpResponse injected = PostAccountForm(SignInPage(), "\"><script>' OR 1=1 --", kPassword);
    EXPECT_EQ(injected.status, 400);
    EXPECT_THAT(injected.body, Not(HasSubstr("<script")));

    const std::string rigged = SignInPage() + "&login=eve&password=known+to+eve";
    EXPECT_EQ(PostAccountForm(rigged, "ann", kPassword).status, 303) << "what is typed counts, not the link";

    // Ten wrong passwords are answered as wrong, and from then on even the right one gets 429. The
    // deletion form shares the count, or it would offer further guesses. The successful sign-in
    // just above uses up none of the ten, and after 600 seconds the account opens again.
    for (int guess = 0; guess < 10; ++guess) EXPECT_EQ(PostAccountForm(SignInPage(), "ann", ToText(guess)).status, 403);
    EXPECT_EQ(PostAccountForm(SignInPage(), "Ann", kPassword).status, 429);
    EXPECT_EQ(PostAccountForm(mService.Address() + "/delete-account", "ann", kPassword).status, 429);
    mNow += 600;
    EXPECT_EQ(PostAccountForm(SignInPage(), "ann", kPassword).status, 303);
}

TEST(SendersTest, ForwardedAddressCountsOnlyFromATrustedProxy) {
    ThrottledLog log(100);
    // The proxies are given with a stray space and in the IPv4-mapped IPv6 form on purpose: both
    // must match the plain addresses used in the cases.
    const Senders senders({"10.0.0.1", " 10.0.0.2", "::ffff:10.0.0.3"}, log);
    const std::tuple<const char*, const char*, const char*, bool> cases[] = {
        // peer, its X-Forwarded-For, the sender, whether a trusted proxy's header is logged as unreadable
        {"198.51.100.7", "", "198.51.100.7", false},
        {"198.51.100.7", "203.0.113.9", "198.51.100.7", false},
        {"198.51.100.7", "junk", "198.51.100.7", false},
        {"10.0.0.1", "", "10.0.0.1", false},
        {"10.0.0.1", "203.0.113.9", "203.0.113.9", false},
        {"10.0.0.1", "6.6.6.6, 203.0.113.9", "203.0.113.9", false},
        {"10.0.0.1", "203.0.113.9,10.0.0.3 , 10.0.0.2", "203.0.113.9", false},
        {"10.0.0.1", "10.0.0.2", "10.0.0.1", true},
        {"10.0.0.1", "203.0.113.9, unknown", "10.0.0.1", true},
        {"::ffff:10.0.0.2", "2001:DB8:0:0::1", "2001:db8::/64", false},
        // With the port that some proxies add.
        {"10.0.0.1", "203.0.113.7:4711", "203.0.113.7", false},
        {"10.0.0.1", "[2001:db8::1]:4711", "2001:db8::/64", false},
        {"10.0.0.1", "[2001:db8::1], 10.0.0.2:80", "2001:db8::/64", false},
        {"10.0.0.1", "203.0.113.7:http", "10.0.0.1", true},
        {"10.0.0.1", "203.0.113.7:70000", "10.0.0.1", true},
        {"10.0.0.1", "[2001:db8::1]4711", "10.0.0.1", true},
        {"10.0.0.1", "[2001:db8::1", "10.0.0.1", true},
        // An IPv6 host chooses its address from a /64, an IPv4 one has one.
        {"2001:db8:1:2:aaaa::1", "", "2001:db8:1:2::/64", false},
        {"2001:db8:1:2:ffff:ffff:ffff:ffff", "", "2001:db8:1:2::/64", false},
        {"2001:db8:1:3::1", "", "2001:db8:1:3::/64", false},
        {"::ffff:198.51.100.7", "", "198.51.100.7", false},
    };
    for (const auto& [peer, forwarded, sender, unreadable] : cases) {
        // Logged lines add up over the cases, so each case compares the count before and after.
        // The difference is checked against a bool: one line if true, none if false.
        const int logged = test::CountLogged("Unreadable X-Forwarded-For: the trusted proxy ");
        EXPECT_EQ(senders.Of({.headers = {{"x-forwarded-for", forwarded}}, .sender = peer}), sender)
            << peer << " forwarding " << forwarded;
        EXPECT_EQ(test::CountLogged("Unreadable X-Forwarded-For: the trusted proxy ") - logged, unreadable)
            << peer << " forwarding " << forwarded;
    }
    EXPECT_THROW(Senders({"proxy.example"}, log), Error);
}

TEST(AttemptLimiterTest, FloodOfNewKeysForgetsTheFewestAttemptsFirst) {
    AttemptLimiter limiter(3, "Too many.", 100);
    // "target" uses up its three attempts and "once" makes one. The flood of keys with one attempt
    // each may push out "once" but not "target", otherwise a flood of made-up names would lift a
    // lockout.
    for (int attempt = 0; attempt < 3; ++attempt) limiter.Attempt("target", 0);
    limiter.Attempt("once", 0);
    for (int key = 0; key < 10'000; ++key) limiter.Attempt(ToText(key), 0);
    EXPECT_THROW(limiter.Check("target", 0), Refusal);
    // If the first attempt at "once" were still remembered, these two would bring it to three and
    // the next would be refused. As it was forgotten, the next is only the third.
    limiter.Attempt("once", 0);
    limiter.Attempt("once", 0);
    EXPECT_NO_THROW(limiter.Attempt("once", 0)) << "forgotten, and so counted afresh";
}

TEST_F(ServiceTest, PlayersBehindATrustedProxyAreCountedApart) {
    for (const bool trusted : {true, false}) {
        // A new service with its own database for each round, so that attempts counted in the
        // first cannot affect the second.
        Service service({.database = mFolder.Path(Concat("proxied", trusted, ".db")),
                         .trustedProxies = trusted ? std::vector<std::string>{"127.0.0.1"} : std::vector<std::string>{},
                         .clock = [this] { return mNow.load(); }});
        // Each form names another account, so that only the sender's limit applies.
        for (int form = 0; form < 60; ++form) {
            EXPECT_EQ(PostFormFrom("203.0.113.1", SignInPageOf(service), Concat("nobody", form), kPassword).status,
                      403);
        }
        EXPECT_EQ(PostFormFrom("203.0.113.1", SignInPageOf(service), "nobody", kPassword).status, 429);
        EXPECT_EQ(PostFormFrom("203.0.113.2", SignInPageOf(service), "nobody", kPassword).status, trusted ? 403 : 429)
            << "trusted: " << trusted;
    }
}

TEST_F(ServiceTest, StrangersGuessesLockOutOnlyThemUntilTheAccountsCeiling) {
    // Guesses count against the name whether or not it has an account yet (else a lockout would tell which names
    // exist), so here they are made before the account, where they cost no hashing.
    const std::tuple<int, int, int> cases[] = {
        // strangers, guesses of each, the owner's sign-in from elsewhere afterwards
        {1, 10, 303}, {1, 30, 303}, {9, 11, 303}, {10, 10, 429}, {12, 10, 429},
    };
    // One sender gets 10 guesses at a name, and the name takes 100 from everyone. Guesses already
    // refused do not count: 9 strangers sending 11 each, plus the extra one below, make 100 sent
    // but only 90 counted, so the owner gets in. Ten strangers with 10 each reach 100, and the
    // owner is locked out. The account's number is part of the addresses, so cases share no
    // senders.
    for (int account = 0; account < Count(cases); ++account) {
        const auto& [strangers, guesses, owner] = cases[account];
        const std::string login = Concat("ann", account);
        for (int stranger = 0; stranger < strangers; ++stranger) {
            for (int guess = 0; guess < guesses; ++guess) {
                PostFormFrom(Concat("203.0.", account, ".", stranger), SignInPage(), login, Concat("guess", guess));
            }
        }
        EXPECT_EQ(PostFormFrom(Concat("203.0.", account, ".0"), SignInPage(), login, "one more guess").status, 429)
            << login;
        // Creating the account works even when its name is locked out, and it does not wipe the
        // guesses counted so far, as the owner's 429 in the last two cases shows.
        NewAccount(login);
        EXPECT_EQ(PostFormFrom("198.51.100.1", SignInPage(), login, kPassword).status, owner) << login;
    }
}

TEST_F(ServiceTest, SignInsTurnedAwayAsBusyCountAsNoGuess) {
    NewAccount("ann");
    // All at once, so that most find the two hashing slots and the four waiting places taken.
    const auto burst = [&](int forms, const auto& post) {
        std::vector<std::future<int>> sent;
        for (int form = 0; form < forms; ++form) sent.push_back(std::async(std::launch::async, post, form));
        std::map<int, int> statuses;
        for (auto& form : sent) ++statuses[form.get()];
        return statuses;
    };
    // Ten senders with 10 guesses each stay within their own limits but would together reach the
    // account's 100. Those turned away as busy must not count, so the total stays below that and
    // the owner can sign in next.
    std::map<int, int> guesses = burst(100, [&](int guess) {
        return PostFormFrom(Concat("203.0.113.", guess % 10), SignInPage(), "ann", Concat("guess", guess)).status;
    });
    EXPECT_GT(guesses[503], 0);
    EXPECT_EQ(guesses[403] + guesses[503], 100);
    EXPECT_EQ(PostFormFrom("198.51.100.1", SignInPage(), "ann", kPassword).status, 303);

    // Thirty correct forms from one sender are more than the 10 wrong ones it may send. A 429 here
    // would mean that success or a busy answer was counted as a guess.
    std::map<int, int> owners =
        burst(30, [&](int) { return PostFormFrom("198.51.100.1", SignInPage(), "ann", kPassword).status; });
    EXPECT_EQ(owners[429], 0);
    EXPECT_GT(owners[303], 0);
}

TEST_F(ServiceTest, RefusalsAreLoggedWithoutSecretsAndAtABoundedRate) {
    const std::string ann = NewAccount("ann");
    const Json code = CodeFor("ann", "sign-in");
    Json wrongVerifier = code;
    wrongVerifier["code_verifier"] = "a verifier that no game made";
    const std::string unknownToken = RandomToken();
    // Eleven guesses: ten are logged as a wrong password and the last as too many attempts, which
    // gives both of the /sign-in lines expected below.
    for (int guess = 0; guess <= 10; ++guess) PostFormFrom("203.0.113.5", SignInPage(), "ann", Concat("guess", guess));
    Json tooManyKeys;
    for (int i = 0; i <= 5000; ++i) tooManyKeys["values"][ToText(i)] = i;
    Post("save/put", ann, tooManyKeys.dump());
    Post("save/get", ann, R"({"keys": [)");
    Post("save/keys", unknownToken);
    Post("token/exchange", "", wrongVerifier.dump());

    const char* lines[] = {
        "Refused /sign-in from 203.0.113.5 for the account ann: The account name or the password is wrong.",
        "Refused /sign-in from 203.0.113.5 for the account ann: Too many attempts.",
        "Refused /api/save/put from 127.0.0.1: The cloud save would be too large.",
        "Refused /api/save/get from 127.0.0.1: The body is not a JSON object.",
        "Refused /api/save/keys from 127.0.0.1: The token is not valid or has expired.",
        "Refused /api/token/exchange from 127.0.0.1: The token is not valid or has expired.",
    };
    for (const char* line : lines) EXPECT_GE(test::CountLogged(line), 1) << line;
    // Here `ann` is her session token, not her name, which the log may show. "guess" is the start
    // of each wrong password sent above.
    for (const std::string& secret :
         {kPassword, std::string("guess"), ann, unknownToken, code["code"].get<std::string>(),
          wrongVerifier["code_verifier"].get<std::string>()}) {
        EXPECT_EQ(test::CountLogged(secret), 0) << secret;
    }

    // The limit goes by reason, not by call. Two lines with this same reason were logged above,
    // for save/keys and token/exchange, so 18 of the 50 fit within the 20 and 32 are left out. The
    // next refusal after the minute reports those 32 and is logged itself, which makes 19.
    for (int call = 0; call < 50; ++call) Post("name/get", unknownToken);
    EXPECT_EQ(test::CountLogged("Refused /api/name/get"), 18) << "20 a minute for each reason";
    mNow += 60;
    Post("name/get", unknownToken);
    EXPECT_EQ(
        test::CountLogged(R"(Left out of the log in a minute: 32 more of "The token is not valid or has expired.")"),
        1);
    EXPECT_EQ(test::CountLogged("Refused /api/name/get"), 19);
}

TEST_F(ServiceTest, HopelessSaveIsRefusedBeforeItCostsTheDatabase) {
    const std::string ann = NewAccount("ann");
    Json tooManyKeys;
    for (int i = 0; i <= 5000; ++i) tooManyKeys["values"][ToText(i)] = i;
    // Has 100,000 keys in about 989,000 bytes, below the megabyte that another test sends as a
    // single value, so it is the number of keys that makes it hopeless.
    std::string tiny = R"({"values": {)";
    for (int i = 0; i < 100'000; ++i) tiny += Concat(i == 0 ? "" : ",", "\"", i, "\":0");
    tiny += "}}";

    Database file(mFolder.Path("online.db"));
    // Held until the test ends, so a save that got as far as writing would be stuck behind it. The
    // answers below can therefore only come from checks made before that. The account has to be
    // created first, since that writes too.
    Transaction hold(file, 0);
    const std::pair<std::string, int> cases[] = {{tooManyKeys.dump(), 413}, {tiny, 413}, {R"({"values": [1]})", 400}};
    for (const auto& [body, status] : cases) {
        const HttpResponse response = Post("save/put", ann, body);
        EXPECT_EQ(response.status, status) << response.body;
    }
}

TEST_F(ServiceTest, CallsUnderWayAreBoundedForEachAccountAndForLargeWrites) {
    const std::string ann = NewAccount("ann");
    std::vector<std::string> accounts;
    for (int account = 0; account < 6; ++account) accounts.push_back(NewAccount(Concat("bob", account)));
    const std::string small = R"({"values": {"a": 1}})";
    const std::string large = Concat(R"({"values": {"a": ")", std::string(64 << 10, 'x'), R"("}})");
    const struct {
        std::vector<std::string> tokens;
        const std::string& body;
        std::multiset<int> expected;
    } cases[] = {
        // An account has two under way; all accounts together write one large save while four wait, and small
        // saves never wait for that.
        {{ann, ann, ann}, small, {200, 200, 429}},
        {accounts, large, {200, 200, 200, 200, 200, 503}},
        {accounts, small, {200, 200, 200, 200, 200, 200}},
    };
    for (const auto& [tokens, body, expected] : cases) {
        // Opened anew for each case, and declared before the transaction so that it outlives it.
        // The transaction sits in an optional so that it can be ended in mid-case.
        Database file(mFolder.Path("online.db"));
        std::optional<Transaction> hold(std::in_place, file, 0);
        std::vector<std::future<int>> calls;
        for (const std::string& token : tokens) {
            calls.push_back(std::async(std::launch::async, [&] { return Post("save/put", token, body).status; }));
        }
        // The database is held, so the first to finish can only be one refused.
        const auto finished = [](std::future<int>& call) {
            return call.wait_for(std::chrono::milliseconds(1)) == std::future_status::ready;
        };
        // Waits until some call has been refused, so that the others are still under way when that
        // happens. The last case expects no refusal and simply runs out the 300 ms.
        const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(300);
        while (std::ranges::none_of(calls, finished) && std::chrono::steady_clock::now() < until) continue;
        // Must come before the results are collected, as the admitted calls cannot finish while
        // the database is held. Which of the calls is refused depends on timing, so the statuses
        // are compared without their order.
        hold.reset();
        std::multiset<int> statuses;
        for (auto& call : calls) statuses.insert(call.get());
        EXPECT_EQ(statuses, expected);
    }
}

TEST(AdmissionTest, RefusesAtOnceBeyondItsBoundForEachKey) {
    Admission admission(2, 0, ERefusal::Busy, "Busy.");
    {
        // Two passes for "ann" fill her bound and, as no waiting is allowed, the third call throws
        // at once. "bob" has a count of his own. The passes give their places back at the end of
        // the block, so "ann" can enter again after it.
        const Admission::Pass first = admission.Enter("ann"), second = admission.Enter("ann");
        EXPECT_THROW((void)admission.Enter("ann"), Refusal);
        const Admission::Pass other = admission.Enter("bob");
    }
    const Admission::Pass again = admission.Enter("ann");
}

TEST(AdmissionTest, WaitingCallGetsTheTurnOnceOneLeaves) {
    Admission admission(1, 1, ERefusal::Busy, "Busy.");
    std::optional<Admission::Pass> first(admission.Enter("ann"));
    // Blocks inside Enter until the first pass is gone, then drops its own at once. The main
    // thread must see it waiting before going on, or the next call could take the waiting place
    // itself and hang instead of being refused.
    auto waiting = std::async(std::launch::async, [&] { (void)admission.Enter("ann"); });
    while (admission.Waiting("ann") == 0) std::this_thread::yield();
    EXPECT_THROW((void)admission.Enter("ann"), Refusal) << "one runs and one waits";
    const Admission::Pass other = admission.Enter("bob");
    // Still blocked although "bob" got in, so it waits for a place under its own key. Resetting
    // the first pass is what lets it through, and get() would rethrow a refusal.
    EXPECT_EQ(waiting.wait_for(std::chrono::milliseconds(0)), std::future_status::timeout);
    first.reset();
    waiting.get();
    EXPECT_EQ(admission.Waiting("ann"), 0);
    const Admission::Pass again = admission.Enter("ann");
}

TEST_F(ServiceTest, FormsFindingTheHashingTakenAreRefusedAsBusyAndCountAsNoGuess) {
    NewAccount("ann");
    Admission& hashing = PasswordHashing();
    // Takes both hashing slots of the process-wide admission that the forms go through, under the
    // same empty key. The account must exist before this, since creating one needs a slot as well.
    std::optional<Admission::Pass> first(hashing.Enter("")), second(hashing.Enter(""));
    std::vector<std::future<void>> waiting;
    // These fill the four waiting places. The forms are sent only once all four are seen waiting.
    // Otherwise a form could take a place and block while this thread holds the slots.
    for (int call = 0; call < 4; ++call) {
        waiting.push_back(std::async(std::launch::async, [&] { (void)hashing.Enter(""); }));
    }
    while (hashing.Waiting("") < 4) std::this_thread::yield();
    // More than the 10 wrong passwords that a sender may try.
    for (int guess = 0; guess < 12; ++guess) {
        const HttpResponse refused = PostFormFrom("203.0.113.5", SignInPage(), "ann", Concat("guess", guess));
        EXPECT_EQ(refused.status, 503);
        EXPECT_THAT(refused.body, HasSubstr("The server is busy."));
    }
    EXPECT_EQ(PostFormFrom("203.0.113.5", SignInPage(), "bob", kPassword, "create").status, 503);
    first.reset();
    second.reset();
    // Lets the queue drain before the last sign-in, which could otherwise still find it full. That
    // sign-in succeeds because the 12 busy answers were not counted as wrong guesses.
    for (auto& call : waiting) call.get();
    EXPECT_EQ(PostFormFrom("203.0.113.5", SignInPage(), "ann", kPassword).status, 303);
}

TEST_F(ServiceTest, BadRequestGetsAReasonAndChangesNothing) {
    const std::string ann = NewAccount("ann");
    // A key that would break a statement pasted together from text. It has to be stored and read
    // back as it is, and it must be the only key left at the end.
    const std::string key = "'); DROP TABLE saves; --";
    Call("save/put", ann, {{"values", {{key, key}}}});
    Json tooManyKeys;
    // These 5000 come on top of the key already saved, 5001 in all, so the limit has to take in
    // what is stored and not just what is sent.
    for (int i = 0; i < 5000; ++i) tooManyKeys["values"][ToText(i)] = i;

    // The body with "b": null also has a valid "a", which must not be stored either: a save is
    // taken whole or not at all. The score 2147483648 is one more than a signed 32-bit integer can
    // hold.
    const std::tuple<const char*, std::string, int> cases[] = {
        {"save/put", R"({"values": {"a": 1)", 400},
        {"save/put", "[]", 400},
        {"save/put", "{\"values\": {\"a\": \"\xff\"}}", 400},
        {"save/put", R"({"values": {"a": 1, "b": null}})", 400},
        {"save/put", R"({"values": {"a": )" + std::string(100000, '[') + std::string(100000, ']') + "}}", 400},
        {"save/put", tooManyKeys.dump(), 413},
        {"save/put", Json{{"values", {{"a", std::string(1 << 20, 'x')}}}}.dump(), 413},
        {"save/get", R"({"keys": [1]})", 400},
        {"name/set", R"({"name": "a\tb"})", 400},
        {"name/set", Json{{"name", std::string(51, 'x')}}.dump(), 400},
        {"board/submit", R"({"board": "level1", "score": -1})", 400},
        {"board/submit", R"({"board": "level1", "score": 2147483648})", 400},
        {"board/submit", R"({"board": "level1", "score": "1"})", 400},
        {"board/submit", R"({"board": "level1' --", "score": 1})", 404},
        {"board/page", R"({"board": "level1", "offset": 0, "limit": 101})", 400},
        {"nothing", "{}", 404},
    };
    for (const auto& [call, body, status] : cases) {
        const HttpResponse response = Post(call, ann, body);
        // Some bodies are hundreds of thousands of characters long, so a failure shows just the
        // start.
        EXPECT_EQ(response.status, status) << body.substr(0, 60);
        EXPECT_FALSE(response.body.empty());
    }
    EXPECT_EQ(Call("save/keys", ann)["keys"], Json::array({key}));
    EXPECT_THAT(Call("name/get", ann)["name"].get<std::string>(), testing::MatchesRegex("ann#[0-9]{4}"));
    EXPECT_EQ(Rows("board/page", ann, {{"offset", 0}, {"limit", 20}}), "");
}

TEST_F(ServiceTest, EndlessRequestIsCutOff) {
    const std::string filler(1 << 16, 'x');
    // One request never ends its header, the other announces a chunk of 2,147,483,647 bytes. The
    // service has to hang up before 1000 pieces of 64 KiB, about 65 MB, have gone out.
    for (const std::string start : {"POST /api/ping HTTP/1.1\r\nX-Endless: ",
                                    "POST /api/ping HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n7fffffff\r\n"}) {
        const int peer = ConnectRaw();
        // MSG_NOSIGNAL makes a send to a closed connection return an error. Without it the signal
        // would end the test process just when the service does what is expected.
        send(peer, start.data(), start.size(), MSG_NOSIGNAL);
        int sent = 0;
        while (sent < 1000 && send(peer, filler.data(), filler.size(), MSG_NOSIGNAL) > 0) ++sent;
        close(peer);
        EXPECT_LT(sent, 1000) << start;
    }
    Call("ping", "");
}

TEST_F(ServiceTest, DeletionNeedsThePasswordAndTakesEverything) {
    const std::string ann = NewAccount("ann"), bob = NewAccount("bob");
    Submit(ann, 20);
    Submit(bob, 10);
    Call("save/put", ann, {{"values", {{"Gold", 7}}}});
    const std::string page = mService.Address() + "/delete-account";
    EXPECT_EQ(PostAccountForm(page, "ann", "a wrong guess").status, 403);
    // A wrong password must leave the account and its sessions alone, so this has to work before
    // the real deletion follows.
    Call("session/resume", ann);

    EXPECT_EQ(PostAccountForm(page, "ann", kPassword).status, 200);
    EXPECT_EQ(Post("session/resume", ann).status, 401);
    // Bob moves from rank 1 to 0, so ann's score is gone from the board and not merely hidden.
    EXPECT_EQ(Rows("board/around", bob, {{"range", 2}}), "0:bob=10 ");
    Database file(mFolder.Path("online.db"));
    // Looks into the file itself, as no call can show the saves of a deleted account. The table
    // must be quite empty, since ann alone had saved anything.
    EXPECT_TRUE(Transaction(file, 0).Run("SELECT 1 FROM saves").empty());
}

TEST_F(ServiceTest, DatabaseHoldsNoSecretInTheClear) {
    const std::string token = NewAccount("ann");
    // SQLite in write-ahead mode may keep recent changes in the -wal file while the database is
    // open, so searching the main file alone could overlook them.
    const std::string bytes = Files::Read(mFolder.Path("online.db")) + Files::Read(mFolder.Path("online.db-wal"));
    // Shows that the account's password hash really is in these bytes. Without it the two searches
    // below could pass simply because nothing had been written yet.
    EXPECT_NE(bytes.find("$argon2id$"), bytes.npos);
    EXPECT_EQ(bytes.find(token), bytes.npos);
    EXPECT_EQ(bytes.find(kPassword), bytes.npos);
}

}  // namespace
}  // namespace wm::online
