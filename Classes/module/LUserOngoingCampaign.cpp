/*
 * Copies the state of a campaign run from JSON, finds its stage row and prices the next
 * resurrection.
 */
#include "Classes/module/LUserOngoingCampaign.h"

#include "Classes/module/CardRules.h"
#include "Classes/specs/LConfig.h"
#include "Classes/specs/LStageConfigSpec.h"

void LUserOngoingCampaign::parseJson(JsonView json) {
    campaign(json["campaign"].asUInt());
    stage(json["stage"].asUInt());
    enemy(json["enemy"].asUInt());
    elite(json["elite"].asUInt());
    isLost(json["is_lost"].asUInt());
    coin(json["coin"].asInt());
    cards(json["cards"].asUInt());
    equips(json["equips"].asUInt());
    props(json["props"].asUInt());
    numOfResurrection(json["num_of_resurrection"].asUInt());
}

LStageConfigSpec* LUserOngoingCampaign::getStage() const {
    return LStageConfigSpec::getStage(campaign(), stage());
}

int LUserOngoingCampaign::getResurrectionCost() const {
    // The price grows with each use: after two resurrections the next costs three times the config
    // amount. Adding 1.0 makes the sum a double, so it cannot wrap before the conversion to int.
    return saturated<int>((numOfResurrection() + 1.0) * LConfig::sharedInstance()->battleResurrectCost());
}
