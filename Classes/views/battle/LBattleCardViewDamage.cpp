// What a unit shows when it is hit, healed or buffed.

#include "Classes/views/battle/LBattleCardView.h"

#include <algorithm>

#include "Classes/audio/LAudio.h"
#include "Classes/memory/LMemory.h"
#include "Classes/module/LTroop.h"
#include "Classes/module/LUserOngoingCampaign.h"
#include "Classes/specs/LSkillSpec.h"
#include "Classes/utils/Battle.h"
#include "Classes/views/battle/LBattleActionLog.h"
#include "Classes/views/battle/LBattleView.h"
#include "Classes/views/battle/LBuffer.h"
#include "Classes/views/battle/SheetEffect.h"
#include "engine/actions/Actions.h"
#include "engine/render/ProgressTimer.h"
#include "engine/render/Sprite.h"
#include "engine/text/BitmapLabel.h"
#include "mlib/c++/mlib_utils.h"

using namespace battle;
using namespace engine;
using namespace engine::actions;

namespace {

// Caps the printed text alone: a hit of 120000 reads "-99999", while the troop is still handed the
// full 120000.
constexpr int LARGEST_NUMBER = 99999;
constexpr float PLAIN_NUMBER_SCALE = 0.7f;
constexpr int NUMBER_Z = 2;
// In percent of the bar. A unit with 2 percent left is drawn at 5, so that an empty bar means 0
// hit points.
constexpr float LEAST_HP_SHOWN = 5;

/// Shrinks the node to nothing, and answers the action that brings it back.
Action* growBack(Node* node, float seconds) {
    // Read before it is overwritten, so callers must set the final scale first. The node is at 0
    // from this call on, before the answered action has run.
    const float scale = node->scale();
    node->setScale(0);
    return scaleTo(seconds, scale);
}

// addBufferRound drops the types that are not listed here, so they never reach bufferEntries and
// no rounds are counted for them.
bool hasIcon(unsigned extraEffect) {
    constexpr unsigned WITH_ICON[] = {EXTRA_STUN,    EXTRA_SHIELD, EXTRA_EXPOSED, EXTRA_WEAKENED,
                                      EXTRA_BLINDED, EXTRA_POISON, EXTRA_COURAGE, EXTRA_FESTERING};
    return std::find(std::begin(WITH_ICON), std::end(WITH_ICON), extraEffect) != std::end(WITH_ICON);
}

}  // namespace

// ---- Hit points ----

void LBattleCardView::hpChanged(int value, bool isDamage, bool isCritical, LBattleActionLog* log, float after) {
    if (!isOccupied()) return;
    showNumber(value, isDamage, isCritical);
    if (isDamage) {
        troop_->damage(value);
    } else {
        // Has to come before treat: with its points back the troop could count as alive, and the
        // card would stay hidden.
        if (!isAlive()) revive(log, false);
        troop_->treat(value);
    }

    const float left = troop_->getLeftHPPercent() * 100;
    const bool isLast = getBattleView() && getBattleView()->isLastAction(log);
    // Makes the playback wait for the bar. onHpBarSettled gives the count back on the same flag,
    // which is why isLast is handed on and not asked for again.
    if (isLast) onAnimationBegun();
    progHp()->runAction(sequence(delay(after), progressTo(0.2f, left > 0 ? std::max(left, LEAST_HP_SHOWN) : 0),
                                 call([this, log = Ref(log), isLast] { onHpBarSettled(log, isLast); })));
}

void LBattleCardView::changeHp(int value, bool isDamage, bool isCritical, LBattleActionLog* log, float after) {
    hpChanged(value, isDamage, isCritical, log, after);
}

// For damage that does not pass through gotEffect, which wears the shield itself; here the round
// is taken off before the hit points change.
void LBattleCardView::directlyOffBlood(int value, bool isDamage, bool isCritical, LBattleActionLog* log) {
    if (isDamage) applyRoundChange(EXTRA_SHIELD, ONLY_BUFF_INDEX);
    hpChanged(value, isDamage, isCritical, log, 0);
}

void LBattleCardView::onHpBarSettled(LBattleActionLog* log, bool isLast) {
    if (isLast) onAnimationDone();
    // Read when the bar has settled, so a further hit or a heal in the meantime counts too. Two
    // hits may both find 0 here; die plays the death once.
    if (troop_->leftHp() == 0) {
        // No last skill can follow the last action.
        isDeathHeld = !isLast && hasLastSkill(*log);
        // The held death is played by dieProcessing, when the log reaches the dying skill.
        if (isDeathHeld) return;
        // Adds the kill to the attacker before incAttackerDamages can show the multi-kill effect,
        // which would otherwise miss the last victim.
        die(log, isLast);
    }
    incAttackerDamages(log->unitLog());
}

// Looks for the action's first effect on this unit and asks it whether a dying action follows.
// Without a view, or once isCreateFinishAction holds, the answer is false and the death is not
// held back.
bool LBattleCardView::hasLastSkill(const LBattleActionLog& log) const {
    const LBattleView* view = getBattleView();
    if (!view || view->isCreateFinishAction()) return false;
    const LEffectLog* blow = log.effects().find([&](LEffectLog* effect) { return view->targetOf(effect) == this; });
    return blow && blow->dieAction();
}

// Applies one effect of a skill. A miss leaves hit points, status and shield as they are, but loot
// is collected either way.
void LBattleCardView::gotEffect(LSkillSpec* skill, LEffectLog* effect, LBattleActionLog* log, bool inWorldBossBattle) {
    const bool isHostile = log->isHostile(effect);
    if (effect->isMissed()) {
        showMiss(isHostile);
    } else {
        if (effect->lastingType() != LASTING_BENEFICIAL && skill->effectType() != EFFECT_HEAL) flinch();
        // A hostile effect of 0 still goes through and shows "-0", because incAttackerDamages
        // waits for as many settled bars as there are effects that did not miss. A friendly effect
        // of 0 shows nothing.
        if (effect->damage() > 0 || (effect->damage() == 0 && isHostile))
            hpChanged(effect->damage(), isHostile, effect->isCritical(), log, 0);
        if (effect->lastingType() != LASTING_NONE) statusChanged(skill->effectType(), effect->lastingType(), true);
        // One round goes for each hostile effect that lands, whatever its damage.
        if (isHostile) applyRoundChange(EXTRA_SHIELD, ONLY_BUFF_INDEX);
    }
    collectLoot(*effect, inWorldBossBattle);
}

void LBattleCardView::flinch() {
    if (isGuildBoss())
        runGuildBossAction("strike", 0);
    else
        runAnimationInCCB(getHitSrcName(), 0);
}

void LBattleCardView::showMiss(bool isHostile) {
    // A friendly skill that fails puts up its sign and leaves the card still; a hostile miss also
    // plays a timeline.
    if (!isHostile) return showFailAnimation(Sprite::create("misc_fail.png"));
    runAnimationInCCB(getMissSrcName(), 0);
    showHitAnimation(Sprite::create("misc_miss.png"));
}

// Each total is raised before its event goes out, so a listener that reads it finds the new sum.
// Coins count in a world boss battle alone; without an ongoing campaign the effect and the event
// still come, but nothing is added.
void LBattleCardView::collectLoot(const LEffectLog& effect, bool inWorldBossBattle) {
    auto* memory = LMemory::SharedInstance();
    if (effect.coin() != 0 && inWorldBossBattle) {
        showWorldBossHitEffect();
        if (auto* run = memory->ongoingCampaign()) run->coin() += effect.coin();
        dispatchEvent(EVENT_HIT_WORLDBOSS);
    }
    if (effect.renown() != 0) {
        memory->battleDropRenown() += effect.renown();
        dispatchEvent(EVENT_DROP_RENOWN);
    }
}

void LBattleCardView::preSkill(LPreSkillLog* pre, LBattleActionLog* log) {
    if (pre->damage() > 0) {
        // The amount is called damage either way. For a beneficial type it heals, so the flag is
        // turned round for hpChanged.
        const bool heals = pre->lastingType() == LASTING_BENEFICIAL;
        runAnimationInCCB(heals ? getBuffSrcName() : getHitSrcName(), 0);
        hpChanged(pre->damage(), !heals, false, log, 0);
    }
    // Type and index together pick out the buff, since several poisons can last side by side.
    applyRoundChange(pre->extraEffect(), pre->bufferIdx());
    if (pre->extraEffect() == EXTRA_POISON) applyRoundChange(EXTRA_SHIELD, ONLY_BUFF_INDEX);
    handleExtraEff(pre);
}

void LBattleCardView::suckBloodSkill(LPostSkillLog* post, LBattleActionLog* log) {
    // Compared as a signed number, so a negative amount is ignored like 0.
    if (post->extraEffect() != EXTRA_DRAIN || static_cast<int>(post->suckHp()) <= 0) return;
    runAnimationInCCB(getBuffSrcName(), 0);
    hpChanged(static_cast<int>(post->suckHp()), false, false, log, 0);
}

// ---- Numbers and signs ----

void LBattleCardView::showNumber(int value, bool isDamage, bool isCritical) {
    const std::string text = (isDamage ? "-" : "+") + std::to_string(std::min(value, LARGEST_NUMBER));
    // A critical heal falls through to the plain green number.
    if (isDamage && isCritical) return showCriticalAnimation(BitmapLabel::create(text, "font_critical.fnt"));
    auto* number = BitmapLabel::create(text, isDamage ? "font_red.fnt" : "font_green.fnt");
    number->setScale(PLAIN_NUMBER_SCALE);
    showHitAnimation(number);
}

// Hangs a node by its middle at a point given in the world. False means that no container was
// found and the node has no parent; the show methods stop there.
bool LBattleCardView::addToEffects(Node* node, Point world, int zOrder) {
    Node* effects = lutils::get_effect_container_for_battle(this);
    if (!effects) return false;
    node->setAnchorPoint({0.5f, 0.5f});
    node->setPosition(effects->convertToNodeSpace(world));
    effects->addChild(node, zOrder);
    return true;
}

void LBattleCardView::showHitAnimation(Node* node) {
    // Scatters the numbers up and down so that they overlap less: a draw of 0 gives 50 above the
    // centre, a draw of 80 gives 30 below it.
    const Point scatter(0, 50 - static_cast<int>(mlib::rand_in_range(0, 100)));
    if (!addToEffects(node, getCenterPoint() + scatter, NUMBER_Z)) return;
    node->runAction(sequence(parallel(easeBackOut(growBack(node, 0.3f)), easeOut(fadeIn(0.3f), 3)), delay(0.2f),
                             parallel(moveBy(0.2f, {0, 30}), fadeOut(0.2f)), removeSelf()));
}

void LBattleCardView::showCriticalAnimation(Node* node) {
    constexpr Point DROP(0, 30);
    Sprite* sign = Sprite::create("misc_critical.png");
    if (!addToEffects(sign, getCenterPoint(), NUMBER_Z - 1)) return;
    // Set after addToEffects, which puts the anchor in the middle and would undo this one.
    sign->setAnchorPoint({0.6f, 0.08f});
    sign->runAction(sequence(delay(0.5f), fadeOut(0.2f), removeSelf()));

    // The number starts 30 above the centre and drops onto it. Its 0.3 + 0.2 + 0.2 seconds equal
    // the sign's 0.5 + 0.2, so both vanish together.
    addToEffects(node, getCenterPoint() + DROP, NUMBER_Z);
    node->runAction(sequence(parallel(moveBy(0.2f, -DROP), easeElasticOut(growBack(node, 0.3f), 1), fadeIn(0.1f)),
                             delay(0.2f), fadeOut(0.2f), removeSelf()));
}

void LBattleCardView::showFailAnimation(Node* node) {
    if (!addToEffects(node, convertToWorldSpace(contentCenter()), NUMBER_Z)) return;
    node->runAction(sequence(easeElasticOut(growBack(node, 0.3f), 1), delay(0.2f), fadeOut(0.2f), removeSelf()));
}

// ---- Effect sprites ----

void LBattleCardView::handleExtraEff(LPreSkillLog* pre) {
    if (pre->extraEffect() == EXTRA_POISON)
        SheetEffect("calcination").anchored({0.5f, 0.54f}).addTo(this, contentCenter()).playAfter(0);
}

void LBattleCardView::showExtraEff(LEffectLog* effect) {
    if (effect->extraEffect() != EXTRA_STUN) return;
    // Made at the first stun and kept looping for later ones; die hides it without removing it.
    if (!spriteVertigo()) {
        SheetEffect stars("eff_dizzy", SheetEffect::SLOW_RATE);
        stars.addTo(viewCard(), viewCard()->contentCenter()).loop();
        spriteVertigo(stars.sprite);
    }
    spriteVertigo()->setVisible(true);
}

void LBattleCardView::showWorldBossHitEffect() {
    // Undoes the card's own scale, which the effect takes on as its child: on a card at 0.5 it is
    // scaled by 2.
    SheetEffect("eff_coin_got_wb").scaledBy(1 / scale()).addAtWorld(this, getCenterPoint()).playAfter(0.3f);
}

void LBattleCardView::playPartnerEff(bool waitOwnDuration) {
    SheetEffect effect("eff_partner_action", SheetEffect::SLOW_RATE);
    // With the flag set, the effect and the card's timeline both start one whole effect length
    // later.
    const float wait = waitOwnDuration ? effect.duration() : 0;
    // The effect is added to the battle view and not to this card, so the Ref keeps the card alive
    // until the event has gone out.
    effect.play = sequence(call([] { LAudio::playEffect(AudioEffect_t::Partner); }), effect.play,
                           call([self = Ref(this)] { self->dispatchEvent(EVENT_PARTNER_ANI_DONE); }));
    effect.addAtWorld(getBattleView(), convertToWorldSpace(contentCenter())).playAfter(wait);
    runAnimationInCCB("partner", wait);
}

// ---- The attacker's tally ----

void LBattleCardView::incAttackerDamages(LBattleUnitLog* unitLog) {
    LBattleView* view = getBattleView();
    if (!view || view->isCreateFinishAction()) return;
    LBattleCardView* attacker = view->getBattleCardView(view->isPlayer(unitLog), unitLog->position());
    if (!attacker) return;

    const auto landed = unitLog->effects().filtered([](LEffectLog* effect) { return !effect->isMissed(); });
    // Each settled bar adds one, and the exact match lets the multi-kill effect start once. With
    // three effects of which one missed, the second bar to settle starts it.
    if (++attacker->curDamages() != landed.size()) return;
    const LSkillSpec* skill = unitLog->getSkill();
    view->showMultiKillEff(attacker, skill ? skill->getDelayMultiKill() : 0);
}

void LBattleCardView::incAttackerKills(LBattleUnitLog* unitLog) {
    const LBattleView* view = getBattleView();
    if (auto* attacker = view ? view->getBattleCardView(view->isPlayer(unitLog), unitLog->position()) : nullptr)
        ++attacker->curKills();
}

// ---- Buffs ----

void LBattleCardView::addBufferRound(LAddBufferLog* log, unsigned bufferIdx) {
    const unsigned type = log->extraEffect();
    if (!hasIcon(type)) return;
    // A negative count becomes 0 before it is stored as unsigned, where it would turn into a huge
    // number.
    const unsigned rounds = std::max(log->lastingRound(), 0);
    const auto same = std::find_if(bufferEntries.begin(), bufferEntries.end(),
                                   [type](const bufferData& buff) { return buff.extraEffect == type; });
    // Poisons pile up, one entry for each. Another type has a single entry whose rounds are
    // replaced, not added: a stun with 1 round left that is renewed for 3 has 3, and keeps its old
    // index.
    if (type != EXTRA_POISON && same != bufferEntries.end())
        same->lastingRound = rounds;
    else
        bufferEntries.push_back({type, rounds, bufferIdx});
    showBuffIcons();
}

void LBattleCardView::applyRoundChange(unsigned type, unsigned bufferIdx) {
    const auto buff = std::find_if(bufferEntries.begin(), bufferEntries.end(), [&](const bufferData& entry) {
        return entry.extraEffect == type && entry.bufferIdx == bufferIdx;
    });
    // The count is compared before it drops: 2 becomes 1 and stays, 1 is erased. A 0 wraps round
    // but is erased in the same statement. Without a matching buff nothing is counted.
    if (buff != bufferEntries.end() && buff->lastingRound-- <= 1) bufferEntries.erase(buff);
    showBuffIcons();
}

void LBattleCardView::clearExtraEff(bool forget) {
    bufferLayer()->setVisible(false);
    for (LBuffer* icon : bufferSlots) icon->clear();
    if (forget) bufferEntries.clear();
}

void LBattleCardView::showBuffIcons() {
    // Clearing first removes icons of buffs that are gone. It also hides the layer, so the layer
    // has to be shown again.
    clearExtraEff(false);
    bufferLayer()->setVisible(true);
    // Buffs beyond the eight slots have no icon but still count their rounds, and move into view
    // when an earlier one ends.
    for (std::size_t i = 0; i < std::min(bufferSlots.size(), bufferEntries.size()); ++i)
        bufferSlots[i]->setBuffInfo(bufferEntries[i].extraEffect, bufferEntries[i].lastingRound);
}
