/*
 * Turns a battle's JSON into a tree: a report holds rounds, a round holds unit actions, and an
 * action holds the lists of what came before its skill, what the skill did and what followed.
 * Parsing runs from the top down, as the nested arrays are handed to objects of the next type.
 * Once an action is filled, it can look up its skill row and the reward type dropped at a
 * position.
 */
#include "Classes/module/LBattleReport.h"

#include "Classes/specs/LSkillSpec.h"

namespace {

// Only 0 stands for the attacker; any other number is the opposing side.
bool isAttackingSide(JsonView entry) {
    return entry["side"].asInt() == 0;
}

// The entries are read as signed, and the vector's range constructor converts them one by one.
// With 32 bits, -5 is stored as 4294967291, and a cast back to int gives -5 again.
std::vector<unsigned> signedList(JsonView list) {
    const auto numbers = list.asInts();
    return {numbers.begin(), numbers.end()};
}

/// The keys that the three kinds of lasting-effect entry share.
template <class Log>
void parseLastingEffect(Log& log, JsonView json) {
    // A template serves here because these properties are declared separately in each log class,
    // not in a shared base. A class that lacks one of the five won't compile.
    log.effectType(json["type"].asUInt());
    log.lastingType(json["lasting_type"].asUInt());
    log.skillId(json["skill_id"].asUInt());
    log.extraEffect(json["extra_effect"].asInt());
    log.lastingRound(json["lasting_round"].asInt());
}

}  // namespace

void LPreSkillLog::parseJson(JsonView json) {
    parseLastingEffect(*this, json);
    damage(json["damage"].asInt());
    bufferIdx(json["buffer_idx"].asUInt());
    whites(signedList(json["whites"]));
    damages(signedList(json["damages"]));
}

void LPostSkillLog::parseJson(JsonView json) {
    parseLastingEffect(*this, json);
    isOver(json["is_over"].asBool());
    suckHp(json["suck_hp"].asInt());
    isAttacker(isAttackingSide(json));
    targets(signedList(json["targets"]));
}

void LAddBufferLog::parseJson(JsonView json) {
    parseLastingEffect(*this, json);
    isAttacker(isAttackingSide(json));
    targets(signedList(json["targets"]));
    bufferIdxs(signedList(json["buffer_idxs"]));
}

void LEffectLog::parseJson(JsonView json) {
    isAttacker(isAttackingSide(json));
    target(json["target"].asUInt());
    damage(json["damage"].asInt());
    lasting(json["lasting"].asInt());
    lastingType(json["lasting_type"].asInt());
    isCritical(json["is_critical"].asBool());
    isMissed(json["is_missed"].asBool());
    coin(json["coin"].asUInt());
    extraEffect(json["extra_effect"].asInt());
    dieAction(json["die_action"].asBool());
    renown(json["renown"].asUInt());
    beatOwn(json["beat_own"].asBool());
    whites(signedList(json["whites"]));
}

void LRewardLog::parseJson(JsonView json) {
    position(json["position"].asUInt());
    side(json["side"].asUInt());
    type(json["type"].asUInt());
    coin(json["coin"].asUInt());
}

void LBattleUnitLog::parseJson(JsonView json) {
    preSkillLogs(json["preSkillLogs"].objects<LPreSkillLog>());
    postSkillLogs(json["postSkillLogs"].objects<LPostSkillLog>());
    addBufferLogs(json["addBufferLogs"].objects<LAddBufferLog>());
    effects(json["effects"].objects<LEffectLog>());
    rewards(json["rewards"].objects<LRewardLog>());
    position(json["position"].asInt());
    isAttacker(isAttackingSide(json));
    skillId(json["skill_id"].asInt());
    isShowMudraEffect(json["is_show_mudra_effect"].asBool());
    reviveCount(json["revive_count"].asInt());
    selfFuryDelta(json["self_fury_delta"].asInt());
    selfFury(json["self_fury"].asUInt());
    opponentFuryDelta(json["opponent_fury_delta"].asInt());
    opponentFury(json["opponent_fury"].asUInt());
}

// The row is looked up by id on every call and isn't kept in the log.
LSkillSpec* LBattleUnitLog::getSkill() const {
    return LSkillSpec::getSkillById(skillId());
}

unsigned LBattleUnitLog::getRewardType(unsigned dropPosition) const {
    // 0 also means that nothing has been found yet, so the first match replaces it. Drops of types
    // 3 and 2 at the position give 3, then 2.
    unsigned smallest = 0;
    for (auto* drop : rewards())
        if (drop->position() == dropPosition && (smallest == 0 || drop->type() < smallest)) smallest = drop->type();
    return smallest;
}

void LBattleRound::parseJson(JsonView json) {
    round(json["round"].asInt());
    unitLogs(json["unitLogs"].objects<LBattleUnitLog>());
}

void LBattleReport::parseJson(JsonView json) {
    rounds(json["rounds"].objects<LBattleRound>());
    result(json["result"].asString());
    // This reads the property set just above, so the result has to be stored first. Only the exact
    // text "win" counts as a victory.
    won(result() == "win");
}
