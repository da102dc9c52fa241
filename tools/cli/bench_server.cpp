#include <algorithm>
#include <atomic>
#include <random>
#include <thread>

#include "engine/base/error.h"
#include "engine/base/stopwatch.h"
#include "engine/base/temp_folder.h"
#include "platform/http/client.h"
#include "platform/service/boards.h"
#include "platform/service/players.h"
#include "platform/service/service.h"
#include "tools/cli/command.h"
#include "tools/cli/measuring.h"

namespace wm::tool {
namespace {

constexpr int kHighestScore = 100'000;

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

/// A submission, the top rows or an own rank, in equal shares, as a random player.
bool SendOne(const std::string& address, const std::vector<std::string>& tokens, std::mt19937& random) try {
    const std::pair<const char*, std::string> calls[] = {{"submit", Concat(R"("score": )", random() % kHighestScore)},
                                                         {"page", R"("offset": 0, "limit": 20)"},
                                                         {"around", R"("range": 2)"}};
    const auto& [name, arguments] = calls[random() % std::size(calls)];
    return SendHttp({.url = address + "/api/board/" + name,
                     .headers = {{"Authorization", "Bearer " + tokens[random() % tokens.size()]}},
                     .body = R"({"board": "level1", )" + arguments + "}"})
        .IsSuccess();
} catch (const Error&) {
    return false;
}

class BenchServer : public Command {
public:
    BenchServer() : Command("bench server", "Load the online service's leaderboards over the loopback") {}

    void Declare(Options& options) override {
        options.Add("--scores", mScores, "Scores on the board");
        options.Add("--clients", mClients, "Clients at once");
        options.Add("--requests", mRequests, "Requests in all");
    }

    bool Run(Figures& figures) override {
        if (std::min({mScores, mClients, mRequests}) < 1) throw Error("Every count must be at least 1");
        const TempFolder folder;
        const std::vector<std::string> tokens = FillBoard(folder.Path("bench.db"), mScores);
        const online::Service service({.database = folder.Path("bench.db"), .listen = {.threads = 64}});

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

private:
    int mScores = 10'000;
    int mClients = 16;
    int mRequests = 10'000;
};

BenchServer gCommand;

}  // namespace
}  // namespace wm::tool
