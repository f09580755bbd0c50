/*
 * Keeps the player's per-day counters and answers how many tries are left and what the next
 * purchase costs. parseJson reads the day first and then hands the rest to three helpers, for
 * fights, events and claims. The counters aren't cleared at midnight: the queries ask isStale and
 * treat counts from an earlier day as zero until new data is parsed. Prices come from
 * comma-separated lists in the config, or for energy from a running sale.
 */
#include "Classes/module/LUserDailyInfo.h"

#include <algorithm>

#include "Classes/memory/LMemory.h"
#include "Classes/module/CardRules.h"
#include "Classes/module/LComplexReward.h"
#include "Classes/module/LUserActivity.h"
#include "Classes/specs/LConfig.h"
#include "Classes/specs/LStageConfigSpec.h"
#include "mlib/c++/mlib_utils.h"

namespace {

// An ongoing sale replaces the whole configured list with the one under "expect" in its context;
// otherwise the config's list applies.
std::string energyPriceList() {
    auto* sale = LMemory::SharedInstance()->getUserActByType(ACTIVITY_ENERGY_PRICES);
    if (sale && sale->isOngoing()) return JsonView(sale->context())["expect"].asString();
    return LConfig::sharedInstance()->userEnergyPrice();
}

}  // namespace

void LUserDailyInfo::parseJson(JsonView json, bool notify) {
    const unsigned oldDay = lastUpdate();
    lastUpdate(json["last_update"].asUInt());
    energyBought(json["energy_bought"].asUInt());
    energyReceived(json["energy_received"].asUInt());
    blessReceived(json["bless_received"].asInt());
    blessReceiveTime(mlib::value_from_string<int>(json["bless_receive_time"].asString()));
    parseFights(json);
    parseEvents(json);
    parseClaims(json);
    // Sent after all fields are parsed, so listeners don't see the new day with the old counters.
    if (notify && lastUpdate() != oldDay) LMemory::SharedInstance()->dispatchEvent(LMemory::EVENT_DAILY_DATE_CHANGED);
}

void LUserDailyInfo::parseFights(JsonView json) {
    eliteStages(json["elite_stages"].asString());
    heroStageCount(json["hero_stage_count"].asUInt());
    parseDreamlandCount(json["dreamland_count"]);
    arenaAttack(json["arena_attack"].asUInt());
    arenaAttackBought(json["arena_attack_bought"].asUInt());
    arenaRewarded(json["arena_rewarded"].asUInt());
    peakArenaCount(json["peak_arena_count"].asInt());
    peakArenaCountBought(json["peak_arena_count_bought"].asUInt());
    braveArenaResetCount(json["brave_arena_reset_count"].asInt());
    duelCount(json["duel_count"].asInt());
    duelFailed(json["duel_failed"].asInt());
}

void LUserDailyInfo::parseEvents(JsonView json) {
    isProtection(json["is_protection"].asInt());
    protectionAward(json["protection_award"].asInt());
    protectCounts(json["protect_counts"].asInt());
    driftTime(json["drift_time"].asInt());
    isDrift(json["is_drift"].asInt());
    dirftEnemyReward(json["dirft_enemy_reward"].asString());
    dailybounsID(json["daily_bouns_id"].asString());
    dailybounsPos(json["daily_bouns_pos"].asString());
    dailybounsFake(json["daily_bouns_fake"].asString());
    dailybounsReceivedCount(json["daily_bouns_received_count"].asUInt());
}

void LUserDailyInfo::parseClaims(JsonView json) {
    isLoginBonusClaimed(json["is_login_bonus_claimed"].asBool());
    isDailyCashClaimed(json["cash_claimed"].asBool());
    hasRcvCash(json["has_received_cash"].asBool());
    levyCount(json["levy_count"].asInt());
    parseSignInInfo(json["sign_in_date"]);
    guildIsCheckined(json["guild_is_checkined"].asUInt());
    const auto checkInRewards = json["guild_checkined_reward"];
    // Only the first reward is kept; an empty list clears the one from an earlier parse.
    guildCheckinedReward(checkInRewards.empty() ? nullptr : LComplexReward::createWithJson(checkInRewards.first()));
    battlecryRefreshedCount(json["battlecry_refreshed_count"].asUInt());
    influenceRefreshedCount(json["influence_refreshed_count"].asUInt());
    missionRefreshCount(json["mission_refresh_count"].asUInt());
}

void LUserDailyInfo::parseDreamlandCount(JsonView json) {
    dreamlandCount(json.asIdMap());
}

void LUserDailyInfo::parseSignInInfo(JsonView json) {
    // Anything but an array empties the list instead of keeping the old dates.
    signInDates(json.isArray() ? json.asUInts() : std::vector<unsigned>());
}

bool LUserDailyInfo::isStale() const {
    // True while the last data is from a day before the client state's current one.
    return lastUpdate() < LMemory::SharedInstance()->today();
}

int LUserDailyInfo::getStageCount(unsigned campaign, unsigned stage, unsigned type) const {
    if (isStale()) return 0;
    const auto fights = mlib::split_string(eliteStages(), ",");
    // The text holds one "campaign-stage-type" entry per fight. With "1-2-1,1-2-1,3-1-2", campaign
    // 1, stage 2, type 1 gives 2. Whole entries are compared, so "11-2-1" doesn't count for
    // "1-2-1".
    return std::count(fights.begin(), fights.end(), engine::format("%u-%u-%u", campaign, stage, type));
}

// Purchases past the end of the list cost its last entry.
int LUserDailyInfo::nextPrice(const std::string& priceList, unsigned bought) const {
    const auto prices = mlib::split_string(priceList, ",");
    // With "10,20,50", one purchase so far makes the next cost 20, and seven make it 50. Stale
    // data starts again at the first price. The list needs at least one entry, since size() - 1
    // would wrap at zero.
    const std::size_t index = isStale() ? 0 : std::min<std::size_t>(bought, prices.size() - 1);
    return mlib::value_from_string<int>(prices[index]);
}

int LUserDailyInfo::getEnergyPurchaseCost() const {
    return nextPrice(energyPriceList(), energyBought());
}

int LUserDailyInfo::getArenaAttackPurchaseCost() const {
    return nextPrice(LConfig::sharedInstance()->userArenaPrice(), arenaAttackBought());
}

int LUserDailyInfo::getPeakArenaAttackPurchaseCost() const {
    return nextPrice(LConfig::sharedInstance()->userPeakArenaPrice(), peakArenaCountBought());
}

int LUserDailyInfo::getArenaTimesLeft() const {
    const double limit = LConfig::sharedInstance()->arenaDailyLimit();
    // A limit of 10 with 2 bought and 5 used leaves 7. On stale data neither the purchases nor the
    // attacks count. The double keeps the unsigned counters from wrapping when more were used than
    // allowed.
    return saturated<int>(isStale() ? limit : limit + arenaAttackBought() - arenaAttack());
}

int LUserDailyInfo::getDreamlandLeftTimes(unsigned campaign) const {
    // The campaign's first stage carries the limit for the whole campaign; without that stage
    // there are no tries.
    auto* firstStage = LStageConfigSpec::getStage(campaign, 1);
    if (!firstStage) return 0;
    const auto entries = dreamlandCount().find(campaign);
    // A campaign missing from the map has not been entered, so its full limit is left. With a
    // limit of 3 and 1 entry, 2 remain.
    const double used = isStale() || entries == dreamlandCount().end() ? 0 : entries->second;
    return saturated<int>(firstStage->limit() - used);
}

void LUserDailyInfo::resetBless() {
    blessReceived(0);
    blessReceiveTime(0);
}
