/*
 * Turns the steps of a skill's timeline into actions on the units, the masks and the shaking
 * layer. play() takes the steps in order, keeps the current one in step and role, and startStep
 * picks the handler by type. The loop does not wait for a step to finish, so the timing comes from
 * the delays the steps carry. Since step and role have moved on by the time a callback runs,
 * callbacks capture copies of what they need.
 */
#include "Classes/views/battle/SkillPlayer.h"

#include "Classes/specs/LSkillSpec.h"
#include "Classes/utils/Battle.h"
#include "Classes/views/battle/LBattleActionLog.h"
#include "Classes/views/battle/LBattleCardView.h"
#include "Classes/views/battle/LBattleView.h"
#include "Classes/views/battle/LBattleViewLayerRed.h"
#include "Classes/views/battle/ShakeAction.h"
#include "engine/actions/Actions.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"

using namespace engine;
using namespace engine::actions;

namespace {

using Step = LBattleAnimation;

constexpr float POSE_HOLD_SECONDS = 0.5f;
constexpr float RED_LAYER_SECONDS = 1.5f;
/// Keeps the background's edges off the screen while it shakes.
constexpr float SHAKE_ZOOM = 1.013f;

// Unoccupied places are left as they are, so showing everybody again does not reveal them.
void setOccupiedUnitsVisible(LBattleView* view, bool visible) {
    for (LBattleCardView* unit : view->allUnits()) {
        if (unit->isOccupied()) unit->setVisible(visible);
    }
}

/// The spirit's unit only marks a place, and is never shown.
void showUnit(LBattleCardView* unit) {
    if (unit->isOccupied()) unit->setVisible(true);
}

}  // namespace

void LBattleView::playAnimations(LBattleAniHelper* timeline, LBattleCardView* actor, LSkillSpec* skill, Units targets) {
    // The player is a temporary that is gone when this call returns, while its actions run on. A
    // callback must not capture `this`.
    SkillPlayer(this, actor, skill, targets).play(*timeline);
}

SkillPlayer::SkillPlayer(LBattleView* view, LBattleCardView* actor, LSkillSpec* skill, Array<LBattleCardView> targets)
    : view(view),
      actor(actor),
      skill(skill),
      targets(targets),
      container(lutils::get_effect_container_for_battle(view)) {}

void SkillPlayer::play(const LBattleAniHelper& timeline) {
    for (Step* next : timeline.animations) {
        step = next;
        role = next->role();
        startStep(timeline.actorNeedsMove);
    }
}

void SkillPlayer::startStep(bool actorWalks) {
    switch (step->type()) {
        case Step::Hold: return callOnRole([role = role] { role->onAnimationBegun(); });
        case Step::Release: return callOnRole([role = role] { role->onAnimationDone(); });
        case Step::DeathCheck:
            // The Ref holds on to the log until the delayed call runs.
            return callOnRole([role = role, log = Ref(step->actLog())] { role->dieProcessing(log); });
        case Step::Pose: return startPose(actorWalks);
        case Step::CardAction: return startCardAction();
        case Step::AuraCheck: return callOnRole([view = view, role = role] { view->showSpecSkillEffectIfNeed(role); });
        case Step::Shake: return startShake();
        case Step::OnRole: role->playBattleAnimation(step, true); return;
        case Step::SideMask: return startSideMask();
        // pendingHit is called right away, and only the function it returns waits for the step's
        // delay.
        case Step::HitResult: return callOnRole(view->pendingHit(role, skill, step->effect(), step->actLog()));
        case Step::RedLayer: return startRedLayer();
        case Step::FullMask: return startFullMask();
        default: return startEffect();
    }
}

void SkillPlayer::callOnRole(std::function<void()> function) {
    role->runAction(sequence(delay(step->delay()), call(std::move(function))));
}

void SkillPlayer::startPose(bool actorWalks) {
    float hold = POSE_HOLD_SECONDS;
    if (role->isGuildBoss()) {
        // A guild boss is held for the time its own action answers, other units for
        // POSE_HOLD_SECONDS.
        hold = role->runGuildBossAction(step->actionName(), step->delay());
    } else {
        role->runAnimationInCCB(step->actionName(), step->delay());
        // The pose still plays for a walking actor or a spirit, but without the begun and done
        // calls below.
        if (actorWalks || role->position() == battle::SPIRIT_POSITION) return;
    }
    role->onAnimationBegun();
    // The begun call comes at once, the done call after delay and hold: a delay of 1.2 s and a
    // hold of 0.5 s put it at 1.7 s.
    role->runAction(sequence(delay(step->delay() + hold), call([role = role] { role->onAnimationDone(); })));
}

void SkillPlayer::startCardAction() {
    // Called before the delay, so the role counts as animating while it still waits for its
    // action.
    role->onAnimationBegun();
    role->runAction(
        sequence(delay(step->delay()), step->cardAction(), call([role = role] { role->onAnimationDone(); })));
}

void SkillPlayer::startShake() {
    const auto setShaking = [view = view](bool shaking) {
        return call([view, shaking] {
            // The content scale factor is the background's normal scale. With a factor of 2 it
            // grows to 2.026 while shaking and returns to 2.
            view->spriteBg()->setScale(director().contentScaleFactor() * (shaking ? SHAKE_ZOOM : 1));
            view->setOngoingOfAllUnits(shaking);
        });
    };
    // The shake lasts as long as the skill's first hit entry.
    Action* shake = ShakeAction::actionWithDuration(step->getActionDurationBySkillSpec(Step::Hit, 0),
                                                    static_cast<float>(skill->shakeStrength()));
    // A shake that began during another would otherwise leave the field askew.
    view->layerShake()->runAction(
        sequence(delay(step->delay()), setShaking(true), shake, place({}), setShaking(false)));
}

void SkillPlayer::startSideMask() {
    // The first target alone decides which half of the field is covered.
    LayerColor* mask = targets.first()->isAttacker() ? view->layerMaskBottom() : view->layerMaskUp();
    // fadeTo starts from the current opacity, so the mask is made transparent first in case an
    // earlier fade was not finished.
    mask->setOpacity(0);
    mask->setVisible(false);
    // The three ext values are the times for fading in, holding and fading out: 0.2, 1 and 0.3
    // keep the mask up for 1.5 s after the delay.
    mask->runAction(sequence(delay(step->delay()), show(), fadeTo(step->ext(0), static_cast<uint8_t>(skill->opacity())),
                             delay(step->ext(1)), fadeTo(step->ext(2), 0), hide()));
}

void SkillPlayer::startRedLayer() {
    Action* begin = call([view = view, actor = actor, target = targets.first()] {
        view->layerMaskRed()->runTimeline("lunar_gaze");
        view->layerMaskRed1()->setVisible(true);
        // This hides the target and the actor as well, so it has to come before the two calls that
        // show them again.
        setOccupiedUnitsVisible(view, false);
        showUnit(target);
        showUnit(actor);
    });
    Action* end = call([view = view] {
        view->layerMaskRed1()->setVisible(false);
        setOccupiedUnitsVisible(view, true);
    });
    view->layerMaskRed()->runAction(sequence(delay(step->delay()), show(), begin, delay(RED_LAYER_SECONDS), end));
}

void SkillPlayer::startFullMask() {
    // targets is copied into the callback, which runs after the player is gone.
    Action* begin = call([view = view, actor = actor, targets = targets] {
        // Unoccupied places are hidden too. Neither showUnit nor the end of the mask brings them
        // back, so a place that is only a marker stays out of sight.
        for (LBattleCardView* unit : view->allUnits()) unit->setVisible(false);
        for (LBattleCardView* target : targets) showUnit(target);
        showUnit(actor);
    });
    Action* end = call([view = view] { setOccupiedUnitsVisible(view, true); });
    // The units are switched before the fade begins. They return only after the fade-out, and the
    // layer is hidden last.
    view->layerMaskAll()->runAction(sequence(delay(step->delay()), show(), begin, fadeIn(step->ext(0)),
                                             delay(step->ext(1)), fadeOut(step->ext(2)), end, hide()));
}
