#pragma once

#include "Classes/specs/SpecTable.h"

/// One stage of the brave arena.
class LBraveArenaSpec : public SpecTable<LBraveArenaSpec> {
public:
    static constexpr TableName TABLE{CONFIGS_DB, "brave_arena"};
    using SpecTable::SpecTable;

    Column<unsigned> id{this, "id"};
    Column<unsigned> star{this, "star"};
    Property<std::vector<std::string>> images;  ///< the chest: not won, won, claimed

    static LBraveArenaSpec* getSpec(unsigned id);
    /// The record list itself, sorted by id.
    static Array<LBraveArenaSpec> getSpecsAsc();
    /// The last stage; 0 for an empty table.
    static unsigned getMaxID();

    /// A closed silver chest when the row has no such image.
    std::string getImage(unsigned index) const;

private:
    friend SpecTable;
    void parseRow(const LSpecsResultSet& row);
};

/// Id ascending.
int brave_arena_spec_sort_by_id_asc(const LBraveArenaSpec* a, const LBraveArenaSpec* b);
