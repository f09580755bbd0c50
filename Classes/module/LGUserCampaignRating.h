#pragma once

#include <map>
#include <string>

#include "Classes/module/LData.h"

/// The player's rank on every stage cleared, by campaign, stage and stage type.
class LGUserCampaignRating : public engine::Object {
public:
    static constexpr unsigned RANK_S = 1;

    static LGUserCampaignRating* create() { return make<LGUserCampaignRating>(); }
    /// Parses the member "rating" of `json`.
    static LGUserCampaignRating* createWithJson(JsonView json);
    void parseJson(JsonView json);

    /// 0 for a stage not cleared.
    unsigned getRating(unsigned campaign, unsigned stage, unsigned type) const;
    void setRating(unsigned campaign, unsigned stage, unsigned type, unsigned rank);
    bool isCampAllRankS(unsigned campaign, unsigned type) const;
    bool isCampAllRankSExceptVIP(unsigned campaign, unsigned type) const;
    /// The highest rank-S stage that the player may enter; 0 for none.
    unsigned getCampStageContainRankS(unsigned campaign, unsigned type) const;

private:
    std::map<std::string, std::map<unsigned, unsigned>> ranks;
};
