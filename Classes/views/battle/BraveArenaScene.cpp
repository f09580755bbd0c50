/*
 * Plays a fight against the brave arena opponent held in LMemory. When the transition ends, the
 * result popup is prepared, the fight is requested, and the map and names are shown. The reply
 * takes the default path of BattleHostScene, and the battle view's FIGHT_ENDED event brings up the
 * popup.
 */
#include "Classes/views/battle/BraveArenaScene.h"

#include "Classes/memory/LMemory.h"
#include "Classes/module/LUserBraveArena.h"
#include "Classes/network/LMessageCenter.h"
#include "Classes/specs/LConfig.h"
#include "Classes/utils/Animations.h"
#include "Classes/utils/ViewEvents.h"
#include "Classes/views/battle/LBattleView.h"
#include "Classes/views/battle/LBraveArenaBattleResultView.h"
#include "engine/base/Random.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

using namespace engine;

const LayoutLoader<BraveArenaScene> BraveArenaSceneLoader;

namespace {

std::string nicknameOf(const LBraveArenaSide* side) {
    return side ? side->nickname() : "";
}

}  // namespace

Scene* BraveArenaScene::scene() {
    return Scene::create(createWithCCB(winSize()));
}

void BraveArenaScene::bind(Bindings& layout) {
    // The layout's name for this member differs from the "viewBattle" of the other battle scenes.
    layout.member("battleView", viewBattle);
    nameBar.bind(layout);
}

void BraveArenaScene::onLoaded() {
    viewBattle()->addEventListener(events::FIGHT_ENDED, this, &BraveArenaScene::onFightEnded);
}

void BraveArenaScene::onEnterTransitionFinished() {
    BattleHostScene::onEnterTransitionFinished();
    lutils::clear_cache();
    result = LBraveArenaBattleResultView::createWithCCB(winSize());
    viewBattle()->prefetchForTheEnd(result);
    fight();
    reloadData();
}

void BraveArenaScene::reloadData() {
    const auto& maps = LConfig::sharedInstance()->braveArenaMap();
    // The list holds numbers that name the pictures, and each call draws anew. An empty list
    // leaves the background as it is.
    if (!maps.empty()) showMap(std::to_string(maps[random::below(maps.size())]));
    const auto* memory = LMemory::SharedInstance();
    nameBar.show(nicknameOf(memory->braveArenaSelf()), false, nicknameOf(memory->braveArenaFight()), false);
}

LHttpRequest* BraveArenaScene::createFightRequest() {
    auto* opponent = LMemory::SharedInstance()->braveArenaFight();
    // Without an opponent no request is sent, so no fight starts.
    return opponent ? LMessageCenter::SharedInstance()->braveArenaFight(opponent) : nullptr;
}

void BraveArenaScene::onFightEnded() {
    if (!result) result = LBraveArenaBattleResultView::createWithCCB(winSize());
    result->won(hasWon());
    showResult(result);
}
