/*
 * Fetches a match, or one stored round, and plays its rounds in turn within one scene. After the
 * transition work() starts the request for the chosen mode, onFightReply fills battles, and
 * fightRound plays the round that nextRound names. onRoundEnded either calls fightRound again or
 * lets fightEnded show the score. nextRound counts from 1 and moves on as soon as a round is set
 * up, so during play it already names the coming one.
 */
#include "Classes/views/battle/PeakArenaScene.h"

#include <algorithm>

#include "Classes/audio/LAudio.h"
#include "Classes/memory/LMemory.h"
#include "Classes/module/LBattleReport.h"
#include "Classes/module/LOtherUser.h"
#include "Classes/module/LTroop.h"
#include "Classes/module/LUser.h"
#include "Classes/module/LUserCard.h"
#include "Classes/module/LUserSpirit.h"
#include "Classes/network/LHttpRequest.h"
#include "Classes/network/LMessageCenter.h"
#include "Classes/specs/LConfig.h"
#include "Classes/specs/LMainSpec.h"
#include "Classes/utils/Animations.h"
#include "Classes/utils/Battle.h"
#include "Classes/utils/ViewEvents.h"
#include "Classes/views/battle/LBattleView.h"
#include "Classes/views/peak/LPeakArenaRewardView.h"
#include "Classes/views/peak/PeakRules.h"
#include "engine/controls/Button.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "mlib/ccext/MRemoteSprite.h"
#include "mlib/ccext/MScreenManager.h"

using namespace engine;

const LayoutLoader<PeakArenaScene> PeakArenaSceneLoader;

namespace {

LMemory& memory() {
    return *LMemory::SharedInstance();
}

}  // namespace

Scene* PeakArenaScene::scene(unsigned mode) {
    Scene* scene = Scene::create(createWithCCB(winSize()));
    s_eWorkMode = mode;
    return scene;
}

// LMemory's flag follows the life of this object: set on construction and taken back by the
// destructor.
PeakArenaScene::PeakArenaScene() {
    memory().isInPeakArena(true);
}

PeakArenaScene::~PeakArenaScene() {
    memory().isInPeakArena(false);
}

void PeakArenaScene::bind(Bindings& layout) {
    layout.member("viewBattle", viewBattle);
    nameBar.bind(layout);
    layout.member("btnSkip", btnSkip);
    layout.tap("onSkipTapped", this, &PeakArenaScene::onSkipTapped);
}

void PeakArenaScene::onEnter() {
    BattleHostScene::onEnter();
    // Noted on entry, before the request is sent, so that the skip rule and the result view work
    // with the rank held before the match.
    oldRank(memory().peakArenaRank());
    viewBattle()->addEventListener(events::FIGHT_ENDED, this, &PeakArenaScene::onRoundEnded);
    viewBattle()->addEventListener(events::START_BATTLE, this, &PeakArenaScene::offerSkip);
}

void PeakArenaScene::onEnterTransitionFinished() {
    BattleHostScene::onEnterTransitionFinished();
    lutils::clear_cache();
    showOneOfMaps(LConfig::sharedInstance()->peakArenaMap());
    // Hidden until START_BATTLE arrives, when offerSkip decides.
    btnSkip->setVisible(false);
    work();
}

void PeakArenaScene::work() {
    if (!result) {
        result = LPeakArenaRewardView::createWithCCB(winSize());
        viewBattle()->prefetchForTheEnd(result);
    }
    if (s_eWorkMode == EMOD_FIGHT) {
        isReplay(false);
        fight();
    } else if (s_eWorkMode == EMOD_REPLAY) {
        replayRecord();
    } else {
        return;
    }
    reloadData();
}

void PeakArenaScene::replayRecord() {
    isReplay(true);
    fight();
}

void PeakArenaScene::reloadData() {
    const LUser* player = memory().hostProfile();
    const LOtherUser* opponent = memory().peakArenaOpponent();
    // Without a player the bar stays as it is, while a missing opponent only leaves an empty name.
    if (!player) return;
    nameBar.show(player->nickname(), player->isLegend(), opponent ? opponent->nickname() : "",
                 opponent && opponent->isLegend());
}

LHttpRequest* PeakArenaScene::createFightRequest() {
    if (!isReplay()) return LMessageCenter::SharedInstance()->challengePeakArenaOpponent();
    // An id of 0 counts as no record chosen, and then no request is made.
    if (memory().playingRecordId() == 0 || memory().playingRecordDetailId() == 0) return nullptr;
    return LMessageCenter::SharedInstance()->replayBattleRecord(memory().playingRecordId(),
                                                                memory().playingRecordDetailId());
}

void PeakArenaScene::onFightReply(LHttpResponse& reply) {
    if (isReplay()) {
        takeRounds(reply["battle"]);
        // The stored round brings its own opponent, who replaces the one in LMemory. The names
        // were already drawn by work(), so they have to be drawn again.
        memory().peakArenaOpponent(LOtherUser::createWithJson(reply["opponent"]));
        reloadData();
    } else {
        takeRounds(reply["battles"]);
    }
    // takeRounds has just set nextRound to 1, so this asks whether the reply held at least one
    // round.
    if (battles.size() >= nextRound) fightRound();
    memory().maxPeakArenaRound(static_cast<unsigned>(battles.size()));
}

/// One round object or a list of them.
void PeakArenaScene::takeRounds(JsonView rounds) {
    nextRound = 1;
    winCount = loseCount = 0;
    battles.clear();
    if (rounds.isArray()) {
        // Entries that are not objects are dropped, so battles can be shorter than the list: three
        // entries with one null give two rounds.
        for (auto round : rounds)
            if (round.isObject()) battles.push_back(round.raw());
    } else if (rounds.isObject()) {
        battles.push_back(rounds.raw());
    }
}

void PeakArenaScene::fightRound() {
    // With three battles, 1 to 3 are playable and 4 means that the match is over. The index below
    // is one less.
    if (nextRound == 0 || nextRound > battles.size()) return;
    const JsonView round(battles[nextRound - 1]);
    memory().curPeakArenaRound(nextRound);
    memory().parsePeakArenaTroops(round, nextRound);
    // The report is taken before hasWon() is asked, and the round is tallied here, before any of
    // it has been shown.
    takeReport(LBattleReport::createWithJson(round["log"]), round["type"].asUInt());
    (hasWon() ? winCount : loseCount) += 1;
    viewBattle()->initFury(round["attacker"]["spirit"]["init_fury"].asInt());
    viewBattle()->initFuryOppo(round["defender"]["spirit"]["init_fury"].asInt());
    viewBattle()->isReplay(isReplay());
    viewBattle()->spiritSelf(spiritOf(round["attacker"]));
    viewBattle()->spiritOppo(spiritOf(round["defender"]));
    // The view is reused from round to round, so this set-up is skipped once the spirits are
    // there.
    if (!viewBattle()->hasInitSpirits()) viewBattle()->initSpiritFuryBar();
    // With two battles, nextRound is 2 while the first plays, so onRoundEnded goes on to the
    // second. It is 3 while the second plays, which leads to fightEnded.
    ++nextRound;
    prepareNextRound();
    // The new teams are set in this frame, and dash in from the next.
    scheduleOnce(
        "dash", [this] { enterField(); }, 0);
}

void PeakArenaScene::prepareNextRound() {
    comingPictures.clear();
    // During the last round nothing is left to prepare, and the cleared list stays empty.
    if (nextRound == 0 || nextRound > battles.size()) return;
    const JsonView round(battles[nextRound - 1]);
    for (const char* side : {"attacker", "defender"}) {
        if (const LUserSpirit* spirit = spiritOf(round[side])) comingPictures.push_back(spirit->srcMedium());
        for (const LTroop* troop : LTroop::createTeam(round[side]["units"])) {
            // Empty places and card ids without a row in LMainSpec add no picture.
            LMainSpec* row = troop->isEmpty() ? nullptr : LMainSpec::getCardById(troop->cardId());
            if (row) comingPictures.push_back(LUserCard::create(row)->srcMedium());
        }
    }
    // Pictures are taken from the back, where removal is cheap. Reversing the list lets the
    // attacker's, which were collected first, load first.
    std::reverse(comingPictures.begin(), comingPictures.end());
    schedule(&PeakArenaScene::prepareComingPicture);
}

void PeakArenaScene::prepareComingPicture() {
    // Seven pictures take seven calls, and the eighth finds the list empty and ends the schedule.
    if (comingPictures.empty()) return unschedule(&PeakArenaScene::prepareComingPicture);
    mlib::MRemoteSprite::prefetch(comingPictures.back());
    comingPictures.pop_back();
}

/// A match for a better place has to be watched.
void PeakArenaScene::offerSkip() {
    const LOtherUser* opponent = memory().peakArenaOpponent();
    // A smaller rank is the better place. Holding rank 5 against an opponent at 9 offers the skip,
    // while 9 against 5 does not. Equal ranks offer it too, and an unknown opponent does so only
    // in a replay.
    btnSkip->setVisible(isReplay() || (opponent && oldRank() <= opponent->peakArenaRank()));
}

void PeakArenaScene::onSkipTapped() {
    // Set first, so that a FIGHT_ENDED raised from here on is ignored by onRoundEnded and cannot
    // start another round or show the score again.
    isQuit = true;
    lutils::get_effect_container_for_battle(viewBattle())->removeAllChildren();
    viewBattle()->createFinishAction();
    fightEnded();
}

void PeakArenaScene::onRoundEnded() {
    if (isQuit) return;
    if (nextRound <= battles.size()) return fightRound();
    fightEnded();
}

void PeakArenaScene::fightEnded() {
    // The match's score counts every round of the reply, also those that a skip left unplayed.
    std::vector<bool> rounds;
    for (const Json::Value& round : battles) {
        const LBattleReport* report = LBattleReport::createWithJson(JsonView(round)["log"]);
        // A round without a report counts as lost.
        rounds.push_back(report && report->won());
    }
    const bool wonMatch = peak::wonMatch(rounds);

    viewBattle()->btnSpeed()->setEnabled(false);
    btnSkip->setEnabled(false);
    // The director's time scale outlasts the battle and would also change the pace of the result
    // view.
    director().setTimeScale(1);
    if (!result) result = LPeakArenaRewardView::createWithCCB(winSize());
    // A replay shows the outcome of its own round, whereas a match is judged on all its rounds
    // together.
    result->won(isReplay() ? hasWon() : wonMatch);
    result->isReplay(isReplay());
    result->oldRank(oldRank());
    result->score(peak::matchScore(rounds));
    LAudio::playEffect((isReplay() ? hasWon() : wonMatch) ? AudioEffect_t::BattleWin : AudioEffect_t::BattleLose);
    mlib::MScreenManager::popup(result);
}
