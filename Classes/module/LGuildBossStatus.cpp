/*
 * Turns server JSON into the state of the boss at an altar and derives names, costs, waiting times
 * and permissions from it. A whole list replaces what LMemory holds, while a single update finds
 * the boss by altar and parses over it, so pointers to that boss stay valid. Attack and purchase
 * records are maps by user id that parsing merges into; readers pad a copy with zeros before they
 * index it. Time checks use the server time kept in LMemory, and the spec is looked up by family
 * and level whenever it is needed.
 */
#include "Classes/module/LGuildBossStatus.h"

#include "Classes/memory/LMemory.h"
#include "Classes/module/DisplayName.h"
#include "Classes/module/LUser.h"
#include "Classes/module/LUserGuildBossNotify.h"
#include "Classes/specs/LConfig.h"
#include "Classes/specs/LGuildBossSpec.h"
#include "mlib/c++/mlib_utils.h"

#include <algorithm>
#include <climits>

namespace {

using Records = std::map<unsigned, LGuildBossStatus::Record>;

// A user id in the JSON gets its whole record replaced, not merged entry by entry; ids that are
// absent keep theirs.
void mergeRecords(Records& records, JsonView json) {
    for (const auto& member : json.members()) records[member.id()] = member.value.asUInts();
}

// Works on a copy, so an unknown user gains no entry in the stored map. The record only grows: 2
// entries padded to 4 gain two zeros, while 5 entries stay 5.
LGuildBossStatus::Record paddedRecord(const Records& records, unsigned userId, std::size_t entries) {
    const auto found = records.find(userId);
    auto record = found == records.end() ? LGuildBossStatus::Record() : found->second;
    record.resize(std::max(record.size(), entries));
    return record;
}

}  // namespace

LGuildBossStatus* LGuildBossStatus::create(unsigned guildId, unsigned altar) {
    auto* boss = create();
    boss->guildId(guildId);
    boss->altar(altar);
    boss->clear();
    return boss;
}

void LGuildBossStatus::parseJson(JsonView json) {
    guildId(json["guild_id"].asUInt());
    altar(json["altar"].asUInt());
    status(json["status"].asUInt());
    family(json["family"].asUInt());
    level(json["level"].asUInt());
    summonTime(json["summon_time"].asUInt());
    endTime(json["end_time"].asUInt());
    endOfDay(json["end_of_day"].asUInt());
    hpMax(json["hp_max"].asInt());
    hpLeft(json["hp_left"].asInt());
    // The loop below appends, so without emptying the lists a second parse of the same boss would
    // leave ten slots instead of five.
    materials().clear();
    user_ids().clear();
    nicknames().clear();
    // The keys count from 1 but the lists from 0: material_1 lands at index 0 and material_5 at
    // index 4.
    for (unsigned slot = 1; slot <= MATERIAL_SLOTS; ++slot) {
        const std::string number = std::to_string(slot);
        materials().push_back(json["material_" + number].asUInt());
        user_ids().push_back(json["user_id_" + number].asUInt());
        nicknames().push_back(json["nickname_" + number].asString());
    }
    parseAttackRecords(json["attack_records"]);
    parseBuyAtkRecords(json["buy_atk_records"]);
}

void LGuildBossStatus::parseAttackRecords(JsonView json) {
    mergeRecords(atkRecords(), json);
}

void LGuildBossStatus::parseBuyAtkRecords(JsonView json) {
    mergeRecords(buyAtkRecords(), json);
}

void LGuildBossStatus::updateDatas(JsonView list) {
    if (list) LMemory::SharedInstance()->guildBosses(list.objects<LGuildBossStatus>());
}

// The altar number alone identifies a boss here. Null JSON changes nothing and gives null.
LGuildBossStatus* LGuildBossStatus::updateItemData(JsonView json) {
    if (!json) return nullptr;
    auto* memory = LMemory::SharedInstance();
    auto* boss = memory->getGuildBoss(json["altar"].asUInt());
    if (!boss) {
        boss = create();
        memory->guildBosses().add(boss);
    }
    boss->parseJson(json);
    return boss;
}

void LGuildBossStatus::clear() {
    status(IDLE);
    family(0);
    level(1);
    summonTime(0);
    endTime(0);
    endOfDay(0);
    hpMax(0);
    hpLeft(0);
    materials().resize(MATERIAL_SLOTS);
    atkRecords().clear();
}

void LGuildBossStatus::selectBoss(unsigned bossFamily) {
    family(bossFamily);
    level(LMemory::SharedInstance()->getGuildBossDefaultLevel(bossFamily));
}

LGuildBossSpec* LGuildBossStatus::getSpec() const {
    return LGuildBossSpec::GetBoss(family(), level());
}

std::string LGuildBossStatus::getName() const {
    auto* spec = getSpec();
    return spec ? spec->name() : "";
}

// Family 0 or level 0 means no boss is chosen, so no spec is looked up. The result is 0 then, and
// also for a slot beyond the spec's list.
unsigned LGuildBossStatus::getMaterialID(unsigned index) const {
    auto* spec = family() != 0 && level() != 0 ? getSpec() : nullptr;
    return spec && index < spec->materials().size() ? spec->materials()[index] : 0;
}

std::string LGuildBossStatus::getNickname(unsigned index) const {
    return displayName(index < nicknames().size() ? nicknames()[index] : "");
}

// The test against 0 matters because getMaterialID also gives 0 when it has no answer; an empty
// slot would otherwise match it and count as filled.
bool LGuildBossStatus::isMaterialFilled(unsigned index) const {
    return index < materials().size() && materials()[index] != 0 && materials()[index] == getMaterialID(index);
}

// The sizes must agree first: a spec with four materials does not count as filled against five
// slots.
bool LGuildBossStatus::isAllMaterialsFilled() const {
    auto* spec = getSpec();
    if (!spec || spec->materials().size() != materials().size()) return false;
    for (unsigned index = 0; index < materials().size(); ++index) {
        if (!isMaterialFilled(index)) return false;
    }
    return true;
}

LGuildBossStatus::Record LGuildBossStatus::getAtkRecord(unsigned userId) const {
    return paddedRecord(atkRecords(), userId, ATTACK_ENTRIES);
}

LGuildBossStatus::Record LGuildBossStatus::getBuyRecord(unsigned userId) const {
    return paddedRecord(buyAtkRecords(), userId, PURCHASE_ENTRIES);
}

// A record needs at least three entries for its damage to be read, and an attack at exactly the
// given time is left out.
std::vector<unsigned> LGuildBossStatus::getDamagesSince(unsigned time) const {
    std::vector<unsigned> damages;
    for (const auto& [userId, record] : atkRecords()) {
        if (record.size() > LAST_DAMAGE && record[LAST_ATTACK_TIME] > time) damages.push_back(record[LAST_DAMAGE]);
    }
    return damages;
}

// With a cool-down start of 1000, a setting of 5 minutes and a server time of 1100, the wait is
// 1000 + 300 - 1100 = 200 seconds. A member without a record starts from 0 and is ready at once.
// The clamp keeps the difference within int before the cast.
int LGuildBossStatus::getAtkWaitTime(unsigned userId) const {
    const long readyAt = getAtkRecord(userId)[COOL_DOWN_START] + LConfig::sharedInstance()->guildBossCd() * 60L;
    return static_cast<int>(std::clamp<long>(readyAt - LMemory::SharedInstance()->serverTime(), INT_MIN, INT_MAX));
}

// The price depends on how many attacks were bought, and the last price repeats. With "10,20,50",
// the first purchase costs 10, the third 50 and the eighth still 50.
unsigned LGuildBossStatus::getNextAtkCost(unsigned userId) const {
    const auto prices = mlib::split_string(LConfig::sharedInstance()->guildBossAtkCost(), ",");
    const std::size_t bought = getBuyRecord(userId)[TIMES_BOUGHT];
    return mlib::value_from_string<unsigned>(prices[std::min(bought, prices.size() - 1)]);
}

// The boss counts as escaped from the very second of endTime, but not if it was killed first.
bool LGuildBossStatus::hasEscaped() const {
    return hasSummoned() && !isKilled() && endTime() <= LMemory::SharedInstance()->serverTime();
}

bool LGuildBossStatus::canAttack() const {
    LUser* player = LMemory::SharedInstance()->hostProfile();
    return player && hasSummoned() && !isKilled() && !hasEscaped() && getAtkWaitTime(player->userId()) <= 0;
}

// The notice for this altar counts only between activation and summoning.
bool LGuildBossStatus::hasNotifyForUser() const {
    LUserGuildBossNotify* notice = LMemory::SharedInstance()->getUserGuildBossNotify(altar());
    return isActived() && notice && notice->isActive();
}
