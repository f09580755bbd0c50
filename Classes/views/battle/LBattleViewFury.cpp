// The two spirits' fury bars. The server counts the fury; they only show it.

#include "Classes/views/battle/LBattleView.h"

#include <algorithm>

#include "Classes/audio/LAudio.h"
#include "Classes/memory/LMemory.h"
#include "Classes/module/LBattleReport.h"
#include "Classes/module/LOtherUser.h"
#include "Classes/module/LReward.h"
#include "Classes/module/LUserBraveArena.h"
#include "Classes/module/LUserSpirit.h"
#include "Classes/specs/LSkillSpec.h"
#include "Classes/specs/LSpiritSpec.h"
#include "Classes/views/battle/LBattleCardView.h"
#include "Classes/views/battle/ShakeAction.h"
#include "Classes/views/battle/SheetEffect.h"
#include "Classes/views/common/LTextTooltipView.h"
#include "Classes/views/shared/LCardViewSmall.h"
#include "engine/actions/Actions.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ProgressTimer.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/text/Label.h"
#include "mlib/c++/MLocalizationManager.h"
#include "mlib/ccext/MRemoteSprite.h"

using namespace engine;
using namespace engine::actions;

namespace {

constexpr float FULL = 100;
constexpr float STEP_SECONDS = 0.3f;

// The looping glow is returned because addEffects reads its z-order and stacks the cover and the
// mark above it.
Sprite* addFuryProgEffect(Node* holder) {
    SheetEffect glow("eff_fury_prog", SheetEffect::SLOW_RATE);
    glow.addTo(holder, holder->contentCenter()).loop();
    return glow.sprite;
}

Sprite* addFuryMarkEffect(Node* holder) {
    SheetEffect mark("eff_fury_mark", SheetEffect::SLOW_RATE);
    mark.anchored({0.5f, 1}).addTo(holder, {}).loop();
    return mark.sprite;
}

// The mark rides at the top of the filled part, measured from the timer's position. With a height
// of 200, 50 percent gives an offset of 200 * (0.5 - 0.5) + 5 = 5, and 100 percent gives 105. An
// empty bar is drawn as 2 percent, which gives -91. Showing the mark here also undoes the hiding
// by showFuryMaxEffect.
void showFuryMarkEffect(const ProgressTimer* timer, Sprite* mark, float percent) {
    const float level = (percent == 0 ? 2 : percent) / FULL;
    mark->setVisible(true);
    mark->setPosition(timer->position() + Point(0, timer->height() * (level - 0.5f) + 5));
}

void showFuryMaxEffect(Node* holder, Sprite* mark) {
    mark->setVisible(false);
    SheetEffect burst("eff_fury_max", SheetEffect::SLOW_RATE);
    burst.addTo(holder, holder->contentCenter()).playAfter(0);
    // Three above the mark, which is itself two above the glow, so the burst covers the whole bar.
    burst.sprite->setZOrder(mark->zOrder() + 3);
}

/// A spark that hovers at `from`, in the world, and then flies into the icon.
Node* addSpark(Node* view, const char* file, Point from, Action* hover, const Node* icon) {
    // The goal is worked out once, through world space, because icon and view have different
    // parents. An icon that moves later is not followed. The sound comes on arrival, and the spark
    // then lingers another 0.3 s before it removes itself.
    const Point goal = view->convertToNodeSpace(icon->convertToWorldSpace(icon->contentCenter()));
    auto* spark = ParticleSystem::create(file);
    spark->setPosition(view->convertToNodeSpace(from));
    view->addChild(spark);
    spark->runAction(sequence(hover, moveTo(STEP_SECONDS, goal),
                              call([] { LAudio::playEffect(AudioEffect_t::SpiritEnergyGot); }), delay(STEP_SECONDS),
                              removeSelf()));
    return spark;
}

}  // namespace

// ---- One bar ----

void LBattleView::FuryBar::bind(Bindings& layout, const std::string& side) {
    // The side is a suffix inside the layout names: "X" binds "layerProgX",
    // "layerProgressContainerX", "progX" and "progXCover".
    layout.member("layerProg" + side, area);
    layout.member("layerProgressContainer" + side, holder);
    layout.member("prog" + side, timer);
    layout.member("prog" + side + "Cover", cover);
}

void LBattleView::FuryBar::addEffects() {
    // setUp may run again for a later round; without this check a second glow and mark would pile
    // up on the first.
    if (mark) return;
    const int glowZ = addFuryProgEffect(holder)->zOrder();
    cover->setImage("prog_spirit_cover.png");
    cover->setBarChangeRate({0, 1});
    cover->setZOrder(glowZ + 1);
    mark = addFuryMarkEffect(holder);
    mark->setZOrder(glowZ + 2);
}

// `fury` is a reference, so the clamped value goes back to the caller: 130 with a maximum of 100
// leaves 100 in both places. The maximum must be known before the clamp, addEffects must run
// before showLevel, which uses the mark, and the tooltip must be attached before its text is set.
void LBattleView::FuryBar::setUp(LUserSpirit* spirit, int& fury, LCardViewSmall* icon) {
    isOn = true;
    // A spirit without a spec counts as 0. The lower bound also keeps the clamp below valid, as
    // std::clamp needs its upper limit to be no less than its lower one.
    maxFury = std::max(spirit->cardSpec() ? spirit->cardSpec()->releaseFury() : 0, 0);
    fury = std::clamp(fury, 0, maxFury);
    addEffects();
    showLevel(percentOf(fury));
    icon->data(LReward::create(spirit));
    area->tooltip(LTextTooltipView::createWithCCB(winSize()));
    showTooltipText(fury);
}

void LBattleView::FuryBar::refresh(unsigned reported) {
    // Compared as unsigned, so a large report is cut to the maximum before it becomes an int: 250
    // of 200 shows as 200.
    const int fury = static_cast<int>(std::min<unsigned>(reported, maxFury));
    showTooltipText(fury);
    // A hidden bar takes the new text but no new level, and gets no burst.
    if (!area->isVisible()) return;
    showLevel(percentOf(fury));
    // Must follow showLevel, which makes the mark visible again. The equality is exact for a full
    // bar, since n * 100.0 / n is 100. Every refresh at full fury plays another burst.
    if (percentOf(fury) == FULL) showFuryMaxEffect(holder, mark);
}

void LBattleView::FuryBar::showIfOn() {
    if (!isOn) return;
    area->setVisible(true);
    cover->setVisible(true);
}

float LBattleView::FuryBar::percentOf(int fury) const {
    // The 100.0 makes this a floating-point division, so 1 of 3 gives 33.3 and not 0. A maximum of
    // 0 gives an empty bar instead of a division by zero.
    return maxFury > 0 ? static_cast<float>(fury * 100.0 / maxFury) : 0;
}

void LBattleView::FuryBar::showLevel(float percent) {
    // Cover and timer are complements: at 30 percent the cover takes 70 and the timer 30.
    cover->setPercentage(FULL - percent);
    timer->setPercentage(percent);
    showFuryMarkEffect(timer, mark, percent);
}

void LBattleView::FuryBar::showTooltipText(int fury) {
    if (auto* tooltip = cast<LTextTooltipView>(area->tooltip()))
        tooltip->lblValue()->setText(mlib::trf("怒气：%d/%d", fury, maxFury));
}

// ---- Both bars ----

void LBattleView::initSpiritFuryBar() {
    // The opposing bar is set up only against another player, though the opposing spirit's picture
    // is fetched in any case. setUp can only switch a bar on, so `isOn` is masked afterwards: a
    // bar from an earlier round goes off when its side now has no spirit.
    hasInitSpirits(true);
    // Replays, cross-server and peak arena battles keep the spirits they were given.
    if (!isReplay() && battleType() != BATTLE_CROSS_SERVER && battleType() != BATTLE_PEAK_ARENA) chooseSpirits();
    if (spiritSelf()) furySelf.setUp(spiritSelf(), initFury(), viewSpiritSelf());
    if (spiritOppo() && isAgainstPlayer()) furyOppo.setUp(spiritOppo(), initFuryOppo(), viewSpiritOppo());
    // A host with several rounds sets the spirits anew for each.
    furySelf.isOn &= spiritSelf() != nullptr;
    furyOppo.isOn &= spiritOppo() != nullptr;
    // Shown when a spirit first steps in, downloaded if need be and decoded meanwhile.
    for (const LUserSpirit* spirit : {spiritSelf(), spiritOppo()}) {
        if (spirit) mlib::MRemoteSprite::prefetch(spirit->srcMedium());
    }
}

void LBattleView::chooseSpirits() {
    const auto* memory = LMemory::SharedInstance();
    if (battleType() == BATTLE_BRAVE_ARENA) {
        spiritSelf(memory->braveArenaSelf() ? memory->braveArenaSelf()->spirit() : nullptr);
        spiritOppo(memory->braveArenaFight() ? memory->braveArenaFight()->spirit() : nullptr);
    } else {
        spiritSelf(memory->getBandSpirit());
        // Without an opponent the opposing spirit stays as it was, unlike in the brave arena,
        // where a missing side is set to null.
        if (memory->opponent()) spiritOppo(memory->opponent()->spiritInBand());
    }
}

// The log's two values are relative to the unit that acts, so they swap with the side. If an
// opposing unit logs 40 for itself and 70 for its opponent, furyOppo gets 40 and furySelf 70.
void LBattleView::refreshFuryBar(LBattleUnitLog* unitLog) {
    (isPlayer(unitLog) ? furySelf : furyOppo).refresh(unitLog->selfFury());
    (isPlayer(unitLog) ? furyOppo : furySelf).refresh(unitLog->opponentFury());
}

/// A hit angers the spirit of the side that takes it; some skills feed their own side's spirit too.
void LBattleView::collectFury(LBattleCardView* target, const LSkillSpec* skill, const LEffectLog* effect) {
    // No icon for a side whose bar is off, which suppresses its sparks. The sparks are for show;
    // the level itself changes in refreshFuryBar.
    const auto iconOf = [this](bool attacking) -> LCardViewSmall* {
        if (attacking) return selfFuryBarOn() ? viewSpiritSelf() : nullptr;
        return oppoFuryBarOn() ? viewSpiritOppo() : nullptr;
    };
    if (auto* icon = iconOf(target->isAttacker()); icon && !effect->isMissed()) showFuryCollect(target, icon);
    // The side opposite the target is the one that used the skill. A miss does not stop these
    // sparks.
    if (auto* icon = iconOf(!target->isAttacker()); icon && skill->extraEffectType() == battle::EXTRA_FURY)
        showFuryCollectFromSkill(target, icon);
}

void LBattleView::showFuryCollect(LBattleCardView* unit, LCardViewSmall* icon) {
    LAudio::playEffect(AudioEffect_t::SpiritEnergyFly);
    // Rises 30 units in 0.3 s, waits 0.3 s and flies for 0.3 s, so it arrives after 0.9 s.
    addSpark(this, "fury.plist", unit->getCenterPoint(), sequence(moveBy(STEP_SECONDS, {0, 30}), delay(STEP_SECONDS)),
             icon);
}

void LBattleView::showFuryCollectFromSkill(LBattleCardView* unit, LCardViewSmall* icon) {
    constexpr int SPARKS = 10;
    // Half the side of the square in which the sparks scatter, scaled with the card: a scale of
    // 0.8 gives 120 either way.
    const float reach = 150 * unit->scale();
    for (int i = 0; i < SPARKS; ++i) {
        const Point scatter{fgRangeRand(-reach, reach), fgRangeRand(-reach, reach)};
        const char* file = i % 2 ? "particle_texture_hong.plist" : "particle_texture_lan.plist";
        // These also arrive after 0.9 s. The start scale of 0.5 is set after the action is added
        // but holds through its first delay; then the spark shrinks to 0.2.
        addSpark(this, file, unit->getCenterPoint() + scatter,
                 sequence(delay(STEP_SECONDS), scaleTo(STEP_SECONDS, 0.2f)), icon)
            ->setScale(0.5f);
    }
}
