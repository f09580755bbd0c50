/*
 * Maps rows of cross_pvp_configs to objects with a translated subject and content and a reward
 * number, looked up by id.
 */
#pragma once

#include "Classes/specs/SpecTable.h"

/// A mail of the cross-server tournament.
class LCrossPVPSpec : public SpecTable<LCrossPVPSpec> {
public:
    static constexpr TableName TABLE{CONFIGS_DB, "cross_pvp_configs"};
    using SpecTable::SpecTable;

    Column<unsigned> id{this, "id"};
    TranslatedColumn subject{this, "subject"};
    TranslatedColumn content{this, "content"};
    Column<unsigned> reward{this, "reward"};

    static LCrossPVPSpec* getSpecById(unsigned id);
};
