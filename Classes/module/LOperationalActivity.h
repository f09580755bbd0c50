#pragma once

#include "Classes/module/LData.h"

#include <string>

class LReward;

/// One tier of a deposit, spending, sale or similar activity.
class LOperationalActivity : public LData<LOperationalActivity> {
public:
    void parseJson(JsonView json);

    Property<unsigned> recordId;
    Property<unsigned> startTime;
    Property<unsigned> endTime;
    Property<unsigned> type;    ///< An ActivityType_t.
    Property<unsigned> expect;  ///< The tier's key: by type a threshold, a shop item, a product flag or a campaign.
    Property<Array<LReward>> rewards;    ///< Null when there are none.
    Property<std::string> expectString;  ///< The reward text of ACTIVITY_DOUBLE_BOSS_DROP, which names stages.
};
