#pragma once
// SQLite storage of the server. One connection, shared by the request threads through a lock:
// every request's work runs in one transaction (Database::Transaction), so a handler sees and
// leaves a consistent state and a failed handler changes nothing.
//
// Values reach SQL only as bound parameters, never spliced into the text.
#include <sqlite3.h>

#include <cstdint>
#include <mutex>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

namespace gameserver {

struct DatabaseError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class Statement {
public:
    Statement(sqlite3* db, std::string_view sql);
    ~Statement();
    Statement(Statement&& other) noexcept;
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    Statement& operator=(Statement&&) = delete;

    Statement& Bind(int index, std::int64_t value);
    Statement& Bind(int index, int value) { return Bind(index, static_cast<std::int64_t>(value)); }
    Statement& Bind(int index, std::string_view value);
    Statement& Bind(int index, const std::string& value) { return Bind(index, std::string_view(value)); }
    Statement& Bind(int index, const char* value) { return Bind(index, std::string_view(value)); }
    Statement& Bind(int index, std::nullptr_t);

    // Advances to the next row; false when there is none.
    bool Step();
    std::int64_t Int(int column) const;
    std::string Text(int column) const;
    bool IsNull(int column) const;

private:
    sqlite3* db_;
    sqlite3_stmt* stmt_ = nullptr;
};

// The connection as a handler sees it inside a transaction.
class Sql {
public:
    explicit Sql(sqlite3* db) : db_(db) {}

    // A prepared statement with the arguments bound to ?1, ?2, ...
    template <class... Args>
    Statement Query(std::string_view sql, const Args&... args) {
        Statement stmt(db_, sql);
        int index = 0;
        (stmt.Bind(++index, args), ...);
        return stmt;
    }
    // Runs a statement that returns no rows.
    template <class... Args>
    void Run(std::string_view sql, const Args&... args) {
        auto stmt = Query(sql, args...);
        while (stmt.Step()) {
        }
    }
    // Runs one or more statements without parameters (schema steps).
    void Exec(std::string_view sql);
    std::int64_t LastInsertId() const;
    int Changes() const;

private:
    sqlite3* db_;
};

class Database {
public:
    // Opens or creates the database (":memory:" for a private in-memory one) and brings its
    // schema up to date. Throws DatabaseError.
    explicit Database(const std::string& path);
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    // Runs f(Sql&) inside BEGIN IMMEDIATE ... COMMIT under the connection lock; an exception
    // rolls everything back and is rethrown.
    template <class F>
    auto Transaction(F&& f) -> decltype(f(std::declval<Sql&>())) {
        std::lock_guard lock(mutex_);
        Sql sql(db_);
        sql.Exec("BEGIN IMMEDIATE");
        try {
            if constexpr (std::is_void_v<decltype(f(sql))>) {
                f(sql);
                sql.Exec("COMMIT");
            } else {
                auto result = f(sql);
                sql.Exec("COMMIT");
                return result;
            }
        } catch (...) {
            sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
            throw;
        }
    }

private:
    void Migrate();

    std::mutex mutex_;
    sqlite3* db_ = nullptr;
};

}  // namespace gameserver
