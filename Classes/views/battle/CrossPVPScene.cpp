/*
 * Plays a fight between two named sides and then leads back to the tournament tab. Once the
 * opening transition is over, the scene builds its result view and sends the request; the reply
 * fills in the names, the field and both spirits before the units enter. The battle view then
 * reports the start, which reveals the quit button, and the end, which shows the result.
 */
#include "Classes/views/battle/CrossPVPScene.h"

#include "Classes/audio/LAudio.h"
#include "Classes/memory/LMemory.h"
#include "Classes/module/LBattleReport.h"
#include "Classes/module/LUserSpirit.h"
#include "Classes/network/LHttpRequest.h"
#include "Classes/network/LMessageCenter.h"
#include "Classes/specs/LConfig.h"
#include "Classes/specs/LSpiritSpec.h"
#include "Classes/utils/Animations.h"
#include "Classes/utils/Battle.h"
#include "Classes/utils/Tabs.h"
#include "Classes/utils/ViewEvents.h"
#include "Classes/views/battle/LBattleResultBaseView.h"
#include "Classes/views/battle/LBattleView.h"
#include "Classes/views/home/MainScene.h"
#include "engine/controls/Button.h"
#include "engine/render/Scale9Sprite.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/text/Label.h"
#include "mlib/ccext/MScreenManager.h"

using namespace engine;

const LayoutLoader<CrossPVPScene> CrossPVPSceneLoader;

namespace {

// Both ends share it, so 10 is left on each side.
constexpr float NAME_BAR_MARGIN = 20;
/// Between a name and the sign.
constexpr float NAME_GAP = 6;
constexpr float NAME_BAR_HEIGHT = 36;

// May answer null when no spirit can be made for the id; the cries are then left unparsed and the
// null goes on to the battle view.
LUserSpirit* spiritFor(JsonView id, JsonView cries) {
    LUserSpirit* spirit = LUserSpirit::create(LSpiritSpec::getSpiritById(id.asUInt()));
    if (spirit) spirit->parseBattlecries(cries);
    return spirit;
}

}  // namespace

Scene* CrossPVPScene::scene() {
    return Scene::create(createWithCCB(winSize()));
}

void CrossPVPScene::bind(Bindings& layout) {
    layout.member("viewBattle", viewBattle);
    layout.member("lblNameAtk", lblNameAtk);
    layout.member("lblNameDef", lblNameDef);
    layout.member("lblVs", lblVs);
    layout.member("spriteLblBg", spriteLblBg);
    layout.member("btnQuit", btnQuit);
    layout.tap("onQuitTapped", this, &CrossPVPScene::onQuitTapped);
}

void CrossPVPScene::onLoaded() {
    viewBattle()->addEventListener(events::FIGHT_ENDED, this, &CrossPVPScene::onFightEnded);
    // The names stay hidden until the reply brings them, and the quit button until the battle
    // starts.
    for (Node* hidden : std::initializer_list<Node*>{lblNameAtk, lblNameDef, btnQuit}) hidden->setVisible(false);
}

void CrossPVPScene::onEnter() {
    BattleHostScene::onEnter();
    showOneOfMaps(LConfig::sharedInstance()->arenaMap());
    // The scene is held weakly, so that a listener kept by its own battle view cannot keep it
    // alive.
    viewBattle()->addEventListener(events::START_BATTLE, [self = Weak(this)] {
        if (self) self->btnQuit->setVisible(true);
    });
}

void CrossPVPScene::onEnterTransitionFinished() {
    BattleHostScene::onEnterTransitionFinished();
    reloadData();
    lutils::clear_cache();
    result = LBattleResultBaseView::createWithCCB(winSize());
    viewBattle()->prefetchForTheEnd(result);
    fight();
}

LHttpRequest* CrossPVPScene::createFightRequest() {
    return LMessageCenter::SharedInstance()->fightCrossPVP(LMemory::SharedInstance()->pvpRecordId());
}

void CrossPVPScene::onFightReply(LHttpResponse& reply) {
    showNames(reply["name_btm"].asString(), reply["name_top"].asString());
    takeFight(reply);
    viewBattle()->spiritSelf(spiritFor(reply["spirit_btm"], reply["battlecry_btm"]));
    viewBattle()->spiritOppo(spiritFor(reply["spirit_top"], reply["battlecry_top"]));
    // Comes last, when the report, the starting furies and both spirits are in place.
    viewBattle()->initSpiritFuryBar();
    // The tournament times the dash on the battle's background, which the dash itself moves.
    enterField(viewBattle()->spriteBg());
}

/// The bar is twice the longer name wide, so that the sign between them stays in the middle.
void CrossPVPScene::showNames(const std::string& bottom, const std::string& top) {
    lblNameAtk->setVisible(true);
    lblNameDef->setVisible(true);
    lblNameAtk->setText(bottom);
    lblNameDef->setText(top);
    // Measured after both texts are set, since the widths follow from them.
    const float longer = std::max(lblNameAtk->width(), lblNameDef->width());
    const float sign = lblVs->width() + 2 * NAME_GAP;
    // With names 100 and 60 wide and a sign of 30, the sign takes 42 with its gaps and the bar
    // 262. The sign then stands at 131 and the names at 110 and 152.
    const float bar = 2 * longer + sign + NAME_BAR_MARGIN;
    lblVs->setPositionX(bar / 2);
    spriteLblBg->setPreferredSize({bar, NAME_BAR_HEIGHT});
    lblNameAtk->setPositionX(bar / 2 - sign / 2);
    lblNameDef->setPositionX(bar / 2 + sign / 2);
}

void CrossPVPScene::onQuitTapped() {
    lutils::get_effect_container_for_battle(viewBattle())->removeAllChildren();
    viewBattle()->isStopAction(true);
    viewBattle()->endFight();
}

void CrossPVPScene::onFightEnded() {
    // The first report of the end counts; another would add a second listener to the result and
    // show it again.
    if (isEnded) return;
    isEnded = true;
    // Covers a fight that ends before the transition has finished and the result was made.
    if (!result) result = LBattleResultBaseView::createWithCCB(winSize());
    result->won(hasWon());
    // The listener captures nothing, so the result view holds no reference back to the scene that
    // owns it.
    result->addEventListener(LBattleResultBaseView::EVENT_CLOSE_BATTLE_RESULT_VIEW, [] {
        MainScene::switchToStage(STAGE_HOME);
        MainScene::switchTab(TAB_CROSS_PVP);
    });
    showResult(result);
}
