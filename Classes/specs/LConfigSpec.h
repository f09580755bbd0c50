#pragma once

#include "Classes/specs/SpecTable.h"

/// One key of the configuration table with its value as text. LConfig gives the typed settings.
class LConfigSpec : public SpecTable<LConfigSpec> {
public:
    static constexpr TableName TABLE{CONFIGS_DB, "configs"};
    using SpecTable::SpecTable;

    Column<std::string> key{this, "k"};
    Column<std::string> value{this, "v"};

    /// The value of the first row with that key; empty when there is none.
    static std::string getValue(const std::string& key);
};
