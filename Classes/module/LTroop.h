#pragma once

#include "Classes/module/LData.h"

/// One slot of a fighting team. The playback keeps its hit points up to date.
class LTroop : public LData<LTroop> {
public:
    static constexpr unsigned TEAM_SIZE = 6;

    /// Six troops from a "units" object, each at its "position"; the other slots are empty.
    static Array<LTroop> createTeam(JsonView units);
    void parseJson(JsonView json);

    Property<bool> isEmpty;
    Property<bool> isDead;
    Property<bool> isBraveArena;
    Property<unsigned> size;
    Property<int> brave_arena_for_hp_init;
    Property<int> hp_max;
    Property<int> hp_max_fix;  ///< the cap of healing
    Property<int> leftHp;
    Property<unsigned> cardId;
    Property<unsigned> level;
    Property<unsigned> speed;
    Property<unsigned> skillId;
    Property<unsigned> specialSkillId;
    Property<unsigned> specialSkillId_2;

    void damage(int amount);
    void treat(int amount);
    float getLeftHPPercent() const { return shareOfMaxHp(leftHp()); }
    float getHPMaxFixPercent() const { return shareOfMaxHp(hp_max_fix()); }
    int getLeftHPAfterDivineSkill() const;
    void updateLeftHPAfterDivineSkill() { leftHp(getLeftHPAfterDivineSkill()); }

private:
    float shareOfMaxHp(int hp) const;
};
