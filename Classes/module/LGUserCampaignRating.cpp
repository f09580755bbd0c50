/*
 * Keeps stage ranks in nested maps: the outer key joins campaign and stage as text, the inner one
 * is the stage type. The campaign-wide checks take their stages from the table and look each up
 * through getRating, so a stage without a rank counts as not having rank S.
 */
#include "Classes/module/LGUserCampaignRating.h"

#include "Classes/memory/LMemory.h"
#include "Classes/specs/LStageConfigSpec.h"

namespace {

// Has to match the keys in the JSON, which parseJson stores unchanged: campaign 3, stage 12 is
// "3-12".
std::string stageKey(unsigned campaign, unsigned stage) {
    return engine::format("%u-%u", campaign, stage);
}

}  // namespace

LGUserCampaignRating* LGUserCampaignRating::createWithJson(JsonView json) {
    auto* rating = create();
    rating->parseJson(json["rating"]);
    return rating;
}

void LGUserCampaignRating::parseJson(JsonView json) {
    // Ranks added through setRating are dropped too, unless the new JSON has them.
    ranks.clear();
    for (const auto& [key, byType] : json.members()) ranks[key] = byType.asIdMap();
}

unsigned LGUserCampaignRating::getRating(unsigned campaign, unsigned stage, unsigned type) const {
    const auto byType = ranks.find(stageKey(campaign, stage));
    if (byType == ranks.end()) return 0;
    const auto rank = byType->second.find(type);
    return rank == byType->second.end() ? 0 : rank->second;
}

void LGUserCampaignRating::setRating(unsigned campaign, unsigned stage, unsigned type, unsigned rank) {
    ranks[stageKey(campaign, stage)][type] = rank;
}

// Also true when the table has no stages for this campaign and type.
bool LGUserCampaignRating::isCampAllRankS(unsigned campaign, unsigned type) const {
    for (auto* row : LStageConfigSpec::getStages(campaign, type))
        if (getRating(campaign, row->stage(), type) != RANK_S) return false;
    return true;
}

bool LGUserCampaignRating::isCampAllRankSExceptVIP(unsigned campaign, unsigned type) const {
    for (auto* row : LStageConfigSpec::getStages(campaign, type))
        if (!row->is_vip() && getRating(campaign, row->stage(), type) != RANK_S) return false;
    return true;
}

unsigned LGUserCampaignRating::getCampStageContainRankS(unsigned campaign, unsigned type) const {
    for (auto* row : LStageConfigSpec::getStages(campaign, type)) {
        if (row->is_vip() && !LMemory::SharedInstance()->isVip()) continue;
        // The first match is returned, so the order of the rows from getStages decides which stage
        // wins.
        if (getRating(campaign, row->stage(), type) == RANK_S) return row->stage();
    }
    return 0;
}
