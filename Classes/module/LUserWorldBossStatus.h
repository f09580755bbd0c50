#pragma once

#include "Classes/module/LData.h"

#include <map>

class LWorldBossSpec;

/// A world boss that a player has found: the player's own or a friend's.
class LUserWorldBossStatus : public LData<LUserWorldBossStatus> {
public:
    void parseJson(JsonView json);
    void parseAttackRecord(JsonView json);

    /// When the player last attacked each boss, by its owner's user id.
    std::map<unsigned, unsigned> getAttackRecord() const { return attackRecord; }
    LWorldBossSpec* bossSpec() const;

    Property<unsigned> userId;  ///< The owner.
    Property<unsigned> bossId;
    Property<unsigned> discoverTime;
    Property<unsigned> endTime;
    Property<int> battleAbility;  ///< 0 while the player has no boss.
    Property<int> hpMax;
    Property<int> hpLeft;
    Property<unsigned> eliteTimes;
    Property<unsigned> eliteTarget;
    Property<int> fightLeft;
    Property<unsigned> contribution;
    Property<int> cdTime;  ///< Seconds until the next attack; filled in by the help list.

private:
    std::map<unsigned, unsigned> attackRecord;
};
