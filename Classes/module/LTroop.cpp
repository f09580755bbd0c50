/*
 * Turns the server's unit list into six fixed slots and tracks each troop's hit points through a
 * fight. Parsing sets the starting value, then `damage()` and `treat()` move it between 0 and
 * `hp_max_fix` and refresh `isDead` with it.
 */
#include "Classes/module/LTroop.h"

#include <algorithm>

#include "Classes/module/CardRules.h"

Array<LTroop> LTroop::createTeam(JsonView units) {
    auto team = Array<LTroop>::create();
    while (team.size() < TEAM_SIZE) {
        team.add(create());
        team.last()->isEmpty(true);
    }
    // Positions count from 1, so position 1 fills slot 0; a unit for which `at()` gives null is
    // skipped.
    for (auto unit : units)
        if (auto* troop = team.at(unit["position"].asUInt() - 1)) troop->parseJson(unit);
    return team;
}

void LTroop::parseJson(JsonView json) {
    isEmpty(false);
    const auto carriedHp = json["brave_arena_for_hp_init"];
    // Tested for null, not for zero, so a carried value of 0 still counts as given.
    isBraveArena(!carriedHp.isNull());
    brave_arena_for_hp_init(carriedHp.asInt());
    hp_max(json["hp_max"].asInt());
    hp_max_fix(hp_max());
    const int bossHp = json["hp_left_wb"].asInt();
    // The later source wins: with `hp_max` 1000 and `hp_left_wb` 300 the troop starts at 300, and
    // a carried 450 then replaces that.
    leftHp(bossHp != 0 ? bossHp : hp_max());
    if (isBraveArena()) leftHp(brave_arena_for_hp_init());

    cardId(json["card_id"].asUInt());
    level(json["level"].asUInt());
    size(json["size"].asUInt());
    speed(json["speed"].asUInt());
    skillId(json["skill_id"].asUInt());
    specialSkillId(json["special_skill_id"].asUInt());
    specialSkillId_2(json["special_skill_id_2"].asUInt());
}

void LTroop::damage(int amount) {
    // The sum is done in double because an int could overflow before the clamp; 30 left minus 50
    // ends at 0.
    leftHp(std::max(saturated<int>(static_cast<double>(leftHp()) - amount), 0));
    isDead(leftHp() <= 0);
}

void LTroop::treat(int amount) {
    leftHp(std::min(saturated<int>(static_cast<double>(leftHp()) + amount), hp_max_fix()));
    // Healing can revive: 0 plus 20 leaves 20 and clears `isDead`.
    isDead(leftHp() <= 0);
}

int LTroop::getLeftHPAfterDivineSkill() const {
    // Returns to the starting value, not the current one: 450 carried under a cap of 400 gives
    // 400.
    return isBraveArena() ? std::min(brave_arena_for_hp_init(), hp_max_fix()) : hp_max_fix();
}

float LTroop::shareOfMaxHp(int hp) const {
    // Integer division would cut 450 of 1000 to 0 instead of 0.45; an empty slot without a maximum
    // gives 0.
    return hp_max() > 0 ? static_cast<float>(static_cast<double>(hp) / hp_max()) : 0;
}
