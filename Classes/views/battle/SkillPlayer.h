#pragma once

#include "Classes/views/battle/LBattleAnimation.h"
#include "Classes/views/battle/SheetEffect.h"

namespace engine {
class Node;
}

/// Starts the steps of one skill's timeline, each behind its own delay. It is gone before the first of them shows, so
/// nothing that it starts refers to it.
class SkillPlayer {
public:
    SkillPlayer(LBattleView* view, LBattleCardView* actor, LSkillSpec* skill, Array<LBattleCardView> targets);

    void play(const LBattleAniHelper& timeline);

private:
    // SkillPlayer.cpp: units, masks and results
    void startStep(bool actorWalks);
    void callOnRole(std::function<void()> function);
    void startPose(bool actorWalks);
    void startCardAction();
    void startShake();
    void startSideMask();
    void startRedLayer();
    void startFullMask();

    // SkillPlayerEffects.cpp: effect sprites
    void startEffect();
    void startEffectOn(LBattleCardView* target);
    /// The step's sprite at a point of the world, not yet playing.
    SheetEffect effectAt(Point world, engine::Node* parent = nullptr) const;
    void play(SheetEffect effect) const;
    /// Half a turn when the role's side is the one that this entry type names.
    float turnFor(unsigned defenderType, unsigned attackerType) const;
    float turnForDefender() const;
    float relativeScaleOfRole() const;
    void startOnSide();
    void startThroughColumn();
    void startMissilesFromEdge();
    void startLine(Point from, Point to, float pictureLength);
    void startVolley();
    void startRowOfFive();
    void startThrust(LBattleCardView* unit, Point inContainer);
    void startStillFrame(LBattleCardView* target);
    void startHitEffect();
    void startCrosshair(LBattleCardView* target);
    void startPhantom(float direction);
    void startSpiritIntro();

    LBattleView* view;
    LBattleCardView* actor;
    LSkillSpec* skill;
    Array<LBattleCardView> targets;
    /// Holds the effect sprites. A hit effect behind the cards takes all later ones with it.
    engine::Node* container;
    // The step being started.
    LBattleAnimation* step = nullptr;
    LBattleCardView* role = nullptr;
};
