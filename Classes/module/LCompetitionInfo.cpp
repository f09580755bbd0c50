/*
 * Fills a competition's times and prizes from JSON; parsing again replaces the earlier prize
 * bands.
 */
#include "Classes/module/LCompetitionInfo.h"

#include "Classes/module/LReward.h"

void LCompetitionInfo::parseJson(JsonView json) {
    type(json["type"].asUInt());
    startTime(json["start_time"].asUInt());
    endTime(json["end_time"].asUInt());
    showTime(json["show_time"].asUInt());
    rewards().clear();
    for (auto entry : json["rewards"]) {
        const std::string ranks = entry["rank"].asString();
        // A repeated rank range drops its earlier band, so the later one wins and moves to the
        // end.
        std::erase_if(rewards(), [&](const RankBand& earlier) { return earlier.ranks == ranks; });
        rewards().push_back({ranks, LReward::parsePreviewRewards(entry["reward"].asString())});
    }
}
