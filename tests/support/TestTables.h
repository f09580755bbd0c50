#pragma once

#include "tests/support/Folders.h"

#include <string>
#include <vector>

namespace support {

/// Both table files in a temporary folder, with every table and column of the sample world but no rows. While it lives
/// the table classes load from there; it starts and ends with no table loaded.
class TestTables {
public:
    TestTables();
    ~TestTables();

    /// A table's bare name finds it in either file. Throws when the SQL fails.
    void execute(const std::string& sql) const;

    /// Inserts "(columns) VALUES (...), ..." into the class's table and loads it.
    template <class Spec>
    bool load(const std::string& rows) const {
        execute(std::string("INSERT INTO ") + Spec::TABLE.table + " " + rows);
        return Spec::LoadFromDB();
    }

    /// Where the two files lie.
    std::filesystem::path folder() const { return root_.path() / "tables"; }

private:
    TemporaryFolder root_;
    std::vector<std::string> previousSearchPaths_;
    std::string previousVersion_;
};

}  // namespace support
