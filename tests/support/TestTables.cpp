/*
 * Creates a pair of SQLite files from the sample world's schema and directs the table classes to
 * them through the search paths and the spec version. Rows written by execute reach those classes
 * only when a class loads its table.
 */
#include "tests/support/TestTables.h"

#include "Classes/specs/LConfig.h"
#include "engine/files/Files.h"
#include "mlib/ccext/MAppManager.h"

#include <sqlite3.h>
#include <stdexcept>

namespace support {
namespace {

void unloadTables() {
    LSpecsBase::DictRecords().clear();
    LConfig::sharedInstance()->onAllConfigsLoaded();
}

}  // namespace

TestTables::TestTables()
    : previousSearchPaths_(engine::files::searchPaths()),
      previousVersion_(std::exchange(MAppManager::sharedManager()->specVersion(), "tables")) {
    std::filesystem::create_directory(folder());
    // The transaction makes the whole schema one commit.
    execute("BEGIN;" + readFile(fixture("../devserver/world/00-schema.sql")) + "COMMIT;");
    auto searchPaths = previousSearchPaths_;
    // The own folder goes first, so its tables win, while other files are still found in the
    // earlier paths.
    searchPaths.insert(searchPaths.begin(), root_.path().string());
    engine::files::setSearchPaths(searchPaths);
    unloadTables();
}

TestTables::~TestTables() {
    unloadTables();
    engine::files::setSearchPaths(previousSearchPaths_);
    MAppManager::sharedManager()->specVersion(previousVersion_);
}

void TestTables::execute(const std::string& sql) const {
    const std::string script = "ATTACH '" + (folder() / "card_specs.db").string() +
                               "' AS cards; PRAGMA synchronous = OFF; PRAGMA cards.synchronous = OFF;" + sql;
    sqlite3* connection = nullptr;
    sqlite3_open((folder() / "configs.db").c_str(), &connection);
    const bool failed = sqlite3_exec(connection, script.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK;
    // Copied before the close, because the text belongs to the connection.
    const std::string message = sqlite3_errmsg(connection);
    sqlite3_close(connection);
    if (failed) throw std::runtime_error(message + " in: " + sql);
}

}  // namespace support
