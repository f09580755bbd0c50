#pragma once

#include "Classes/module/LData.h"

#include <json/value.h>

/// The player's state of every welfare reward.
class LUserWelfare : public LData<LUserWelfare> {
public:
    enum State : unsigned { NOT_EARNED = 0, CLAIMABLE = 1, CLAIMED = 2 };

    void parseJson(JsonView json);

    unsigned stateOf(unsigned welfareRecordId) const;

    Property<Json::Value> state;  ///< A State under "id<record id>".
};
