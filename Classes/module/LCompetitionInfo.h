#pragma once

#include "Classes/module/LData.h"

#include <string>
#include <vector>

class LReward;

/// The times and prizes of one competition.
class LCompetitionInfo : public LData<LCompetitionInfo> {
public:
    struct RankBand {
        std::string ranks;  ///< "<first>,<last>".
        Array<LReward> rewards;
    };

    void parseJson(JsonView json);

    Property<unsigned> type;
    Property<unsigned> startTime;
    Property<unsigned> endTime;               ///< Ranking stops.
    Property<unsigned> showTime;              ///< The result stops being shown.
    Property<std::vector<RankBand>> rewards;  ///< In the server's order.
};
