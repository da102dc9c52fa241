#include "platform/service/api.h"

#include <limits>
#include <nlohmann/json.hpp>

#include "engine/base/text.h"
#include "platform/service/boards.h"
#include "platform/service/players.h"
#include "platform/service/refusal.h"
#include "platform/service/secrets.h"

namespace wm::online {
namespace {

using Json = nlohmann::json;

constexpr int kMaxInt = std::numeric_limits<int32_t>::max();
constexpr int kMaxRows = 100;
constexpr std::size_t kMaxKeyBytes = 255;
constexpr int kMaxSavedKeys = 5000;
constexpr int kMaxSavedBytes = 2 << 20;

/// One call under way: its checked arguments, and who makes it.
struct Call {
    const Json& Argument(const char* name, bool (Json::*hasType)() const noexcept) const {
        const auto found = body.find(name);
        if (found == body.end() || !((*found).*hasType)()) {
            throw Refusal(ERefusal::Invalid, std::string(name) + " is missing or of the wrong type.");
        }
        return *found;
    }

    std::string Text(const char* name) const { return Argument(name, &Json::is_string); }

    int64_t Number(const char* name, uint64_t largest) const {
        const uint64_t number = Argument(name, &Json::is_number_unsigned);
        if (number > largest) throw Refusal(ERefusal::Invalid, std::string(name) + " is too large.");
        return static_cast<int64_t>(number);
    }

    std::string Board() const {
        std::string board = Text("board");
        Require(board.starts_with("level") && board.size() <= 9 && ParseNumber<unsigned>(board.substr(5)),
                ERefusal::NotFound, "There is no such board.");
        return board;
    }

    Transaction& db;
    const Json& body;
    std::string token;
    /// The token's owner, on the routes that need one.
    Player player;
};

Json DescribeSession(const Player& player, const std::string& token) {
    return {{"token", token}, {"id", player.id}, {"name", player.name}, {"account", player.hasAccount}};
}

Json OpenSession(Transaction& db, const Player& player) {
    return DescribeSession(player, IssueToken(db, player.id, TokenKind::Session()));
}

Json DescribeEntries(const std::vector<LeaderboardEntry>& entries) {
    Json list = Json::array();
    for (const auto& [id, name, rank, score] : entries) {
        list.push_back({{"id", id}, {"name", name}, {"rank", rank}, {"score", score}});
    }
    return {{"entries", std::move(list)}};
}

Json Ping(Call&) {
    return Json::object();
}

Json ExchangeCode(Call& call) {
    const std::string code = call.Text("code");
    const auto kind = TokenKind::Code(Digest(call.Text("code_verifier")), call.Text("redirect_uri"));
    const Player player = OwnerOf(call.db, code, kind);
    RevokeToken(call.db, code);
    return {{"token", IssueToken(call.db, player.id, TokenKind::Access())}};
}

Json OpenAnonymousSession(Call& call) {
    return OpenSession(call.db, CreatePlayer(call.db));
}

Json OpenAccountSession(Call& call) {
    return OpenSession(call.db, OwnerOf(call.db, call.token, TokenKind::Access()));
}

Json ResumeSession(Call& call) {
    RenewToken(call.db, call.token, TokenKind::Session());
    return DescribeSession(call.player, call.token);
}

Json Revoke(Call& call) {
    RevokeToken(call.db, call.token);
    return Json::object();
}

Json GetName(Call& call) {
    return {{"name", call.player.name}};
}

Json SetName(Call& call) {
    return {{"name", Rename(call.db, call.player, call.Text("name"))}};
}

Json SaveValues(Call& call) {
    for (const auto& [key, value] : call.Argument("values", &Json::is_object).items()) {
        Require(!key.empty() && key.size() <= kMaxKeyBytes, ERefusal::Invalid, "A key has 1 to 255 bytes.");
        Require(value.is_primitive() && !value.is_null(), ERefusal::Invalid, "A value is a text, a number or a flag.");
        call.db.Run("INSERT OR REPLACE INTO saves VALUES (?, ?, ?)", {call.player.id, key, value.dump()});
    }
    const Row used = call.db.Run("SELECT count(*), sum(length(CAST(key || json AS BLOB))) FROM saves WHERE player = ?",
                                 {call.player.id})[0];
    Require(used.Number(0) <= kMaxSavedKeys && used.Number(1) <= kMaxSavedBytes, ERefusal::TooLarge,
            "The cloud save would be too large.");
    return Json::object();
}

Json LoadValues(Call& call) {
    const Json& keys = call.Argument("keys", &Json::is_array);
    Require(Count(keys) <= kMaxSavedKeys, ERefusal::TooLarge, "Too many keys.");
    Json values = Json::object();
    for (const Json& key : keys) {
        Require(key.is_string(), ERefusal::Invalid, "A key is a text.");
        const std::string name = key;
        if (values.contains(name)) continue;
        const auto rows = call.db.Run("SELECT json FROM saves WHERE player = ? AND key = ?", {call.player.id, name});
        if (!rows.empty()) values[name] = Json::parse(rows[0].Text(0));
    }
    return {{"values", std::move(values)}};
}

Json ListKeys(Call& call) {
    Json keys = Json::array();
    for (const Row& row : call.db.Run("SELECT key FROM saves WHERE player = ? ORDER BY key", {call.player.id})) {
        keys.push_back(row.Text(0));
    }
    return {{"keys", std::move(keys)}};
}

Json DeleteKey(Call& call) {
    call.db.Run("DELETE FROM saves WHERE player = ? AND key = ?", {call.player.id, call.Text("key")});
    return Json::object();
}

Json DeleteAllKeys(Call& call) {
    call.db.Run("DELETE FROM saves WHERE player = ?", {call.player.id});
    return Json::object();
}

Json SubmitScore(Call& call) {
    AddScore(call.db, call.Board(), call.player.id, call.Number("score", kMaxInt));
    return Json::object();
}

Json GetPage(Call& call) {
    return DescribeEntries(
        ReadPage(call.db, call.Board(), call.Number("offset", kMaxInt), call.Number("limit", kMaxRows)));
}

Json GetAround(Call& call) {
    return DescribeEntries(ReadAround(call.db, call.Board(), call.player.id, call.Number("range", kMaxRows)));
}

enum class ECaller { Anyone, Newcomer, Player, AccountHolder };

struct Route {
    std::string_view path;
    ECaller caller;
    Json (*answer)(Call&);
};

constexpr Route kRoutes[] = {
    {"/api/ping", ECaller::Anyone, Ping},
    {"/api/token/exchange", ECaller::Anyone, ExchangeCode},
    {"/api/token/revoke", ECaller::Anyone, Revoke},
    {"/api/session/anonymous", ECaller::Newcomer, OpenAnonymousSession},
    {"/api/session/account", ECaller::Anyone, OpenAccountSession},
    {"/api/session/resume", ECaller::Player, ResumeSession},
    {"/api/name/get", ECaller::Player, GetName},
    {"/api/name/set", ECaller::Player, SetName},
    {"/api/save/put", ECaller::AccountHolder, SaveValues},
    {"/api/save/get", ECaller::AccountHolder, LoadValues},
    {"/api/save/keys", ECaller::AccountHolder, ListKeys},
    {"/api/save/delete", ECaller::AccountHolder, DeleteKey},
    {"/api/save/clear", ECaller::AccountHolder, DeleteAllKeys},
    {"/api/board/submit", ECaller::AccountHolder, SubmitScore},
    {"/api/board/page", ECaller::Player, GetPage},
    {"/api/board/around", ECaller::Player, GetAround},
};

std::string BearerToken(const HttpRequest& request) {
    constexpr std::string_view kScheme = "Bearer ";
    const std::string header = FieldOf(request.headers, "authorization");
    return header.starts_with(kScheme) ? header.substr(kScheme.size()) : "";
}

HttpResponse JsonResponse(int status, const Json& body) {
    return {status, {{"Content-Type", "application/json"}, {"Cache-Control", "no-store"}}, body.dump()};
}

}  // namespace

HttpResponse Api::Answer(const HttpRequest& request, int64_t now) try {
    const Route* route = std::ranges::find(kRoutes, request.path, &Route::path);
    Require(request.method == "POST" && route != std::end(kRoutes), ERefusal::NotFound, "There is no such call.");
    const Json body = Json::parse(request.body, nullptr, false);
    Require(body.is_object(), ERefusal::Invalid, "The body is not a JSON object.");
    if (route->caller == ECaller::Newcomer) mNewPlayersBySender.Attempt(request.sender, now);

    Json answer;
    {
        Transaction db(mDatabase, now);
        Call call{db, body, BearerToken(request)};
        if (route->caller >= ECaller::Player) call.player = OwnerOf(db, call.token, TokenKind::Session());
        Require(route->caller != ECaller::AccountHolder || call.player.hasAccount, ERefusal::Forbidden,
                "This needs an account.");
        answer = route->answer(call);
        db.Commit();
    }
    return JsonResponse(200, answer);
} catch (const Refusal& refusal) {
    return JsonResponse(refusal.Status(), {{"reason", refusal.what()}});
}

}  // namespace wm::online
