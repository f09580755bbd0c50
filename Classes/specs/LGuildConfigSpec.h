#pragma once

#include "Classes/specs/SpecTable.h"

#include <map>

/// One level of one guild building. What the two parameters mean depends on the building.
class LGuildConfigSpec : public SpecTable<LGuildConfigSpec> {
public:
    static constexpr TableName TABLE{CONFIGS_DB, "guild_configs"};
    using SpecTable::SpecTable;

    enum Building : unsigned { GREAT_HALL = 1, SHOP = 2, SHRINE = 3, RESEARCH = 4 };
    /// Purchase limit by item id.
    using ShopItems = std::map<unsigned, unsigned>;

    Column<unsigned> level{this, "level"};
    TranslatedColumn name{this, "name"};
    Column<unsigned> upgrade_cost{this, "upgrade_cost"};
    Column<unsigned> type{this, "type"};  ///< a Building
    Column<std::string> param_1{this, "param_1"};
    Column<std::string> param_2{this, "param_2"};
    Column<unsigned> guild_level{this, "guild_level"};  ///< the guild level it requires
    Property<ShopItems> shopItems;

    /// Groups the table by building; LConfig keeps the result, and the lookups below read that.
    static SpecGroups<LGuildConfigSpec> getAllSpecs();
    static LGuildConfigSpec* getSpec(unsigned type, unsigned level);
    /// The lowest shop level that offers the item; 0 when none does.
    static unsigned getShopItemLevel(unsigned itemId);
    /// Reads "id,id,...", each without a limit.
    static ShopItems parseParam1ForShop(const std::string& text);
    /// Reads "id,count;id;..."; a missing count is 1.
    static ShopItems parseParam2ForShop(const std::string& text);

    void parseParams();
    bool hasShopItem(unsigned itemId) const;
    /// 0 for an item without a limit, and for one that is not offered.
    unsigned getShopItemLimitCount(unsigned itemId) const;
    /// Each of these logs an error and answers 0 for another building.
    unsigned greatHallMemberLimit() const;
    unsigned greatHallNextOpenType() const;
    unsigned shrineBossCount() const;
    unsigned shrineBossMaxLevel() const;
    unsigned researchTechMaxLevel() const;

private:
    unsigned parameterOf(Building building, const std::string& parameter, const char* complaint) const;

    friend SpecTable;
    void parseRow(const LSpecsResultSet& row);
};

/// Level ascending.
int guild_config_spec_sort_by_level_asc(const LGuildConfigSpec* a, const LGuildConfigSpec* b);
