#pragma once

#include <string>

#include "engine/base/Prelude.h"
#include "mlib/c++/Json.h"

class LReward;
class LStageConfigSpec;

/// What a won stage brought, on its way from the commit to the victory view.
struct VictoryResults {
    enum TimeRating : unsigned { PERSONAL_BEST = 1, SERVER_BEST = 2, OVER_AN_HOUR = 3 };

    Ref<LStageConfigSpec> stage;
    bool isNewStage = false;
    /// One above the player's level before the commit.
    unsigned nextLevel = 0;

    Array<LReward> rewards;
    unsigned exp = 0;
    int vipExp = 0;
    int vipCoin = 0;
    unsigned rating = 0;
    double totalTime = 0;  ///< Seconds; 0 for a stage that is not timed.
    unsigned timeRating = 0;
    bool isShowStamp = false;
    float passSelfCampaign = 0;
    float passFristCamaign = 0;

    /// Takes the numbers of a commit's reply.
    void read(JsonView reply);
    /// The percentage of players that the stamp says were surpassed, such as "33.33%".
    std::string surpassedShare() const;
};
