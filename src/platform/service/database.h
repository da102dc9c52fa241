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

/// The service's SQLite file. It is reached only through a Transaction, one at a time.
class Database {
public:
    /// Opens or creates the file and its tables. Throws Error when it cannot.
    explicit Database(const std::string& path);
    ~Database();

private:
    friend class Transaction;

    std::mutex mMutex;
    sqlite3* mConnection = nullptr;
    std::map<const char*, sqlite3_stmt*> mStatements;
};

using SqlValue = std::variant<int64_t, std::string>;

/// One row of a query's result.
struct Row {
    int64_t Number(int column) const { return std::get<int64_t>(values.at(column)); }
    const std::string& Text(int column) const { return std::get<std::string>(values.at(column)); }

    std::vector<SqlValue> values;
};

/// Sole use of the database for a scope. Whatever was not committed is undone, so a request that throws changes
/// nothing.
class Transaction {
public:
    /// A statement's text. Only a constant converts to it: outside input can reach SQL as a bound value alone.
    struct Sql {
        consteval Sql(const char* constant) : text(constant) {}
        const char* text;
    };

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
