/*
 * Maps the guild badge table to typed columns and offers lookups by badge id and guild level,
 * besides the full record list.
 */
#pragma once

#include "Classes/specs/SpecTable.h"

/// A guild badge.
class LGuildIconConfigSpec : public SpecTable<LGuildIconConfigSpec> {
public:
    static constexpr TableName TABLE{CONFIGS_DB, "guild_icon_configs"};
    using SpecTable::SpecTable;

    Column<unsigned> id{this, "id"};
    TranslatedColumn name{this, "name"};
    Column<std::string> image{this, "image"};
    TranslatedColumn desc{this, "desc"};
    Column<unsigned> member_inc{this, "member_inc"};
    Column<unsigned> rank{this, "rank"};
    Column<unsigned> guild_level{this, "guild_level"};  ///< the guild level that unlocks it
    Column<unsigned> cost_diamond{this, "cost_diamond"};

    /// Empty for an unknown badge.
    static std::string getSpecImageWithId(unsigned id);
    // Matches the level exactly: with badges at levels 3 and 5, asking for 4 finds none.
    static LGuildIconConfigSpec* getSpec(unsigned guildLevel);
    static Array<LGuildIconConfigSpec> getAllSpec() { return getRecords(); }
};
