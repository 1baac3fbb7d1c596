/*
 * Puts SQLite's C calls behind objects that own their handles and turn error codes into
 * DatabaseError. Opening a Database enables foreign keys and then applies the schema steps the
 * file lacks, each through the same Transaction that request handlers use. Sql hands out
 * Statements, which finalize themselves when they go out of scope.
 */
#include "server/Database.h"

#include "server/Schema.h"

namespace gameserver {

// Only the first statement in the text is compiled; several at once have to go through Sql::Exec.
Statement::Statement(sqlite3* db, std::string_view sql) : db_(db) {
    if (sqlite3_prepare_v2(db, sql.data(), static_cast<int>(sql.size()), &stmt_, nullptr) != SQLITE_OK)
        throw DatabaseError(std::string("cannot prepare statement: ") + sqlite3_errmsg(db));
}

Statement::~Statement() { sqlite3_finalize(stmt_); }

// Clearing the source leaves its destructor a null handle, which sqlite3_finalize ignores, so the
// statement is finalized once.
Statement::Statement(Statement&& other) noexcept : db_(other.db_), stmt_(other.stmt_) { other.stmt_ = nullptr; }

Statement& Statement::Bind(int index, std::int64_t value) {
    if (sqlite3_bind_int64(stmt_, index, value) != SQLITE_OK) throw DatabaseError(sqlite3_errmsg(db_));
    return *this;
}

Statement& Statement::Bind(int index, std::string_view value) {
    // SQLITE_TRANSIENT makes SQLite copy the text, so the caller's buffer may go away before Step
    // runs.
    if (sqlite3_bind_text(stmt_, index, value.data(), static_cast<int>(value.size()), SQLITE_TRANSIENT) != SQLITE_OK)
        throw DatabaseError(sqlite3_errmsg(db_));
    return *this;
}

Statement& Statement::Bind(int index, std::nullptr_t) {
    if (sqlite3_bind_null(stmt_, index) != SQLITE_OK) throw DatabaseError(sqlite3_errmsg(db_));
    return *this;
}

bool Statement::Step() {
    int rc = sqlite3_step(stmt_);
    if (rc == SQLITE_ROW) return true;
    if (rc == SQLITE_DONE) return false;
    throw DatabaseError(std::string("statement failed: ") + sqlite3_errmsg(db_));
}

// Columns count from 0, whereas Bind indexes count from 1. A NULL reads as 0 here and as empty
// text in Text; IsNull tells them apart.
std::int64_t Statement::Int(int column) const { return sqlite3_column_int64(stmt_, column); }

std::string Statement::Text(int column) const {
    const unsigned char* text = sqlite3_column_text(stmt_, column);
    return text ? std::string(reinterpret_cast<const char*>(text), sqlite3_column_bytes(stmt_, column)) : std::string();
}

bool Statement::IsNull(int column) const { return sqlite3_column_type(stmt_, column) == SQLITE_NULL; }

void Sql::Exec(std::string_view sql) {
    // sqlite3_exec needs a terminating zero, which a string_view does not promise.
    std::string text(sql);
    char* error = nullptr;
    if (sqlite3_exec(db_, text.c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
        std::string message = error ? error : "unknown error";
        sqlite3_free(error);
        throw DatabaseError("SQL failed: " + message);
    }
}

std::int64_t Sql::LastInsertId() const { return sqlite3_last_insert_rowid(db_); }

int Sql::Changes() const { return sqlite3_changes(db_); }

Database::Database(const std::string& path) {
    int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX;
    if (sqlite3_open_v2(path.c_str(), &db_, flags, nullptr) != SQLITE_OK) {
        std::string message = db_ ? sqlite3_errmsg(db_) : "out of memory";
        sqlite3_close(db_);
        throw DatabaseError("cannot open database " + path + ": " + message);
    }
    try {
        Sql(db_).Exec("PRAGMA foreign_keys = ON");
        Migrate();
    } catch (...) {
        // A constructor that throws gets no destructor call, so the connection is closed here.
        sqlite3_close(db_);
        throw;
    }
}

Database::~Database() { sqlite3_close(db_); }

void Database::Migrate() {
    Sql sql(db_);
    std::int64_t version = 0;
    {
        // The inner block finalizes this read before the schema steps start.
        auto stmt = sql.Query("PRAGMA user_version");
        if (stmt.Step()) version = stmt.Int(0);
    }
    const auto& steps = SchemaSteps();
    if (version > static_cast<std::int64_t>(steps.size()))
        throw DatabaseError("database was written by a newer server (schema " + std::to_string(version) + ")");
    // user_version counts the steps already applied: at version 2 with five steps, steps[2] to
    // steps[4] run and leave 3, 4 and 5. Steps may therefore only be appended; reordering them
    // would break existing databases.
    for (auto i = static_cast<std::size_t>(version); i < steps.size(); ++i) {
        // Each step and its version bump commit together, so an interrupted upgrade resumes.
        Transaction([&](Sql& s) {
            s.Exec(steps[i]);
            s.Exec("PRAGMA user_version = " + std::to_string(i + 1));
        });
    }
}

}  // namespace gameserver
