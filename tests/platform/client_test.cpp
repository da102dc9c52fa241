/*
 * Runs the whole online client against the embedded service, a scripted HttpServer, a bare socket
 * and a separate server process. Each call returns a future that is settled while the game is
 * pumped; Await and FailureOf take its result or its error. Games on the same `mDatabase` see the
 * same accounts, and those that also share `mTokens` can resume a session, which is how a restart
 * is played. Freezing and killing by signals needs the separate process.
 */
#include <netinet/in.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <csignal>

#include "engine/base/device.h"
#include "engine/base/format.h"
#include "engine/base/temp_folder.h"
#include "platform/http/client.h"
#include "platform/http/server.h"
#include "tests/support/online/browser.h"
#include "tests/support/online/online_game.h"
#include "tests/support/online/server_process.h"

namespace wm::test {
namespace {

using namespace std::chrono_literals;
using enum EOnlineError;
using testing::ElementsAre;
using testing::HasSubstr;

// The folder comes first because the paths below are built from it. The fixture outlives the games
// in a test body, so the database still has its folder when they close.
class ClientTest : public testing::Test {
protected:
    TempFolder mFolder;
    const std::string mDatabase = mFolder.Path("online.db");
    const online::OnlineOptions mEmbedded{.embeddedDatabase = mDatabase};
    const std::shared_ptr<MemoryTokens> mTokens = std::make_shared<MemoryTokens>();
};

TEST_F(ClientTest, EmbeddedServiceKeepsTheAccountAcrossARestart) {
    // Values must keep their type on the way there and back: 2.0 may not return as the integer 2.
    // INT64_MIN has no positive twin, so it cannot be parsed as digits and then negated.
    const CloudEntries profile = {{"Flag", true}, {"Name", "阿奇\"\n"}, {"Share", 2.0}, {"Time", INT64_MIN}};
    {
        OnlineGame game(mEmbedded, mTokens);
        game.SignIn("ann", "create");
        game.Await(game.authentication->UpdatePlayerName("阿奇"));
        EXPECT_EQ(game.FailureOf<AuthenticationError>(game.authentication->UpdatePlayerName("a\tb")),
                  InvalidParameters);
        // These three are not awaited. They must take effect in the order of the calls, or "Old"
        // would still be there after the restart.
        game.cloudSave->Save({{"Old", true}});
        game.cloudSave->Save(profile);
        game.cloudSave->Delete("Old");
        EXPECT_EQ(game.FailureOf(game.leaderboards->GetPlayerScore("level3")), ScoreRequired);
        game.Await(game.leaderboards->AddPlayerScore("level3", 120));
    }
    OnlineGame game(mEmbedded, mTokens);
    // The saved token brings back ann's session, so even this anonymous sign-in has a player
    // account behind it.
    game.Await(game.authentication->SignInAnonymously());
    EXPECT_NE(game.authentication->Identities().playerAccount, "");
    EXPECT_EQ(game.Await(game.cloudSave->Load(game.Await(game.cloudSave->ListKeys()))), profile);
    EXPECT_THAT(game.Await(game.leaderboards->GetScores("level3", 0, 3)),
                ElementsAre(testing::FieldsAre(game.authentication->PlayerId(), testing::StartsWith("阿奇#"), 0, 120)));
    game.Await(game.cloudSave->DeleteAll());
    EXPECT_TRUE(game.Await(game.cloudSave->ListKeys()).empty());
}

TEST_F(ClientTest, AnonymousSessionResumesUntilItIsSignedOut) {
    OnlineGame game(mEmbedded, mTokens);
    Authentication& auth = *game.authentication;
    std::string reports;
    auth.reports = {[&] { reports += "in "; }, [&] { reports += "out "; }, [&] { reports += "failed "; }};
    const Future<> first = auth.SignInAnonymously();
    EXPECT_FALSE(first.IsDone());
    game.Pump(EPace::Lockstep);
    EXPECT_TRUE(first.IsDone());
    const std::string id = auth.PlayerId();
    game.Await(auth.SignInAnonymously());
    EXPECT_EQ(auth.PlayerId(), id);
    EXPECT_EQ(game.FailureOf(game.cloudSave->Save({{"Gold", true}})), Forbidden);

    // Neither an answer nor a sign-in from before a sign-out counts after it, and the token is dead.
    const HttpFields stolen = mTokens->tokens;
    // Both calls are under way when SignOut comes. Their answers would belong to a player who has
    // left, so they fail with PlayerChanged.
    const auto read = game.leaderboards->GetScores("level1", 0, 3);
    const Future<> resume = auth.SignInAnonymously();
    auth.SignOut();
    EXPECT_EQ(game.FailureOf(read), PlayerChanged);
    EXPECT_EQ(game.FailureOf(resume), PlayerChanged);
    EXPECT_FALSE(auth.IsSignedIn() || auth.SessionTokenExists());
    EXPECT_EQ(game.FailureOf(game.cloudSave->ListKeys()), NotSignedIn);
    mTokens->tokens = stolen;
    game.Await(auth.SignInAnonymously());
    // The server no longer honours the old token, and the sign-in makes a new player instead of
    // failing.
    EXPECT_NE(auth.PlayerId(), id);
    // Two sign-ins, the sign-out, the resume that it broke off, and the last sign-in.
    EXPECT_EQ(reports, "in in out failed in ");
}

TEST_F(ClientTest, BrowserSignInEndsWithItsOwnErrors) {
    OnlineGame game(mEmbedded);
    const Future<> replaced = game.StartSignIn();
    const Future<> cancelled = game.StartSignIn();
    EXPECT_EQ(game.FailureOf<PlayerAccountsError>(replaced), Replaced);

    const std::string redirect = FieldOf(DecodeQuery(game.page.substr(game.page.find('?') + 1)), "redirect_uri");
    // The redirect address answers whoever calls it. A guessed state is turned away and leaves the
    // real sign-in waiting; the three frames after it give a wrongly accepted one time to show.
    EXPECT_EQ(SendHttp({.method = "GET", .url = redirect + "?code=planted&state=guessed"}).status, 400);
    for (int frame = 0; frame < 3; ++frame) game.Pump(EPace::Lockstep);
    EXPECT_FALSE(cancelled.IsDone());
    FinishSignInPage(game.page, "", "cancel");
    EXPECT_EQ(game.FailureOf<PlayerAccountsError>(cancelled), Cancelled);
    EXPECT_FALSE(game.playerAccounts->IsSignedIn());

    OnlineGame slow({.embeddedDatabase = mDatabase, .signInTimeout = 20ms});
    EXPECT_EQ(slow.FailureOf<PlayerAccountsError>(slow.StartSignIn()), TimedOut);
}

TEST_F(ClientTest, SignInFailsOnAMachineWithoutABrowser) {
    // With only the test's own folder on the PATH, no program that opens pages can be found.
    setenv("PATH", mFolder.Path().c_str(), 1);
    Device::SetDataFolder(mFolder.Path());
    Device::SetUrlRecorder({});
    OnlineGame game(online::OnlineOptions::FromSettings());
    EXPECT_EQ(game.FailureOf<PlayerAccountsError>(game.StartSignIn()), NoBrowser);

    // The system's opener is there, but finds nothing to open the page with.
    chmod(mFolder.Write("xdg-open", "#!/bin/sh\nexit 3\n").c_str(), 0700);
    EXPECT_EQ(game.FailureOf<PlayerAccountsError>(game.StartSignIn()), NoBrowser);
}

TEST_F(ClientTest, NonsenseFromTheServerIsAnErrorAndKeepsTheSession) {
    const auto board = [](const char* rank, const char* score) {
        return Concat(R"({"entries": [{"id": "a", "name": "b", "rank": )", rank, R"(, "score": )", score, "}]}");
    };
    // 2147483647 is the largest int, which leaves no room to add 1. The 401 does not come from the
    // service, so it must not end the session. Were the 307 followed, its target would answer with
    // a valid empty list and the call would succeed.
    const HttpResponse answers[] = {{200, {}, board("-1", "1")},
                                    {200, {}, board("2147483647", "1")},
                                    {200, {}, board("0", "1e30")},
                                    {200, {}, board("0", "null")},
                                    {200, {}, "<html>"},
                                    {401, {}, "Log in to the hotel's network"},
                                    {307, {{"Location", "/api/session/anonymous"}}}};
    std::atomic<int> next = 0;
    const HttpServer server({}, [&](const HttpRequest& request) {
        if (request.path != "/api/session/anonymous") return At(answers, next++);
        return HttpResponse{.body = R"({"token": "t", "id": "a", "name": "b", "account": false, "entries": []})"};
    });
    // The slash at the end must not double up in the path: the handler would then not recognise
    // the sign-in and would spend the first bad answer on it.
    OnlineGame game({.address = server.Address() + "/"});
    game.Await(game.authentication->SignInAnonymously());
    for (const HttpResponse& answer : answers) {
        EXPECT_EQ(game.FailureOf(game.leaderboards->GetScores("level1", 0, 3)), BadAnswer) << answer.body;
    }
    EXPECT_TRUE(game.authentication->IsSignedIn());
}

TEST(SendHttpTest, EndlessOrDrippingAnswerIsCutOff) {
    const int listening = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{AF_INET, 0, {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    ASSERT_EQ(bind(listening, reinterpret_cast<sockaddr*>(&address), size), 0);
    ASSERT_EQ(getsockname(listening, reinterpret_cast<sockaddr*>(&address), &size), 0);
    ASSERT_EQ(listen(listening, 1), 0);
    const HttpCall call{.url = Concat("http://127.0.0.1:", ntohs(address.sin_port)), .timeout = 200ms};

    // A byte every 10 ms would keep renewing a timeout that counts from the last byte, so the 200
    // ms have to bound the whole call. A client that never hung up would take all 1000 drips, at
    // least ten seconds; a hang-up makes send fail after some 20.
    constexpr int kDrips = 1000;
    for (const std::string& start :
         {"HTTP/1.1 200 " + std::string(500000, 'x') + "\r\n", std::string("HTTP/1.1 200 OK\r\nX-Endless: "),
          std::string("HTTP/1.1 200 OK\r\nContent-Length: 4000\r\n\r\n")}) {
        int drips = 0;
        std::thread server([&] {
            const int peer = accept(listening, nullptr, nullptr);
            send(peer, start.data(), start.size(), MSG_NOSIGNAL);
            for (; drips < kDrips && send(peer, "x", 1, MSG_NOSIGNAL) == 1; ++drips) std::this_thread::sleep_for(10ms);
            close(peer);
        });
        EXPECT_THROW(SendHttp(call), Error);
        // The thread writes `drips` without a lock, so it may be read only after the join.
        server.join();
        EXPECT_LT(drips, kDrips) << start.substr(0, 40);
    }
    close(listening);
}

TEST_F(ClientTest, FrozenServerHoldsUpNeitherAFrameNorTheExit) {
    ServerProcess server(mDatabase);
    {
        // Were anything to wait for the server, the test would run into its time limit.
        OnlineGame patient({.address = server.Address(), .requestTimeout = 1h}, mTokens);
        patient.Await(patient.authentication->SignInAnonymously());
        // A stopped process keeps its sockets: the system still takes connections and data for it,
        // but no answer comes.
        server.Signal(SIGSTOP);
        std::this_thread::sleep_for(100ms);
        const auto read = patient.leaderboards->GetScores("level1", 0, 3);
        patient.leaderboards->GetScores("level2", 0, 3);
        std::this_thread::sleep_for(20ms);
        patient.Pump(EPace::Free);
        // The free pump returns without the answer. Leaving the block then destroys the game with
        // two requests open, which must not wait out their hour.
        EXPECT_FALSE(read.IsDone());
    }
    OnlineGame game({.address = server.Address(), .requestTimeout = 100ms}, mTokens);
    EXPECT_EQ(game.FailureOf(game.authentication->SignInAnonymously()), Unreachable);
    // A killed server refuses connections, where the frozen one was silent. Both read as
    // Unreachable, and neither costs the player the saved token.
    server.Signal(SIGKILL);
    EXPECT_EQ(game.FailureOf(game.StartSignIn()), Unreachable);
    EXPECT_EQ(game.page, "");
    EXPECT_TRUE(game.authentication->SessionTokenExists());
    // The token store is the same, but a token belongs to the server that gave it out, so the
    // embedded service finds none.
    EXPECT_FALSE(OnlineGame(mEmbedded, mTokens).authentication->SessionTokenExists());
}

TEST_F(ClientTest, KilledServerHasEveryWriteThatItAcknowledged) {
    int64_t acknowledged = 0;
    {
        ServerProcess server(mDatabase);
        OnlineGame game({.address = server.Address()});
        game.SignIn("ann", "create");
        std::vector<Future<>> writes;
        // Both entries carry the same number, so a write that was stored only in part would show
        // as two different values.
        for (int64_t i = 1; i <= 2000; ++i) writes.push_back(game.cloudSave->Save({{"First", i}, {"Second", i}}));
        while (!writes[30].IsDone()) game.Pump(EPace::Free);
        server.Signal(SIGKILL);
        for (const Future<>& write : writes) acknowledged += !game.FailureOf(write);
        EXPECT_GT(acknowledged, 30);
    }
    ServerProcess server(mDatabase);
    OnlineGame game({.address = server.Address()});
    game.SignIn("ann", "sign-in");
    const CloudEntries kept = game.Await(game.cloudSave->Load({"First", "Second"}));
    // Writes go in order, so n acknowledged ones mean a stored value of at least n. It can be
    // higher: a write may be stored and its answer lost in the kill.
    EXPECT_GE(std::get<int64_t>(kept.at("First")), acknowledged);
    EXPECT_EQ(kept.at("First"), kept.at("Second"));
    server.Signal(SIGTERM);
    EXPECT_EQ(server.Wait(), 0);
}

TEST_F(ClientTest, OnlyAVerifiedOrLocalServerIsSpokenTo) {
    const std::string certificate = mFolder.Path("cert.pem"), key = mFolder.Path("key.pem");
    ASSERT_EQ(ChildProcess({"openssl", "req", "-x509", "-newkey", "ed25519", "-nodes", "-subj", "/CN=test", "-addext",
                            "subjectAltName=IP:127.0.0.1", "-keyout", key, "-out", certificate})
                  .Wait(),
              0);
    const ServerProcess server(mDatabase, {"--cert", certificate, "--key", key});
    const auto signIn = [](const std::string& address, const std::string& trusted) {
        OnlineGame game({.address = address, .trustedCertificates = trusted});
        game.Await(game.authentication->SignInAnonymously());
    };
    const auto failsWith = [](const char* text) { return testing::ThrowsMessage<OnlineError>(HasSubstr(text)); };
    const std::string otherName = Concat("https://localhost:", Url::Parse(server.Address()).port);

    EXPECT_NO_THROW(signIn(server.Address(), certificate));
    EXPECT_THAT([&] { signIn(server.Address(), ""); }, failsWith("SSL"));
    EXPECT_THAT([&] { signIn(otherName, certificate); }, failsWith("SSL"));
    EXPECT_THAT([&] { signIn("http://127.0.0.1.example", ""); }, failsWith("Plain HTTP is refused"));
    EXPECT_THAT([&] { signIn("http://127.0.0.1:1@wildmarch.example", ""); }, failsWith("malformed"));
}

using LongBrowserTest = ClientTest;

TEST_F(LongBrowserTest, AccountIsCreatedUsedElsewhereAndDeletedThroughThePages) {
    const ServerProcess server(mDatabase);
    Browser browser;
    OnlineGame home({.address = server.Address()}), away({.address = server.Address()});

    const Future<> creation = home.StartSignIn();
    browser.Open(home.page);
    browser.Screenshot("sign_in");
    // The password is full of characters that a form has to escape. Decoded once too often, %41
    // would become A and the + a space.
    browser.Submit("ann", "a b&c=d+é%41", "#create");
    EXPECT_EQ(browser.Text("h1"), "All done here");
    browser.Screenshot("signed_in");
    home.FinishSignIn(creation);
    home.Await(home.cloudSave->Save({{"Name", "Ann"}}));

    const Future<> signIn = away.StartSignIn();
    browser.Open(away.page);
    browser.Submit("ann", "a wrong guess", "#sign-in");
    EXPECT_THAT(browser.Text("[role=alert]"), HasSubstr("wrong"));
    browser.Screenshot("sign_in_refused");
    browser.Submit("ann", "a b&c=d+é%41", "#sign-in");
    away.FinishSignIn(signIn);
    EXPECT_THAT(away.Await(away.cloudSave->ListKeys()), ElementsAre("Name"));

    home.Await(home.playerAccounts->OpenDeletionPage());
    browser.Open(home.page);
    browser.Screenshot("delete_account");
    browser.Submit("ann", "a b&c=d+é%41", "#delete");
    EXPECT_EQ(browser.Text("h1"), "Account deleted");

    int expiries = 0;
    away.authentication->reports.expired = [&] { ++expiries; };
    // The deleted account takes the other game's session with it. Both calls run into that, yet
    // the expiry is reported once.
    away.cloudSave->ListKeys();
    EXPECT_TRUE(away.FailureOf(away.cloudSave->ListKeys()));
    EXPECT_EQ(expiries, 1);
    EXPECT_FALSE(away.authentication->IsSignedIn() || away.playerAccounts->IsSignedIn());
}

}  // namespace
}  // namespace wm::test
