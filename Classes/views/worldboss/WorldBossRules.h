#pragma once

#include <map>
#include <string>

// What the world boss's screens work out from the status, the schedule and the server's clock, apart from drawing.

namespace worldboss {

/// The attack panel's five looks.
enum class PanelState {
    Waiting,  ///< no window of the schedule runs
    NoBoss,   ///< one runs, and the player has found no boss
    Expired,  ///< the boss's life has run out
    Killed,   ///< it still lives, but has no hit points left
    Alive,
};

struct BossFacts {
    bool isEventRunning = false;
    int battleAbility = 0;  ///< 0: no boss found
    long long timeLeft = 0;
    int hpLeft = 0;
};

PanelState panelState(const BossFacts& facts);

/// Seconds of life that a boss found at `discoverTime` has left; negative once it is over.
long long lifeLeft(long long discoverTime, unsigned lifeMinutes, long long now);
/// Seconds until the player may attack that owner's boss again; an owner missing from the record means none.
long long coolDownLeft(const std::map<unsigned, unsigned>& attackRecord, unsigned ownerId, unsigned cdMinutes,
                       long long now);
/// Hit points left in whole percent, truncated; 0 when the maximum is 0.
long long hpPercent(long long hpLeft, long long hpMax);

}  // namespace worldboss
