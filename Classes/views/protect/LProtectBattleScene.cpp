/*
 * Runs one raid on top of BattleHostScene. Entering subscribes to the end of the fight, and once
 * the transition is over the map picture is set and the fight starts. The map and the enemy's id
 * are read from LMemory, where LProtectTinaView::startRaid puts them, so they must be stored
 * before this scene opens.
 */
#include "Classes/views/protect/LProtectBattleScene.h"

#include "Classes/memory/LMemory.h"
#include "Classes/network/LMessageCenter.h"
#include "Classes/utils/Animations.h"
#include "Classes/utils/Tabs.h"
#include "Classes/utils/ViewEvents.h"
#include "Classes/views/battle/LBattleView.h"
#include "Classes/views/home/MainScene.h"
#include "Classes/views/protect/LProtectBattleVictory.h"
#include "engine/base/Boxed.h"
#include "engine/controls/Button.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

using namespace engine;

const LayoutLoader<LProtectBattleScene> LProtectBattleSceneLoader;

namespace {

constexpr const char* PROTECT_PAGE = "4";

}  // namespace

Scene* LProtectBattleScene::scene() {
    return Scene::create(createWithCCB(winSize()));
}

void LProtectBattleScene::bind(Bindings& layout) {
    layout.member("btnGo", btnGo);
    layout.member("viewBattle", viewBattle);
    layout.tap("onGoTapped", [] {});
}

void LProtectBattleScene::onEnter() {
    BattleHostScene::onEnter();
    // Subscribed here, ahead of fight() in onEnterTransitionFinished, so the end of the fight
    // cannot come before its listener.
    viewBattle()->addEventListener(events::FIGHT_ENDED, this, &LProtectBattleScene::onFightEnded);
}

void LProtectBattleScene::onEnterTransitionFinished() {
    BattleHostScene::onEnterTransitionFinished();
    reloadData();
    // The page names the map's picture in full.
    viewBattle()->spriteBg()->setImage(LMemory::SharedInstance()->protectTinaBattleMap());
    viewBattle()->spriteBg()->setPosition(getBgPosition(1));
    lutils::clear_cache();
    fight();
}

LHttpRequest* LProtectBattleScene::createFightRequest() {
    return LMessageCenter::SharedInstance()->startDriftEnemy(LMemory::SharedInstance()->protectTinaLegoinId());
}

void LProtectBattleScene::leave() {
    MainScene::switchToStage(STAGE_HOME);
    MainScene::switchTab(TAB_EVENTS, make<String>(PROTECT_PAGE), true);
}

void LProtectBattleScene::onFightEnded() {
    auto* result = LProtectBattleVictory::createWithCCB(winSize());
    // The outcome is set before the view is shown, because LProtectBattleVictory::onEnter reads
    // won() to choose its banner.
    result->won(hasWon());
    showResult(result);
}
