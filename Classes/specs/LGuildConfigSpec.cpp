/*
 * Holds the level tables of the guild buildings and interprets two text parameters according to
 * the building type. Parsing a shop row turns them into a map from item id to purchase limit; for
 * the other buildings they stay text and are converted when an accessor asks. Static lookups go
 * through the groups in LConfig, which getAllSpecs builds with levels ascending.
 */
#include "Classes/specs/LGuildConfigSpec.h"

#include "Classes/specs/LConfig.h"
#include "Classes/specs/SpecHelpers.h"

int guild_config_spec_sort_by_level_asc(const LGuildConfigSpec* a, const LGuildConfigSpec* b) {
    return specs::order(a->level(), b->level());
}

void LGuildConfigSpec::parseRow(const LSpecsResultSet&) {
    parseParams();
}

SpecGroups<LGuildConfigSpec> LGuildConfigSpec::getAllSpecs() {
    return specs::grouped(getRecords(), &LGuildConfigSpec::type, guild_config_spec_sort_by_level_asc);
}

LGuildConfigSpec* LGuildConfigSpec::getSpec(unsigned type, unsigned level) {
    return LConfig::sharedInstance()->guildCfgSpecs().get(type).find([&](auto* row) { return row->level() == level; });
}

unsigned LGuildConfigSpec::getShopItemLevel(unsigned itemId) {
    // Levels ascend within the group, so the first shop row that has the item is also the lowest
    // such level.
    const auto* shop =
        LConfig::sharedInstance()->guildCfgSpecs().get(SHOP).find([&](auto* row) { return row->hasShopItem(itemId); });
    return shop ? shop->level() : 0;
}

LGuildConfigSpec::ShopItems LGuildConfigSpec::parseParam1ForShop(const std::string& text) {
    ShopItems items;
    if (text.empty()) return items;
    // A limit of 0 stands for unlimited; parseParams may replace it with a number from the second
    // parameter.
    for (const unsigned id : specs::splitNumbers(text)) items[id] = 0;
    return items;
}

LGuildConfigSpec::ShopItems LGuildConfigSpec::parseParam2ForShop(const std::string& text) {
    ShopItems items;
    if (text.empty()) return items;
    for (const std::string& entry : mlib::split_string(text, ";")) {
        const auto numbers = specs::splitNumbers(entry);
        // An id without a count gets 1, so "5,3;7" gives 5 a limit of 3 and 7 a limit of 1.
        items[numbers[0]] = numbers.size() > 1 ? numbers[1] : 1;
    }
    return items;
}

void LGuildConfigSpec::parseParams() {
    if (type() != SHOP) return;
    // The first parameter decides what is offered and must be stored before the loop, which tests
    // against it. With "5,7,9" and then "5,3;7;8,2", the result is 5 with limit 3, 7 with limit 1
    // and 9 with limit 0; 8 is dropped because it is not on offer.
    shopItems(parseParam1ForShop(param_1()));
    for (const auto& [id, limit] : parseParam2ForShop(param_2())) {
        if (hasShopItem(id)) shopItems()[id] = limit;
    }
}

bool LGuildConfigSpec::hasShopItem(unsigned itemId) const {
    return shopItems().contains(itemId);
}

unsigned LGuildConfigSpec::getShopItemLimitCount(unsigned itemId) const {
    // The check keeps at() from throwing on an absent id. Since 0 also means unlimited, callers
    // that must tell the two apart need hasShopItem.
    return hasShopItem(itemId) ? shopItems().at(itemId) : 0;
}

unsigned LGuildConfigSpec::greatHallMemberLimit() const {
    return parameterOf(GREAT_HALL, param_1(), "guild cfg great hall member limit, type = ");
}

unsigned LGuildConfigSpec::greatHallNextOpenType() const {
    return parameterOf(GREAT_HALL, param_2(), "guild cfg great hall next open type, type = ");
}

unsigned LGuildConfigSpec::shrineBossCount() const {
    return parameterOf(SHRINE, param_1(), "guild cfg shrine boss count, type = ");
}

unsigned LGuildConfigSpec::shrineBossMaxLevel() const {
    return parameterOf(SHRINE, param_2(), "guild cfg shrine boss max level, type = ");
}

unsigned LGuildConfigSpec::researchTechMaxLevel() const {
    return parameterOf(RESEARCH, param_1(), "guild cfg research tech max level, type = ");
}

unsigned LGuildConfigSpec::parameterOf(Building building, const std::string& parameter, const char* complaint) const {
    // The text means something else for each building, so it is converted only when the row's type
    // matches the one the accessor expects.
    if (type() == building) return specs::toUnsigned(parameter);
    mlib::logError("%s%u", complaint, type());
    return 0;
}
