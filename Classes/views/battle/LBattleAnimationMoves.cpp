// How a unit gets to its target and back.

#include "Classes/views/battle/LBattleAnimation.h"

#include "Classes/views/battle/LBattleCardView.h"
#include "Classes/views/battle/LBattleView.h"
#include "Classes/views/battle/SkillLooks.h"
#include "engine/actions/Actions.h"
#include "engine/render/Sprite.h"

using namespace battle;
using namespace engine;
using namespace engine::actions;

namespace {

/// Above its own side only, for a unit that strikes from among its ranks.
void raiseInRanks(LBattleCardView* actor, LBattleView* view) {
    actor->raise();
    // The actor gets 1 and the rest of its side 0, which also undoes the order left by an earlier
    // strike.
    for (LBattleCardView* unit : view->sideViews(actor->isAttacker())) unit->setZOrder(unit == actor ? 1 : 0);
    // For a defender the bottom container is ordered too: 1 for a striker in the front row, 0 for
    // one behind it.
    if (!actor->isAttacker()) view->viewDefenderBottom()->setZOrder(isFrontRow(actor->position()) ? 1 : 0);
}

// Wrapped in a call, so that the order changes when the action gets there and not while the
// timeline is being built.
Action* raising(const SkillUse& use) {
    if (use.skill->vfxType() == VFX_AMBUSH_IN_RANKS)
        return call([actor = use.actor, view = use.view] { raiseInRanks(actor, view); });
    return call([actor = use.actor] { actor->raise(); });
}

// Worked out while the timeline is built, from where the target stands then, in the coordinates of
// the actor's parent that the moves need.
Point frontOfFirstTarget(const SkillUse& use) {
    return use.actor->convertToMyParentPosition(use.targets.first()->getFrontPoint());
}

/// Sinks into the ground and leaps out of it at the target.
Action* ambush(const SkillUse& use) {
    // The whole takes the first extra number, twice the charge and the second extra number;
    // PreparePeriod::addAmbush counts on the same sum.
    const float seconds = use.skill->getDurationOfPrepare(0);
    Action* grow = scaleTo(use.skill->getActionParamsExt(0), 1.2f * use.actor->scale());
    Action* sink =
        parallel(fadeOut(seconds), sequence(moveBy(0.7f * seconds, {0, -40}), moveBy(0.3f * seconds, {0, 40})));
    // Ends 70 above the target and faded out. The ambush branch of the recover period restores
    // place, scale and opacity.
    Action* rise = parallel(moveBy(seconds, {0, 70}), sequence(fadeIn(0.3f * seconds), fadeOut(0.7f * seconds)));
    return sequence(raising(use), grow, sink, delay(use.skill->getActionParamsExt(1)), place(frontOfFirstTarget(use)),
                    rise);
}

Action* teleport(const SkillUse& use) {
    Sprite* seal = Sprite::create("action_52_2.png");
    seal->setPosition(use.actor->contentCenter());
    use.actor->addChild(seal);

    const Point goal = use.actor->convertToMyParentPosition(use.view->getWorldPosForAllTargetCenter(use.targets));
    const float vanishing = use.skill->getActionParamsExt(2);
    // The jump happens while the actor is faded out, and the seal goes right after it. The actor
    // is invisible again at the end; its usual way back starts with an instant fade-in.
    return sequence(
        fadeOut(vanishing), raising(use), place(goal), call([seal = Ref(seal)] { seal->removeFromParent(); }),
        fadeTo(use.skill->getActionParamsExt(0), 255), delay(use.skill->getActionParamsExt(1)), fadeOut(vanishing));
}

// Answers world coordinates, which the caller converts. The family is asked before the target
// type, so a storm stands amid its targets even if it aims at a column.
Point strikingSpot(const SkillUse& use) {
    if (isOfFamily(use.skill, FAMILY_STORM)) return use.view->getWorldPosForAllTargetCenter(use.targets);
    if (strikesFromCenter(use.skill)) return use.view->getCenterPositionOfMeToWorld();
    switch (use.skill->targetType()) {
        case TARGET_COLUMN: return use.view->getWorldPosForAttackTargetColumn(use.actor, use.targets);
        case TARGET_NEAREST:
        case TARGET_WEAKEST: return LBattleView::getWorldPosForAttackTargetSingle(use.actor, use.targets.first());
        default: return use.view->getCenterPositionOfMeToWorld();
    }
}

bool isAmbush(const LSkillSpec* skill) {
    return skill->vfxType() == VFX_AMBUSH || skill->vfxType() == VFX_AMBUSH_IN_RANKS;
}

bool vanishesOnCasting(const LSkillSpec* skill) {
    return isOfFamily(skill, FAMILY_BURROW) || isOfFamily(skill, FAMILY_ECLIPSE) || isOfFamily(skill, FAMILY_GAZE) ||
           skill->skillId() == SKILL_VANISHING_STRIKE;
}

}  // namespace

Action* LBattleAnimation::getCardAction_Prepare(const SkillUse& use, const LBattleAniHelper& timeline) {
    // The ram has no way to go here, because its run belongs to the cast.
    if (!timeline.actorNeedsMove || isOfFamily(use.skill, FAMILY_RAM)) return nullptr;
    if (isAmbush(use.skill)) return ambush(use);
    if (use.skill->vfxType() == VFX_TELEPORT) return teleport(use);
    return sequence(raising(use),
                    moveTo(timeline.moveDuration, use.actor->convertToMyParentPosition(strikingSpot(use))));
}

Action* LBattleAnimation::getCardAction_CastSpell(const SkillUse& use, const LBattleAniHelper& timeline) {
    if (!timeline.actorNeedsMove || isAmbush(use.skill)) return nullptr;
    const Point home = timeline.originPosition;
    const float cast = use.skill->getDurationOfCastSpell(0);
    Action* lowering = call([actor = use.actor] { actor->lower(); });

    if (vanishesOnCasting(use.skill)) {
        // The recover period fades the others in again.
        Action* reappear = isOfFamily(use.skill, FAMILY_GAZE) ? sequence(actions::delay(cast), fadeIn(0.2f)) : nullptr;
        // The instant fade comes first, so that the jump home is not seen.
        return sequence(fadeOut(0), place(home), lowering, reappear);
    }
    if (isDrill(use.skill)) return sequence(hide(), place(home), actions::delay(cast), show(), lowering);

    Action* walkBack = moveTo(timeline.moveDuration, home);
    if (isOfFamily(use.skill, FAMILY_RAM)) {
        // Raised here because the ram has no prepare action, where the other walkers are raised.
        return sequence(call([actor = use.actor] { actor->raise(); }), moveTo(cast, frontOfFirstTarget(use)), walkBack,
                        lowering);
    }
    // The wait matches the head start that addMeleeCasts gives this action. With casts of 1 second
    // and an extra number of 0.4, the action starts at 0.6 and the walk at 1, when the casts end.
    if (use.skill->vfxType() == VFX_TELEPORT)
        return sequence(fadeIn(0), actions::delay(use.skill->getActionParamsExt(3)), walkBack, lowering);
    return sequence(walkBack, lowering);
}
