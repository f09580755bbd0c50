#pragma once

#include <array>
#include <vector>

#include "Classes/module/LData.h"

/// The player's cards duel: five cards against five, one pair at a time.
class LUserCardsDuel : public LData<LUserCardsDuel> {
public:
    enum Result : unsigned { NotFought = 0, Won = 1, Lost = 2 };
    /// The values between `Preparing` and `RewardWaiting` are the rounds.
    enum Status : unsigned { NoDuel = 0, Preparing = 1, RewardWaiting = 5 };
    using Results = std::array<unsigned, 5>;

    void parseJson(JsonView json);
    /// Null keeps the side's cards.
    void parseCards(JsonView json, bool isAttacker);
    void parseRoundResults(JsonView json);

    Property<unsigned> atkLegion;  ///< the attacker in the current fight, from 0
    Property<unsigned> defLegion;
    Property<unsigned> curRound;
    Property<unsigned> status;
    Property<std::vector<unsigned>> attackers;  ///< card table ids
    Property<std::vector<unsigned>> defenders;
    Property<Results> atkResults;
    Property<Results> defResults;
};
