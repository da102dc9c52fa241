#pragma once

#include <cstdint>
#include <initializer_list>
#include <map>
#include <mutex>
#include <string>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace wm::online {

using SqlValue = std::variant<int64_t, std::string>;

/// A statement's text. Only a constant converts to it: outside input can reach SQL as a bound value alone.
struct Sql {
    consteval Sql(const char* constant) : text(constant) {}
    const char* text;
};

/// One row of a query's result.
struct Row {
    int64_t Number(int column) const { return std::get<int64_t>(values.at(column)); }
    const std::string& Text(int column) const { return std::get<std::string>(values.at(column)); }

    std::vector<SqlValue> values;
};

/// One connection to the file, with the statements that it has prepared.
struct SqlConnection {
    std::vector<Row> Run(Sql sql, std::initializer_list<SqlValue> values);

    sqlite3* handle = nullptr;
    std::map<const char*, sqlite3_stmt*> statements;
};

/// The service's SQLite file. It is changed only through a Transaction, one at a time.
class Database {
public:
    /// Opens or creates the file and its tables. Throws Error when it cannot.
    explicit Database(const std::string& path);
    ~Database();

    /// A query of what the transactions have committed. It never waits for one, so a call can be turned away before
    /// it queues for the database.
    std::vector<Row> Read(Sql sql, std::initializer_list<SqlValue> values = {});

private:
    friend class Transaction;

    std::mutex mMutex;
    SqlConnection mWriter;
    std::mutex mReaderMutex;
    SqlConnection mReader;
};

/// Sole use of the database for a scope. Whatever was not committed is undone, so a request that throws changes
/// nothing.
class Transaction {
public:
    using Sql = online::Sql;

    /// `now` is the time of the transaction, in seconds since 1970.
    Transaction(Database& database, int64_t now);
    ~Transaction();

    std::vector<Row> Run(Sql sql, std::initializer_list<SqlValue> values = {});
    void Commit() { Run("COMMIT"); }
    int64_t Now() const { return mNow; }

private:
    Database& mDatabase;
    std::scoped_lock<std::mutex> mLock;
    int64_t mNow;
};

}  // namespace wm::online
