/*
 * Turns the server's JSON into an owned spirit and answers questions about its strength, battle
 * cries and pictures. Most answers combine the spirit's own level with its spec row, which is
 * looked up by spirit id during parsing. Without a row the strength is 0 and the picture paths are
 * empty.
 */
#include "Classes/module/LUserSpirit.h"

#include "Classes/memory/LMemory.h"
#include "Classes/module/LBattlecry.h"
#include "Classes/module/LUserFormation.h"
#include "Classes/specs/LSpiritSpec.h"

namespace {

constexpr int DEVOURER_STAR = 5;

Array<LBattlecry> battlecryList(JsonView json) {
    return json.isArray() ? json.objects<LBattlecry>() : Array<LBattlecry>::create();
}

}  // namespace

LUserSpirit* LUserSpirit::create(LSpiritSpec* spec) {
    if (!spec) return nullptr;
    auto* spirit = create();
    spirit->cardSpec(spec);
    spirit->spirit_id(spec->spiritId());
    return spirit;
}

void LUserSpirit::parseJson(JsonView json) {
    battle_type(Untagged);
    recordId(json["record_id"].asUInt());
    level(json["level"].asUInt());
    spirit_id(json["spirit_id"].asUInt());
    inBand(json["in_band"].asBool());
    // Must come before the battle cries are parsed, because their padding reads the slot count
    // from this row.
    cardSpec(LSpiritSpec::getSpiritById(spirit_id()));

    battlecryFixed(Array<LBattlecry>::create({json["battlecry_fixed"].object<LBattlecry>()}));
    battlecryFixedRefresh(Array<LBattlecry>::create({json["battlecry_fixed_refreshed"].object<LBattlecry>()}));
    parseBattlecries(json["battlecries"]);
    battlecriesRefresh(battlecryList(json["battlecries_refreshed"]));

    devouredSpirits(Array<LSpiritSpec>::create());
    if (const auto devoured = json["devoured_spirits"]; devoured.isArray())
        for (unsigned id : devoured.asUInts()) devouredSpirits().add(LSpiritSpec::getSpiritById(id));
}

// An empty list stays empty. Otherwise it is filled up to the row's slot count: one cry and three
// slots give the cry and two placeholders. A list that is already long enough is not cut.
void LUserSpirit::parseBattlecries(JsonView json) {
    battlecries(battlecryList(json));
    if (battlecries().empty() || !cardSpec()) return;
    // The placeholder is made from the first cry's JSON, and one shared object fills every added
    // slot, so a change to one shows in all of them.
    auto* placeholder = LBattlecry::createWithJson(json.first());
    placeholder->refresh(true);
    while (static_cast<int>(battlecries().size()) < cardSpec()->battlecryNum()) battlecries().add(placeholder);
}

void LUserSpirit::parseBattlecryRecord(JsonView json, std::map<std::string, unsigned>& record) {
    record.clear();
    for (const auto& [name, value] : json.members()) record[name] = value.asUInt();
}

// Asks the current formation for its captain and does not use the parsed `inBand`, so it follows
// changes of the team.
bool LUserSpirit::isInBand() const {
    auto* team = LMemory::SharedInstance()->formation();
    return team && team->spirit_captain() == recordId();
}

// Level 1 has the base attack alone. At level 10 with a base of 100, 5 a level and 20 from
// devoured spirits, it is 9 * 5 + 100 + 20 = 165.
unsigned LUserSpirit::attr() const {
    if (!cardSpec()) return 0;
    return (level() - 1) * cardSpec()->atkUp() + cardSpec()->atk() + attrAdditionFromDevour();
}

unsigned LUserSpirit::attrAdditionFromDevour() const {
    unsigned sum = 0;
    for (auto* devoured : devouredSpirits()) sum += devoured->devourAtk();
    return sum;
}

bool LUserSpirit::canBeDevourer() const {
    auto* row = cardSpec();
    return row && row->star() == DEVOURER_STAR && level() == static_cast<unsigned>(row->maxLevel());
}

// Fixed cries come first. The copy keeps `addAll` from growing the `battlecryFixed` list itself.
Array<LBattlecry> LUserSpirit::getAllBattlecries() const {
    auto all = battlecryFixed().copy();
    all.addAll(battlecries());
    return all;
}

Array<LSpiritSpec> LUserSpirit::getAllDevouredSpirits() const {
    return devouredSpirits() ? devouredSpirits() : Array<LSpiritSpec>::create();
}

std::string LUserSpirit::srcSmall() const {
    return cardSpec() ? cardSpec()->srcSmall() : "";
}

std::string LUserSpirit::srcMedium() const {
    return cardSpec() ? cardSpec()->srcMedium() : "";
}

std::string LUserSpirit::srcLarge() const {
    return cardSpec() ? cardSpec()->srcLarge() : "";
}
