/*
 * Tests the built sample world from two sides: it loads the world through the client's table
 * classes, and it queries the database files directly in SQL. The files must already be in the
 * server folder of the build. For the id and picture checks, whatever is left in the list is the
 * failure, so the test output names the culprits.
 */
#include "tests/support/SampleWorld.h"

#include "Classes/specs/LConfig.h"
#include "Classes/specs/LMainSpec.h"
#include "Classes/specs/LStageConfigSpec.h"
#include "tests/support/Folders.h"
#include "tests/support/LogCapture.h"

#include <gmock/gmock.h>
#include <sqlite3.h>

using testing::IsEmpty;

namespace {

/// The first column of every row that the SQL answers over both files of the sample world.
std::vector<std::string> ask(const std::string& sql) {
    const auto folder = support::buildFolder() / "server";
    const std::string script = "ATTACH '" + (folder / "card_specs.db").string() + "' AS cards;" + sql;
    // SQLite calls this once per row. It captures nothing, so it converts to a C function pointer,
    // and a non-zero return would abort the query.
    const auto collect = [](void* rows, int, char** cells, char**) {
        static_cast<std::vector<std::string>*>(rows)->push_back(cells[0] ? cells[0] : "NULL");
        return 0;
    };
    std::vector<std::string> rows;
    sqlite3* connection = nullptr;
    sqlite3_open_v2((folder / "configs.db").c_str(), &connection, SQLITE_OPEN_READONLY, nullptr);
    // A failed query can leave the list empty, which a caller may take as success, so the error
    // has to be reported here.
    EXPECT_EQ(sqlite3_exec(connection, script.c_str(), collect, &rows, nullptr), SQLITE_OK)
        << sqlite3_errmsg(connection);
    sqlite3_close(connection);
    return rows;
}

std::vector<std::string> askFile(const std::string& name) {
    return ask(support::readFile(support::fixture("specs/" + name)));
}

}  // namespace

TEST(SampleWorld, LoadsInBootOrderWithoutAnError) {
    support::LogCapture log;
    // Tables left by earlier tests would otherwise count towards the 49.
    LSpecsBase::DictRecords().clear();
    support::loadSampleWorld();
    EXPECT_THAT(log.errors(), IsEmpty());

    EXPECT_EQ(LSpecsBase::DictRecords().size(), 49u);
    for (const auto& [table, rows] : LSpecsBase::DictRecords()) EXPECT_FALSE(rows.empty()) << table.name();
    // This stops the test on a wrong size, since the next line reads index 0.
    ASSERT_EQ(LConfig::sharedInstance()->userFirstCards().size(), 3u);
    EXPECT_FALSE(LMainSpec::getCardById(LConfig::sharedInstance()->userFirstCards()[0])->partners().empty());
    EXPECT_FALSE(LStageConfigSpec::getStage(1, 1)->rewards().empty());
}

TEST(SampleWorld, HasEverySetting) {
    const auto keys = ask("SELECT k FROM configs");
    for (const std::string& key : LConfig::sharedInstance()->settingKeys()) EXPECT_THAT(keys, testing::Contains(key));
}

TEST(SampleWorld, HasNoIdThatLeadsNowhere) {
    EXPECT_THAT(askFile("world-checks.sql"), IsEmpty());
}

TEST(SampleWorld, NamesOnlyPicturesThatAreDrawn) {
    auto pictures = askFile("world-pictures.sql");
    // Without this, a query that found no pictures would pass the last check.
    ASSERT_THAT(pictures, testing::Not(IsEmpty()));
    std::erase_if(pictures, [](const std::string& path) { return exists(support::buildFolder() / path); });
    EXPECT_THAT(pictures, IsEmpty());
}
