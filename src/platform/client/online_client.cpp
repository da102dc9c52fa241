/*
 * Turns cloud save and leaderboard calls into JSON requests made through a shared Session, and the
 * answers back into typed values. Every operation hands Session::Ask a path, a body and a reader.
 * The reader runs when the reply arrives, inside Settle, so what it throws fails the future and
 * does not escape into Pump. Connect gives the same Session to sign-in and to storage, so whoever
 * is signed in decides whose data is reached.
 */
#include "platform/client/online_client.h"

#include <limits>

#include "platform/client/browser_accounts.h"
#include "platform/cloud_save.h"
#include "platform/leaderboards.h"

namespace wm::online {
namespace {

// Ask takes the future's type from its reader, so this one makes a Future<>. The answer is
// ignored, but a failed call still fails the future, because Ask goes through Body() first.
void ReadNothing(const Json&) {}

CloudEntries ReadValues(const Json& body) {
    CloudEntries entries;
    for (const auto& [key, value] : body.at("values").items()) {
        // Integers must be tested before numbers in general, because is_number() holds for both: 3
        // becomes an int64_t, 3.5 a double. A null, list or object ends in get<std::string>(),
        // which throws, and Settle reports BadAnswer.
        if (value.is_boolean()) {
            entries[key] = value.get<bool>();
        } else if (value.is_number_integer()) {
            entries[key] = value.get<int64_t>();
        } else if (value.is_number()) {
            entries[key] = value.get<double>();
        } else {
            entries[key] = value.get<std::string>();
        }
    }
    return entries;
}

std::vector<LeaderboardEntry> ReadEntries(const Json& body) {
    using Limits = std::numeric_limits<int>;
    std::vector<LeaderboardEntry> entries;
    for (const Json& entry : body.at("entries")) {
        const double rank = entry.at("rank");
        const double score = entry.at("score");
        // Both are read as doubles so that a number too large for an int is refused here; casting
        // it would be undefined. A rank of 2147483647 is refused as well, while a score of that
        // size passes.
        if (rank < 0 || rank >= Limits::max() || score < Limits::min() || score > Limits::max()) {
            throw OnlineError(EOnlineError::BadAnswer, "A rank or a score is out of range.");
        }
        entries.push_back({entry.at("id"), entry.at("name"), static_cast<int>(rank), score});
    }
    return entries;
}

/// What a player keeps on the service: their cloud save and their scores.
class PlayerStorage : public CloudSave, public Leaderboards {
public:
    explicit PlayerStorage(std::shared_ptr<Session> session) : mSession(std::move(session)) {}

    Future<> Save(const CloudEntries& entries) override {
        // Starting from an object makes an empty save send {} and not null.
        Json values = Json::object();
        for (const auto& [key, entry] : entries) values[key] = std::visit([](const auto& v) { return Json(v); }, entry);
        return mSession->Ask("save/put", {{"values", std::move(values)}}, ReadNothing);
    }

    Future<CloudEntries> Load(const std::vector<std::string>& keys) override {
        return mSession->Ask("save/get", {{"keys", keys}}, ReadValues);
    }

    Future<std::vector<std::string>> ListKeys() override {
        return mSession->Ask("save/keys", {},
                             [](const Json& body) { return body.at("keys").get<std::vector<std::string>>(); });
    }

    Future<> Delete(const std::string& key) override {
        return mSession->Ask("save/delete", {{"key", key}}, ReadNothing);
    }
    Future<> DeleteAll() override { return mSession->Ask("save/clear", {}, ReadNothing); }

    Future<> AddPlayerScore(const std::string& board, int score) override {
        return mSession->Ask("board/submit", {{"board", board}, {"score", score}}, ReadNothing);
    }

    Future<std::vector<LeaderboardEntry>> GetScores(const std::string& board, int offset, int limit) override {
        return mSession->Ask("board/page", {{"board", board}, {"offset", offset}, {"limit", limit}}, ReadEntries);
    }

    Future<LeaderboardEntry> GetPlayerScore(const std::string& board) override {
        return mSession->Ask("board/around", {{"board", board}, {"range", 0}}, [](const Json& body) {
            const auto entries = ReadEntries(body);
            // With a range of 0 the answer must be one entry. The check also keeps front() from
            // being called on an empty list.
            if (entries.size() != 1) throw OnlineError(EOnlineError::BadAnswer, "The answer is not one entry.");
            return entries.front();
        });
    }

    Future<std::vector<LeaderboardEntry>> GetPlayerRange(const std::string& board, int range) override {
        return mSession->Ask("board/around", {{"board", board}, {"range", range}}, ReadEntries);
    }

private:
    std::shared_ptr<Session> mSession;
};

}  // namespace

void Connect(Platform& platform, OnlineOptions options, std::shared_ptr<TokenStore> tokens) {
    const auto session = std::make_shared<Session>(std::move(options), std::move(tokens));
    // One object fills both the cloud save and the leaderboard slot. It has no Pump of its own:
    // its futures settle while the Session is pumped.
    const auto storage = std::make_shared<PlayerStorage>(session);
    platform.authentication = session;
    platform.playerAccounts = std::make_shared<BrowserAccounts>(session);
    platform.cloudSave = storage;
    platform.leaderboards = storage;
}

}  // namespace wm::online
