#pragma once

#include "Classes/specs/SpecTable.h"

/// A hint shown while the game loads and in the ticker.
class LTipsConfigSpec : public SpecTable<LTipsConfigSpec> {
public:
    static constexpr TableName TABLE{CONFIGS_DB, "tips_configs"};
    using SpecTable::SpecTable;

    Column<unsigned> id{this, "id"};
    Column<std::string> desc{this, "desc"};  ///< translated only when it is shown

    /// Also refills LMemory::g_tips.
    static bool LoadFromDB();
};
