/*
 * Plays a simulated fight on a random map, using the request, retry and dash of BattleHostScene.
 * The map is chosen on entering, and the fight is requested once the transition has finished.
 * Failures lead to the landing scene instead of home.
 */
#include "Classes/views/battle/BattleSimScene.h"

#include "Classes/network/LMessageCenter.h"
#include "Classes/utils/Animations.h"
#include "Classes/views/battle/LBattleView.h"
#include "Classes/views/boot/LandingScene.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/text/Label.h"
#include "mlib/c++/mlib_utils.h"

using namespace engine;

const LayoutLoader<BattleSimScene> BattleSimSceneLoader;

Scene* BattleSimScene::scene() {
    return Scene::create(createWithCCB(winSize()));
}

void BattleSimScene::bind(Bindings& layout) {
    layout.member("viewBattle", viewBattle);
    layout.member("lblNameAtk", lblNameAtk);
    layout.member("lblNameDef", lblNameDef);
    layout.tap("onRetryTapped", this, &BattleSimScene::onRetryTapped);
}

void BattleSimScene::onEnter() {
    BattleHostScene::onEnter();
    // Draws one of the pictures "campaign/1.jpg" to "campaign/5.jpg".
    showMap(std::to_string(mlib::rand_in_range(1, 5)));
}

void BattleSimScene::onEnterTransitionFinished() {
    BattleHostScene::onEnterTransitionFinished();
    lutils::clear_cache();
    fight();
}

LHttpRequest* BattleSimScene::createFightRequest() {
    return LMessageCenter::SharedInstance()->simulateBattle();
}

void BattleSimScene::leave() {
    director().replaceScene(LandingScene::scene());
}

void BattleSimScene::onRetryTapped() {
    // Starting over builds a whole new scene, which draws a map and requests a fight again.
    director().replaceScene(scene());
}
