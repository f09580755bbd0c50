// The queue of a report's actions, and the tick that plays them one by one.

#include "Classes/views/battle/LBattleView.h"

#include <algorithm>
#include <utility>

#include "Classes/memory/LMemory.h"
#include "Classes/module/LTroop.h"
#include "Classes/specs/LConfig.h"
#include "Classes/specs/LSkillSpec.h"
#include "Classes/utils/ViewEvents.h"
#include "Classes/views/battle/LBattleActionLog.h"
#include "Classes/views/battle/LBattleAnimation.h"
#include "Classes/views/battle/LBattleCardView.h"
#include "Classes/views/battle/SheetEffect.h"
#include "engine/render/Prefetch.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/text/BitmapFont.h"
#include "engine/text/Label.h"
#include "mlib/c++/MLogger.h"

using namespace battle;

namespace {

// With nothing to wait for, about five actions start each second, since one tick starts at most
// one action.
constexpr float TICK_SECONDS = 0.2f;
/// Skills whose pictures are decoded before their turn: enough to cover the time that decoding takes, and few enough
/// that the decoded files' budget keeps them all until they are shown.
constexpr unsigned SKILLS_AHEAD = 3;

/// A skill's sheets, read and decoded a few skills ahead of their turn: reading the lists of every sheet of the fight
/// at its start would hold up that frame, and decoding them all would overflow the budget of decoded files.
template <class Queue>
void queueSheetsOf(const LSkillSpec& skill, Queue& queue) {
    // Pushed in the order prepare, cast, hit, recover. readComingSheet takes from the front, so a
    // sheet is read ahead of those of the later periods.
    for (const auto* period : {&skill.prepare(), &skill.castSpell(), &skill.hit(), &skill.recover()}) {
        for (const LSkillSpec::Step& entry : *period)
            if (!entry.name.empty()) queue.push_back({entry.name});
    }
}

// playPostSkill applies the round change of these four. Courage and festering get theirs from
// countRound instead, when the round number changes.
bool isCountedAfterSkill(unsigned extraEffect) {
    return extraEffect == EXTRA_EXPOSED || extraEffect == EXTRA_WEAKENED || extraEffect == EXTRA_BLINDED ||
           extraEffect == EXTRA_POISON;
}

/// Whether a buff goes to the lower side.
bool buffsAttackers(unsigned extraEffect, bool isFromPlayer) {
    // For the opponent's units only shield and courage stay on the upper side. An effect that
    // neither line names goes to the lower side, whoever casts it.
    if (!isFromPlayer) return extraEffect != EXTRA_SHIELD && extraEffect != EXTRA_COURAGE;
    return extraEffect != EXTRA_STUN && extraEffect != EXTRA_FESTERING && !isCountedAfterSkill(extraEffect);
}

bool isSpecialSkillDue(const LBattleCardView& unit, const LSkillSpec& skill, const LBattleView::Side& side) {
    const auto rule = skill.getRule();
    if (skill.triggerType() == TRIGGER_TURNS) {
        // With turn 2 and period 3 the skill is due in rounds 2, 5 and 8. A remainder can't equal
        // the period, so turn 3 of period 3 is compared as 0 and falls due in rounds 3 and 6. The
        // 1 is added because the question is about the round after curRound, and a period of 0 is
        // ruled out before it can divide.
        const unsigned turn = rule[0], period = rule[1];
        return period != 0 && (unit.curRound() + 1) % period == (turn == period ? 0 : turn);
    }
    // An empty slot is no fallen ally. For this trigger rule[0] is a limit on the revivals, not a
    // turn.
    const auto hasFallen = [](const LBattleCardView* ally) { return ally->isOccupied() && !ally->isAlive(); };
    return skill.triggerType() == TRIGGER_ALLY_DEAD && unit.reviveCount() < rule[0] &&
           std::any_of(side.begin(), side.end(), hasFallen);
}

}  // namespace

// ---- The queue ----

void LBattleView::startBattle() {
    if (!isContinue()) return;
    dispatchEvent(events::BEFORE_START_BATTLE);
    // Asked again, because a listener to the event just sent may have changed the answer.
    if (!isContinue()) return;
    dispatchEvent(events::START_BATTLE);
    showFirstRoundSpecSkillEff();

    actionLogs = Array<LBattleActionLog>::create();
    // Without a report the queue stays empty, and the first tick goes straight to endWhenSettled.
    for (LBattleRound* round : report() ? report()->rounds() : nullptr) {
        for (LBattleUnitLog* unitLog : round->unitLogs()) queueUnitLog(unitLog, round->round());
    }
    // Taken before anything is played, because createFinishAction reckons the whole fight again
    // from these numbers. A dead unit enters with 0, so it can't be counted as killed once more.
    // Empty slots are left out, and change() passes over whatever it doesn't find here.
    startingHitPoints.clear();
    for (LBattleCardView* unit : allUnits()) {
        if (unit->isOccupied()) startingHitPoints[unit] = unit->isAlive() ? unit->troop()->leftHp() : 0;
    }
    // preloadComingSkills works from the index, the cursor and the list of sheets, so all three
    // are reset before its first call.
    nextActionIndex = 0;
    preloadCursor = 0;
    comingSheets.clear();
    preloadComingSkills();
    // A first action of round 1 differs from this 0, so countRound applies the round changes right
    // after it.
    lastShownRound = 0;
    schedule(&LBattleView::playNextAction, TICK_SECONDS);
    schedule(&LBattleView::readComingSheet);
}

// Entries before preloadCursor have been looked through. Those between nextActionIndex and the
// cursor that carry effects are the skills prepared but not yet begun. If the next action is 4,
// the cursor 9, and entries 5 and 8 carry effects, two are ahead, and the call moves on to one
// more skill.
void LBattleView::preloadComingSkills() {
    // Playback may have overtaken the cursor, and entries already played need no pictures.
    preloadCursor = std::max<std::size_t>(preloadCursor, nextActionIndex);
    unsigned ahead = 0;
    for (std::size_t index = nextActionIndex; index < preloadCursor; ++index)
        ahead += actionLogs[index]->effects() ? 1 : 0;
    // One skill at a time, each tick, so that no frame reads the lists of several.
    for (bool hasPreloaded = false; preloadCursor < actionLogs.size() && ahead < SKILLS_AHEAD; ++preloadCursor) {
        const LBattleActionLog* entry = actionLogs[preloadCursor];
        if (!entry->effects()) continue;
        // Leaving here skips the increment, so the cursor rests on this skill and the next call
        // begins with it.
        if (hasPreloaded) break;
        if (const LSkillSpec* skill = entry->unitLog()->getSkill()) queueSheetsOf(*skill, comingSheets);
        // The flourish before a special skill.
        if (entry->unitLog()->isShowMudraEffect()) comingSheets.push_back({"action_mudra"});
        preloadCommonPictures();
        hasPreloaded = true;
        ++ahead;
    }
}

// A sheet passes through two steps: one call asks for the look-ahead, a later one reads it. At
// most one unread sheet is read in a call, while those read before are worked off in the same
// loop.
void LBattleView::readComingSheet(float) {
    // Those read before only have their pictures asked for again, which costs nothing worth a frame.
    while (!comingSheets.empty()) {
        ComingSheet& next = comingSheets.front();
        const bool isRead = SheetEffect::isRead(next.name);
        // No look-ahead has been asked for yet. The loop below does so now, and the next call can
        // read the sheet.
        if (!isRead && !next.isLookedUp) break;
        // The name is moved out first, because next refers to the element that pop_front destroys.
        const std::string sheet = std::move(next.name);
        comingSheets.pop_front();
        SheetEffect::preload(sheet);
        if (!isRead) break;
    }
    for (ComingSheet& sheet : comingSheets) {
        // The exchange returns the old mark while setting the new one, so an entry is looked up at
        // most once.
        if (!std::exchange(sheet.isLookedUp, true) && !SheetEffect::isRead(sheet.name))
            SheetEffect::lookAhead(sheet.name);
    }
}

// The nodes are only collected here. playNextAction requests their pictures and glyphs once the
// last action has begun, so they have to be handed over before that. Null is ignored.
void LBattleView::prefetchForTheEnd(engine::Node* shownAfter) {
    if (shownAfter) shownAfterFight.emplace_back(shownAfter);
}

void LBattleView::queueUnitLog(LBattleUnitLog* unitLog, unsigned round) {
    // The whole log is dropped, so every queued entry has an actor. playNextAction relies on that
    // and uses the actor without a null check.
    if (!actorOf(unitLog)) return mlib::logError("Battle report: no unit at position %u", unitLog->position());
    const auto queue = [&](engine::Object* action) {
        auto* entry = LBattleActionLog::create();
        entry->unitLog(unitLog);
        entry->action(action);
        entry->round(round);
        actionLogs.add(entry);
    };

    for (LPreSkillLog* pre : unitLog->preSkillLogs()) queue(pre);
    if (const LSkillSpec* skill = unitLog->getSkill()) {
        // Effects without a target are left out, so playSkill and landHit find one for each
        // effect. Of three effects with one target missing, the error is logged and two are
        // queued; with none left, the skill isn't queued at all.
        const auto effects = unitLog->effects().filtered([this](LEffectLog* effect) { return targetOf(effect); });
        if (effects.empty() || effects.size() != unitLog->effects().size())
            mlib::logError("Battle report: skill %u lacks a target in round %u", skill->skillId(), round);
        if (!effects.empty()) queue(effects.object());
    }
    for (LPostSkillLog* post : unitLog->postSkillLogs()) queue(post);
    for (LAddBufferLog* buff : unitLog->addBufferLogs()) queue(buff);
}

// Compared by identity, so only the object at the end of the queue matches. Null gives false.
bool LBattleView::isLastAction(const LBattleActionLog* entry) const {
    return entry && entry == actionLogs.last();
}

LBattleCardView* LBattleView::actorOf(const LBattleUnitLog* unitLog) const {
    // Spirits stand outside the numbered slots, which is why the tick asks about the actor, and
    // endWhenSettled about both spirits, besides allUnits.
    if (unitLog->position() == SPIRIT_POSITION) return isPlayer(unitLog) ? spiritAtk() : spiritDef();
    return getBattleCardView(isPlayer(unitLog), unitLog->position());
}

// ---- The tick ----

bool LBattleView::checkOngoing(const Units& others) const {
    const auto isBusy = [](LBattleCardView* unit) { return unit->ongoing() > 0; };
    return allUnits().find(isBusy) || others.find(isBusy);
}

void LBattleView::setOngoingOfAllUnits(bool on) {
    // A count rather than a flag: each call with true needs one with false, and two overlapping
    // holds end only with the second release. While a count is above 0, playNextAction starts
    // nothing.
    for (LBattleCardView* unit : allUnits()) unit->ongoing() += on ? 1 : -1;
}

void LBattleView::playNextAction() {
    preloadComingSkills();
    // Comes before the question of isStopAction, because createFinishAction sets that flag as well
    // as moving the index to the end. In the other order a skipped fight would not end.
    if (nextActionIndex >= actionLogs.size()) return endWhenSettled();
    if (isStopAction()) return;

    const Ref<LBattleActionLog> entry = actionLogs[nextActionIndex];
    LBattleCardView* actor = actorOf(entry->unitLog());
    if (checkOngoing() || actor->ongoing() > 0) return;
    // The queue halts before the first action of the configured round: the index stays on it, and
    // listeners are told.
    if (battleType() == BATTLE_FIRST && entry->round() == LConfig::sharedInstance()->firstBattleRound()) {
        isStopAction(true);
        return dispatchEvent(events::BATTLE_ACTION_STOP);
    }

    play(entry, actor);
    showRoundNumber(entry->round());
    ++nextActionIndex;
    // The index has moved on, so a skill just begun no longer counts as ahead, and there may be
    // room for another.
    preloadComingSkills();
    // The last action has just begun, and the time its animation takes is used to prepare what
    // follows the fight.
    if (nextActionIndex == actionLogs.size()) {
        for (const auto& shown : shownAfterFight) {
            engine::prefetch::requestTree(shown);
            engine::prepareGlyphs(shown);
        }
        preloadOpening();
    }
    countRound(entry->round());
    dispatchEvent(mlib::MEvent(EVENT_BATTLE_NEXT_ROUND).with(entry->round()));
}

// Called again on each tick once the queue is used up, so returning early only puts the end off
// until dying units and both spirits are done.
void LBattleView::endWhenSettled() {
    // A unit's loot is counted at the end of its death, which has to come before the host hears of the end.
    if (allUnits().find([](LBattleCardView* unit) { return unit->isDying(); })) return;
    if (checkOngoing(Units::create({spiritAtk(), spiritDef()}))) return;
    if (LMemory::SharedInstance()->isInPeakArena())
        endPeakArenaFight();
    else
        endFight();
}

void LBattleView::countRound(unsigned round) {
    // Rounds 1, 1, 2 trigger this at the first and third action. It runs after play, so the action
    // that opens a round starts before the changes.
    if (std::exchange(lastShownRound, round) == round) return;
    for (LBattleCardView* unit : allUnits()) {
        if (!unit->isAlive()) continue;
        unit->applyRoundChange(EXTRA_COURAGE, ONLY_BUFF_INDEX);
        unit->applyRoundChange(EXTRA_FESTERING, ONLY_BUFF_INDEX);
    }
}

// A skill's action is its list of effects, which none of the three casts matches, so it falls to
// the last branch. applySilently follows the same branches without animation, and a change to one
// has to be made in the other.
void LBattleView::play(LBattleActionLog* entry, LBattleCardView* actor) {
    if (auto* pre = cast<LPreSkillLog>(entry->action())) {
        actor->preSkill(pre, entry);
        for (const auto& [unit, damage] : bystandersOf(pre, entry->unitLog()))
            unit->directlyOffBlood(damage, true, false, entry);
    } else if (auto* post = cast<LPostSkillLog>(entry->action())) {
        playPostSkill(post, entry, actor);
    } else if (auto* buff = cast<LAddBufferLog>(entry->action())) {
        addBufferLogs(buff, entry->unitLog());
    } else {
        playSkill(entry, actor);
    }
}

/// The actor's allies whom a lasting effect spreads to, each with its damage.
std::vector<std::pair<LBattleCardView*, int>> LBattleView::bystandersOf(const LPreSkillLog* pre,
                                                                        const LBattleUnitLog* unitLog) const {
    std::vector<std::pair<LBattleCardView*, int>> bystanders;
    for (std::size_t i = 0; i < pre->whites().size(); ++i) {
        LBattleCardView* unit = getBattleCardView(isPlayer(unitLog), pre->whites()[i]);
        // A missing damage becomes -1, which is told apart from a real damage of 0.
        const int damage = i < pre->damages().size() ? static_cast<int>(pre->damages()[i]) : -1;
        // The actor's own loss belongs to preSkill. He is passed over before the check, so listing
        // him without a damage logs no error.
        if (unit == actorOf(unitLog)) continue;
        if (unit && damage >= 0)
            bystanders.emplace_back(unit, damage);
        else
            mlib::logError("Battle report: no unit or no damage for position %u", pre->whites()[i]);
    }
    return bystanders;
}

void LBattleView::playPostSkill(LPostSkillLog* post, LBattleActionLog* entry, LBattleCardView* actor) {
    if (post->extraEffect() == EXTRA_DRAIN) actor->suckBloodSkill(post, entry);
    if (isCountedAfterSkill(post->extraEffect())) actor->applyRoundChange(post->extraEffect(), ONLY_BUFF_INDEX);
}

void LBattleView::addBufferLogs(LAddBufferLog* log, LBattleUnitLog* unitLog) {
    // One side holds for the whole log. Targets and buff indexes are matched by their place in the
    // lists, and dead targets are skipped without an error.
    const bool onAttackers = buffsAttackers(log->extraEffect(), isPlayer(unitLog));
    for (std::size_t i = 0; i < log->targets().size(); ++i) {
        LBattleCardView* unit = getBattleCardView(onAttackers, log->targets()[i]);
        if (!unit || i >= log->bufferIdxs().size())
            mlib::logError("Battle report: no unit or no buff index for position %u", log->targets()[i]);
        else if (unit->isAlive())
            unit->addBufferRound(log, log->bufferIdxs()[i]);
    }
}

// ---- Skills ----

void LBattleView::playSkill(LBattleActionLog* entry, LBattleCardView* actor) {
    LSkillSpec* skill = entry->unitLog()->getSkill();
    if (!skill) return;
    auto targets = Units::create();
    for (LEffectLog* effect : entry->effects()) targets.add(targetOf(effect));

    // The actor's round is what isSpecialSkillDue counts from, and the damage sum starts at 0 for
    // each skill.
    actor->curRound(entry->round());
    actor->curDamages(0);
    playAnimations(LBattleAnimation::generateAnimations(skill, actor, targets, entry, this), actor, skill, targets);
}

std::function<void()> LBattleView::pendingHit(LBattleCardView* target, LSkillSpec* skill, LEffectLog* effect,
                                              LBattleActionLog* entry) {
    // The epoch is copied now and compared when the hit lands. createFinishAction raises hitEpoch,
    // so a hit made at epoch 0 does nothing once it is 1; its damage is already part of the
    // reckoned outcome.
    return [this, target, skill = Ref(skill), effect = Ref(effect), entry = Ref(entry), epoch = hitEpoch] {
        if (epoch == hitEpoch) landHit(target, skill, effect, entry);
    };
}

void LBattleView::landHit(LBattleCardView* target, LSkillSpec* skill, LEffectLog* effect, LBattleActionLog* entry) {
    for (LBattleCardView* unit : receiversOf(effect, skill, entry->unitLog()))
        unit->gotEffect(skill, effect, entry, battleType() == BATTLE_WORLD_BOSS);
    if (selfFuryBarOn() || oppoFuryBarOn()) refreshFuryBar(entry->unitLog());
    // An effect on the actor's own side collects no fury.
    if (effect->isAttacker() != entry->unitLog()->isAttacker()) collectFury(target, skill, effect);
}

LBattleView::Units LBattleView::receiversOf(const LEffectLog* effect, const LSkillSpec* skill,
                                            const LBattleUnitLog* unitLog) const {
    auto receivers = Units::create();
    // Listed positions replace the main target rather than add to it, so he is hit only if he is
    // among them.
    if (effect->whites().empty()) receivers.add(targetOf(effect));
    // A player's attack gives true != true, so the upper side; a player's other skill gives the
    // lower one. For the opponent both turn round.
    const bool onAttackers = isPlayer(unitLog) != (skill->isAttack() != 0);
    for (const unsigned position : effect->whites()) {
        if (auto* unit = getBattleCardView(onAttackers, position))
            receivers.add(unit);
        else
            mlib::logError("Battle report: no unit at position %u", position);
    }
    return receivers;
}

void LBattleView::showFirstRoundSpecSkillEff() {
    for (LBattleCardView* unit : allUnits()) {
        // Round 0 makes isSpecialSkillDue ask about round 1, so a skill with turn 1 of 3 is marked
        // before the fight begins.
        unit->curRound(0);
        showSpecSkillEffectIfNeed(unit);
    }
}

void LBattleView::showSpecSkillEffectIfNeed(LBattleCardView* unit) {
    // The troop is asked for only in an occupied slot; an empty one counts as having no skill.
    const LSkillSpec* skill = unit->isOccupied() ? LSkillSpec::getSkillById(unit->troop()->specialSkillId()) : nullptr;
    if (!skill || !isSpecialSkillDue(*unit, *skill, sideViews(unit->isAttacker()))) return;
    unit->spriteSpecialSkillEff()->setVisible(true);
    unit->spriteSpecialSkillEff()->setZOrder(-1);
}
