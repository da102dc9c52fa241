#include <sys/resource.h>

#include <algorithm>
#include <atomic>
#include <fstream>
#include <optional>
#include <random>
#include <thread>

#include "engine/base/error.h"
#include "engine/base/stopwatch.h"
#include "engine/base/temp_folder.h"
#include "platform/http/client.h"
#include "platform/service/boards.h"
#include "platform/service/players.h"
#include "platform/service/secrets.h"
#include "platform/service/service.h"
#include "tools/cli/command.h"
#include "tools/cli/hostile_peers.h"
#include "tools/cli/measuring.h"
#include "tools/process/child_process.h"

namespace wm::tool {
namespace {

using namespace std::chrono_literals;

constexpr int kHighestScore = 100'000;
/// The account that signs in for real while the sign-in form is under attack.
constexpr const char* kSignInLogin = "bench";
constexpr const char* kSignInPassword = "correct horse";

/// Fills one board with the scores of as many accounts, and gives their session tokens.
std::vector<std::string> FillBoard(const std::string& path, int scores) {
    online::Database database(path);
    online::Transaction db(database, std::time(nullptr));
    std::mt19937 random(1);
    std::vector<std::string> tokens;
    for (int i = 0; i < scores; ++i) {
        const online::Player player = online::CreateAccount(db, Concat("player", i), "");
        online::AddScore(db, "level1", player.id, static_cast<int>(random() % kHighestScore));
        tokens.push_back(online::IssueToken(db, player.id, online::TokenKind::Session()));
    }
    db.Commit();
    return tokens;
}

/// A submission, the top rows or an own rank, in equal shares, as a random player other than the first.
bool SendOne(const std::string& address, const std::vector<std::string>& tokens, std::mt19937& random,
             std::chrono::milliseconds timeout = 100s) try {
    const std::pair<const char*, std::string> calls[] = {{"submit", Concat(R"("score": )", random() % kHighestScore)},
                                                         {"page", R"("offset": 0, "limit": 20)"},
                                                         {"around", R"("range": 2)"}};
    const auto& [name, arguments] = calls[random() % std::size(calls)];
    const std::string& token = tokens[1 + random() % (tokens.size() - 1)];
    return SendHttp({.url = address + "/api/board/" + name,
                     .headers = {{"Authorization", "Bearer " + token}},
                     .body = R"({"board": "level1", )" + arguments + "}",
                     .timeout = timeout})
        .IsSuccess();
} catch (const Error&) {
    return false;
}

/// Times what `send` does, over and over on a few threads, until `seconds` have passed. A failure counts with the
/// time that it took.
struct Timing {
    template <class Send>
    Timing(int clients, std::chrono::milliseconds duration, std::chrono::milliseconds pause, Send send) {
        std::mutex mutex;
        const auto end = std::chrono::steady_clock::now() + duration;
        std::vector<std::jthread> threads;
        for (int i = 0; i < clients; ++i) {
            threads.emplace_back([&, i] {
                std::mt19937 random(i);
                while (std::chrono::steady_clock::now() < end) {
                    const Stopwatch request;
                    const bool succeeded = send(random);
                    const double elapsed = request.Milliseconds();
                    {
                        const std::scoped_lock lock(mutex);
                        milliseconds.Add(elapsed);
                        errors += !succeeded;
                    }
                    std::this_thread::sleep_for(pause);
                }
            });
        }
    }

    /// Gives whether none failed.
    bool Report(Figures& figures, const std::string& name) const {
        figures.Set(name + "_requests", milliseconds.Size());
        figures.Set(name + "_p50_ms", milliseconds.Size() ? milliseconds.Percentile(50) : -1);
        figures.Set(name + "_p99_ms", milliseconds.Size() ? milliseconds.Percentile(99) : -1);
        figures.Set(name + "_errors", errors);
        return errors == 0;
    }

    Samples milliseconds;
    int errors = 0;
};

/// The memory that a process has in RAM.
double ResidentMiBOf(pid_t process) {
    double mappedPages = 0, residentPages = 0;
    if (!(std::ifstream(Concat("/proc/", process, "/statm")) >> mappedPages >> residentPages)) {
        throw Error("The server has ended");
    }
    return Rounded(residentPages * getpagesize() / (1 << 20));
}

/// A cloud save of about 110,000 keys that stays under the size of a request.
std::string HugeSave() {
    std::string body = R"({"values": {)";
    for (int key = 0; key < 110'000; ++key) {
        std::string name;
        for (int rest = key, digit = 0; digit < 4; ++digit, rest /= 36)
            name += "0123456789abcdefghijklmnopqrstuvwxyz"[rest % 36];
        body += Concat(key ? "," : "", '"', name, R"(":0)");
    }
    return body + "}}";
}

/// The largest cloud save that can be stored: 5,000 keys in a request of about 1 MB.
std::string LargestSave() {
    std::string body = R"({"values": {)";
    for (int key = 0; key < 5000; ++key)
        body += Concat(key ? "," : "", "\"k", key, "\":\"", std::string(190, 'x'), '"');
    return body + "}}";
}

std::string SignInPage() {
    return Concat("/sign-in?", EncodeQuery({{"redirect_uri", "http://127.0.0.1:4000/signed-in"},
                                            {"state", "benchbenchbenchbench"},
                                            {"code_challenge", online::Digest("bench verifier")}}));
}

class BenchServer : public Command {
public:
    BenchServer() : Command("bench server", "Load the online service's leaderboards over the loopback") {}

    void Declare(Options& options) override {
        options.Add("--scores", mScores, "Scores on the board");
        options.Add("--clients", mClients, "Clients at once");
        options.Add("--requests", mRequests, "Requests in all");
        options.Add("--hostile", mHostile,
                    "Time a few clients while wildmarch-server is under attack: slow, idle and malformed peers, huge "
                    "saves, a storm of sign-ups");
    }

    bool Run(Figures& figures) override {
        if (std::min({mClients, mRequests}) < 1 || mScores < 2) {
            throw Error("There must be a client, a request and two scores at least");
        }
        return mHostile ? RunHostile(figures) : RunClean(figures);
    }

private:
    bool RunClean(Figures& figures) {
        const TempFolder folder;
        const std::vector<std::string> tokens = FillBoard(folder.Path("bench.db"), mScores);
        const online::Service service({.database = folder.Path("bench.db"), .listen = SharedServerListening()});

        std::vector<double> milliseconds(mRequests);
        std::atomic<int> next = 0;
        std::atomic<int> errors = 0;
        const auto client = [&](int seed) {
            std::mt19937 random(seed);
            for (int i = next++; i < mRequests; i = next++) {
                const Stopwatch request;
                if (!SendOne(service.Address(), tokens, random)) ++errors;
                milliseconds[i] = request.Milliseconds();
            }
        };
        const Stopwatch watch;
        std::vector<std::jthread> clients;
        for (int i = 0; i < mClients; ++i) clients.emplace_back(client, i);
        clients.clear();

        figures.Set("requests_per_s", static_cast<int>(mRequests * 1000.0 / watch.Milliseconds()));
        const Samples samples(std::move(milliseconds));
        figures.Set("p50_ms", samples.Percentile(50));
        figures.Set("p99_ms", samples.Percentile(99));
        figures.Set("errors", errors.load());
        return errors == 0;
    }

    /// Passes when no normal call failed in any case and those beside the slow and idle peers took at most 100 ms at
    /// the 99th percentile. Each case has a server of its own, which is killed at its end: what one case leaves queued
    /// does not fall on the next, and those attacking get no answer to wait for.
    bool RunHostile(Figures& figures) {
        // Thousands of peers need as many descriptors.
        rlimit files{};
        getrlimit(RLIMIT_NOFILE, &files);
        files.rlim_cur = files.rlim_max;
        setrlimit(RLIMIT_NOFILE, &files);

        const TempFolder folder;
        const std::string database = folder.Path("bench.db");
        const std::vector<std::string> tokens = FillBoard(database, mScores);
        {
            online::Database file(database);
            online::Transaction db(file, std::time(nullptr));
            online::CreateAccount(db, kSignInLogin, online::HashPassword(kSignInPassword));
            db.Commit();
        }
        std::optional<ChildProcess> server;
        std::string address;
        int port = 0;
        pid_t process = 0;
        const auto startServer = [&](const std::string& name) {
            server.emplace(
                std::vector<std::string>{ProgramPath("wildmarch-server"), "--listen", "127.0.0.1:0", "--db", database});
            address = server->ReadAfter("Listening on ");
            port = Url::Parse(address).port;
            process = server->Id();
            figures.Set(name + "_rss_before_mib", ResidentMiBOf(process));
        };
        const auto endServer = [&](const std::string& name) {
            figures.Set(name + "_rss_after_mib", ResidentMiBOf(process));
            server.reset();
        };

        // Normal players, each waiting a little between calls. A call that hears nothing for 5 s fails.
        const auto normal = [&](std::mt19937& random) { return SendOne(address, tokens, random, 5s); };
        constexpr int kNormalClients = 4;
        constexpr auto kPause = 10ms;
        bool passed = true;
        {
            startServer("slow_idle");
            HostileCrowd crowd(port, {.slow = 300, .idle = 2000, .malformedPerSecond = 20});
            for (int wait = 0; wait < 50 && crowd.Open() < 2300; ++wait) std::this_thread::sleep_for(100ms);
            std::this_thread::sleep_for(1s);
            figures.Set("slow_idle_open", crowd.Open());
            const Timing timing(kNormalClients, 20s, kPause, normal);
            passed &= timing.Report(figures, "slow_idle");
            passed &= timing.milliseconds.Size() > 0 && timing.milliseconds.Percentile(99) <= 100;
            figures.Set("slow_idle_open_at_end", crowd.Open());
            figures.Set("slow_cut", crowd.SlowCut());
            figures.Set("idle_cut", crowd.IdleCut());
            figures.Set("malformed_answered", crowd.MalformedAnswered());
            endServer("slow_idle");
        }

        const std::string save = HugeSave();
        for (const int puts : {32, 64}) {
            const std::string name = Concat("huge_saves_", puts);
            startServer(name);
            std::atomic<bool> attacking = true;
            std::vector<std::jthread> attackers;
            for (int i = 0; i < puts; ++i) {
                attackers.emplace_back([&] {
                    while (attacking) {
                        try {
                            SendHttp({.url = address + "/api/save/put",
                                      .headers = {{"Authorization", "Bearer " + tokens[0]}},
                                      .body = save,
                                      .timeout = 30s});
                        } catch (const Error&) {
                            continue;  // an attacker does not mind being turned away
                        }
                    }
                });
            }
            std::this_thread::sleep_for(500ms);
            passed &= Timing(kNormalClients, 10s, kPause, normal).Report(figures, name);
            attacking = false;
            endServer(name);
        }

        {
            // Two at a time from each of 32 accounts, as many as each may have under way.
            startServer("largest_saves");
            const std::string largest = LargestSave();
            std::atomic<bool> attacking = true;
            std::vector<std::jthread> attackers;
            for (int i = 0; i < 64; ++i) {
                attackers.emplace_back([&, i] {
                    while (attacking) {
                        try {
                            SendHttp({.url = address + "/api/save/put",
                                      .headers = {{"Authorization", "Bearer " + tokens[tokens.size() - 1 - i / 2]}},
                                      .body = largest,
                                      .timeout = 30s});
                        } catch (const Error&) {
                            continue;  // an attacker does not mind being turned away
                        }
                    }
                });
            }
            std::this_thread::sleep_for(500ms);
            const Timing pings(kNormalClients, 10s, kPause, [&](std::mt19937&) {
                try {
                    return SendHttp({.url = address + "/api/ping", .body = "{}", .timeout = 5s}).IsSuccess();
                } catch (const Error&) {
                    return false;
                }
            });
            pings.Report(figures, "largest_saves_ping");
            figures.Set("largest_saves_ping_max_ms", pings.milliseconds.Percentile(100));
            attacking = false;
            endServer("largest_saves");
        }

        {
            startServer("sign_ups");
            std::atomic<bool> attacking = true;
            std::vector<std::jthread> attackers;
            const std::string form =
                EncodeQuery({{"login", "player0"}, {"password", kSignInPassword}, {"choice", "create"}});
            const std::string request = Concat("POST ", SignInPage(),
                                               " HTTP/1.1\r\nHost: bench\r\nConnection: close\r\n"
                                               "Content-Type: application/x-www-form-urlencoded\r\nContent-Length: ",
                                               form.size(), "\r\n\r\n", form);
            for (int i = 0; i < 200; ++i) {
                // Each from an address of its own, as a crowd would come.
                attackers.emplace_back([&, i] {
                    while (attacking) ExchangeRaw(port, request, LoopbackAddress(2 + i), 30s);
                });
            }
            std::this_thread::sleep_for(500ms);
            std::optional<Timing> signIns;
            std::jthread signingIn([&] {
                // A sender may try 60 forms in ten minutes: these stay well below.
                signIns.emplace(1, 10s, 250ms, [&](std::mt19937&) {
                    try {
                        return SendHttp({.url = address + SignInPage(),
                                         .headers = {{"Content-Type", "application/x-www-form-urlencoded"}},
                                         .body = EncodeQuery({{"login", kSignInLogin},
                                                              {"password", kSignInPassword},
                                                              {"choice", "sign-in"}}),
                                         .timeout = 5s})
                                   .status == 303;
                    } catch (const Error&) {
                        return false;
                    }
                });
            });
            const Timing pings(kNormalClients, 10s, kPause, [&](std::mt19937&) {
                try {
                    return SendHttp({.url = address + "/api/ping", .body = "{}", .timeout = 5s}).IsSuccess();
                } catch (const Error&) {
                    return false;
                }
            });
            signingIn.join();
            passed &= pings.Report(figures, "sign_ups_ping");
            passed &= signIns->Report(figures, "sign_ups_sign_in");
            attacking = false;
            endServer("sign_ups");
        }
        return passed;
    }

    int mScores = 10'000;
    int mClients = 16;
    int mRequests = 10'000;
    bool mHostile = false;
};

BenchServer gCommand;

}  // namespace
}  // namespace wm::tool
