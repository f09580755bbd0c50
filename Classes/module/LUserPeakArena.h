#pragma once

#include <array>

#include "Classes/module/LData.h"

class LUserFormation;

/// The player's peak-arena record with its three teams.
class LUserPeakArena : public LData<LUserPeakArena> {
public:
    static constexpr unsigned TEAM_COUNT = 3;

    void parseJson(JsonView json);

    Property<unsigned> ability;
    Property<unsigned> reward;  ///< the daily reward of the player's rank, in peak badges
    /// A team that the server left out is null.
    std::array<Ref<LUserFormation>, TEAM_COUNT> formations;
    std::array<unsigned, TEAM_COUNT> abilities{};

    /// Null for an index out of range too.
    LUserFormation* formationAt(unsigned index) const;
};
