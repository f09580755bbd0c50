#pragma once

#include "Classes/module/ActivityType.h"
#include "Classes/module/LData.h"

#include <json/value.h>
#include <vector>

/// The player's progress in one operational activity.
class LUserActivity : public LData<LUserActivity> {
public:
    void parseJson(JsonView json);
    /// Null keeps the list held.
    void parseReceived(JsonView list);

    bool isOngoing() const;

    Property<unsigned> type;  ///< An ActivityType_t.
    Property<unsigned> startTime;
    Property<unsigned> endTime;
    Property<Json::Value> context;             ///< The activity's own values, such as "total_deposit".
    Property<std::vector<unsigned>> received;  ///< The keys of the tiers already claimed.
    Property<bool> canReceive;
};
