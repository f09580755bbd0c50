/*
 * Turns the text settings into typed members and builds guild and mount lookups from other tables.
 * initConfig loads the settings table, fills a few members by hand and then walks the bindings,
 * each of which leads to the convertValue overload for its member's type. onAllConfigsLoaded comes
 * later, when the guild and mount tables are there; until then each guild module and altar reads
 * as NEVER. Most getters work on the filled members, but the gift pack price is read from the
 * settings table on each call.
 */
#include "Classes/specs/LConfig.h"

#include "Classes/memory/LMemory.h"
#include "Classes/specs/LConfigSpec.h"
#include "Classes/specs/LGuildBossSpec.h"
#include "Classes/specs/LGuildConfigSpec.h"
#include "Classes/specs/LGuildTechConfigSpec.h"
#include "Classes/specs/LMountPromoteSpec.h"
#include "Classes/specs/SpecHelpers.h"

#include <algorithm>

namespace {

constexpr unsigned SECONDS_PER_MINUTE = 60;
constexpr unsigned SECONDS_PER_HOUR = 3600;

LConfig::Speciality specialityIn(const LConfig::Numbers& specialIds, unsigned id) {
    // An empty list gets its own answer, so that callers can tell "nothing configured" from "not
    // in the list".
    if (specialIds.empty()) return LConfig::NOTHING_IS_SPECIAL;
    return specs::contains(specialIds, id) ? LConfig::SPECIAL : LConfig::NOT_SPECIAL;
}

}  // namespace

LConfig::LConfig() = default;

LConfig* LConfig::sharedInstance() {
    static auto* instance = new LConfig;
    return instance;
}

bool LConfig::initConfig() {
    if (!LConfigSpec::LoadFromDB()) return false;
    initFirstCards();
    initEventFoodConfigs();
    // Runs in the order in which the settings are declared, since each added itself on
    // construction.
    for (const Binding& setting : bindings) setting.fill(setting.value, setting.key);
    // Has to follow the loop, which writes the raw hours: 48 becomes 172800. A repeated load
    // writes the hours again first, so the factor is not applied twice.
    customGiftPackTimeLimit() *= SECONDS_PER_HOUR;
    accountFacebookSupport(0);
    return true;
}

LConfig::Texts LConfig::settingKeys() const {
    Texts keys;
    for (const Binding& setting : bindings) keys.push_back(setting.key);
    return keys;
}

void LConfig::initFirstCards() {
    convertValue(userFirstCards(), "user.first_cards");
}

void LConfig::initEventFoodConfigs() {
    // A table value of 30 becomes 1800.
    eventFoodCD(specs::toUnsigned(LConfigSpec::getValue("event.food_CD")) * SECONDS_PER_MINUTE);
    convertValue(eventFoodTimes(), "event.food_times");
    convertValue(eventFoodEnergy(), "event.food_energy");
}

void LConfig::convertValue(unsigned& value, const std::string& key) {
    value = specs::toUnsigned(LConfigSpec::getValue(key));
}

void LConfig::convertValue(int& value, const std::string& key) {
    value = specs::toInt(LConfigSpec::getValue(key));
}

void LConfig::convertValue(float& value, const std::string& key) {
    value = specs::toFloat(LConfigSpec::getValue(key));
}

void LConfig::convertValue(std::string& value, const std::string& key) {
    value = mlib::value_from_string<std::string>(LConfigSpec::getValue(key));
}

void LConfig::convertValue(Numbers& list, const std::string& key) {
    // An empty text is skipped, so a list from an earlier load survives when its key is gone.
    if (const std::string text = LConfigSpec::getValue(key); !text.empty()) list = specs::splitNumbers(text);
}

void LConfig::convertValue(Texts& list, const std::string& key) {
    if (const std::string text = LConfigSpec::getValue(key); !text.empty()) list = mlib::split_string(text, ",");
}

void LConfig::onAllConfigsLoaded() {
    loadGuildCfgSpecs();
    loadMountPromoteSpec();
}

void LConfig::loadGuildCfgSpecs() {
    // Set before the next two calls, which read their rows from it.
    guildCfgSpecs(LGuildConfigSpec::getAllSpecs());
    loadGuildCfgSpecsForModule();
    loadGuildCfgSpecsForShrine();
    guildTechCfgSpecs(LGuildTechConfigSpec::getAllSpecs());
    guildBossCfgSpecs(LGuildBossSpec::getAllSpecs());
}

void LConfig::loadGuildCfgSpecsForModule() {
    // Modules 1 and 2 are open from level 1 whatever the table says, because try_emplace below
    // does not replace an entry.
    guildModuleOpenLevels = {{1, 1}, {2, 1}};
    for (auto* hall : guildCfgSpecs().get(LGuildConfigSpec::GREAT_HALL)) {
        // The first row that names a module decides: if the rows for levels 3 and 5 name the same
        // one, in that order, it opens at 3.
        if (!hall->param_2().empty()) guildModuleOpenLevels.try_emplace(hall->greatHallNextOpenType(), hall->level());
    }
}

void LConfig::loadGuildCfgSpecsForShrine() {
    guildShrineAltarOpenLevels = {1, NEVER, NEVER};
    for (auto* shrine : guildCfgSpecs().get(LGuildConfigSpec::SHRINE)) {
        const unsigned altars = shrine->shrineBossCount();
        // The count serves as an index below, so 0 and anything above 3 must not get through.
        if (altars == 0 || altars > guildShrineAltarOpenLevels.size()) continue;
        // Only the first row with a given count sets the level. Counts 1, 2, 2 and 3 at levels 1
        // to 4 open the altars at 1, 2 and 4.
        if (unsigned& openLevel = guildShrineAltarOpenLevels[altars - 1]; openLevel == NEVER)
            openLevel = shrine->level();
    }
}

void LConfig::loadMountPromoteSpec() {
    auto byLevel = Dictionary<unsigned, LMountPromoteSpec>::create();
    for (auto* promotion : LMountPromoteSpec::getRecords()) byLevel.set(promotion->level(), promotion);
    mountPromoteSpecs(byLevel);
}

unsigned LConfig::getGuildModuleOpenLevel(unsigned module) const {
    const auto found = guildModuleOpenLevels.find(module);
    return found != guildModuleOpenLevels.end() ? found->second : NEVER;
}

unsigned LConfig::guildShrineAltarOpenLevel(unsigned altar) const {
    return altar >= 1 && altar <= guildShrineAltarOpenLevels.size() ? guildShrineAltarOpenLevels[altar - 1] : NEVER;
}

unsigned LConfig::getMountStandardTalent(unsigned level) const {
    const Numbers& talents = mountStandardTalent();
    if (level == 0 || talents.empty()) return 0;
    // With the talents 10, 20 and 30, level 2 gives 20 and level 9 gives 30.
    return talents[std::min<size_t>(level, talents.size()) - 1];
}

unsigned LConfig::getPartnerExpByLv(unsigned level) const {
    // The leading 0 lets the level serve directly as the index.
    const unsigned byLevel[] = {0, partnerExpLv1(), partnerExpLv2(), partnerExpLv3(), partnerExpLv4(), partnerExpLv5()};
    return level < std::size(byLevel) ? byLevel[level] : 0;
}

LConfig::Speciality LConfig::isSpecialCard(unsigned cardId) const {
    return specialityIn(ignoreSacrificeCardWarn(), cardId);
}

LConfig::Speciality LConfig::isSpecialEquip(unsigned equipId) const {
    return specialityIn(specialEquipList(), equipId);
}

unsigned LConfig::getCustomGiftPackUSDPrice(unsigned pack) const {
    const std::string key = "customgiftpack.usd_price_" + std::to_string(pack);
    std::string language = LMemory::SharedInstance()->language();
    // The keys spell a language with an underscore: for pack 3 and zh-CN the key ends in
    // usd_price_3_zh_CN.
    if (const size_t dash = language.find('-'); dash != std::string::npos) language[dash] = '_';
    const std::string localPrice = LConfigSpec::getValue(key + "_" + language);
    // Only a missing or empty local price falls back to the general key; a local "0" counts as a
    // price.
    return specs::toUnsigned(localPrice.empty() ? LConfigSpec::getValue(key) : localPrice);
}
