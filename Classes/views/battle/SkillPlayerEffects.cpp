/*
 * Turns the effect entry of a timeline step into sprites that are placed, turned, scaled and
 * timed. startEffect chooses the place and motion from the step's type, and hands types that
 * repeat per target to startEffectOn. The common path builds a sprite with effectAt, from a point
 * in world coordinates, and passes it to play, which adds the step's delay and sound; the
 * crosshair, still frame, phantom and spirit intro assemble their own action sequences. step and
 * role must be set before startEffect runs, because the helpers read both without a null check.
 */
#include "Classes/views/battle/SkillPlayer.h"

#include <algorithm>

#include "Classes/audio/LAudio.h"
#include "Classes/module/LUserSpirit.h"
#include "Classes/utils/Animations.h"
#include "Classes/utils/Battle.h"
#include "Classes/views/battle/LBattleCardView.h"
#include "Classes/views/battle/LBattleView.h"
#include "Classes/views/battle/SkillLooks.h"
#include "engine/actions/Actions.h"
#include "engine/base/Random.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "mlib/ccext/MRemoteSprite.h"
#include "mlib/ccext/MUtils.h"

using namespace battle;
using namespace engine;
using namespace engine::actions;

namespace {

using Step = LBattleAnimation;

constexpr float HALF_TURN = 180;
/// An entry type that no side has.
constexpr unsigned NEVER = ~0u;

/// Adds a node that is hidden until its action shows it.
template <class T>
T* addHidden(Node* parent, T* node, Point position) {
    // The position is in the parent's own space, so callers convert world points before they pass
    // them in.
    node->setPosition(position);
    node->setVisible(false);
    parent->addChild(node);
    return node;
}

}  // namespace

// The shared points are worked out before the switch, so these view queries run for every entry
// type, including those that use none of them. They are world coordinates, as effectAt expects.
void SkillPlayer::startEffect() {
    const Point center = view->getCenterPositionOfMeToWorld();
    const Point side = view->getWorldPosForTargetAll(targets);
    const Point column = view->getWorldPosForTargetColumn(targets);
    const Point beforeColumn = view->getWorldPosForAttackTargetColumn(actor, targets);
    const Point atRole = role->getCenterPoint();

    switch (step->type()) {
        case Step::ChargeAtCenter: return play(effectAt(center).turned(turnFor(4, 5)));
        case Step::ChargeBeforeColumn: return play(effectAt(beforeColumn));
        case Step::ChargeOnSide: return play(effectAt(side));
        case Step::AtCenter: return play(effectAt(center).turned(turnFor(50, 51)));
        case Step::MissileFromEdge: return startMissilesFromEdge();
        case Step::OnSide: return startOnSide();
        case Step::MissileToSide: return play(effectAt(atRole).flyingTo(side));
        case Step::ThroughColumn: return startThroughColumn();
        case Step::OnColumn: return play(effectAt(column).turned(turnFor(9, 10)));
        case Step::BeforeColumnTurned: return play(effectAt(beforeColumn).turned(turnFor(NEVER, 38)));
        case Step::OnRow: return play(effectAt(view->getWorldPosForTargetRow(targets)).turned(turnFor(12, 13)));
        case Step::AtRole: return play(effectAt(atRole).turned(turnFor(15, 16)));
        // The view gives the start in the container's space, so it is converted to world space
        // first. The picture has a fixed tilt here and is not aimed along its flight.
        case Step::Meteor: {
            const Point sky = container->convertToWorldSpace(view->getPosForTargetAllRightTop(targets, container));
            return play(effectAt(sky).turned(-135).flyingTo(side));
        }
        case Step::AtFront: return play(effectAt(role->getFrontPoint()));
        case Step::LineToCenter:
            // The picture length comes from parameter 1 here, while the lines to single targets in
            // startEffectOn read parameter 2.
            return startLine(role->getWorldPositionForShadowLineControl(), center, skill->getActionParamsExt(1));
        case Step::Volley: return startVolley();
        case Step::BeforeTarget:
            return play(
                effectAt(LBattleView::getWorldPosForAttackTargetSingle(role, targets.first())).turned(turnFor(25, 26)));
        case Step::OnFirstTarget: return play(effectAt(targets.first()->getCenterPoint()).turned(turnFor(41, 42)));
        case Step::RowOfFive: return startRowOfFive();
        case Step::MissileToColumn: return play(effectAt(atRole).aimed(atRole, column).flyingTo(column));
        case Step::FireDiamond:
            for (const Point point : view->getWorldPosForPhoenixFire(step)) play(effectAt(point));
            return;
        // The place is measured from role, the unit of this step, whereas the beforeColumn point
        // above is measured from actor.
        case Step::BeforeColumn:
            return play(effectAt(view->getWorldPosForAttackTargetColumn(role, targets)).turned(turnForDefender()));
        case Step::ThrustFront:
            return startThrust(view->doForThunderThrust2(targets),
                               view->getPosForTargetColumnFront(targets, container));
        case Step::ThrustBack:
            return startThrust(view->doForThunderThrust3(targets), view->getPosForTargetColumnBack(targets, container));
        case Step::HitEffect: return startHitEffect();
        case Step::SpiritIntro: return startSpiritIntro();
        case Step::Field:
            // For a skill outside this family the step ends here without a sprite; it does not go
            // on to the targets.
            if (isOfFamily(skill, FAMILY_FIELD)) play(effectAt(side).turned(turnFor(35, 36)));
            return;
        case Step::PhantomAbove: return startPhantom(1);
        case Step::PhantomBelow: return startPhantom(-1);
        case Step::Stakes:
        case Step::HitStakes:
            for (const Point point : view->getPosForBlameDangerStake(targets))
                play(effectAt(point).scaledBy(step->type() == Step::HitStakes ? relativeScaleOfRole() : 1));
            return;
        // The role gets its sprite here, then the fallthrough gives each target one through
        // startEffectOn, which lists this type beside OnEachTarget.
        case Step::OnRoleAndTargets: play(effectAt(atRole)); [[fallthrough]];
        default:
            for (LBattleCardView* target : targets) startEffectOn(target);
    }
}

// Runs once per target. A type that has no case in either switch arrives here through the default
// branch and draws nothing.
void SkillPlayer::startEffectOn(LBattleCardView* target) {
    const Point center = view->getCenterPositionOfMeToWorld();
    const Point atRole = role->getCenterPoint();
    const Point front = role->getFrontPoint();
    const Point goal = target->getCenterPoint();

    switch (step->type()) {
        case Step::Missile: return play(effectAt(atRole).aimed(atRole, goal).flyingTo(goal));
        case Step::MissileFromCenter: return play(effectAt(center).aimed(atRole, goal).flyingTo(goal));
        case Step::MissileFromFront: return play(effectAt(front).aimed(front, goal).flyingTo(goal));
        case Step::OnRoleAndTargets:
        case Step::OnEachTarget: return play(effectAt(goal));
        case Step::LinesToTargets:
            return startLine(center, target->getWorldPositionForShadowLineAttack(), skill->getActionParamsExt(2));
        case Step::StillFrame: return startStillFrame(target);
        case Step::Crosshair: return startCrosshair(target);
        // Calls playAfter directly and passes no sound, unlike the other cases that go through
        // play.
        case Step::AimedOnTargets: effectAt(goal).aimed(atRole, goal).playAfter(step->delay()); return;
    }
}

// Points in the container's space must be converted before the call. Without a parent the sprite
// goes to whatever container is at that moment, so a change made by startHitEffect also moves the
// sprites built after it.
SheetEffect SkillPlayer::effectAt(Point world, Node* parent) const {
    return SheetEffect(step->actionName())
        .anchored(step->actionAnchor())
        .scaledBy(step->actionFixScale())
        .addAtWorld(parent ? parent : container, world);
}

void SkillPlayer::play(SheetEffect effect) const {
    effect.playAfter(step->delay(), step->actionSound());
}

// Only the number for the role's own side is compared. With turnFor(4, 5), an attacker is turned
// 180 for type 5 and a defender for type 4; an attacker with type 4 stays at 0. Passing NEVER for
// a side leaves that side unturned.
float SkillPlayer::turnFor(unsigned defenderType, unsigned attackerType) const {
    return step->actionType() == (role->isAttacker() ? attackerType : defenderType) ? HALF_TURN : 0;
}

float SkillPlayer::turnForDefender() const {
    return role->isAttacker() ? 0 : HALF_TURN;
}

// Gives 1 for a role at UNIT_SCALE, and proportionally more or less for a larger or smaller one.
float SkillPlayer::relativeScaleOfRole() const {
    return role->scale() / UNIT_SCALE;
}

// Storm skills get a fade to opacity 0 over ext(0) chained to the effect; others play it as it is.
void SkillPlayer::startOnSide() {
    SheetEffect effect = effectAt(view->getWorldPosForTargetAll(targets)).turned(turnFor(2, 3));
    if (isOfFamily(skill, FAMILY_STORM)) effect.then(fadeTo(step->ext(0), 0));
    play(effect);
}

// Both ends of the flight come back in the container's space, while effectAt and flyingTo are
// given world points, hence the two conversions. Only a drill takes on the role's relative scale.
void SkillPlayer::startThroughColumn() {
    const Point from = container->convertToWorldSpace(view->getPosForTargetColumnCrossStart(role, targets, container));
    const Point to = container->convertToWorldSpace(view->getPosForTargetColumnCrossEnd(targets, container));
    play(effectAt(from).turned(turnFor(6, 7)).scaledBy(isDrill(skill) ? relativeScaleOfRole() : 1).flyingTo(to));
}

// Fires one missile per target, each 0.1 later than the one before. A delay of 0.5 and three
// targets give 0.5, 0.6 and 0.7. The role is skipped when it is among the targets, and the skipped
// entry uses up no slot because wait grows only after a launch.
void SkillPlayer::startMissilesFromEdge() {
    constexpr float STAGGER = 0.1f;
    float wait = step->delay();
    for (LBattleCardView* target : targets) {
        if (target == role) continue;
        effectAt(view->getCenterRightPosition(role))
            .flyingTo(target->getCenterPoint())
            .playAfter(wait, step->actionSound());
        wait += STAGGER;
    }
}

// Lays a picture from one point towards another. A positive pictureLength stretches it to the
// distance: 300 apart with a picture of 600 and a content scale factor of 1 gives scale 0.5.
// setScale acts on the whole sprite, so the thickness changes too. Zero or less skips this, which
// also avoids a division by zero.
void SkillPlayer::startLine(Point from, Point to, float pictureLength) {
    SheetEffect line = effectAt(from).turned(270 - mlib::get_angle(from, to));
    if (pictureLength > 0) line.sprite->setScale(director().contentScaleFactor() * from.distanceTo(to) / pictureLength);
    play(line);
}

// The first shot leaves exactly at the step's delay. Each later one gets a fresh random lag,
// counted from that same delay and not from the shot before, so the shots may leave in another
// order than their goals. With parameter 1 at 0.4, a random value of 0.5 gives a lag of 0.2.
void SkillPlayer::startVolley() {
    const Point from = role->getCenterPoint();
    float lag = 0;
    for (const Point goal : view->getWorldPosForMultipleBullet(step)) {
        effectAt(from).aimed(from, goal).flyingTo(goal).playAfter(step->delay() + lag, step->actionSound());
        lag = random::unit() * skill->getActionParamsExt(1);
    }
}

// Plays five copies from left to right across the row. With a spreading time of 0.8 a quarter is
// 0.2: the middle copy has no lag, its neighbours wait 0.2 to 0.4 and the outer two 0.6 to 0.8.
// The random part stays within one quarter, so an outer copy does not start ahead of its inner
// neighbour.
void SkillPlayer::startRowOfFive() {
    // The wave spreads from the middle; these are the least lags, in quarters of the spreading time.
    constexpr float QUARTERS[] = {3, 1, 0, 1, 3};
    const float width = skill->getActionParamsExt(0);
    const float quarter = skill->getActionParamsExt(1) / 4;
    Point point = view->getCenterPositionOfMeToWorld() - Point(width / 2, 0);
    for (const float quarters : QUARTERS) {
        const float lag = quarters > 0 ? (quarters + random::unit()) * quarter : 0;
        effectAt(point).turned(turnForDefender()).playAfter(step->delay() + lag, step->actionSound());
        point.x += width / std::size(QUARTERS);
    }
}

// unit may be null; the sprite then goes into the container at scale factor 1. Under a card's node
// the factor is the inverse of the role's scale, for example 2 for a role at 0.5. The point is
// converted to world space because effectAt places it under whichever parent was chosen.
void SkillPlayer::startThrust(LBattleCardView* unit, Point inContainer) {
    // A thrust that hits comes out from under the card; one that misses passes over it.
    Node* parent = !unit ? container : step->isMiss() ? unit->nodeSkillTop() : unit->nodeSkillBottom();
    play(effectAt(container->convertToWorldSpace(inContainer), parent)
             .turned(turnForDefender())
             .scaledBy(unit ? 1 / role->scale() : 1));
}

// Shows a single frame of the animation instead of playing it. The preload comes first because the
// next call takes its sprite from that animation.
void SkillPlayer::startStillFrame(LBattleCardView* target) {
    constexpr int FRAME = 3;
    SheetEffect::preload(step->actionName());
    Sprite* still = lutils::get_sprite_for_animation(step->actionName(), 1.5f * step->actionFixScale(), FRAME);
    still->setAnchorPoint(step->actionAnchor());
    // The sound follows the 0.2 fade, and ext(0) counts from there: with ext(0) at 1, the sprite
    // goes 1.2 after it is shown.
    addHidden(container, still, container->convertToNodeSpace(target->getCenterPoint()))
        ->runAction(sequence(delay(step->delay()), show(), fadeIn(0.2f),
                             lutils::get_callback_for_skill_audio(step->actionSound()), delay(step->ext(0)),
                             removeSelf()));
}

// The numbers passed to turnFor run the other way round from most calls: the attacker's is the
// lower of each pair. So 1 and 4 turn an attacker, 2 and 5 a defender, and 0 and 3 nobody.
void SkillPlayer::startHitEffect() {
    // Entry types 3 to 5 are 0 to 2 behind the cards.
    const bool isBehind = step->actionType() >= 3 && step->actionType() <= 5;
    // Must come before effectAt, which reads container, or this sprite would still land in the old
    // layer.
    if (isBehind) container = view->layerSkillOnCardBack();
    play(effectAt(role->getCenterPoint())
             .scaledBy(relativeScaleOfRole())
             .turned(isBehind ? turnFor(5, 4) : turnFor(2, 1)));
}

// Shows a ring that narrows in place and a cross that wanders along a path and comes back. ext(0)
// is the run time, ext(1) the hold time, and from ext(2) on come pairs of x and y offsets, one per
// leg. Both sprites are children of the target, so they move with its card, and both are removed
// after delay, run and hold.
void SkillPlayer::startCrosshair(LBattleCardView* target) {
    constexpr float LOCKED_SCALE = 0.6f;
    const float runTime = step->ext(0);
    const float holdTime = step->ext(1);

    std::vector<Point> path;
    Point closing;
    // closing collects the negative sum of the legs, so adding it last brings the cross back to
    // its start. Legs (60, 0) and (0, 80) give (-60, -80). A last value without a partner is
    // ignored.
    for (std::size_t i = 2; i + 1 < step->extParams().size(); i += 2)
        closing -= path.emplace_back(step->ext(i), step->ext(i + 1));
    path.push_back(closing);
    float length = 0;
    for (const Point leg : path) length += leg.length();
    // Without a path the crosshair stands still for the whole run.
    const auto timeOf = [&](Point leg) { return length > 0 ? leg.length() / length * runTime : runTime / path.size(); };

    const Point center = target->convertToNodeSpace(target->getCenterPoint());
    // The ring reaches its final size when the cross starts its closing leg: 2.4 - 1.0 = 1.4 in
    // the example. Without a path the closing leg takes the whole run, so this is 0 and the ring
    // narrows at once.
    const float narrowing = runTime - timeOf(closing);
    Sprite* ring = addHidden(target, Sprite::create("effect_crosshair_1.png"), center);
    ring->setScale(step->actionFixScale());
    ring->runAction(sequence(delay(step->delay()), show(), lutils::get_callback_for_skill_audio(step->actionSound()),
                             parallel(fadeIn(narrowing), scaleTo(narrowing, LOCKED_SCALE)),
                             delay(runTime - narrowing + holdTime), removeSelf()));

    std::vector<Action*> moves;
    for (const Point leg : path) moves.push_back(moveBy(timeOf(leg), leg));
    Sprite* cross = addHidden(target, Sprite::create("effect_crosshair_2.png"), center);
    cross->setScale(LOCKED_SCALE);
    cross->runAction(sequence(delay(step->delay()), show(), parallel(fadeIn(timeOf(path.front())), sequence(moves)),
                              delay(holdTime), removeSelf()));
}

// direction is 1 or -1 and picks the side of the first target. For a scaled height of 200 the
// phantom stands 140 from its centre, half the height plus 40.
void SkillPlayer::startPhantom(float direction) {
    // Only a mirror strike brings phantoms; a unit of the field must stay where it is.
    if (role->parent()) return;
    const LBattleCardView* target = targets.first();
    // The position is in the container's space because the container becomes the role's parent
    // just below.
    role->setPosition(container->convertToNodeSpace(target->getCenterPoint()) +
                      Point(0, direction * (target->scaledHeight() / 2 + 40)));
    container->addChild(role);
    // The strike stays on its last frame until the phantom goes, which takes it along.
    SheetEffect strike = SheetEffect(step->actionName())
                             .anchored(step->actionAnchor())
                             .scaledBy(step->actionFixScale())
                             .turned(20)
                             .addTo(role, role->contentCenter() * role->scale());
    // The strike is hidden and started by hand instead of through play; the sequence has no step
    // that removes the sprite.
    strike.sprite->setVisible(false);
    strike.sprite->runAction(
        sequence(delay(step->delay()), show(), lutils::get_callback_for_skill_audio(step->actionSound()), strike.play));
}

// Builds the whole intro at once, with each piece waiting out its own delay. The symbol appears
// after leadIn and grows for circle, then the smoke plays, and the spirit's picture follows after
// smoke. The backdrop runs for intro + hold and then fades. The fades coincide only if leadIn +
// circle + smoke + settle equals intro; a larger sum has the stage removed before the symbol and
// picture have faded.
void SkillPlayer::startSpiritIntro() {
    const float leadIn = step->ext(0), circle = step->ext(1), smoke = step->ext(2), settle = step->ext(3);
    const float intro = step->ext(4), hold = step->ext(5), fade = step->ext(6);
    const float start = step->delay();

    // The pieces hang on one node, so its removal clears them together and they need no removal of
    // their own.
    Node* stage = Node::create();
    container->addChild(stage);
    stage->runAction(sequence(delay(start + intro + hold + fade), removeSelf()));
    const Point spot = stage->convertToNodeSpace(role->getCenterPoint());

    // The backdrop is anchored at its bottom middle: on the lower edge for an attacker, and at the
    // view's full height for a defender, where the half turn makes it hang down.
    const Point foot = stage->convertToNodeSpace({role->getCenterPoint().x, role->isAttacker() ? 0 : view->height()});
    Sprite* backdrop = addHidden(stage, Sprite::create("2bg/bg_battle_spirit_psychic_surgery.png"), foot);
    backdrop->setAnchorPoint({0.5f, 0});
    backdrop->setRotation(turnForDefender());
    backdrop->runAction(sequence(delay(start), show(), delay(intro + hold), fadeTo(fade, 0)));

    Sprite* symbol = addHidden(stage, Sprite::create("2misc/misc_psychic_surgery.png"), spot);
    // The natural scale is read before it is set to 0, since it is the goal of the growth below.
    const float symbolScale = symbol->scale();
    symbol->setScale(0);
    symbol->setOpacity(0);
    symbol->runAction(sequence(
        delay(start + leadIn), show(), call([] { LAudio::playEffect(AudioEffect_t::SpiritPsychicSurgery); }),
        parallel(fadeTo(circle, 255), scaleTo(circle, symbolScale)), delay(smoke + settle + hold), fadeTo(fade, 0)));

    SheetEffect("eff_psychic_surgery_smog").addTo(stage, spot).playAfter(start + leadIn + circle);

    // Any role other than spiritAtk is given the opponent's spirit. Without spirit data the intro
    // still runs, just without the picture.
    const LUserSpirit* spirit = role == view->spiritAtk() ? view->spiritSelf() : view->spiritOppo();
    if (!spirit) return;
    auto* picture = addHidden(stage, mlib::MRemoteSprite::create(), spot);
    picture->setContentSize({});
    picture->setSrc(spirit->srcMedium());
    picture->runAction(sequence(delay(start + leadIn + circle + smoke), show(), delay(settle + hold), fadeTo(fade, 0)));
}
