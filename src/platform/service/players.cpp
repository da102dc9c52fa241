/*
 * Keeps players and their tokens in the database. A token is handed out once in plain form and
 * stored as a digest, so each lookup digests what it is given and compares that. OwnerOf and
 * ReadOwnerId share one query, which demands the right purpose and an expiry still ahead. The
 * functions that write run inside the caller's transaction, so their steps take effect together.
 */
#include "platform/service/players.h"

#include <algorithm>
#include <array>

#include "engine/base/format.h"
#include "engine/base/text.h"
#include "platform/service/refusal.h"
#include "platform/service/secrets.h"

namespace wm::online {
namespace {

constexpr int kMaxNameLength = 50;
// The parameters are bound in this order: digest, purpose, current time. The third column tells
// whether the player has a login, and OwnerOf reads the columns by position.
constexpr Sql kOwnerQuery =
    "SELECT id, name, login IS NOT NULL FROM tokens JOIN players ON id = player "
    "WHERE hash = ? AND purpose = ? AND expires > ?";
constexpr const char* kBadToken = "The token is not valid or has expired.";
constexpr std::array kTempers = {"Brave", "Clever", "Dapper", "Fuzzy", "Jolly", "Lucky", "Nimble", "Sunny"};
constexpr std::array kAnimals = {"Badger", "Falcon", "Gecko", "Lynx", "Moose", "Otter", "Panda", "Wombat"};

// The number runs from 1000 to 9999, so it has four digits and adds five characters with the "#".
std::string WithSuffix(std::string_view name) {
    return Concat(name, "#", 1000 + RandomBelow(9000));
}

/// White space, control characters, line separators and the marks that turn the direction of the text around them.
bool IsUnfitForName(char32_t c) {
    // The ranges leave out U+200C and U+200D, the joiners that some scripts and emoji sequences
    // need.
    return c <= 0x20 || (c >= 0x7F && c <= 0xA0) || (c >= 0x2000 && c <= 0x200B) || (c >= 0x2028 && c <= 0x202F) ||
           (c >= 0x205F && c <= 0x2069) ||
           std::u32string_view(U"\u061C\u1680\u200E\u200F\u3000").find(c) != std::u32string_view::npos;
}

}  // namespace

Player CreatePlayer(Transaction& db) {
    const std::string name = Concat(kTempers[RandomBelow(kTempers.size())], kAnimals[RandomBelow(kAnimals.size())]);
    // 22 characters of base64url carry 6 bits each, 132 in all, so ids can be drawn without
    // looking for a clash.
    Player player{.id = RandomToken().substr(0, 22), .name = WithSuffix(name)};
    db.Run("INSERT INTO players (id, name) VALUES (?, ?)", {player.id, player.name});
    return player;
}

Player CreateAccount(Transaction& db, const std::string& login, const std::string& passwordHash) {
    // Checked before the player is made, so a refusal comes before anything is written.
    Require(db.Run("SELECT 1 FROM players WHERE login = ?", {login}).empty(), ERefusal::Invalid,
            "That account name is taken.");
    Player player = CreatePlayer(db);
    db.Run("UPDATE players SET login = ?, password_hash = ? WHERE id = ?", {login, passwordHash, player.id});
    player.hasAccount = true;
    return player;
}

std::string Rename(Transaction& db, const Player& player, std::string_view name) {
    const std::u32string characters = Utf8::Decode(name);
    // The limit counts decoded characters, not bytes, and applies before the suffix: 50 characters
    // are stored as 55. `player` keeps its old name, so callers must use the returned one.
    Require(!name.empty() && Count(characters) <= kMaxNameLength && std::ranges::none_of(characters, IsUnfitForName),
            ERefusal::Invalid, "A name has 1 to 50 characters and no white space.");
    std::string fullName = WithSuffix(name);
    db.Run("UPDATE players SET name = ? WHERE id = ?", {fullName, player.id});
    return fullName;
}

std::string IssueToken(Transaction& db, const std::string& playerId, const TokenKind& kind) {
    // Clears out the expired tokens of all players, so the table needs no other cleaning for them.
    // A code issued at 1000 for 120 seconds expires at 1120: it is accepted at 1119 and refused at
    // 1120.
    db.Run("DELETE FROM tokens WHERE expires <= ?", {db.Now()});
    std::string token = RandomToken();
    db.Run("INSERT INTO tokens VALUES (?, ?, ?, ?)", {Digest(token), playerId, kind.purpose, db.Now() + kind.seconds});
    return token;
}

Player OwnerOf(Transaction& db, const std::string& token, const TokenKind& kind) {
    const auto rows = db.Run(kOwnerQuery, {Digest(token), kind.purpose, db.Now()});
    // One reason covers unknown, expired and wrong-purpose tokens, so the answer does not tell
    // which it was.
    Require(!rows.empty(), ERefusal::BadToken, kBadToken);
    return {rows[0].Text(0), rows[0].Text(1), rows[0].Number(2) != 0};
}

std::string ReadOwnerId(Database& database, const std::string& token, const TokenKind& kind, int64_t now) {
    const auto rows = database.Read(kOwnerQuery, {Digest(token), kind.purpose, now});
    Require(!rows.empty(), ERefusal::BadToken, kBadToken);
    return rows[0].Text(0);
}

// Goes by the digest alone, without a look at purpose or expiry, so the token has to be checked
// first. An unknown one changes no row.
void RenewToken(Transaction& db, const std::string& token, const TokenKind& kind) {
    db.Run("UPDATE tokens SET expires = ? WHERE hash = ?", {db.Now() + kind.seconds, Digest(token)});
}

void RevokeToken(Transaction& db, const std::string& token) {
    db.Run("DELETE FROM tokens WHERE hash = ?", {Digest(token)});
}

}  // namespace wm::online
