#pragma once

#include "Classes/specs/SpecTable.h"

/// A word that player names must not contain.
class LShield : public SpecTable<LShield> {
public:
    static constexpr TableName TABLE{CONFIGS_DB, "shield"};
    using SpecTable::SpecTable;

    Column<unsigned> id{this, "id"};
    Column<std::string> sensitives{this, "sensitives"};
    Column<std::string> language{this, "language"};  ///< empty: an entry for every language

    static std::vector<std::string> getSensitivesByLanguage(const std::string& language);
    static Array<LShield> getRecordsByLanguage(const std::string& language);
};
