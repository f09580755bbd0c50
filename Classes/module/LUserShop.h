#pragma once

#include "Classes/module/LData.h"

/// The player's counters of the shop's special draw.
class LUserShop : public LData<LUserShop> {
public:
    void parseJson(JsonView json);

    int getTriedTimes() const { return triedTimes; }

private:
    int timesLeft = -1;
    unsigned acquiredCount = 0;
    int triedTimes = 0;
};
