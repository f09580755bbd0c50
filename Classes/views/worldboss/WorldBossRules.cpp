/*
 * Plain arithmetic on what callers pass in: moments and results are in seconds, durations in
 * minutes, and no clock is read here.
 */
#include "Classes/views/worldboss/WorldBossRules.h"

namespace worldboss {

namespace {
constexpr long long MINUTE = 60;
constexpr long long WHOLE = 100;
}  // namespace

// The first match wins, so a boss out of both time and hit points is Expired, not Killed.
PanelState panelState(const BossFacts& facts) {
    if (!facts.isEventRunning) return PanelState::Waiting;
    if (facts.battleAbility == 0) return PanelState::NoBoss;
    if (facts.timeLeft <= 0) return PanelState::Expired;
    if (facts.hpLeft <= 0) return PanelState::Killed;
    return PanelState::Alive;
}

long long lifeLeft(long long discoverTime, unsigned lifeMinutes, long long now) {
    // Found at 1000 with 120 minutes to live, at 4600 it has 1000 + 7200 - 4600 = 3600 seconds
    // left.
    return discoverTime + lifeMinutes * MINUTE - now;
}

long long coolDownLeft(const std::map<unsigned, unsigned>& attackRecord, unsigned ownerId, unsigned cdMinutes,
                       long long now) {
    const auto found = attackRecord.find(ownerId);
    const long long last = found == attackRecord.end() ? 0 : found->second;
    return last + cdMinutes * MINUTE - now;
}

long long hpPercent(long long hpLeft, long long hpMax) {
    // Multiplies before dividing, or the quotient would be 0 for anything below full: 199 of 200
    // gives 99.
    return hpMax == 0 ? 0 : hpLeft * WHOLE / hpMax;
}

}  // namespace worldboss
