#pragma once

#include "Classes/module/LBattleReport.h"
#include "engine/base/Prelude.h"

/// One entry of the playback queue.
class LBattleActionLog : public engine::Object {
public:
    static LBattleActionLog* create() { return make<LBattleActionLog>(); }

    Property<Ref<LBattleUnitLog>> unitLog;
    /// An LPreSkillLog, the skill's array of LEffectLog, an LPostSkillLog or an LAddBufferLog.
    Property<Ref<engine::Object>> action;
    Property<unsigned> round;

    /// Null unless the entry is a skill.
    Array<LEffectLog> effects() const { return Array<LEffectLog>::from(action()); }
    /// Whether the effect hurts; a friendly one heals by its damage.
    bool isHostile(const LEffectLog* effect) const {
        return effect->beatOwn() || effect->isAttacker() != unitLog()->isAttacker();
    }
};
