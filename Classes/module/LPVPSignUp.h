#pragma once

#include <array>
#include <string>

#include "Classes/module/LData.h"

/// One entrant of the cross-server tournament.
class LPVPSignUp : public LData<LPVPSignUp> {
public:
    /// One position of the entrant's team; card id 0 is an empty one.
    struct BandCard {
        unsigned cardId = 0;
        unsigned level = 0;
    };

    void parseJson(JsonView json);
    /// Reads a text such as "12,5;0,0;...".
    void parseBand(JsonView json);

    Property<unsigned> recordId;
    Property<unsigned> captainCard;  ///< a card table id
    Property<std::string> name;
    Property<unsigned> level;
    Property<std::string> serverName;
    Property<bool> isLegend;
    Property<unsigned> battleAbility;
    Property<std::array<BandCard, 6>> band;
    Property<unsigned> finalRound;
};
