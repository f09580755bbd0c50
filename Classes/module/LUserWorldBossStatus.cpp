/*
 * Reads a world boss's state from the server's JSON and finds its spec row by id on request.
 * `cdTime` is not read, so parsing leaves it as it was.
 */
#include "Classes/module/LUserWorldBossStatus.h"

#include "Classes/specs/LWorldBossSpec.h"

void LUserWorldBossStatus::parseJson(JsonView json) {
    userId(json["user_id"].asUInt());
    bossId(json["boss_id"].asUInt());
    discoverTime(json["discover_time"].asUInt());
    endTime(json["end_time"].asUInt());
    battleAbility(json["battle_ability"].asInt());
    hpMax(json["hp_max"].asInt());
    hpLeft(json["hp_left"].asInt());
    eliteTimes(json["elite_times"].asUInt());
    eliteTarget(json["elite_target"].asUInt());
    fightLeft(json["fight_left"].asInt());
    contribution(json["contribution"].asUInt());
    parseAttackRecord(json["attack_record"]);
}

// Replaces the whole map, so attacks from an earlier reply do not linger.
void LUserWorldBossStatus::parseAttackRecord(JsonView json) {
    attackRecord = json.asIdMap();
}

LWorldBossSpec* LUserWorldBossStatus::bossSpec() const {
    return LWorldBossSpec::getBossById(bossId());
}
