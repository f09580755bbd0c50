#pragma once

#include "Classes/module/LData.h"

#include <string>

/// One offer of the item exchange. Costs and reward are reward texts; "0" or an empty text is none.
class LActivityExchange : public LData<LActivityExchange> {
public:
    void parseJson(JsonView json);

    Property<unsigned> activityExchangeId;
    Property<unsigned> startTime;
    Property<unsigned> endTime;
    Property<std::string> cost1;
    Property<std::string> cost2;
    Property<std::string> reward;
    Property<unsigned> limit;  ///< Exchanges left.
    Property<bool> isRed;      ///< The server wants a red dot on it.
};
