/*
 * Plays a fight of the ladder arena, or replays an old one, within the frame of BattleHostScene.
 * Entering notes the rank and listens to the battle view; once the transition is over, the result
 * popup is built and the request goes out. The fight ends by the view's event or by the skip
 * button, and both lead to fightEnded, which fills in the popup. The replay changes the request
 * and marks the battle view before the reply is played.
 */
#include "Classes/views/battle/ArenaScene.h"

#include "Classes/memory/LMemory.h"
#include "Classes/module/LOtherUser.h"
#include "Classes/module/LUser.h"
#include "Classes/module/LUserSpirit.h"
#include "Classes/network/LHttpRequest.h"
#include "Classes/network/LMessageCenter.h"
#include "Classes/specs/LConfig.h"
#include "Classes/utils/Animations.h"
#include "Classes/utils/Battle.h"
#include "Classes/utils/ViewEvents.h"
#include "Classes/views/battle/LArenaRewardView.h"
#include "Classes/views/battle/LBattleView.h"
#include "engine/controls/Button.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

using namespace engine;

const LayoutLoader<ArenaScene> ArenaSceneLoader;
const LayoutLoader<ArenaReplayScene> ArenaReplaySceneLoader;

Scene* ArenaScene::scene() {
    return Scene::create(createWithCCB(winSize()));
}

void ArenaScene::bind(Bindings& layout) {
    layout.member("viewBattle", viewBattle);
    nameBar.bind(layout);
    layout.member("btnSkip", btnSkip);
    layout.tap("onSkipTapped", this, &ArenaScene::onSkipTapped);
}

void ArenaScene::onEnter() {
    BattleHostScene::onEnter();
    // Read before the request goes out, so that offerSkip and the result popup have the rank from
    // before the fight.
    oldRank(LMemory::SharedInstance()->rank());
    viewBattle()->addEventListener(events::FIGHT_ENDED, this, &ArenaScene::onFightEnded);
    viewBattle()->addEventListener(events::START_BATTLE, this, &ArenaScene::offerSkip);
}

void ArenaScene::onEnterTransitionFinished() {
    BattleHostScene::onEnterTransitionFinished();
    lutils::clear_cache();
    showOneOfMaps(LConfig::sharedInstance()->arenaMap());
    // Hidden until START_BATTLE, when offerSkip decides whether it may be used.
    btnSkip->setVisible(false);
    result = LArenaRewardView::createWithCCB(winSize());
    viewBattle()->prefetchForTheEnd(result);
    fight();
    reloadData();
}

// Without a player the bar keeps its names; without an opponent the second name is empty.
void ArenaScene::reloadData() {
    const LUser* player = LMemory::SharedInstance()->hostProfile();
    const LOtherUser* opponent = LMemory::SharedInstance()->opponent();
    if (!player) return;
    nameBar.show(player->nickname(), player->isLegend(), opponent ? opponent->nickname() : "",
                 opponent && opponent->isLegend());
}

LHttpRequest* ArenaScene::createFightRequest() {
    return LMessageCenter::SharedInstance()->challengeArenaOpponent();
}

void ArenaScene::onFightReply(LHttpResponse& reply) {
    badgeGot(reply["badge"].asUInt());
    BattleHostScene::onFightReply(reply);
}

/// A fight for a better place has to be watched.
void ArenaScene::offerSkip() {
    const LOtherUser* opponent = LMemory::SharedInstance()->opponent();
    // A smaller number is a better rank: at rank 12 the button shows against rank 30 but not
    // against rank 5. A replay can be skipped in either case.
    btnSkip->setVisible(isReplay() || (opponent && oldRank() <= opponent->rank()));
}

void ArenaScene::onSkipTapped() {
    doQuitCampaign();
}

void ArenaScene::doQuitCampaign() {
    // Set before the fight is cut short, so that a FIGHT_ENDED event arriving from here on is
    // ignored by onFightEnded and the result is not shown twice.
    isQuit = true;
    lutils::get_effect_container_for_battle(viewBattle())->removeAllChildren();
    viewBattle()->createFinishAction();
    fightEnded();
}

void ArenaScene::onFightEnded() {
    if (!isQuit) fightEnded();
}

void ArenaScene::fightEnded() {
    btnSkip->setEnabled(false);
    // Normally made in onEnterTransitionFinished; this covers an end that comes without it.
    if (!result) result = LArenaRewardView::createWithCCB(winSize());
    result->won(hasWon());
    result->isReplay(isReplay());
    result->badgeGot(badgeGot());
    result->oldRank(oldRank());
    showResult(result);
}

// ---- The replay ----

Scene* ArenaReplayScene::scene() {
    return Scene::create(createWithCCB(winSize()));
}

LHttpRequest* ArenaReplayScene::createFightRequest() {
    const auto* memory = LMemory::SharedInstance();
    // Without both ids there is nothing to ask for, and fight sends no request.
    if (memory->playingRecordId() == 0 || memory->playingRecordDetailId() == 0) return nullptr;
    return LMessageCenter::SharedInstance()->replayBattleRecord(memory->playingRecordId(),
                                                                memory->playingRecordDetailId());
}

void ArenaReplayScene::onFightReply(LHttpResponse& reply) {
    // The replay flag and both spirits must be set before the inherited handler runs, since that
    // one sets up the fury bars and starts the dash.
    viewBattle()->isReplay(true);
    viewBattle()->spiritSelf(spiritOf(reply["battle"]["attacker"]));
    viewBattle()->spiritOppo(spiritOf(reply["battle"]["defender"]));
    ArenaScene::onFightReply(reply);
    reloadData();
}
