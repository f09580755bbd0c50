#pragma once

#include <string>
#include <vector>

#include "Classes/module/LData.h"

class LSkillSpec;

// A battle as the server computed it. Positions are 1-based slots. The number lists keep the bits of a negative entry.

/// Something that happens to the acting unit or its side before its skill, such as poison.
class LPreSkillLog : public LData<LPreSkillLog> {
public:
    void parseJson(JsonView json);

    Property<unsigned> effectType;
    Property<int> damage;
    Property<unsigned> lastingType;
    Property<unsigned> skillId;
    Property<int> extraEffect;
    Property<int> lastingRound;
    Property<unsigned> bufferIdx;
    Property<std::vector<unsigned>> whites;
    Property<std::vector<unsigned>> damages;
};

/// Something that follows the skill, such as drained hit points or a buff running out.
class LPostSkillLog : public LData<LPostSkillLog> {
public:
    void parseJson(JsonView json);

    Property<unsigned> effectType;
    Property<unsigned> lastingType;
    Property<unsigned> skillId;
    Property<int> extraEffect;
    Property<int> lastingRound;
    Property<unsigned> suckHp;
    Property<bool> isAttacker;
    Property<std::vector<unsigned>> targets;
    Property<bool> isOver;
};

/// A buff put on some targets.
class LAddBufferLog : public LData<LAddBufferLog> {
public:
    void parseJson(JsonView json);

    Property<unsigned> effectType;
    Property<unsigned> lastingType;
    Property<unsigned> skillId;
    Property<int> extraEffect;
    Property<int> lastingRound;
    Property<bool> isAttacker;
    Property<std::vector<unsigned>> targets;
    Property<std::vector<unsigned>> bufferIdxs;  ///< the buff slot of each target
};

/// The skill's effect on one target.
class LEffectLog : public LData<LEffectLog> {
public:
    void parseJson(JsonView json);

    Property<bool> isAttacker;  ///< the target's side
    Property<unsigned> target;
    Property<int> damage;
    Property<int> lasting;
    Property<int> lastingType;
    Property<bool> isCritical;
    Property<bool> isMissed;
    Property<unsigned> coin;
    Property<int> extraEffect;
    Property<bool> dieAction;
    Property<unsigned> renown;
    Property<bool> beatOwn;  ///< hostile although the target is on the acting side
    Property<std::vector<unsigned>> whites;
};

/// A reward that a unit drops.
class LRewardLog : public LData<LRewardLog> {
public:
    void parseJson(JsonView json);

    Property<unsigned> position;
    Property<unsigned> side;  ///< 0 is the attacker
    Property<unsigned> type;
    Property<unsigned> coin;
};

/// One unit's action in a round.
class LBattleUnitLog : public LData<LBattleUnitLog> {
public:
    void parseJson(JsonView json);

    Property<unsigned> position;
    Property<bool> isAttacker;
    Property<unsigned> skillId;
    Property<bool> isShowMudraEffect;
    Property<unsigned> reviveCount;
    Property<Array<LPreSkillLog>> preSkillLogs;
    Property<Array<LPostSkillLog>> postSkillLogs;
    Property<Array<LAddBufferLog>> addBufferLogs;
    Property<Array<LEffectLog>> effects;
    Property<Array<LRewardLog>> rewards;
    Property<int> selfFuryDelta;
    Property<unsigned> selfFury;
    Property<int> opponentFuryDelta;
    Property<unsigned> opponentFury;

    LSkillSpec* getSkill() const;
    /// The smallest type among the rewards that the unit at a position drops; 0 for none.
    unsigned getRewardType(unsigned dropPosition) const;
};

/// One round: the units' actions in order.
class LBattleRound : public LData<LBattleRound> {
public:
    void parseJson(JsonView json);

    Property<unsigned> round;
    Property<Array<LBattleUnitLog>> unitLogs;
};

/// The whole battle.
class LBattleReport : public LData<LBattleReport> {
public:
    void parseJson(JsonView json);

    Property<Array<LBattleRound>> rounds;
    Property<bool> won;
    Property<std::string> result;
};
