/*
 * Opens a table file read-only through SQLite, reads whole tables from it and checks whether a
 * table exists. The connection stays null when the name is refused or opening fails; readTable and
 * hasTable test for that first and answer nullopt or false.
 */
#include "Classes/specs/SpecDatabase.h"

#include "engine/files/Files.h"
#include "mlib/c++/MLogger.h"
#include "mlib/ccext/MAppManager.h"
#include "mlib/ccext/MFileUtils.h"

#include <sqlite3.h>

SpecDatabase::SpecDatabase(const std::string& fileName) {
    const std::string& version = MAppManager::sharedManager()->specVersion();
    const std::string name = version.empty() ? fileName : version + "/" + fileName;
    // The version comes from the server, and must not lead out of the search paths.
    if (!mlib::MFileUtils::isSafeName(name)) return;
    const std::string path = engine::files::fullPath(name);
    if (sqlite3_open_v2(path.c_str(), &connection, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        mlib::logError(sqlite3_errmsg(connection));
        // A failed open can still leave a handle that has to be closed, but only after its message
        // was read. The exchange leaves null behind, so the destructor does not close it again.
        sqlite3_close(std::exchange(connection, nullptr));
    }
}

SpecDatabase::~SpecDatabase() {
    sqlite3_close(connection);
}

std::optional<LSpecsResultSet> SpecDatabase::readTable(const std::string& table) {
    if (!connection) return std::nullopt;
    char** cells = nullptr;
    int rows = 0;
    int fields = 0;
    if (sqlite3_get_table(connection, ("select * from  " + table).c_str(), &cells, &rows, &fields, nullptr) !=
        SQLITE_OK) {
        mlib::logError(sqlite3_errmsg(connection));
        return std::nullopt;
    }
    // The column names fill the first row of cells and are not counted in rows.
    return LSpecsResultSet(cells, rows, fields);
}

bool SpecDatabase::hasTable(const std::string& table) {
    constexpr const char* QUERY =
        "select 1 from sqlite_master where type in ('table', 'view') and name = ? collate nocase";
    if (!connection) return false;
    sqlite3_stmt* query = nullptr;
    if (sqlite3_prepare_v2(connection, QUERY, -1, &query, nullptr) != SQLITE_OK) {
        mlib::logError(sqlite3_errmsg(connection));
        return false;
    }
    // SQLITE_STATIC makes no copy of the text; table outlives the statement, which is finalized
    // below.
    sqlite3_bind_text(query, 1, table.data(), static_cast<int>(table.size()), SQLITE_STATIC);
    const bool found = sqlite3_step(query) == SQLITE_ROW;
    sqlite3_finalize(query);
    return found;
}
