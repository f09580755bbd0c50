#pragma once

#include "Classes/specs/SpecTable.h"

/// One level of the guild shop. The boot does not load this table: the shop reads LGuildConfigSpec.
class LGuildShopConfigSpec : public SpecTable<LGuildShopConfigSpec> {
public:
    static constexpr TableName TABLE{CONFIGS_DB, "guild_shop_configs"};
    using SpecTable::SpecTable;

    Column<unsigned> level{this, "level"};
    Column<unsigned> guild_level{this, "guild_level"};
    TranslatedColumn name{this, "name"};
    Column<unsigned> upgrade_cost{this, "upgrade_cost"};
    Column<std::string> shelf{this, "shelf"};  ///< comma-separated item ids

    static LGuildShopConfigSpec* getSpec(unsigned level);
    /// The lowest level that offers the item; -1 when none does.
    static int getShopItemLevel(unsigned itemId);
};
