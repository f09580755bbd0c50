#pragma once

#include "Classes/specs/SpecTable.h"

/// One gem family at one level. A gem prop names its row by its family and property.
class LGemConfigSpec : public SpecTable<LGemConfigSpec> {
public:
    static constexpr TableName TABLE{CONFIGS_DB, "gem_configs"};
    using SpecTable::SpecTable;

    Column<unsigned> gem_family{this, "gem_family"};
    Column<unsigned> level{this, "level"};
    Column<int> effect{this, "effect"};
    Column<int> fuse_cost{this, "fuse_cost"};
    Column<int> remove_cost{this, "remove_cost"};
    Column<int> transform_cost_type{this, "transform_cost_type"};
    Column<int> transform_cost{this, "transform_cost"};

    static Array<LGemConfigSpec> getGemsByFamily(unsigned family);
    static Array<LGemConfigSpec> getGemsByLevel(unsigned level);
    static LGemConfigSpec* getGemsByFamilyAndLevel(unsigned family, unsigned level);
};
