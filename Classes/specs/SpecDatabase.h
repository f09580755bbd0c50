#pragma once

#include "Classes/specs/LSpecsResultSet.h"

#include <optional>
#include <string>

struct sqlite3;

/// One table file of the current table version, open for reading. Every failure is logged.
class SpecDatabase {
public:
    explicit SpecDatabase(const std::string& fileName);
    SpecDatabase(const SpecDatabase&) = delete;
    SpecDatabase& operator=(const SpecDatabase&) = delete;
    ~SpecDatabase();

    /// `table` goes into the query as it stands: it must be a name from the code.
    std::optional<LSpecsResultSet> readTable(const std::string& table);
    bool hasTable(const std::string& table);

private:
    sqlite3* connection = nullptr;
};
