/*
 * Runs SQL statements on one SQLite connection, translating between JSON values and SQLite's
 * types. Each run prepares a statement, binds its arguments, steps through the rows and finalizes
 * it. Failures on the way end in one function that throws with SQLite's own message.
 */
#include "devserver/core/Database.h"

#include <sqlite3.h>

#include <stdexcept>

namespace server {
namespace {

int bind(sqlite3_stmt* statement, int index, const Value& value) {
    if (!value.isString()) {
        // Null is bound as 0, and a boolean as 0 or 1.
        return value.type() == Json::realValue ? sqlite3_bind_double(statement, index, value.asDouble())
                                               : sqlite3_bind_int64(statement, index, value.asInt64());
    }
    const std::string text = value.asString();
    // SQLITE_TRANSIENT makes SQLite copy the bytes, which it needs because the local text is gone
    // before the statement runs.
    return sqlite3_bind_text(statement, index, text.data(), text.size(), SQLITE_TRANSIENT);
}

Value cell(sqlite3_stmt* statement, int column) {
    switch (sqlite3_column_type(statement, column)) {
        case SQLITE_NULL: return {};
        case SQLITE_INTEGER: return Json::Int64{sqlite3_column_int64(statement, column)};
        case SQLITE_FLOAT: return sqlite3_column_double(statement, column);
        default: return reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    }
}

}  // namespace

Database::Database(const std::string& path, Access access) : connection_(nullptr, sqlite3_close) {
    sqlite3* opened = nullptr;
    const int flags = access == ReadOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
    const int status = sqlite3_open_v2(path.c_str(), &opened, flags, nullptr);
    // Taken over before the status is looked at: SQLite usually hands out a connection even when
    // opening fails, and it must be closed and can tell the reason.
    connection_.reset(opened);
    if (status != SQLITE_OK) fail(path);
}

std::vector<Value> Database::run(const std::string& sql, const std::vector<Value>& arguments) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(connection_.get(), sql.c_str(), -1, &statement, nullptr) != SQLITE_OK) fail(sql);
    // Finalizes the statement on every way out, including a throw from a failed bind or step.
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> owner(statement, sqlite3_finalize);
    for (std::size_t index = 0; index < arguments.size(); ++index)
        if (bind(statement, index + 1, arguments[index]) != SQLITE_OK) fail(sql);

    std::vector<Value> rows;
    // A statement without results, such as a plain INSERT, is done at the first step and answers
    // no rows.
    for (int status; (status = sqlite3_step(statement)) != SQLITE_DONE;) {
        if (status != SQLITE_ROW) fail(sql);
        Value& row = rows.emplace_back();
        for (int column = 0; column < sqlite3_column_count(statement); ++column)
            row[sqlite3_column_name(statement, column)] = cell(statement, column);
    }
    return rows;
}

// SQLite keeps only the latest error of a connection, so call this before using the connection
// again.
void Database::fail(const std::string& what) const {
    throw std::runtime_error(std::string(sqlite3_errmsg(connection_.get())) + ": " + what);
}

}  // namespace server
