// The four periods of a skill's timeline: prepare, cast, hit and recover.

#include "Classes/views/battle/LBattleAnimation.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "Classes/module/LUserCard.h"
#include "Classes/specs/LMainSpec.h"
#include "Classes/utils/Animations.h"
#include "Classes/utils/Battle.h"
#include "Classes/views/battle/LBattleActionLog.h"
#include "Classes/views/battle/LBattleCardView.h"
#include "Classes/views/battle/LBattleView.h"
#include "Classes/views/battle/SkillLooks.h"
#include "Classes/views/shared/LCardViewMedium.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Director.h"

using namespace battle;
using namespace engine;
using namespace engine::actions;

namespace {

using Step = LBattleAnimation;

constexpr const char* MUDRA = "action_mudra";
constexpr unsigned PHANTOM_CARD_ID = 17140;
// A hit period lasts at least this long, even without a single effect.
constexpr float SHORTEST_HIT = 0.3f;
constexpr float MASK_FADE_IN = 0.2f;
constexpr float MASK_FADE_OUT = 0.1f;

/// When two things of these lengths have to start in order to end together.
std::pair<float, float> endAligned(float start, float first, float second) {
    // From 1, lengths of 0.5 and 0.8 give starts of 1.3 and 1: the shorter waits 0.3, and both end
    // at 1.8.
    return {start + std::max(second - first, 0.f), start + std::max(first - second, 0.f)};
}

/// What every period needs: the skill's numbers, and ways to add a step.
class Period {
public:
    // Made for a single build call, as it keeps references to the use and the timeline. The skill
    // must not be null, since its scheme is read right here.
    Period(const SkillUse& use, LBattleAniHelper& timeline)
        : use(use), timeline(timeline), skill(use.skill), vfx(use.skill->vfxType()) {}

protected:
    bool is(Family family) const { return isOfFamily(skill, family); }
    // Both ends belong to the range, so the tests depend on the numeric order of the Vfx values.
    bool isVfx(Vfx first, Vfx last) const { return vfx >= first && vfx <= last; }
    /// Neither the spirit nor a guild boss.
    bool isCard() const { return !timeline.actorIsSpirit && !timeline.actorIsGuildBoss; }
    // The extra numbers mean something else in each scheme: the second is a pause for some pairs
    // of casts and a scale for the phantoms.
    float ext(unsigned index) const { return skill->getActionParamsExt(index); }
    float charge(unsigned index) const { return skill->getDurationOfPrepare(index); }
    float cast(unsigned index) const { return skill->getDurationOfCastSpell(index); }
    float hit(unsigned index) const { return skill->getDurationOfHit(index); }
    float pose() const { return use.actor->getAnimationDurationInCCB(skill->actionCcb()); }

    // The pause may be negative, which lets a period overlap the one before it, but a start never
    // falls before the action's own.
    float startAfter(float pause) const { return std::max(timeline.timelineEnd + pause, 0.f); }
    // The end never moves back. With an end of 2, a pause of -0.5 and a length of 0.3, the period
    // runs from 1.5 to 1.8 and the end stays at 2.
    void extend(float pause, float length) { timeline.timelineEnd += std::max(pause + length, 0.f); }

    // The time counts from the start of the action, not of the period. Without a role the step
    // keeps the actor, which comes with the base step.
    Step* add(Step::Type type, float time, LBattleCardView* role = nullptr) {
        Step* step = Step::create(timeline.baseAnimation, time);
        step->type(type);
        if (role) step->role(role);
        timeline.animations.add(step);
        return step;
    }

    // An index beyond the table leaves the step at None and without a name, but it is still added.
    Step* addEntry(Step::BattleAniPeriod period, unsigned index, float time, LBattleCardView* role = nullptr) {
        Step* step = add(Step::None, time, role);
        step->setActionPropertyBySkillSpec(period, index);
        return step;
    }

    // The action may be null, for a unit that stays in place; the step is added all the same.
    void addCardAction(float time, Action* action, LBattleCardView* role = nullptr) {
        add(Step::CardAction, time, role)->cardAction(action);
    }

    void addPose(float time) { add(Step::Pose, time)->actionName(skill->actionCcb()); }

    /// The pose and the period's first entry, ending together. Answers when the entry starts.
    float addPoseWith(Step::BattleAniPeriod period, float start, float entryLength) {
        // From 2, a pose of 0.6 and an entry of 1 put the pose at 2.4 and the entry at 2, which is
        // the answer.
        const auto [poseTime, entryTime] = endAligned(start, pose(), entryLength);
        addPose(poseTime);
        addEntry(period, 0, entryTime);
        return entryTime;
    }

    void addShakeIfAny(float time) {
        if (skill->shakeStrength() != 0) add(Step::Shake, time);
    }

    /// The targets that show a hit effect: an attack shows one even when it misses.
    Array<LBattleCardView> struckTargets() const {
        const auto effects = use.log->effects();
        auto struck = Array<LBattleCardView>::create();
        // Relies on effects and targets having the same order and length. A unit with two effects
        // is listed twice and so shows its hit effects twice.
        for (std::size_t i = 0; i < effects.size(); ++i) {
            if (!effects[i]->isMissed() || skill->isAttack() != 0) struck.add(use.targets[i]);
        }
        return struck;
    }

    /// Answers the length of the longest.
    float addEveryEntry(Step::BattleAniPeriod period, std::size_t count, float time, LBattleCardView* role = nullptr) {
        // The entries all start together, so the longest one gives the length; it is 0 when there
        // are none.
        float longest = 0;
        for (unsigned i = 0; i < count; ++i)
            longest = std::max(longest, addEntry(period, i, time, role)->getActionDurationBySkillSpec(period, i));
        return longest;
    }

    const SkillUse& use;
    LBattleAniHelper& timeline;
    LSkillSpec* const skill;
    const int vfx;
};

// Lays out a spirit's summoning, the mudra, the walk and the charge, one after the other, and sets
// the end from which the later periods go on.
class PreparePeriod : Period {
public:
    using Period::Period;

    int build() {
        if (timeline.actorIsSpirit) timeSummoning();
        const float summoned = timeline.spiritStart + timeline.spiritIntro;
        const float mudra = addMudra(summoned);
        // For a card with a mudra of 0.5, a walk of 0.13 and a charge of 1 longer than its pose,
        // the walk starts at 0.5, the charge at 0.63, and the period ends at 1.63.
        walkStart = summoned + mudra;
        start = walkStart + timeline.moveDuration;
        const float leadIn = timeline.moveDuration + mudra;

        const bool isEmpty = skill->prepare().empty();
        // Without entries only these schemes set off here. The walking time counts in the lead-in
        // either way.
        if (isEmpty && walksUnprepared()) addWalk(walkStart);
        const std::optional<float> length = isEmpty ? 0.f : addCharge();
        // The end of the timeline stays where it was, so the cast goes on from there; a mudra
        // already added remains.
        if (!length) return Step::UNKNOWN_VFX;
        timeline.prepareDuration = leadIn + *length;
        // Set and not added to, since this is the first period to take up time.
        timeline.timelineEnd = summoned + timeline.prepareDuration;
        return isEmpty ? Step::NO_ENTRIES : Step::DONE;
    }

private:
    // Fixes the parts of the entrance whose length is known beforehand; smoke of 0.8 makes the
    // intro 2.5 long. How long the spirit stays is filled in by the hit period.
    void timeSummoning() {
        timeline.spiritLeadIn = 0.2f;
        timeline.spiritCircle = 1.3f;
        timeline.spiritSmoke = lutils::get_animation_duration("eff_psychic_surgery_smog");
        timeline.spiritSettle = 0.2f;
        timeline.spiritIntro =
            timeline.spiritLeadIn + timeline.spiritCircle + timeline.spiritSmoke + timeline.spiritSettle;
        timeline.spiritFade = 0.2f;
    }

    /// The flourish that announces a special skill. Answers its length.
    float addMudra(float time) {
        // An answer of 0 leaves the walk and all that follows unshifted.
        if (!isCard() || !use.log->unitLog()->isShowMudraEffect()) return 0;
        Step* step = add(Step::OnRole, time);
        step->actionName(MUDRA);
        step->actionAnchor({0.5f, 0.5f});
        return lutils::get_animation_duration(MUDRA);
    }

    bool walksUnprepared() const { return is(FAMILY_STORM) || strikesFromCenter(skill) || vfx == VFX_MELEE_UNPREPARED; }

    void addWalk(float time) { addCardAction(time, Step::getCardAction_Prepare(use, timeline)); }

    /// Answers how long it goes on after `start`; nothing for an unknown scheme.
    std::optional<float> addCharge() {
        // The special schemes are asked first, so they win over the ranges below wherever their
        // numbers lie. These three add no walk and no charge, even if the table has entries.
        if (vfx == VFX_DOUBLE_THROW || vfx == VFX_DOUBLE_THROW_FROM_CENTER || vfx == VFX_SHOT) return 0.f;
        if (vfx == VFX_AMBUSH || vfx == VFX_AMBUSH_IN_RANKS) return addAmbush();
        if (vfx == VFX_MELEE_TWO_STAGES) return addChargeOnTheWay();
        if (vfx == VFX_TWO_CHARGES) return addTwoCharges();

        if (isVfx(VFX_MELEE, VFX_MELEE_LAST)) {
            // Starts at walkStart, so that an ordinary walk is over just when the pose and the
            // entry may begin.
            if (isCard()) addWalk(walkStart);
            if (is(FAMILY_BURROW) && vfx != VFX_TELEPORT) return addBurrowing();
        } else if (!isVfx(VFX_SPELL, VFX_SPELL_LAST) && !isVfx(VFX_CLOSE_SPELL, VFX_RITUAL_LAST) &&
                   !isVfx(VFX_BLESSING, VFX_BANISH)) {
            return std::nullopt;
        }
        addPoseWith(Step::Prepare, start, charge(0));
        return std::max(pose(), charge(0));
    }

    float addAmbush() {
        // The walk is the whole ambush action here, and the entry is shown twice, as the sinking
        // and the rising begin. With extra numbers of 0.2 and 0.3 and a charge of 0.5, that is at
        // 0.2 and at 1, and the answer is 1.5.
        addWalk(start);
        addEntry(Step::Prepare, 0, start + ext(0));
        addEntry(Step::Prepare, 0, start + ext(0) + charge(0) + ext(1));
        return ext(0) + 2 * charge(0) + ext(1);
    }

    float addChargeOnTheWay() {
        // The walk and the charge overlap, and the charge ends with the longer of the two. A walk
        // of 0.13 and a charge of 0.5 start together, and for a card 0.37 is left after its
        // arrival.
        const float length = std::max(timeline.moveDuration, charge(0));
        addWalk(walkStart);
        addEntry(Step::Prepare, 0, walkStart + length - charge(0));
        // A spirit's summoning counts twice here, and skill tables are timed for that.
        return timeline.spiritStart + timeline.spiritIntro + length - timeline.moveDuration;
    }

    float addTwoCharges() {
        // The two charges start together, and the pose is made to end with the first of them.
        const auto [poseTime, chargeTime] = endAligned(start, pose(), charge(0));
        addPose(poseTime);
        addEntry(Step::Prepare, 0, chargeTime);
        addEntry(Step::Prepare, 1, chargeTime);
        return std::max({pose(), charge(0), charge(1)});
    }

    float addBurrowing() {
        const Point back(0, -40 * use.actor->forward());
        // Goes back by 40 and returns by the same way, each in half the charge, so the unit ends
        // where it stood and the cast can start from there.
        addCardAction(start, sequence(moveBy(charge(0) / 2, back), moveBy(charge(0) / 2, -back)));
        addEntry(Step::Prepare, 0, start);
        return charge(0);
    }

    // When the summoning and the mudra are over and the unit may set off.
    float walkStart = 0;
    /// When the unit has arrived and the skill's own preparation begins.
    float start = 0;
};

// Adds the cast effects and the actor's way home. Two schemes get hit effects here as well: for
// the two rows the hit period then adds none, for the double throw it adds them again.
class CastPeriod : Period {
public:
    using Period::Period;

    int build() {
        const float pause = skill->getDelayCastSpell();
        start = startAfter(pause);
        // Comes before the test for entries, so the layer is added even if the table has no cast.
        if (is(FAMILY_GAZE)) addMask(Step::RedLayer, start + ext(1), hit(1));

        const bool isEmpty = skill->castSpell().empty();
        // A unit that walked to its target has to get home even when there is nothing to cast.
        if (isEmpty && timeline.actorNeedsMove) addReturn(0);
        const std::optional<float> length = isEmpty ? 0.f : addCasts();
        if (!length) return Step::UNKNOWN_VFX;
        timeline.castSpellDuration = *length;
        extend(pause, *length);
        return isEmpty ? Step::NO_ENTRIES : Step::DONE;
    }

private:
    /// When a melee cast ends, and when its unit sets off home; both from `start`.
    struct Melee {
        float length, returnTime;
    };

    // The time may be negative, for an entry that shows before the period begins.
    Step* addCast(unsigned index, float afterStart, LBattleCardView* role = nullptr) {
        return addEntry(Step::CastSpell, index, start + afterStart, role);
    }

    float addEveryCast() { return addEveryEntry(Step::CastSpell, skill->castSpell().size(), start); }

    // The action itself decides how the unit gets home. It is null for one that never moved and
    // for an ambush, which the recover period brings back.
    void addReturn(float afterStart) {
        addCardAction(start + afterStart, Step::getCardAction_CastSpell(use, timeline));
    }

    /// It lasts from the second cast until `tail` after it.
    void addMask(Step::Type type, float time, float tail) {
        // Both fades are taken out of the hold, so that the three parts add up to the wanted
        // length. With 0.5 for the extra number, a cast of 1 and a tail of 0.4, the mask lasts 1.9
        // and holds for 1.6.
        const float hold = std::abs(ext(1)) + cast(1) + tail - MASK_FADE_IN - MASK_FADE_OUT;
        add(type, time)->extParams({MASK_FADE_IN, hold, MASK_FADE_OUT});
    }

    /// Answers the period's length; nothing for an unknown scheme.
    std::optional<float> addCasts() {
        // A scheme handled in this switch does not reach the ranges below. An answer of 0 means a
        // known scheme whose cast takes no time, which differs from no answer at all.
        switch (vfx) {
            case VFX_DOUBLE_THROW:
            case VFX_DOUBLE_THROW_FROM_CENTER: return addDoubleThrow();
            case VFX_AMBUSH:
            case VFX_AMBUSH_IN_RANKS: addCast(0, 0)->type(Step::OnRole); return cast(0);
            case VFX_SHOT: addPoseWith(Step::CastSpell, start, cast(0)); return std::max(pose(), cast(0));
            case VFX_MELEE_TWO_STAGES: return addTwoStages();
            case VFX_TWO_ROWS: return addTwoRows();
            case VFX_CLOSE_SPELL:
                addCast(0, 0);
                addReturn(0);
                return cast(0);
            case VFX_TWO_CASTS_APART:
            case VFX_TWO_CASTS_APART_2: return addPair(ext(0));
            case VFX_ALL_CASTS: return addEveryCast();
            case VFX_TWO_CASTS: return addPair(0);
            case VFX_TWO_HITS:
            case VFX_ONE_CAST: addCast(0, 0); return cast(0);
            case VFX_TWO_CHARGES:
                // For other families the cast entries go unused and the hits follow at once.
                if (!is(FAMILY_LINGERING)) return 0.f;
                addCast(0, 0);
                return cast(0) + ext(1);
            case VFX_MIRROR_STRIKE: return addMirrorStrike();
            case VFX_EARLY_CAST:
                // Timed from the start of the whole action and not from the end of the
                // preparation, so the field can appear while the actor is still charging.
                if (is(FAMILY_FIELD)) addEntry(Step::CastSpell, 0, skill->getDelayCastSpell());
                return 0.f;
            case VFX_NO_CAST:
            case VFX_BLESSING:
            case VFX_BLESSING_2: return 0.f;
        }
        if (isVfx(VFX_MELEE, VFX_MELEE_LAST)) return addMelee();
        if (isVfx(VFX_SPELL, VFX_SPELL_LAST) || isVfx(VFX_RITUAL, VFX_RITUAL_LAST)) return addSpell();
        return std::nullopt;
    }

    float addDoubleThrow() {
        addPose(start);
        addCast(0, 0);
        addCast(0, ext(0))->actionSound("");
        // These are the hits of the first throw, due when it lands; those of the second come from
        // the hit period. With a cast of 0.5 and a gap of 0.2 they show at 0.5, and the second
        // throw lands at 0.7.
        for (LBattleCardView* target : struckTargets())
            addEveryEntry(Step::Hit, skill->hit().size(), start + cast(0), target);
        addReturn(ext(1));
        return std::max(pose(), ext(0) + cast(0));
    }

    float addPair(float pause) {
        // Casts of 0.5 and 0.4 with a pause of 0.2 put the second at 0.7 and the end at 1.1. A
        // negative pause makes them overlap.
        addCast(0, 0);
        addCast(1, cast(0) + pause);
        return cast(0) + pause + cast(1);
    }

    float addSpell() {
        // The family only chooses the pause between two casts. A spell of any other family shows
        // its first entry alone.
        if (is(FAMILY_PAUSED_PAIR) || is(FAMILY_PAUSED_PAIR_2)) return addPair(ext(1) + ext(0));
        if (is(FAMILY_PAIR)) return addPair(0);
        if (is(FAMILY_SPACED_PAIR)) return addPair(ext(0));
        Step* step = addCast(0, 0);
        // Set after the entry was read, since reading it would overwrite the type.
        if (is(FAMILY_SILENT_STRIKE)) step->type(Step::AimedOnTargets);
        return cast(0);
    }

    float addMelee() {
        const Melee melee = addMeleeCasts();
        if (isCard()) addReturn(melee.returnTime);
        // Schemes with a late shake leave it to the hit period, so that the screen does not shake
        // twice.
        if (!isVfx(VFX_MELEE_FIRST_LATE_SHAKE, VFX_MELEE_LAST_LATE_SHAKE)) addShakeIfAny(start);
        return melee.length;
    }

    Melee addMeleeCasts() {
        if (is(FAMILY_BINDING)) return addBinding();
        if (is(FAMILY_STORM)) return addStorm();
        if (is(FAMILY_SNIPE)) return addSnipe();
        if (is(FAMILY_ECLIPSE)) addMask(Step::FullMask, start + ext(1), hit(1));
        if (is(FAMILY_ECLIPSE) || skill->skillId() == SKILL_VANISHING_STRIKE) {
            addCast(0, 0);
            addCast(1, ext(1))->extParams({ext(0) + cast(1)});
            // The way home starts with the cast, because the actor fades out at once and is moved
            // while unseen.
            return {cast(1), 0};
        }
        const float length = addEveryCast();
        // The actor is out of sight during these casts too, so it goes home as they begin.
        if (is(FAMILY_BURROW) || isDrill(skill)) return {length, 0};
        return {length, vfx == VFX_TELEPORT ? length - ext(3) : length};
    }

    Melee addBinding() {
        // The first entry waits while the second starts at once. A wait of 0.3 and casts of 0.5
        // and 1 end at 0.8 and 1, so the period lasts 1.
        addCast(0, ext(0))->extParams({ext(0)});
        addCast(1, 0)->extParams({ext(0)});
        const float length = std::max(ext(0) + cast(0), cast(1));
        return {length, length};
    }

    Melee addStorm() {
        // The three numbers add up to the length of the period: casts of 0.6 and 1 with an extra
        // number of 0.2 give 0.4, 0.6 and 0.2, which is 1.2 in all.
        if (skill->opacity() != 0)
            add(Step::SideMask, start)->extParams({std::abs(cast(0) - cast(1)), std::min(cast(0), cast(1)), ext(0)});
        const auto [first, second] = endAligned(0, cast(0), cast(1));
        addCast(0, first)->extParams({ext(0)});
        addCast(1, second)->extParams({ext(0)});
        const float longer = std::max(cast(0), cast(1));
        // The actor leaves when the casts are over, while the storm lingers for the extra time.
        return {longer + ext(0), longer};
    }

    Melee addSnipe() {
        constexpr std::size_t FIRST_CROSSHAIR_PARAM = 3;
        // This 0 is the start of the action, so the mask covers the preparation as well.
        addMask(Step::FullMask, 0, ext(3));
        // The crosshair appears ahead of the cast: extra numbers of 0.5 and 0.3 put it 0.8 before
        // the period's start.
        Step* crosshair = addCast(0, -ext(3) - ext(4));
        crosshair->type(Step::Crosshair);
        crosshair->actionFixScale(ext(2));
        const auto& params = skill->actionParamsExt();
        // Passes on the skill's numbers from the fourth, so the crosshair's ext(0) is the skill's
        // ext(3). The bound keeps the iterator in range: with five numbers two are passed, with
        // three or fewer none.
        crosshair->extParams().assign(params.begin() + std::min(FIRST_CROSSHAIR_PARAM, params.size()), params.end());
        return {cast(1), 0};
    }

    float addTwoStages() {
        const float firstStage = std::max(pose(), cast(0));
        // Counts from the start of the action, as addPoseWith answers such a time. That is why the
        // second entry goes in through addEntry; addCast would add the start once more.
        const float secondStart = addPoseWith(Step::CastSpell, start, cast(0)) + cast(0) + ext(1);
        addEntry(Step::CastSpell, 1, secondStart);
        // `secondStart` already includes `start`; skill tables make up for that with their first extra number.
        addReturn(firstStage + secondStart + cast(1) + ext(0));
        return firstStage + cast(1) + ext(1);
    }

    bool hasMissInRow(bool frontRow) const {
        const auto effects = use.log->effects();
        for (std::size_t i = 0; i < effects.size(); ++i) {
            // One miss is enough for the whole row.
            if (effects[i]->isMissed() && isFrontRow(use.targets[i]->position()) == frontRow) return true;
        }
        return false;
    }

    float addTwoRows() {
        // Casts of 0.5 and 0.4 with pauses of 0.1 and 0.2 put the front row's cast at 0.6 and the
        // back row's at 1.2.
        const float frontTime = cast(0) + ext(0);
        const float backTime = frontTime + cast(1) + ext(1);
        addCast(0, 0);
        addCast(1, frontTime)->isMiss(hasMissInRow(true));
        addCast(2, backTime)->isMiss(hasMissInRow(false));
        for (LBattleCardView* target : use.targets) {
            const bool isInFront = isFrontRow(target->position());
            // A row with a miss shows no hit effects on any of its targets. The others are timed
            // by their own extra number, independent of when the casts begin.
            if (!hasMissInRow(isInFront)) addEveryEntry(Step::Hit, 2, start + ext(isInFront ? 2 : 3), target);
        }
        if (isCard()) addReturn(backTime + cast(2));
        return backTime + cast(2);
    }

    float addMirrorStrike() {
        // The 0.4 is the time of both fades. With a cast of 1 and nothing extra, the actor is gone
        // for 0.6 and fully back 1 second after it began to fade; a shorter cast cannot make the
        // wait negative.
        const float absence = ext(4) + std::max(cast(0) - 0.4f, 0.f);
        addCardAction(start + ext(3), sequence(fadeOut(0.2f), delay(absence), fadeIn(0.2f)));
        addPhantom(0, LUserCard::create(LMainSpec::getCardById(PHANTOM_CARD_ID)));
        addPhantom(1, nullptr);
        return cast(0);
    }

    // The phantom is given no parent here; its steps keep it alive through their role. It is not
    // among the held units, and its action removes it at the end.
    void addPhantom(unsigned index, LUserCard* card) {
        auto* phantom = LBattleCardView::createWithCCB(winSize());
        phantom->viewHp()->setVisible(false);
        phantom->troop(use.actor->troop());
        phantom->cardView()->userCard(card);
        phantom->setOpacity(0);
        const float scale = phantom->scale();
        // Starts at a multiple of its natural scale and returns to that scale during the first
        // cast.
        phantom->setScale(ext(1) * scale);

        const Node* effects = lutils::get_effect_container_for_battle(use.view);
        // In the coordinates of the effect container, so the move is right only for a phantom that
        // is placed in it.
        const Point goal = effects->convertToNodeSpace(use.targets.first()->getCenterPoint());
        addCast(index, 0, phantom);
        addCardAction(start,
                      sequence(fadeIn(ext(0)), parallel(scaleTo(cast(0), scale), moveTo(ext(2), goal)), removeSelf()),
                      phantom);
    }

    float start = 0;
};

// Adds what the targets undergo: movements, hit effects and results. For a spirit it also
// completes the summoning, which spans the periods before it.
class HitPeriod : Period {
public:
    using Period::Period;

    int build() {
        const float pause = skill->getDelayHit();
        start = startAfter(pause);
        if (shakesOnHit()) addShakeIfAny(start);
        addTargetMovement();
        // The results are added whatever the effects are, so this least length holds for a skill
        // without any.
        const float length = std::max(addHitEffects(), SHORTEST_HIT);
        addResults();
        if (isCard()) add(Step::AuraCheck, start + length);

        timeline.hitDuration = length;
        extend(pause, length);
        // Has to follow the extension, because the spirit's stay is worked out from the new end.
        if (timeline.actorIsSpirit) addSummoning();
        return Step::DONE;
    }

private:
    bool shakesOnHit() const {
        return is(FAMILY_TREMOR) || isVfx(VFX_MELEE_FIRST_LATE_SHAKE, VFX_MELEE_LAST) ||
               isVfx(VFX_SPELL_SHAKING, VFX_SPELL_SHAKING_2) || isVfx(VFX_RITUAL_FIRST_SHAKING, VFX_RITUAL_LAST);
    }

    void addTargetMovement() {
        LBattleCardView* target = use.targets.first();
        if (is(FAMILY_RESURRECTION)) {
            Action* descend = parallel(fadeIn(0.5f), moveBy(0.3f, {0, -60}));
            // The target is lifted by 60 and comes down by 60, so it ends where it stood. The fade
            // outlasts the descent by 0.2.
            addCardAction(start + ext(0), sequence(moveBy(0, {0, 60}), show(), descend), target);
        }
        // The target fades out, stays away and fades in again, which takes the second, fourth and
        // third extra numbers in this order.
        if (vfx == VFX_BANISH)
            addCardAction(start + ext(0), sequence(fadeOut(ext(1)), delay(ext(3)), fadeIn(ext(2))), target);
    }

    /// Answers their length.
    float addHitEffects() {
        // The two rows got their hit effects in the cast period.
        if (skill->hit().empty() || vfx == VFX_TWO_ROWS) return 0;
        float length = 0;
        for (LBattleCardView* target : struckTargets()) {
            if (vfx == VFX_TWO_HITS) {
                // Both effects end together, and entries after the second are not used by this
                // scheme.
                const auto [first, second] = endAligned(start, hit(0), hit(1));
                addEntry(Step::Hit, 0, first, target);
                addEntry(Step::Hit, 1, second, target);
                length = std::max(hit(0), hit(1));
            } else if (vfx != VFX_MELEE_SPARING_SELF || target != use.actor) {
                length = addEveryEntry(Step::Hit, skill->hit().size(), start, target);
            }
        }
        return length;
    }

    void addResults() {
        const auto effects = use.log->effects();
        // A missed effect gets a result step too. The step carries its own effect and the log, as
        // one unit may be the target of several.
        for (std::size_t i = 0; i < effects.size(); ++i) {
            Step* step = add(Step::HitResult, start, use.targets[i]);
            step->effect(effects[i]);
            step->actLog(use.log);
        }
    }

    /// The spirit stays until the hits are over, so only now is its time known.
    void addSummoning() {
        // With an intro of 2.5 and hits that end at 6, the spirit holds for 3.5, and its fade
        // moves the end to 6.2.
        timeline.spiritHold = timeline.timelineEnd - timeline.spiritStart - timeline.spiritIntro;
        timeline.timelineEnd += timeline.spiritFade;

        // Made without add, which would append it; the intro goes to the front of the list, before
        // the steps of the earlier periods.
        Step* step = Step::create(timeline.baseAnimation, timeline.spiritStart);
        step->type(Step::SpiritIntro);
        step->actLog(use.log);
        step->extParams({timeline.spiritLeadIn, timeline.spiritCircle, timeline.spiritSmoke, timeline.spiritSettle,
                         timeline.spiritIntro, timeline.spiritHold, timeline.spiritFade});
        timeline.animations.insert(0, step);
    }

    float start = 0;
};

// Brings an actor that is still out of sight back into view and frees the units held since the
// base was built.
class RecoverPeriod : Period {
public:
    using Period::Period;

    int build() {
        const float pause = skill->getDelayRecover();
        const float start = startAfter(pause);
        timeline.recoverDuration = addReappearance(start);

        const float end = start + timeline.recoverDuration;
        // One release for each entry of the list, so a unit held twice is freed twice. The death
        // check has the same time and follows them in the list.
        for (LBattleCardView* unit : timeline.heldUnits) add(Step::Release, end, unit);
        add(Step::DeathCheck, end)->actLog(use.log);
        extend(pause, timeline.recoverDuration);
        return Step::DONE;
    }

private:
    /// Answers its length.
    float addReappearance(float start) {
        const bool burrowed = is(FAMILY_BURROW);
        if (!burrowed && (vfx == VFX_AMBUSH || vfx == VFX_AMBUSH_IN_RANKS)) {
            // The ambush left the actor enlarged, faded out and at its target. All three are
            // undone at once, so the period needs no time.
            addCardAction(start, sequence(place(timeline.originPosition), scaleTo(0, timeline.originScale), fadeIn(0)));
            return 0;
        }
        // Goes on only for the skills whose actor is still invisible. A gazing one has already
        // faded in by its cast action.
        if (!burrowed && !is(FAMILY_ECLIPSE) && skill->skillId() != SKILL_VANISHING_STRIKE) return 0;

        const float length = skill->getDurationOfRecover(0);
        addCardAction(start, fadeIn(length));
        // An entry of this period sets no type, so without this the step would stay at None.
        addEntry(Step::Recover, 0, start)->type(Step::OnRole);
        return length;
    }
};

}  // namespace

int LBattleAnimation::generatePrepare(const SkillUse& use, LBattleAniHelper& timeline) {
    return PreparePeriod(use, timeline).build();
}

int LBattleAnimation::generateCastSpell(const SkillUse& use, LBattleAniHelper& timeline) {
    return CastPeriod(use, timeline).build();
}

// Unlike the two periods before it, this one and the recovery know no unknown scheme and answer
// DONE for every skill.
int LBattleAnimation::generateHit(const SkillUse& use, LBattleAniHelper& timeline) {
    return HitPeriod(use, timeline).build();
}

int LBattleAnimation::generateRecover(const SkillUse& use, LBattleAniHelper& timeline) {
    return RecoverPeriod(use, timeline).build();
}
