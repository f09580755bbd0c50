/*
 * Reads dispatch missions from JSON and answers questions about their cards, coin, remaining time
 * and early finish cost. Player missions are linked to entries of the mission table by id, so the
 * table has to be read before them. Picked cards live in `formations`, keyed by record id, and
 * outlast a refresh through `parseUserMissions`, while a full `parseJson` with a mission list
 * drops them.
 */
#include "Classes/module/LMissions.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "Classes/memory/LMemory.h"
#include "Classes/module/CardRules.h"
#include "Classes/module/LReward.h"
#include "Classes/specs/LConfig.h"
#include "mlib/c++/MLocalizationManager.h"

namespace {

constexpr int SECONDS_PER_HOUR = 3600;

}  // namespace

void LVavudMission::parseJson(JsonView json) {
    id(json["id"].asUInt());
    grade(json["grade"].asUInt());
    name(mlib::tr(json["name"].asString()));
    // The table gives hours, read as a double so that a fraction survives: 0.5 becomes 1800
    // seconds.
    time(saturated<unsigned>(json["time"].asDouble() * SECONDS_PER_HOUR));
    vavud_number(json["vavud_number"].asUInt());
    reward_coin(json["reward_coin"].asUInt());
    weight(json["weight"].asUInt());
    const auto rewards = json["reward_other"].asString();
    reward_other(rewards.empty() ? nullptr : LReward::parsePreviewRewards(rewards));
}

void LUserMission::parseJson(JsonView json) {
    record_id(json["record_id"].asUInt());
    user_id(json["user_id"].asUInt());
    start_time(json["start_time"].asUInt());
    finish_time(json["finish_time"].asUInt());
    mission_id(json["mission_id"].asUInt());
    reward_coin(json["reward_coin"].asInt());
    status(static_cast<ESTATUS>(json["status"].asUInt()));
    if (json["formation"].isArray()) formation(json["formation"].asUInts());
}

int LUserMission::getRewardCoin() const {
    // A mission still on offer, or one without a table entry, yields 0, which `getCoin` takes as
    // the cue to use the expected coin.
    return !isPending() && missionDetail() ? reward_coin() : 0;
}

// Each stretch of the remaining time is priced at the rate of its period, in seconds per unit of cash.
unsigned LUserMission::getBoostCash(unsigned now) const {
    // Walks from the longest period down to the first, so the bounds must ascend. With bounds
    // {3600, 7200}, rates {60, 120, 180} and 9000 seconds left, the cost is 1800/180 + 3600/120 +
    // 3600/60 = 100.
    const auto& bounds = LConfig::sharedInstance()->missionTimePeriods();
    const auto& rates = LConfig::sharedInstance()->missionTimeKills();
    if (now >= getEndTime() || rates.empty()) return 0;

    unsigned left = getEndTime() - now;
    float total = 0;
    for (std::size_t period = bounds.size() + 1; period-- > 0;) {
        const unsigned start = period == 0 ? 0 : bounds[period - 1];
        if (left <= start) continue;
        // A period past the end of the rates uses the last one; the check for empty rates above
        // keeps `size() - 1` from wrapping.
        const unsigned rate = rates[std::min(period, rates.size() - 1)];
        if (rate != 0) total += static_cast<float>(left - start) / static_cast<float>(rate);
        left = start;
    }
    // Rounding up once, on the sum, charges at most one unit extra however many periods are
    // crossed.
    return saturated<unsigned>(std::ceil(total));
}

void LMissions::parseJson(JsonView json) {
    // The table comes first because `parseUserMissions` looks up its details there.
    if (json["vavud_mission"].isArray()) parseMissionDetails(json["vavud_mission"]);
    if (!json["missions"].isArray()) return;
    formations.clear();
    parseUserMissions(json["missions"]);
}

void LMissions::parseUserMissions(JsonView json) {
    usermissions(json.objects<LUserMission>());
    for (auto* mission : usermissions()) {
        // The server's cards replace the local pick once a mission has started; a pending one
        // keeps what the player chose.
        if (!mission->isPending()) formations[mission->record_id()] = mission->formation();
        mission->missionDetail(
            missiondetails().find([mission](LVavudMission* detail) { return detail->id() == mission->mission_id(); }));
    }
}

void LMissions::parseMissionDetails(JsonView json) {
    missiondetails(json.objects<LVavudMission>());
}

Array<LUserMission> LMissions::getPendingMissions() const {
    return usermissions().filtered([](LUserMission* mission) { return mission->isPending(); });
}

Array<LUserMission> LMissions::getWorkingMissions() const {
    return usermissions().filtered([](LUserMission* mission) { return !mission->isPending(); });
}

LUserMission* LMissions::getMission(unsigned recordId) const {
    return usermissions().find([recordId](LUserMission* mission) { return mission->record_id() == recordId; });
}

const std::vector<unsigned>& LMissions::getFormation(unsigned recordId) const {
    // Returns a reference into the map, or to the shared empty list for an unknown record, without
    // adding an entry.
    const auto cards = formations.find(recordId);
    return cards == formations.end() ? s_emptyFormation : cards->second;
}

void LMissions::updateFormation(unsigned recordId, const std::vector<unsigned>& cards) {
    formations[recordId] = cards;
}

void LMissions::updateFormation(unsigned recordId, unsigned card1, unsigned card2, unsigned card3) {
    formations[recordId] = {card1, card2, card3};
}

void LMissions::clearPendingAssignments() {
    // The entries stay in the map as three zeros, so `getFormation` then returns three empty
    // places, not an empty list.
    for (auto* mission : getPendingMissions()) updateFormation(mission->record_id(), 0, 0, 0);
}

void LMissions::updateCoin(unsigned recordId, unsigned coin) {
    expectedCoins()[recordId] = coin;
}

unsigned LMissions::getCoin(unsigned recordId) {
    auto* mission = getMission(recordId);
    // Indexing adds a 0 for a record with no expected coin yet, which is why this method is not
    // const.
    return mission && mission->getRewardCoin() != 0 ? mission->getRewardCoin() : expectedCoins()[recordId];
}

std::vector<int> LMissions::getAllLeftTime() const {
    const long now = LMemory::SharedInstance()->serverTime();
    std::vector<int> times;
    for (auto* mission : getWorkingMissions())
        if (mission->getEndTime() > now) times.push_back(saturated<int>(mission->getEndTime() - now));
    // `FilterTimeByInterval` relies on ascending order.
    std::sort(times.begin(), times.end());
    return times;
}

void LMissions::FilterTimeByInterval(const std::vector<int>& times, std::vector<int>& out) {
    std::optional<int> lastKept;
    for (int time : times) {
        // The gap is measured from the last time kept, not the last one seen: 1000, 3000, 4600,
        // 5000 leaves 1000 and 5000, as 4600 is exactly an hour away.
        if (lastKept && time - *lastKept <= SECONDS_PER_HOUR) continue;
        out.push_back(time);
        lastKept = time;
    }
}
