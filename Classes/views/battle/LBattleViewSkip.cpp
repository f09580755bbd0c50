// The skip to the end: the whole queue is worked through on paper, by the rules that the units follow in playback.

#include "Classes/views/battle/LBattleView.h"

#include <algorithm>
#include <cstdint>

#include "Classes/module/LTroop.h"
#include "Classes/views/battle/LBattleActionLog.h"
#include "Classes/views/battle/LBattleCardView.h"
#include "engine/base/Log.h"

using namespace battle;

namespace {

/// Answers whether that killed the unit. An amount that is not positive changes nothing.
bool change(std::map<LBattleCardView*, int>& hitPoints, LBattleCardView* unit, int amount, bool isDamage) {
    const auto found = hitPoints.find(unit);
    if (found == hitPoints.end() || amount <= 0) return false;
    // Widened so that adding a large heal can't overflow before the cap applies. From 30, a damage
    // of 50 gives 0 and answers true; a second blow starts at 0 and answers false, so no kill
    // counts twice.
    const std::int64_t before = found->second;
    found->second = static_cast<int>(isDamage ? std::max<std::int64_t>(before - amount, 0)
                                              : std::min<std::int64_t>(before + amount, unit->troop()->hp_max_fix()));
    return before > 0 && found->second == 0;
}

}  // namespace

void LBattleView::createFinishAction() {
    if (nextActionIndex >= actionLogs.size()) return;
    isCreateFinishAction(true);
    // Hits still on their way were made under the old epoch and now do nothing. Their damage is
    // reckoned below.
    ++hitEpoch;

    HitPoints hitPoints = startingHitPoints;
    // The whole queue, with the part already played, because the numbers start from before the
    // fight. The copy leaves the starting values as they were.
    for (LBattleActionLog* entry : actionLogs) applySilently(entry, hitPoints);
    for (LBattleCardView* unit : allUnits()) {
        if (hitPoints.contains(unit)) showOutcome(unit, hitPoints[unit]);
    }
    // With the index at the end the next tick goes to endWhenSettled, which playNextAction checks
    // before this flag.
    isStopAction(true);
    nextActionIndex = actionLogs.size();
}

void LBattleView::applySilently(LBattleActionLog* entry, HitPoints& hitPoints) {
    LBattleUnitLog* unitLog = entry->unitLog();
    LBattleCardView* actor = actorOf(unitLog);

    if (const auto* pre = cast<LPreSkillLog>(entry->action())) {
        // A lasting effect hurts the actor unless it is beneficial, in which case the same amount
        // heals him.
        change(hitPoints, actor, pre->damage(), pre->lastingType() != LASTING_BENEFICIAL);
        for (const auto& [unit, damage] : bystandersOf(pre, unitLog)) change(hitPoints, unit, damage, true);
    } else if (const auto* post = cast<LPostSkillLog>(entry->action())) {
        if (post->extraEffect() == EXTRA_DRAIN) change(hitPoints, actor, static_cast<int>(post->suckHp()), false);
    } else if (const LSkillSpec* skill = unitLog->getSkill()) {
        for (const LEffectLog* effect : entry->effects()) {
            if (effect->isMissed()) continue;
            for (LBattleCardView* unit : receiversOf(effect, skill, unitLog))
                actor->totalKills() += change(hitPoints, unit, effect->damage(), entry->isHostile(effect));
        }
    }
}

void LBattleView::showOutcome(LBattleCardView* unit, int hitPoints) {
    const LTroop* troop = unit->troop();
    engine::log::debug(unit->isAttacker() ? "self POS:%d,HP:%d,HIT:%d" : "ohter POS:%d,HP:%d,HIT:%d",
                       static_cast<int>(unit->position()) - 1, troop->leftHp(), troop->hp_max_fix() - hitPoints);
    if (unit->isAlive()) {
        unit->curKills(unit->totalKills());
        showMultiKillEff(unit, 0);
    }

    // Only the difference from what the card shows is applied. Shown 80 and reckoned 30 gives a
    // damage of 50, shown 30 and reckoned 80 a heal of 50. A unit that is down counts as 0, so one
    // revived later in the queue is healed from there.
    const int remaining = (unit->isAlive() ? troop->leftHp() : 0) - hitPoints;
    if (remaining != 0)
        unit->changeHp(std::abs(remaining), remaining > 0, false, actionLogs.last(), 0);
    else if (!unit->isAlive() && unit->awaitsLastSkill())
        unit->die(actionLogs.last(), true);
}
