/*
 * Turns one use of a skill into a timeline of steps, driven by the skill's table entries. The base
 * and the four periods are built in order over one shared LBattleAniHelper: the base notes where
 * the actor stands and makes units busy, and the periods append their steps. A step copies its
 * role, targets and skill from the base step and can then take its look and sound from one entry
 * of a period. The type numbers of the entries are translated into step types here as well.
 */
#include "Classes/views/battle/LBattleAnimation.h"

#include "Classes/specs/LSkillSpec.h"
#include "Classes/utils/Animations.h"
#include "Classes/views/battle/LBattleCardView.h"
#include "Classes/views/battle/LBattleView.h"
#include "engine/render/Sprite.h"

namespace {

using Step = LBattleAnimation;

constexpr float WALK_SECONDS = 0.13f;

/// The cast types from `first` to `last` differ only in which side sees the picture turned.
struct CastTypes {
    unsigned first, last;
    Step::Type type;
};

// The ranges do not overlap, so their order does not matter. Cast type 7 lies in 6 to 8 and gives
// ThroughColumn; 39, 40 and whatever else lies in no range becomes a plain Missile.
constexpr CastTypes CAST_TYPES[] = {
    {1, 1, Step::MissileFromCenter},
    {2, 4, Step::OnSide},
    {5, 5, Step::MissileToSide},
    {6, 8, Step::ThroughColumn},
    {9, 11, Step::OnColumn},
    {12, 14, Step::OnRow},
    {15, 17, Step::AtRole},
    {18, 18, Step::Meteor},
    {19, 19, Step::OnRoleAndTargets},
    {20, 20, Step::AtFront},
    {21, 21, Step::MissileFromFront},
    {22, 22, Step::LineToCenter},
    {23, 23, Step::LinesToTargets},
    {24, 24, Step::Volley},
    {25, 27, Step::BeforeTarget},
    {28, 28, Step::RowOfFive},
    {29, 29, Step::MissileToColumn},
    {30, 30, Step::FireDiamond},
    {31, 31, Step::BeforeColumn},
    {32, 32, Step::ThrustFront},
    {33, 33, Step::ThrustBack},
    {34, 34, Step::StillFrame},
    {35, 37, Step::Field},
    {38, 38, Step::BeforeColumnTurned},
    {41, 43, Step::OnFirstTarget},
    {44, 44, Step::PhantomAbove},
    {45, 45, Step::PhantomBelow},
    {46, 47, Step::MissileFromEdge},
    {48, 48, Step::Stakes},
    {49, 51, Step::AtCenter},
    {52, 52, Step::OnEachTarget},
};

// Null for a value outside the four periods, which the callers turn into an error code or a length
// of 0.
const LSkillSpec::Timeline* entriesOf(const LSkillSpec& skill, Step::BattleAniPeriod period) {
    switch (period) {
        case Step::Prepare: return &skill.prepare();
        case Step::CastSpell: return &skill.castSpell();
        case Step::Hit: return &skill.hit();
        case Step::Recover: return &skill.recover();
    }
    return nullptr;
}

}  // namespace

// The log, the effect and the entry's values are not copied; whoever needs them sets them on the
// new step.
LBattleAnimation* LBattleAnimation::create(const LBattleAnimation* base, float delay) {
    LBattleAnimation* step = create();
    step->role(base->role());
    step->targets(base->targets());
    step->skill(base->skill());
    step->delay(delay);
    return step;
}

// The checks come before the first assignment, so a failed call leaves the step untouched. Except
// for the recover period, success overwrites the type, so a caller who wants another type has to
// set it afterwards. A recover step keeps the type it had.
int LBattleAnimation::setActionPropertyBySkillSpec(BattleAniPeriod period, unsigned index) {
    if (!skill()) return NO_SKILL;
    const auto* entries = entriesOf(*skill(), period);
    if (!entries) return NO_SUCH_PERIOD;
    if (index >= entries->size()) return NO_SUCH_ENTRY;

    const LSkillSpec::Step& entry = (*entries)[index];
    actionName(entry.name);
    actionAnchor(entry.anchor);
    actionType(entry.type);
    actionFixScale(entry.fixedScale);
    actionSound(entry.sound);
    if (period == Prepare) type(getBattleAnimationTypeByPrepareType(entry.type));
    if (period == CastSpell) type(getBattleAnimationTypeByCastSpellType(entry.type));
    if (period == Hit) type(getBattleAnimationTypeByHitType(entry.type));
    return DONE;
}

float LBattleAnimation::getActionDurationBySkillSpec(BattleAniPeriod period, unsigned index) const {
    const auto* entries = skill() ? entriesOf(*skill(), period) : nullptr;
    return entries && index < entries->size() ? lutils::get_animation_duration((*entries)[index].name) : 0;
}

unsigned LBattleAnimation::getBattleAnimationTypeByPrepareType(unsigned prepareType) {
    switch (prepareType) {
        case 3:
        case 4:
        case 5: return ChargeAtCenter;
        case 6: return ChargeBeforeColumn;
        case 7: return ChargeOnSide;
        default: return OnRole;
    }
}

unsigned LBattleAnimation::getBattleAnimationTypeByCastSpellType(unsigned castType) {
    for (const CastTypes& range : CAST_TYPES) {
        if (castType >= range.first && castType <= range.last) return range.type;
    }
    return Missile;
}

unsigned LBattleAnimation::getBattleAnimationTypeByHitType(unsigned hitType) {
    constexpr unsigned HIT_TYPE_STAKES = 6;
    return hitType == HIT_TYPE_STAKES ? HitStakes : HitEffect;
}

LBattleAniHelper* LBattleAnimation::generateAnimations(LSkillSpec* skill, LBattleCardView* attacker,
                                                       Array<LBattleCardView> targets, LBattleActionLog* log,
                                                       LBattleView* view) {
    // Lives on this stack only, so a builder may copy its pointers into an action but must not
    // keep a reference to it.
    const SkillUse use{skill, attacker, targets, log, view};
    auto* timeline = LBattleAniHelper::create();
    // A period that cannot be built leaves the timeline as it was, and the next goes on from there.
    for (auto generate : {generateBase, generatePrepare, generateCastSpell, generateHit, generateRecover})
        generate(use, *timeline);
    return timeline;
}

int LBattleAnimation::generateBase(const SkillUse& use, LBattleAniHelper& timeline) {
    timeline.animations = Array<LBattleAnimation>::create();
    timeline.baseAnimation = create();
    timeline.baseAnimation->role(use.actor);
    timeline.baseAnimation->targets(use.targets);
    timeline.baseAnimation->skill(use.skill);

    timeline.actorIsSpirit = use.actor->position() == battle::SPIRIT_POSITION;
    timeline.actorIsGuildBoss = use.actor->isGuildBoss();
    timeline.actorNeedsMove = use.actor->isNeedMoveWhenAttack(use.skill);
    timeline.moveDuration = timeline.actorNeedsMove ? WALK_SECONDS : 0;
    // Noted before any action moves or scales the actor, since the way home and the recovery aim
    // for these values.
    timeline.originPosition = use.actor->location();
    timeline.originScale = use.actor->scale();

    const bool holdsField = timeline.actorIsSpirit || timeline.actorNeedsMove || timeline.actorIsGuildBoss;
    // Copied, because the actor is added below while the targets must keep matching the effects
    // one to one. A unit listed twice is made busy twice and gets two releases in the recover
    // period, so the counts balance.
    timeline.heldUnits = holdsField ? use.view->allUnits() : use.targets.copy();
    if (!holdsField) timeline.heldUnits.add(use.actor);
    for (LBattleCardView* unit : timeline.heldUnits) unit->onAnimationBegun();

    use.actor->spriteSpecialSkillEff()->setVisible(false);
    return DONE;
}
