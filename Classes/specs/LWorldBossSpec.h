/*
 * Declares the record of one world boss, whose members are bound to table columns by name, and a
 * lookup by id over the loaded list.
 */
#pragma once

#include "Classes/specs/SpecTable.h"

/// A world boss.
class LWorldBossSpec : public SpecTable<LWorldBossSpec> {
public:
    static constexpr TableName TABLE{CONFIGS_DB, "world_boss"};
    using SpecTable::SpecTable;

    Column<unsigned> boss_id{this, "boss_id"};
    TranslatedColumn name{this, "name"};
    Column<unsigned> card_id{this, "card_id"};
    Column<unsigned> coin_coefficient{this, "coin_coefficient"};
    Column<unsigned> legion_id{this, "legion_id"};
    Column<unsigned> map{this, "map"};
    Column<unsigned> conversation{this, "conversation"};

    // Null for an unknown id.
    static LWorldBossSpec* getBossById(unsigned bossId);
};
