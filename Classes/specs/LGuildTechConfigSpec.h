#pragma once

#include "Classes/specs/SpecTable.h"

/// One level of one guild technology.
class LGuildTechConfigSpec : public SpecTable<LGuildTechConfigSpec> {
public:
    static constexpr TableName TABLE{CONFIGS_DB, "guild_tech_configs"};
    using SpecTable::SpecTable;

    enum Technology : unsigned {
        ENERGY_INTERVAL = 1,
        ENERGY_LIMIT = 2,
        SHOP_DISCOUNT = 4,
        DAMAGE_AND_HP = 11,
        ARMOR_AND_HP = 12,
        DAMAGE_AND_ARMOR = 13,
        ARMOR_AND_DAMAGE = 14,
    };

    Column<unsigned> type{this, "type"};  ///< a Technology
    Column<unsigned> level{this, "level"};
    Column<unsigned> rank{this, "rank"};
    TranslatedColumn name{this, "name"};
    Column<unsigned> upgrade_cost_contribution{this, "upgrade_cost_contribution"};
    Column<unsigned> upgrade_cost_renown{this, "upgrade_cost_renown"};
    Column<unsigned> param_1{this, "param_1"};
    Column<unsigned> param_2{this, "param_2"};

    /// Groups the table by technology; LConfig keeps the result, and the lookups below read that.
    static SpecGroups<LGuildTechConfigSpec> getAllSpecs();
    /// The levels of each technology, in table order.
    static std::vector<Array<LGuildTechConfigSpec>> getAllSpecsForList();
    static LGuildTechConfigSpec* getSpec(unsigned type, unsigned level);
    /// 0 for an unknown profession.
    static unsigned getSpecTypeByProfession(unsigned profession);

    unsigned getHP() const;
    unsigned getDamage() const;
    unsigned getArmor() const;
    /// Whether the guild's research building allows no higher level.
    bool isLevelLimit() const;
    bool isContributionEnough() const;
    bool isRenownEnough() const;
    /// A fraction of the price.
    float getShopDiscount() const;
};

/// Level ascending.
int guild_tech_config_spec_sort_by_level_asc(const LGuildTechConfigSpec* a, const LGuildTechConfigSpec* b);
