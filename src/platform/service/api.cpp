/*
 * Answers an HTTP request by finding its path in a table of routes, and turns a Refusal thrown on
 * the way into a JSON answer with its reason. Answer calls Respond, which counts the body's
 * values, takes the passes that the route needs, parses and checks the body, and only then opens
 * the Transaction in which the route's handler runs. Handlers share one signature: they take their
 * input from Call and return Json. Respond commits after the handler returns, so a handler that
 * throws leaves the database unchanged.
 */
#include "platform/service/api.h"

#include <malloc.h>

#include <atomic>
#include <chrono>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/base/format.h"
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
// This is 2,097,152 bytes, counted over a player's keys and JSON texts together.
constexpr int kMaxSavedBytes = 2 << 20;
/// No call needs more values in its body, nor deeper nesting.
constexpr int kMaxValues = kMaxSavedKeys + 100;
// A save nests two deep: the body's object and the values object within it.
constexpr int kMaxDepth = 8;
/// After a body or an answer this large, the memory that it took is given back to the system; a save this large
/// waits for the others.
constexpr std::size_t kLargeBytes = 64 << 10;

/// Counts what a body holds without building it, so that a body of countless tiny values is refused for no more than
/// the price of reading it once.
struct Census {
    // Returning false makes the parser stop at once, so values ends at most one past the limit.
    bool Count() { return ++values <= kMaxValues; }
    bool Open() { return ++depth <= kMaxDepth && Count(); }
    bool Close() {
        --depth;
        return true;
    }

    bool null() { return Count(); }
    bool boolean(bool) { return Count(); }
    bool number_integer(Json::number_integer_t) { return Count(); }
    bool number_unsigned(Json::number_unsigned_t) { return Count(); }
    bool number_float(Json::number_float_t, const std::string&) { return Count(); }
    bool string(std::string&) { return Count(); }
    bool binary(Json::binary_t&) { return Count(); }
    bool start_object(std::size_t) { return Open(); }
    // Keys are not counted, only what they hold: a save of 5000 keys counts 5002 values, with its
    // two objects.
    bool key(std::string&) { return true; }
    bool end_object() { return Close(); }
    bool start_array(std::size_t) { return Open(); }
    bool end_array() { return Close(); }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) { return false; }

    int values = 0;
    int depth = 0;
};

/// Refuses a body that is malformed or holds more than any call needs, before it is built in memory.
void CountValues(const std::string& body) {
    Census census;
    if (Json::sax_parse(body, &census)) return;
    // The parse stopped at the first failure, so the census still shows its cause: a depth of 9 or
    // 5101 values. With both within their limits, the text itself was malformed.
    Require(census.depth <= kMaxDepth, ERefusal::Invalid, "The body is nested too deeply.");
    Require(census.values <= kMaxValues, ERefusal::TooLarge, "The body holds too many values.");
    throw Refusal(ERefusal::Invalid, "The body is not a JSON object.");
}

/// One call under way: its checked arguments, and who makes it.
struct Call {
    // The caller passes the type test, such as &Json::is_string, as a member pointer. The result
    // refers into the body, which Respond keeps until the handler is done.
    const Json& Argument(const char* name, bool (Json::*hasType)() const noexcept) const {
        const auto found = body.find(name);
        if (found == body.end() || !((*found).*hasType)()) {
            throw Refusal(ERefusal::Invalid, std::string(name) + " is missing or of the wrong type.");
        }
        return *found;
    }

    std::string Text(const char* name) const { return Argument(name, &Json::is_string); }

    // The parser stores an integer as unsigned only if it has no minus sign, so -1 and 1.5 both
    // fail the type test. The limit is checked before the cast, so the value cannot turn negative.
    int64_t Number(const char* name, uint64_t largest) const {
        const uint64_t number = Argument(name, &Json::is_number_unsigned);
        if (number > largest) throw Refusal(ERefusal::Invalid, std::string(name) + " is too large.");
        return static_cast<int64_t>(number);
    }

    // Nine bytes leave at most four after "level": "level42" passes "42" on to be parsed, while
    // "level12345" has ten bytes and is refused. The prefix is tested first, so substr(5) stays
    // within the text.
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

// The code is looked up under a kind made from the verifier's digest and the redirect address.
// Revoking it and issuing the access token share one transaction, so either both take effect or
// neither does.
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

// The route is open to Anyone because the bearer token here is an access token, not a session's;
// the handler checks it itself.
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

/// Refuses a save that could never be stored before it costs the database anything.
void CheckValues(const Json& body) {
    const auto values = body.find("values");
    Require(values != body.end() && values->is_object(), ERefusal::Invalid, "values is missing or of the wrong type.");
    Require(values->size() <= kMaxSavedKeys, ERefusal::TooLarge, "The cloud save would be too large.");
    std::size_t bytes = 0;
    for (const auto& [key, value] : values->items()) {
        Require(!key.empty() && key.size() <= kMaxKeyBytes, ERefusal::Invalid, "A key has 1 to 255 bytes.");
        Require(value.is_primitive() && !value.is_null(), ERefusal::Invalid, "A value is a text, a number or a flag.");
        // This is the measure that SaveValues applies to the stored rows: key "gold" with value 12
        // counts 4 + 2 bytes, and a text counts with its quotes and escapes.
        bytes += key.size() + value.dump().size();
    }
    Require(bytes <= kMaxSavedBytes, ERefusal::TooLarge, "The cloud save would be too large.");
}

// Merges the given values into the save and leaves the player's other keys alone. It relies on
// CheckValues having run, since at() throws something other than a Refusal when values is missing.
Json SaveValues(Call& call) {
    for (const auto& [key, value] : call.body.at("values").items()) {
        call.db.Run("INSERT OR REPLACE INTO saves VALUES (?, ?, ?)", {call.player.id, key, value.dump()});
    }
    // The total is taken after the writes, so that a replaced value counts once; a refusal then
    // rolls the writes back. The cast to BLOB makes length count bytes instead of characters.
    // Without rows the sum is NULL, which ReadRow turns into 0.
    const Row used = call.db.Run("SELECT count(*), sum(length(CAST(key || json AS BLOB))) FROM saves WHERE player = ?",
                                 {call.player.id})[0];
    Require(used.Number(0) <= kMaxSavedKeys && used.Number(1) <= kMaxSavedBytes, ERefusal::TooLarge,
            "The cloud save would be too large.");
    return Json::object();
}

// A key that has no saved value is left out of the answer, not returned as null, and a key asked
// for twice appears once.
Json LoadValues(Call& call) {
    const Json& keys = call.Argument("keys", &Json::is_array);
    Require(Count(keys) <= kMaxSavedKeys, ERefusal::TooLarge, "Too many keys.");
    Json values = Json::object();
    for (const Json& key : keys) {
        Require(key.is_string(), ERefusal::Invalid, "A key is a text.");
        const std::string name = key;
        if (values.contains(name)) continue;
        const auto rows = call.db.Run("SELECT json FROM saves WHERE player = ? AND key = ?", {call.player.id, name});
        // The column holds JSON text, so it is parsed here; otherwise a number would reach the
        // game as a quoted text.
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

// The range applies to each side, so the largest, 100, can return 201 entries.
Json GetAround(Call& call) {
    return DescribeEntries(ReadAround(call.db, call.Board(), call.player.id, call.Number("range", kMaxRows)));
}

// The order matters: Respond looks up a session for Player and everything after it, so a new kind
// of caller without a session belongs before Player.
enum class ECaller { Anyone, Newcomer, Player, AccountHolder };

struct Route {
    std::string_view path;
    ECaller caller;
    Json (*answer)(Call&);
    /// What can be refused before the transaction.
    void (*check)(const Json& body) = nullptr;
    /// Whether it may write so much that the database would be held up for everyone.
    bool heavy = false;
};

// Respond compares whole paths, and a route that leaves out the last two fields has no check and
// is not heavy. The put route needs its check, because SaveValues reads values without testing it.
constexpr Route kRoutes[] = {
    {"/api/ping", ECaller::Anyone, Ping},
    {"/api/token/exchange", ECaller::Anyone, ExchangeCode},
    {"/api/token/revoke", ECaller::Anyone, Revoke},
    {"/api/session/anonymous", ECaller::Newcomer, OpenAnonymousSession},
    {"/api/session/account", ECaller::Anyone, OpenAccountSession},
    {"/api/session/resume", ECaller::Player, ResumeSession},
    {"/api/name/get", ECaller::Player, GetName},
    {"/api/name/set", ECaller::Player, SetName},
    {"/api/save/put", ECaller::AccountHolder, SaveValues, CheckValues, true},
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

HttpResponse Api::Answer(const HttpRequest& request, const std::string& sender, int64_t now) {
    bool built = false;
    HttpResponse response = Respond(request, sender, now, built);
    // A large body or answer built in memory leaves megabytes free in the threads' arenas, where no other thread would
    // use them. Trimming locks every arena and costs milliseconds, so it is done at most once a second, and never for a
    // request refused before its body was built.
    if (built && (request.body.size() >= kLargeBytes || response.body.size() >= kLargeBytes)) {
        const int64_t second =
            std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now().time_since_epoch())
                .count();
        int64_t last = mLastTrim.load();
        // Threads that finish in the same second may read the same last value, but the exchange
        // succeeds for only one of them, and the others skip the trim.
        if (second != last && mLastTrim.compare_exchange_strong(last, second)) malloc_trim(0);
    }
    return response;
}

// The steps run from cheap to costly, and the first that fails throws. The passes are locals of
// the try block, so they are given back before the handler below runs, as well as on success.
HttpResponse Api::Respond(const HttpRequest& request, const std::string& sender, int64_t now, bool& built) try {
    const Route* route = std::ranges::find(kRoutes, request.path, &Route::path);
    Require(request.method == "POST" && route != std::end(kRoutes), ERefusal::NotFound, "There is no such call.");
    CountValues(request.body);
    const std::string token = BearerToken(request);
    // Refused before the body is built and before it queues for the database, where it would hold up everyone.
    std::optional<Admission::Pass> pass, heavyPass;
    if (route->caller == ECaller::AccountHolder) {
        // The pass is keyed by the token's owner, so two sessions of one account share its slots.
        // It is held until the transaction is over.
        pass.emplace(mCallsByAccount.Enter(ReadOwnerId(mDatabase, token, TokenKind::Session(), now)));
    }
    // Only a large write queues server-wide, so that a flood of them cannot turn a player's small save away.
    if (route->heavy && request.body.size() >= kLargeBytes) heavyPass.emplace(mHeavyWrites.Enter(""));
    const Json body = Json::parse(request.body, nullptr, false);
    built = true;
    // A list or a bare number is valid JSON and gets past CountValues, so the type is tested here,
    // before find is used on the body.
    Require(body.is_object(), ERefusal::Invalid, "The body is not a JSON object.");
    if (route->check) route->check(body);
    // Counted only once the body has passed, so a malformed request uses up no attempt. The count
    // lives outside the transaction and stays even if that fails.
    if (route->caller == ECaller::Newcomer) mNewPlayersBySender.Attempt(sender, now);

    // Declared outside the block, so that the database is free for the next call before the answer
    // is turned into text.
    Json answer;
    {
        Transaction db(mDatabase, now);
        Call call{db, body, token};
        if (route->caller >= ECaller::Player) call.player = OwnerOf(db, call.token, TokenKind::Session());
        Require(route->caller != ECaller::AccountHolder || call.player.hasAccount, ERefusal::Forbidden,
                "This needs an account.");
        answer = route->answer(call);
        db.Commit();
    }
    return JsonResponse(200, answer);
} catch (const Refusal& refusal) {
    // A player without a score on a board is an ordinary outcome of GetAround, so it is not
    // logged.
    if (refusal.Status() != static_cast<int>(ERefusal::ScoreRequired)) {
        // The route found above is out of scope in this handler, so it is looked up again. An
        // unknown path is logged in fixed words, which keeps the request's own text out of the
        // log.
        const auto route = std::ranges::find(kRoutes, request.path, &Route::path);
        const std::string_view call = route != std::end(kRoutes) ? route->path : "an unknown call";
        mLog.WarnLine(refusal.what(), Concat("Refused ", call, " from ", sender, ": ", refusal.what()));
    }
    return JsonResponse(refusal.Status(), {{"reason", refusal.what()}});
}

}  // namespace wm::online
