#pragma once

#include "Classes/module/LData.h"

class LStageConfigSpec;

/// The campaign run under way, which the server keeps while the app is closed.
class LUserOngoingCampaign : public LData<LUserOngoingCampaign> {
public:
    void parseJson(JsonView json);

    Property<unsigned> campaign;  ///< 0 when there is no run
    Property<unsigned> stage;
    Property<unsigned> enemy;  ///< the legion to fight next, from 0
    Property<unsigned> elite;
    Property<unsigned> isLost;
    Property<unsigned> numOfResurrection;

    // Gathered so far.
    Property<int> coin;
    Property<unsigned> cards;
    Property<unsigned> equips;
    Property<unsigned> props;

    LStageConfigSpec* getStage() const;
    /// The price of the next resurrection.
    int getResurrectionCost() const;
};
