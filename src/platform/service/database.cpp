/*
 * Keeps one SQLite file open on two connections, a writer and a read-only reader, each behind its
 * own mutex. Both go through SqlConnection::Run, which prepares a statement on first use, binds
 * the values and copies out the rows. A Transaction holds the writer's mutex from its start until
 * its destructor is done.
 */
#include "platform/service/database.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <memory>

#include "engine/base/error.h"
#include "engine/base/format.h"

namespace wm::online {
namespace {

// A commit reaches the operating system before it returns, so it survives the death of the process.
constexpr const char* kSchema = R"(
PRAGMA busy_timeout = 3000;
PRAGMA journal_mode = WAL;
PRAGMA synchronous = NORMAL;
PRAGMA foreign_keys = ON;
PRAGMA secure_delete = ON;

BEGIN IMMEDIATE;
-- An anonymous player has no login.
CREATE TABLE IF NOT EXISTS players (
    id TEXT PRIMARY KEY, name TEXT NOT NULL, login TEXT UNIQUE COLLATE NOCASE, password_hash TEXT);

CREATE TABLE IF NOT EXISTS tokens (
    hash TEXT PRIMARY KEY, player TEXT NOT NULL REFERENCES players ON DELETE CASCADE,
    purpose TEXT NOT NULL, expires INTEGER NOT NULL);
CREATE INDEX IF NOT EXISTS tokens_by_player ON tokens (player);
CREATE INDEX IF NOT EXISTS tokens_by_expiry ON tokens (expires);
CREATE TRIGGER IF NOT EXISTS forget_unreachable_player AFTER DELETE ON tokens BEGIN
    DELETE FROM players WHERE id = old.player AND login IS NULL;
END;

CREATE TABLE IF NOT EXISTS saves (
    player TEXT NOT NULL REFERENCES players ON DELETE CASCADE, key TEXT NOT NULL, json TEXT NOT NULL,
    PRIMARY KEY (player, key));

-- A better score replaces the row and so gets a new, later arrival.
CREATE TABLE IF NOT EXISTS scores (
    arrival INTEGER PRIMARY KEY AUTOINCREMENT, board TEXT NOT NULL,
    player TEXT NOT NULL REFERENCES players ON DELETE CASCADE, score INTEGER NOT NULL, UNIQUE (player, board));
CREATE INDEX IF NOT EXISTS scores_by_rank ON scores (board, score DESC, arrival);
COMMIT;
)";

// A column that is not text is read as an integer, so NULL becomes 0. The length comes from
// SQLite, so a text may contain zero bytes.
Row ReadRow(sqlite3_stmt* statement) {
    Row row;
    for (int column = 0; column < sqlite3_column_count(statement); ++column) {
        if (sqlite3_column_type(statement, column) == SQLITE_TEXT) {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
            row.values.emplace_back(std::string(text, sqlite3_column_bytes(statement, column)));
        } else {
            row.values.emplace_back(static_cast<int64_t>(sqlite3_column_int64(statement, column)));
        }
    }
    return row;
}

}  // namespace

std::vector<Row> SqlConnection::Run(Sql sql, std::initializer_list<SqlValue> values) {
    const auto require = [&](bool succeeded) {
        if (!succeeded) throw Error(Concat("Database: ", sqlite3_errmsg(handle)));
    };
    // The cache is keyed by the address of the text, not by its characters. That works because Sql
    // takes only constants, whose addresses stay valid.
    sqlite3_stmt*& statement = statements[sql.text];
    if (!statement) require(sqlite3_prepare_v2(handle, sql.text, -1, &statement, nullptr) == SQLITE_OK);
    // Resets on a throw too; a statement left halfway would keep its read of the database open.
    const std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_reset)> resetAfterwards(statement, sqlite3_reset);

    int index = 1;
    for (const SqlValue& value : values) {
        const auto* text = std::get_if<std::string>(&value);
        // SQLITE_STATIC means that SQLite does not copy the text. The caller's values outlive the
        // steps below, which are all that read it.
        require((text ? sqlite3_bind_text(statement, index, text->data(), Count(*text), SQLITE_STATIC)
                      : sqlite3_bind_int64(statement, index, std::get<int64_t>(value))) == SQLITE_OK);
        ++index;
    }
    std::vector<Row> rows;
    int step = 0;
    while ((step = sqlite3_step(statement)) == SQLITE_ROW) rows.push_back(ReadRow(statement));
    require(step == SQLITE_DONE);
    return rows;
}

Database::Database(const std::string& path) {
    // It holds password hashes, so a new file is for its owner alone.
    if (const int file = open(path.c_str(), O_CREAT | O_EXCL | O_CLOEXEC, 0600); file >= 0) close(file);
    const auto connect = [&](sqlite3*& connection, int flags, const char* setUp) {
        if (sqlite3_open_v2(path.c_str(), &connection, flags, nullptr) != SQLITE_OK ||
            sqlite3_exec(connection, setUp, nullptr, nullptr, nullptr) != SQLITE_OK) {
            // Copied before the close, which frees the message. The destructor does not run when a
            // constructor throws, so both handles are closed here; closing a null one does
            // nothing.
            const std::string reason = sqlite3_errmsg(connection);
            sqlite3_close(mWriter.handle);
            sqlite3_close(mReader.handle);
            throw Error(Concat("Cannot open the database ", path, ": ", reason));
        }
    };
    // The writer goes first: it creates the tables and turns on WAL, which the read-only
    // connection could not do.
    connect(mWriter.handle, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, kSchema);
    // In WAL mode it reads the latest commit while a transaction is under way.
    connect(mReader.handle, SQLITE_OPEN_READONLY, "PRAGMA busy_timeout = 3000;");
}

Database::~Database() {
    for (SqlConnection* connection : {&mWriter, &mReader}) {
        // Statements go before their connection, since sqlite3_close refuses while one remains.
        for (const auto& [text, statement] : connection->statements) sqlite3_finalize(statement);
        sqlite3_close(connection->handle);
    }
}

std::vector<Row> Database::Read(Sql sql, std::initializer_list<SqlValue> values) {
    const std::scoped_lock lock(mReaderMutex);
    return mReader.Run(sql, values);
}

// The mutex is locked before BEGIN runs. If BEGIN throws, the lock is still released, as a member
// already built.
Transaction::Transaction(Database& database, int64_t now) : mDatabase(database), mLock(database.mMutex), mNow(now) {
    Run("BEGIN IMMEDIATE");
}

Transaction::~Transaction() {
    sqlite3* connection = mDatabase.mWriter.handle;
    // Autocommit is off only while a transaction is open, so nothing is rolled back after a
    // commit. The result is ignored because a destructor must not throw, and the mutex is released
    // only after this.
    if (!sqlite3_get_autocommit(connection)) sqlite3_exec(connection, "ROLLBACK", nullptr, nullptr, nullptr);
}

std::vector<Row> Transaction::Run(Sql sql, std::initializer_list<SqlValue> values) {
    return mDatabase.mWriter.Run(sql, values);
}

}  // namespace wm::online
