/*
 * Reads extra-drop records and finds the extra rewards of a stage. A lookup takes the first held
 * record whose range covers the stage, cuts its reward text at the semicolons, finds a spec row
 * for each entry by its letter prefix and wraps the rows as rewards.
 */
#include "Classes/module/LActivityDrop.h"

#include "Classes/memory/LMemory.h"
#include "Classes/module/LReward.h"
#include "Classes/specs/LEquipSpec.h"
#include "Classes/specs/LMainSpec.h"
#include "Classes/specs/LMountSpec.h"
#include "Classes/specs/LPropSpec.h"
#include "mlib/c++/mlib_utils.h"

namespace {

LSpecsBase* rowOf(const std::string& entry) {
    // A mount's prefix has two letters and begins like a card's, so the length is settled first:
    // "mo7" gives "mo" and 7, "m1203" gives "m" and 1203.
    const std::size_t kindLength = entry.find("mo") == std::string::npos ? 1 : 2;
    const std::string kind = entry.substr(0, kindLength);
    const auto id = mlib::value_from_string<unsigned>(entry.substr(kindLength));
    if (kind == "mo") return LMountSpec::getMountSpecById(id);
    if (kind == "m") return LMainSpec::getCardById(id);
    if (kind == "e") return LEquipSpec::getEquipById(id);
    return LPropSpec::getPropById(id);
}

}  // namespace

void LActivityDrop::parseJson(JsonView json) {
    activityDropId(json["id"].asUInt());
    startTime(json["start_time"].asString());
    endTime(json["end_time"].asString());
    startCampaign(json["start_campaign"].asUInt());
    startStage(json["start_stage"].asUInt());
    endCampaign(json["end_campaign"].asUInt());
    endStage(json["end_stage"].asUInt());
    rewardModify(json["reward_modify"].asString());
    rewardDesc(json["reward_desc"].asString());
}

bool LActivityDrop::checkByCampaignStage(const LActivityDrop* drop, unsigned campaign, unsigned stage) {
    // Pairs compare the campaign first and the stage only on a tie, so a range from (2, 5) to (4,
    // 3) covers (3, 9).
    const std::pair place{campaign, stage};
    return std::pair{drop->startCampaign(), drop->startStage()} <= place &&
           place <= std::pair{drop->endCampaign(), drop->endStage()};
}

Array<LReward> LActivityDrop::getActivityDropReward(unsigned campaign, unsigned stage) {
    auto rewards = Array<LReward>::create();
    const auto coversStage = [=](LActivityDrop* drop) { return checkByCampaignStage(drop, campaign, stage); };
    auto* drop = LMemory::SharedInstance()->activityDrop().find(coversStage);
    if (!drop) return rewards;

    for (const auto& entry : mlib::split_string(drop->rewardDesc(), ";")) {
        if (entry.empty()) continue;
        // An id without a spec row is skipped, and the other entries still count.
        if (auto* row = rowOf(entry)) rewards.add(LReward::create(row));
    }
    return rewards;
}
