/*
 * Carries a fight from the request to the result popup for the scenes derived from it. fight sends
 * the request that the scene creates; a reply loads the battle view, and enterField lets the
 * attackers dash before the battle begins. A network error offers a retry, while other failures
 * wait for the alert to close and then leave. The name bar works apart from this and is laid out
 * anew whenever names are shown.
 */
#include "Classes/views/battle/BattleHostScene.h"

#include <algorithm>

#include "Classes/audio/LAudio.h"
#include "Classes/module/LBattleReport.h"
#include "Classes/module/LUserSpirit.h"
#include "Classes/network/LHttpRequest.h"
#include "Classes/specs/LSpiritSpec.h"
#include "Classes/utils/Labels.h"
#include "Classes/utils/Tabs.h"
#include "Classes/views/battle/FightReply.h"
#include "Classes/views/battle/LBattleView.h"
#include "Classes/views/common/LAlertView.h"
#include "Classes/views/home/MainScene.h"
#include "engine/actions/Actions.h"
#include "engine/controls/Button.h"
#include "engine/render/Scale9Sprite.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/text/Label.h"
#include "mlib/c++/MLocalizationManager.h"
#include "mlib/c++/mlib_utils.h"
#include "mlib/ccext/MGrid.h"
#include "mlib/ccext/MScreenManager.h"

using namespace engine;
using namespace engine::actions;
using mlib::tr;

// ---- The name bar ----

void BattleNameBar::bind(Bindings& layout) {
    layout.member("layerName", layerName);
    layout.member("spriteNameBG", spriteNameBG);
    layout.member("lblNameAtk", lblNameAtk);
    layout.member("lblVS", lblVS);
    layout.member("lblNameDef", lblNameDef);
}

void BattleNameBar::show(const std::string& attacker, bool isAttackerLegend, const std::string& defender,
                         bool isDefenderLegend) {
    lblNameAtk->setText(attacker);
    lblNameDef->setText(defender);
    lutils::set_legend_name_color(lblNameAtk, "", isAttackerLegend);
    lutils::set_legend_name_color(lblNameDef, "", isDefenderLegend);
    shareRoom();
    adjustName();
}

void BattleNameBar::shareRoom() {
    // Each name's own room is the one the layout gives it; the bar must stay clear of the skip button beside it.
    if (!ownRoom) ownRoom = lblNameAtk->maxWidth();
    lblNameAtk->setMaxWidth(0);
    lblNameDef->setMaxWidth(0);
    // With a room of 100 each, names of 60 and 150 count as 60 and 100. The limits become 100 and
    // 140, so the names take 60 + 140 = 200 together. Two long names get 100 each.
    const float attacker = std::min(lblNameAtk->width(), ownRoom);
    const float defender = std::min(lblNameDef->width(), ownRoom);
    lblNameAtk->setMaxWidth(2 * ownRoom - defender);
    lblNameDef->setMaxWidth(2 * ownRoom - attacker);
}

// Works from left to right, each position resting on the width before it, so the names' limits
// must be settled first. With widths 60, 30 and 140, the names start at 20 and 120, "VS" at 85,
// and the bar is 280 wide.
void BattleNameBar::adjustName() {
    constexpr float MARGIN = 20, GAP = 5;
    lblNameAtk->setPositionX(MARGIN);
    lblVS->setPositionX(MARGIN + lblNameAtk->width() + GAP);
    lblNameDef->setPositionX(lblVS->positionX() + lblVS->width() + GAP);

    // The layout shows the plate at half its size.
    const Size bar(lblNameDef->positionX() + lblNameDef->width() + MARGIN, layerName->height());
    spriteNameBG->setPosition(0, 0);
    spriteNameBG->setPreferredSize(bar * 2 / director().contentScaleFactor());
}

// ---- The frame ----

BattleHostScene::BattleHostScene() {
    LAudio::playMusic(AudioMusic_t::Battle);
}

Point BattleHostScene::getBgPosition(unsigned step) const {
    const Sprite* background = viewBattle()->spriteBg();
    // The surplus is what the scaled background has beyond the window's height. With 1500 against
    // 900 it is 600, so steps 0, 1 and 2 give -200, -400 and -600. A step above 2 would move the
    // picture past its top edge.
    const float surplus = background->height() * background->scaleY() - winSize().height;
    return {background->positionX(), -surplus / 3 * (step + 1)};
}

void BattleHostScene::showMap(const std::string& map) {
    viewBattle()->spriteBg()->setImage("campaign/" + map + ".jpg");
    // Comes after setImage, because the position is worked out from the new picture's height.
    viewBattle()->spriteBg()->setPosition(getBgPosition(1));
}

void BattleHostScene::showOneOfMaps(const std::string& list) {
    const auto maps = mlib::split_string(list, ",");
    // The check for an empty list also keeps size() - 1 from wrapping round to a huge number.
    if (!maps.empty()) showMap(maps[mlib::rand_in_range(0, maps.size() - 1)]);
}

void BattleHostScene::fight() {
    LHttpRequest* request = createFightRequest();
    if (!request) return;
    // Both handlers hold a reference to the scene, which keeps it alive until the request is done.
    // A reply that comes when the scene is no longer running is dropped.
    request->onSuccess([self = Ref(this)](LHttpResponse& reply) {
        if (self->isRunning()) self->onFightReply(reply);
    });
    request->onAnyFailure([self = Ref(this)](LHttpResponse& reply) {
        if (self->isRunning()) self->onFightFailed(reply);
    });
    request->send();
}

void BattleHostScene::onFightReply(LHttpResponse& reply) {
    // The battle view needs the fight before the bars are set up and the dash begins.
    takeFight(reply);
    viewBattle()->initSpiritFuryBar();
    enterField();
}

void BattleHostScene::takeFight(LHttpResponse& reply) {
    battle::takeFightReply(viewBattle(), reply);
}

void BattleHostScene::takeReport(LBattleReport* report, unsigned battleType) {
    viewBattle()->report(report);
    viewBattle()->isAdjustable(false);
    viewBattle()->gridAttackers()->setVisible(true);
    viewBattle()->battleType(battleType);
}

void BattleHostScene::enterField(engine::Node* clock) {
    const float seconds = viewBattle()->move(LBattleMoveParam::createDash(getBgPosition(2), true));
    (clock ? clock : this)->runAction(sequence(delay(seconds), call([this] {
                                                   viewBattle()->stop();
                                                   viewBattle()->enterBattle();
                                               })));
}

LUserSpirit* BattleHostScene::spiritOf(JsonView side) {
    const JsonView record = side["spirit"];
    LUserSpirit* spirit = LUserSpirit::create(LSpiritSpec::getSpiritById(record["spirit_id"].asUInt()));
    if (spirit) spirit->parseBattlecries(record["battlecries"]);
    return spirit;
}

void BattleHostScene::onFightFailed(LHttpResponse& reply) {
    // Checked again on each scheduled update until the alert is gone.
    if (reply.returnCode() != RC_NETWORK_ERROR) return schedule(&BattleHostScene::leaveWhenAlertIsClosed);
    LAlertView::ShowAlert(tr("网络错误，请重试！"), "", tr("重试"), "",
                          [self = Ref(this)](const std::string&) { self->fight(); });
    // The retry alert above answers this error, so the reply is marked as dealt with.
    reply.isErrorHandled(true);
}

/// The alert is the request centre's, which tells nobody when it closes.
void BattleHostScene::leaveWhenAlertIsClosed() {
    // Popups are looked for among the scene's siblings; as long as one is open, the check waits
    // for the next update.
    for (Node* node : parent()->children()) {
        if (cast<mlib::MPopupContainer>(node)) return;
    }
    unschedule(&BattleHostScene::leaveWhenAlertIsClosed);
    // The time scale belongs to the director and would otherwise carry over into the next scene.
    director().setTimeScale(1);
    // The answer to some alerts is another scene.
    if (!director().pendingScene()) leave();
}

void BattleHostScene::leave() {
    MainScene::switchToStage(STAGE_HOME);
}

bool BattleHostScene::hasWon() const {
    // A fight without a report counts as lost.
    return viewBattle()->report() && viewBattle()->report()->won();
}

void BattleHostScene::showResult(Node* resultView) {
    viewBattle()->btnSpeed()->setEnabled(false);
    // Back to normal speed before the popup opens, so that it does not run at the speed of the
    // fight.
    director().setTimeScale(1);
    LAudio::playEffect(hasWon() ? AudioEffect_t::BattleWin : AudioEffect_t::BattleLose);
    mlib::MScreenManager::popup(resultView);
}
