#pragma once

#include <string>
#include <vector>

#include "engine/base/Prelude.h"

namespace engine {
class Action;
}
class LBattleActionLog;
class LBattleAniHelper;
class LBattleCardView;
class LBattleView;
class LEffectLog;
class LSkillSpec;

/// One use of a skill. `targets` has a unit for each effect of the entry, in their order, and is never empty.
struct SkillUse {
    LSkillSpec* skill;
    LBattleCardView* actor;
    Array<LBattleCardView> targets;
    LBattleActionLog* log;
    LBattleView* view;
};

/// One step of a skill's timeline: what to show, on whom, and how long after the start of the action.
class LBattleAnimation : public engine::Object {
public:
    enum BattleAniPeriod { Prepare = 0, CastSpell = 1, Hit = 2, Recover = 3 };

    enum Type : unsigned {
        None = 0,
        // On the role.
        Hold = 1,
        Release = 2,
        DeathCheck = 3,
        Pose = 4,
        CardAction = 5,
        AuraCheck = 6,
        Shake = 7,
        OnRole = 8,
        // Effect sprites, by where they appear.
        ChargeAtCenter = 9,
        ChargeBeforeColumn = 10,
        ChargeOnSide = 11,
        AtCenter = 12,
        Missile = 13,
        MissileFromCenter = 14,
        MissileFromEdge = 15,
        OnSide = 16,
        MissileToSide = 17,
        ThroughColumn = 18,
        OnColumn = 19,
        BeforeColumnTurned = 20,
        OnRow = 21,
        AtRole = 22,
        Meteor = 23,
        OnRoleAndTargets = 24,
        AtFront = 25,
        MissileFromFront = 26,
        LineToCenter = 27,
        LinesToTargets = 28,
        Volley = 29,
        BeforeTarget = 30,
        OnFirstTarget = 31,
        OnEachTarget = 32,
        RowOfFive = 33,
        MissileToColumn = 34,
        FireDiamond = 35,
        BeforeColumn = 36,
        ThrustFront = 37,
        ThrustBack = 38,
        StillFrame = 39,
        SideMask = 40,
        HitEffect = 41,
        HitResult = 42,
        SpiritIntro = 43,
        RedLayer = 44,
        FullMask = 45,
        Crosshair = 46,
        AimedOnTargets = 47,
        Field = 48,
        PhantomAbove = 49,
        PhantomBelow = 50,
        Stakes = 51,
        HitStakes = 52,
    };

    /// What the builders and `setActionPropertyBySkillSpec` answer.
    enum Result {
        DONE = 0,
        NO_ENTRIES = 1,
        UNKNOWN_VFX = -1,
        NO_SKILL = -1,
        NO_SUCH_ENTRY = -10,
        NO_SUCH_PERIOD = -100
    };

    static LBattleAnimation* create() { return make<LBattleAnimation>(); }
    /// With the role, the targets and the skill of `base`.
    static LBattleAnimation* create(const LBattleAnimation* base, float delay);

    Property<Ref<LBattleCardView>> role;
    Property<Ref<LSkillSpec>> skill;
    Property<Ref<LBattleActionLog>> actLog;
    Property<Array<LBattleCardView>> targets;
    Property<Ref<LEffectLog>> effect;
    Property<Ref<engine::Action>> cardAction;
    Property<float> delay;
    Property<unsigned> type;
    // One entry of a period of the skill.
    Property<std::string> actionName;
    Property<Point> actionAnchor;
    Property<unsigned> actionType;
    Property<float> actionFixScale{1.0f};
    Property<std::string> actionSound;
    /// Their meaning depends on the type.
    Property<std::vector<float>> extParams;
    Property<int> frameRate{24};
    Property<bool> isMiss;

    /// 0 beyond the end of `extParams`.
    float ext(std::size_t index) const { return index < extParams().size() ? extParams()[index] : 0; }
    int setActionPropertyBySkillSpec(BattleAniPeriod period, unsigned index);
    float getActionDurationBySkillSpec(BattleAniPeriod period, unsigned index) const;

    static unsigned getBattleAnimationTypeByPrepareType(unsigned prepareType);
    static unsigned getBattleAnimationTypeByCastSpellType(unsigned castType);
    static unsigned getBattleAnimationTypeByHitType(unsigned hitType);

    /// The whole timeline of an action. It makes the units busy, so it has to be played, and at once.
    static LBattleAniHelper* generateAnimations(LSkillSpec* skill, LBattleCardView* attacker,
                                                Array<LBattleCardView> targets, LBattleActionLog* log,
                                                LBattleView* view);
    static int generateBase(const SkillUse& use, LBattleAniHelper& timeline);
    static int generatePrepare(const SkillUse& use, LBattleAniHelper& timeline);
    static int generateCastSpell(const SkillUse& use, LBattleAniHelper& timeline);
    static int generateHit(const SkillUse& use, LBattleAniHelper& timeline);
    static int generateRecover(const SkillUse& use, LBattleAniHelper& timeline);
    /// The actor's way to its target, and back; null when it stays in place.
    static engine::Action* getCardAction_Prepare(const SkillUse& use, const LBattleAniHelper& timeline);
    static engine::Action* getCardAction_CastSpell(const SkillUse& use, const LBattleAniHelper& timeline);
};

/// The timeline of one skill action, with what its builders keep track of. Times are seconds from the action's start.
class LBattleAniHelper : public engine::Object {
public:
    static LBattleAniHelper* create() { return make<LBattleAniHelper>(); }

    Array<LBattleAnimation> animations;
    Ref<LBattleAnimation> baseAnimation;
    /// The units made busy for the length of the action; the recover period releases each entry once.
    Array<LBattleCardView> heldUnits;
    bool actorIsSpirit = false, actorIsGuildBoss = false, actorNeedsMove = false;
    float moveDuration = 0;
    float timelineEnd = 0;
    float prepareDuration = 0, castSpellDuration = 0, hitDuration = 0, recoverDuration = 0;
    Point originPosition;
    float originScale = 1;
    // The summoning of a spirit.
    float spiritStart = 0, spiritLeadIn = 0, spiritCircle = 0, spiritSmoke = 0, spiritSettle = 0;
    float spiritIntro = 0, spiritHold = 0, spiritFade = 0;
};
