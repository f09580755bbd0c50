/*
 * Holds the player's profile as last sent by the server and derives from it what changes with time
 * or level. Energy is stored as a count plus the tick at which it was counted; `realEnergy()` and
 * the countdowns add the regeneration since then without storing it, while `addEnergy()` settles
 * it into both fields. Level limits are looked up in the level table on demand, and bag queries
 * share `findBagSlot()`.
 */
#include "Classes/module/LUser.h"

#include <algorithm>
#include <climits>

#include "Classes/memory/LMemory.h"
#include "Classes/module/CardRules.h"
#include "Classes/module/DisplayName.h"
#include "Classes/module/LReward.h"
#include "Classes/module/LUserGuildTech.h"
#include "Classes/specs/LConfig.h"
#include "Classes/specs/LGuildTechConfigSpec.h"
#include "Classes/specs/LLevelConfigSpec.h"

namespace {

// So large that dividing elapsed seconds by it yields no points, and not zero, so callers divide
// without a check.
constexpr unsigned NO_REGENERATION = UINT_MAX;

unsigned serverTime() {
    return static_cast<unsigned>(LMemory::SharedInstance()->serverTime());
}

unsigned guildTechBonus(unsigned technology) {
    auto* row = LUserGuildTech::getGuildTechConfigSpec(technology);
    // A technology without a row adds nothing.
    return row ? row->param_1() : 0;
}

}  // namespace

void LUser::parseJson(JsonView json) {
    // Read before `level` is overwritten, as the level-up check at the end compares the two.
    const unsigned oldLevel = level();

    userId(json["user_id"].asUInt());
    nickname(json["nickname"].asString());
    randomId(json["random_id"].asUInt());
    referrerId(json["referrer_id"].asUInt());
    isGuest(json["is_guest"].asBool());
    isLegend(json["is_legend"].asBool());
    canChangeName(json["can_change_name"].asBool());

    level(json["level"].asUInt());
    exp(json["exp"].asUInt());
    ability(json["ability"].asUInt());
    energy(json["energy"].asUInt());
    energyTick(json["energy_tick"].asUInt());
    extraBagCap(json["extra_bag_cap"].asInt());

    coin(json["coin"].asInt());
    cash(json["cash"].asInt());
    friend_point(json["friend_point"].asInt());
    badge(json["badge"].asInt());
    moon(json["moon"].asInt());
    spiritSoul(json["spirit_soul"].asUInt());
    brave_badge(json["brave_badge"].asUInt());
    peak_badge(json["peak_badge"].asUInt());
    renown(json["renown"].asUInt());

    campaign(json["campaign"].asUInt());
    stage(json["stage"].asUInt());
    campaignElite(json["campaign_elite"].asUInt());
    stageElite(json["stage_elite"].asUInt());
    campaignHero(json["campaign_hero"].asUInt());
    stageHero(json["stage_hero"].asUInt());
    parseDreamland(json["dreamland"]);

    vipTime(json["vip_time"].asUInt());
    monthCardTime(json["month_card_time"].asUInt());
    isPaid(json["is_paid"].asBool());
    isBuyVip(json["is_buy_vip"].asBool());
    growthFund(json["growth_fund"].asBool());
    parseCardBag(json["card_bag"]);

    refreshFriendsTime(json["refresh_friends_time"].asUInt());
    influenceRefreshed(json["influence_refreshed"].asUInt());
    gem_open_time(json["gem_open_time"].asUInt());

    auto* memory = LMemory::SharedInstance();
    // Only the host profile raises the flag, so parsing another user's profile shows no level-up.
    // The flag is set here and not cleared.
    if (memory->hostProfile() == this && level() > oldLevel) memory->shouldShowLevelUpView(true);
}

void LUser::parseCardBag(JsonView json) {
    // Old slots go first, so bags are replaced and not merged with those of an earlier reply.
    releaseCardBag();
    cardBag.clear();
    for (const auto& [bagId, slots] : json["info"].members()) {
        // Each slot is a triple: the reward, whether it was drawn, and its position.
        for (auto slot : slots)
            cardBag[bagId].push_back({LReward::createWithJson(slot.at(0)), slot.at(1).asBool(), slot.at(2).asInt()});
    }
}

void LUser::parseDreamland(JsonView json) {
    dreamland(json.asIdMap());
}

std::string LUser::nickname() const {
    return displayName(nickname_, randomId());
}

unsigned LUser::getUserEnergyInterval() const {
    const unsigned base = LConfig::sharedInstance()->userEnergyInterval();
    const unsigned reduction = guildTechBonus(LGuildTechConfigSpec::ENERGY_INTERVAL);
    // A base of 300 with a reduction of 60 gives 240. A reduction of 300 would give 0 and a larger
    // one would wrap around, so both end regeneration instead.
    return reduction < base ? base - reduction : NO_REGENERATION;
}

unsigned LUser::getUserEnergyLimit() const {
    return LConfig::sharedInstance()->userEnergyLimit() + guildTechBonus(LGuildTechConfigSpec::ENERGY_LIMIT);
}

unsigned LUser::realEnergy() const {
    const unsigned limit = getUserEnergyLimit();
    // Energy above the limit is kept as it is; returning here also keeps `limit - energy()` below
    // from wrapping.
    if (energy() >= limit) return energy();
    const unsigned now = serverTime();
    // With 300 seconds a point, 700 elapsed seconds give 2 points. A tick ahead of the server time
    // gives none.
    const unsigned regenerated = now > energyTick() ? (now - energyTick()) / getUserEnergyInterval() : 0;
    return energy() + std::min(regenerated, limit - energy());
}

void LUser::addEnergy(unsigned amount) {
    const unsigned limit = getUserEnergyLimit();
    const unsigned now = serverTime();
    // Regeneration is settled before the amount is added, since the amount would use up the room
    // below the limit and cost the player points already earned.
    if (energy() < limit && now > energyTick()) {
        const unsigned interval = getUserEnergyInterval();
        const unsigned points = std::min((now - energyTick()) / interval, limit - energy());
        energy() += points;
        // Moves on by whole intervals only: after 700 seconds at 300 a point the tick advances
        // 600, and the other 100 count towards the next point.
        energyTick() += points * interval;
    }
    // At the limit no interval is running, so the tick moves to now and the idle time yields no
    // points later.
    if (energy() >= limit) energyTick(now);
    // The amount may pass the limit; it is cut only where the sum would overflow.
    energy(energy() + std::min(amount, UINT_MAX - energy()));
}

int LUser::energyCD() const {
    if (realEnergy() >= getUserEnergyLimit()) return 0;
    const unsigned interval = getUserEnergyInterval();
    // With an interval of 300 and 700 seconds elapsed, 200 remain. Exactly on a point the answer
    // is the whole interval, not 0.
    return saturated<int>(interval - (serverTime() - energyTick()) % interval);
}

int LUser::timeLeftForFullEnergy() const {
    // Signed through double, because energy can exceed the limit and an unsigned difference would
    // wrap.
    const double missing = static_cast<double>(getUserEnergyLimit()) - realEnergy();
    // 38 missing points at 300 seconds give 11400; the part of the running interval already
    // elapsed is not deducted.
    return missing > 0 ? saturated<int>(missing * getUserEnergyInterval()) : 0;
}

LLevelConfigSpec* LUser::levelSpec() const {
    return LLevelConfigSpec::getLevelSpecByLevel(level());
}

unsigned LUser::supply() const {
    auto* row = levelSpec();
    return row ? row->supplyCap() : 0;
}

int LUser::getBagCap() const {
    auto* row = levelSpec();
    // The 0.0 makes the sum a double, so it cannot overflow an int before it is clamped. Without a
    // level row only the extra slots count.
    return saturated<int>((row ? row->bagCap() : 0.0) + extraBagCap());
}

bool LUser::gainExp(unsigned amount) {
    const unsigned oldLevel = level();
    exp() += amount;
    while (level() < LConfig::sharedInstance()->userMaxLevel()) {
        auto* row = levelSpec();
        // The row is fetched anew each turn because the level has changed. With gaps of 100 and
        // 150, 280 experience rises two levels and keeps 30. At the maximum level experience just
        // accumulates.
        if (!row || exp() < static_cast<unsigned>(row->expGap())) break;
        exp() -= row->expGap();
        // The bonus comes from the row of the level being left, so it must be added before the
        // level rises.
        energy() += row->energyBonus();
        ++level();
    }
    return level() > oldLevel;
}

bool LUser::useCoin(int amount) {
    // All or nothing: a balance that is too small stays untouched.
    if (coin() < amount) return false;
    coin() -= amount;
    return true;
}

const RewardPos* LUser::findBagSlot(unsigned bagId, unsigned pos) const {
    // Bags are keyed by the id's text, as in the JSON they came from.
    const auto bag = cardBag.find(std::to_string(bagId));
    if (bag == cardBag.end()) return nullptr;
    for (const auto& slot : bag->second)
        if (static_cast<unsigned>(slot.pos) == pos) return &slot;
    return nullptr;
}

bool LUser::hasDrawed(unsigned bagId, unsigned pos) const {
    const auto* slot = findBagSlot(bagId, pos);
    return slot && slot->drawn;
}

LReward* LUser::getPosReward(unsigned bagId, unsigned pos) const {
    const auto* slot = findBagSlot(bagId, pos);
    // The slot's `Ref` owns the reward, so a caller who keeps it past `releaseCardBag()` needs a
    // reference of its own.
    return slot ? slot->reward.get() : nullptr;
}

Array<LReward> LUser::getBagRewards(unsigned bagId) const {
    const auto bag = cardBag.find(std::to_string(bagId));
    if (bag == cardBag.end()) return nullptr;
    auto rewards = Array<LReward>::create();
    for (const auto& slot : bag->second) rewards.add(slot.reward);
    return rewards;
}

void LUser::releaseCardBag() {
    // Drops the rewards but keeps the slots, so `hasDrawed()` still answers while `getPosReward()`
    // gives null.
    for (auto& [bagId, slots] : cardBag)
        for (auto& slot : slots) slot.reward.reset();
}
