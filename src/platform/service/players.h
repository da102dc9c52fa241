#pragma once

#include <string_view>

#include "platform/service/database.h"

/// The service's players and the tokens that stand for them.
namespace wm::online {

struct Player {
    std::string id;
    /// With its "#1234".
    std::string name;
    bool hasAccount = false;
};

/// What a token is good for, and for how long. A token is accepted only for the purpose that it was issued for.
struct TokenKind {
    std::string purpose;
    int64_t seconds = 0;

    /// Carried by every call of the game. Resuming the session starts its time afresh.
    static TokenKind Session() { return {"session", 90 * 24 * 3600}; }
    /// The outcome of a browser sign-in, which opens a session.
    static TokenKind Access() { return {"access", 3600}; }
    /// What the browser carries back to the game, tied to the attempt that asked for it.
    static TokenKind Code(const std::string& challenge, const std::string& redirect) {
        return {"code " + challenge + " " + redirect, 120};
    }
};

/// A new anonymous player with a generated name.
Player CreatePlayer(Transaction& db);
/// A new player who can sign in. Refuses a login that is taken.
Player CreateAccount(Transaction& db, const std::string& login, const std::string& passwordHash);
/// Gives the full new name. Refuses an empty or long name and one with white space or control characters.
std::string Rename(Transaction& db, const Player& player, std::string_view name);

/// Only the token's digest is stored.
std::string IssueToken(Transaction& db, const std::string& playerId, const TokenKind& kind);
/// Refuses a token that is unknown, expired or meant for something else.
Player OwnerOf(Transaction& db, const std::string& token, const TokenKind& kind);
/// The owner's id, the same way but from what is committed, without waiting for a transaction.
std::string ReadOwnerId(Database& database, const std::string& token, const TokenKind& kind, int64_t now);
void RenewToken(Transaction& db, const std::string& token, const TokenKind& kind);
/// An anonymous player goes with their token.
void RevokeToken(Transaction& db, const std::string& token);

}  // namespace wm::online
