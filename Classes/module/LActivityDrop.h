#pragma once

#include "Classes/module/LData.h"

#include <string>

class LReward;

/// Extra drops over a range of stages.
class LActivityDrop : public LData<LActivityDrop> {
public:
    void parseJson(JsonView json);

    /// Whether the drop's range, both ends included, covers the stage.
    static bool checkByCampaignStage(const LActivityDrop* drop, unsigned campaign, unsigned stage);
    /// The extra rewards of the first held drop that covers the stage.
    static Array<LReward> getActivityDropReward(unsigned campaign, unsigned stage);

    Property<unsigned> activityDropId;
    Property<std::string> startTime;
    Property<std::string> endTime;
    Property<unsigned> startCampaign;
    Property<unsigned> startStage;
    Property<unsigned> endCampaign;
    Property<unsigned> endStage;
    Property<std::string> rewardModify;
    Property<std::string> rewardDesc;  ///< Such as "m1203;e45;mo7;p88": a card, an equipment, a mount and a prop.
};
