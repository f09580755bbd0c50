#pragma once

#include <string>

#include "Classes/module/LData.h"

/// One line of a campaign's fastest-clear ranking.
class LStageRecord : public LData<LStageRecord> {
public:
    void parseJson(JsonView json);

    Property<unsigned> campaignId;
    Property<double> minTime;  ///< seconds
    Property<unsigned> userId;
    Property<unsigned> rank;
    Property<unsigned> randomId;

    /// The name to show: never empty.
    std::string nickname() const;
    void nickname(std::string name) { nickname_ = std::move(name); }

private:
    std::string nickname_;
};

/// The player's own fastest clear of a campaign.
class LUserStageRecord : public LData<LUserStageRecord> {
public:
    void parseJson(JsonView json);

    Property<unsigned> campaignId;
    Property<double> minTime;
    Property<unsigned> userId;
    Property<double> timeStamp;
};
