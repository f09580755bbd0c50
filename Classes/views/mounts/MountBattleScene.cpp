/*
 * Plays a guided lesson of two mount battles. The status kept in LMemory drives it: it goes into
 * the fight request, picks the conversation before the fight and decides what follows the end.
 * When a reply arrives, the speed tips are filled and placed before the battle view enters; they
 * show during the opening talk, and closing that talk starts the fighting. After the first fight
 * the status moves on and fight runs again; after the second, endLesson leaves for the home stage
 * and clears the status.
 */
#include "Classes/views/mounts/MountBattleScene.h"

#include "Classes/memory/LMemory.h"
#include "Classes/module/LBattleReport.h"
#include "Classes/module/LTroop.h"
#include "Classes/network/LHttpRequest.h"
#include "Classes/network/LMessageCenter.h"
#include "Classes/utils/Advice.h"
#include "Classes/utils/Animations.h"
#include "Classes/utils/Battle.h"
#include "Classes/utils/LayoutAdjusters.h"
#include "Classes/utils/Nodes.h"
#include "Classes/utils/Tabs.h"
#include "Classes/utils/ViewEvents.h"
#include "Classes/views/battle/LBattleCardView.h"
#include "Classes/views/battle/LBattleView.h"
#include "Classes/views/home/Guide.h"
#include "Classes/views/home/MainScene.h"
#include "Classes/views/shared/LDialogView.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "mlib/ccext/MGrid.h"

using namespace engine;
using namespace engine::actions;

const LayoutLoader<LMountSpeedTip> LMountSpeedTipLoader;
const LayoutLoader<MountBattleScene> MountBattleSceneLoader;

namespace {

// The lesson's conversations, before and after each of its fights.
constexpr unsigned BEFORE_FIRST = 116, AFTER_FIRST = 117, BEFORE_SECOND = 118, AFTER_SECOND = 119;
constexpr unsigned MOUNT_BUTTON_TALK = 120;
constexpr float TIP_RAISE = 105;
constexpr float LABEL_GAP = 10;

// The slot counts from 1, so a troop list is read at slot - 1. Entries pair with speedTips by
// index, and the two arrays must stay in the same order.
struct TipPlace {
    bool defending;
    unsigned slot;
};
/// The defenders' first and third cards, then the attackers'.
constexpr TipPlace TIP_PLACES[] = {{true, 1}, {true, 3}, {false, 1}, {false, 3}};

LMemory* memory() {
    return LMemory::SharedInstance();
}

void saveStatus(unsigned status) {
    memory()->mountBattleStatus(status);
    memory()->save();
}

}  // namespace

// ---- A speed tip ----

void LMountSpeedTip::bind(Bindings& layout) {
    layout.member("layerHolder", layerHolder);
    layout.member("lblDes", lblDes);
    layout.member("lblSpeed", lblSpeed);
}

void LMountSpeedTip::onEnterTransitionFinished() {
    Layer::onEnterTransitionFinished();
    reloadData();
}

void LMountSpeedTip::setSpeed(unsigned speed) {
    lblSpeed->setText(std::to_string(speed));
    // A number with more digits is wider, so the labels are arranged again after the text changes.
    reloadData();
}

void LMountSpeedTip::reloadData() {
    // The holder takes over the width of the arranged pair and keeps its height.
    const float width = lutils::arrange_nodes_Horizontal(lblDes, {{LABEL_GAP, lblSpeed}});
    layerHolder->setContentSize({width, layerHolder->height()});
}

void LMountSpeedTip::showEff() {
    for (Label* label : std::initializer_list<Label*>{lblDes, lblSpeed})
        label->runAction(repeatForever(sequence(fadeOut(1), fadeIn(1))));
}

void LMountSpeedTip::stopEff() {
    lblDes->stopAllActions();
    lblSpeed->stopAllActions();
    // Stopping in the middle of a fade leaves the labels half transparent, so full opacity is put
    // back.
    lutils::set_opacity_for_all_children(this, 255);
}

// ---- The lesson ----

Scene* MountBattleScene::scene() {
    return Scene::create(createWithCCB(winSize()));
}

void MountBattleScene::bind(Bindings& layout) {
    layout.member("viewBattle", viewBattle);
    layout.member("layerContent", layerContent);
    // Layout names count from 1: speedTips[0] is bound to "speedTip1".
    for (std::size_t index = 0; index < speedTips.size(); ++index)
        layout.member("speedTip" + std::to_string(index + 1), speedTips[index]);
}

void MountBattleScene::onLoaded() {
    viewBattle()->addEventListener(events::FIGHT_ENDED, this, &MountBattleScene::onFightEnded);
    viewBattle()->addEventListener(events::BEFORE_SHOW_WAVE_TITLE, this, &MountBattleScene::showEffBeforeFight);
    for (LMountSpeedTip* tip : speedTips) tip->setVisible(false);
}

void MountBattleScene::onEnter() {
    BattleHostScene::onEnter();
    viewBattle()->spriteBg()->setImage("campaign/7.jpg");
    reloadData();
}

void MountBattleScene::onEnterTransitionFinished() {
    BattleHostScene::onEnterTransitionFinished();
    lutils::clear_cache();
    fight();
}

LHttpRequest* MountBattleScene::createFightRequest() {
    // The status is read when the request is built, so it must be set before fight is called.
    return LMessageCenter::SharedInstance()->simulateMountBattle(memory()->mountBattleStatus());
}

void MountBattleScene::onFightReply(LHttpResponse& reply) {
    for (std::size_t index = 0; index < speedTips.size(); ++index) {
        const TipPlace place = TIP_PLACES[index];
        const Array<LTroop> troops = place.defending ? memory()->defTroops() : memory()->atkTroops();
        // With no list, or one too short for the slot, the tip shows 0. Slot 3 needs three troops
        // and reads index 2; with two troops there is none.
        const LTroop* troop = troops && place.slot <= troops.size() ? troops.at(place.slot - 1) : nullptr;
        speedTips[index]->setSpeed(troop ? troop->speed() : 0);
    }
    takeReport(reply.context<LBattleReport>(), reply["battle"]["type"].asUInt());
    initSpeedTipsPos();
    viewBattle()->enterBattle();
}

void MountBattleScene::initSpeedTipsPos() {
    for (std::size_t index = 0; index < speedTips.size(); ++index) {
        const TipPlace place = TIP_PLACES[index];
        const Point world = viewBattle()->getCardPosition(place.defending, place.slot);
        // The card's position is converted into the content layer's coordinates and then raised: a
        // card at y 200 there puts its tip at 305.
        speedTips[index]->setPosition(layerContent->convertToNodeSpace(world) + Point{0, TIP_RAISE});
    }
}

/// The speeds show, and the first cards of both sides blink, while the guide explains who strikes first.
void MountBattleScene::showEffBeforeFight() {
    // Normal pace for the talk; the player's battle speed returns when it closes.
    lutils::set_campaign_battle_speed(1);
    for (LMountSpeedTip* tip : speedTips) tip->setVisible(true);
    // Tips 0 and 2 are slot 1 of either side in TIP_PLACES, matching the two cards that blink.
    speedTips[0]->showEff();
    speedTips[2]->showEff();
    LBattleCardView* attacker = viewBattle()->getBattleCardView(true, 1);
    LBattleCardView* defender = viewBattle()->getBattleCardView(false, 1);
    for (LBattleCardView* unit : {attacker, defender})
        if (unit) unit->showFadeInOutAni(1);

    const unsigned status = memory()->mountBattleStatus();
    const unsigned talk = status == FIRST_BATTLE ? BEFORE_FIRST : status == SECOND_BATTLE ? BEFORE_SECOND : 0;
    // Without a conversation the fight goes on at once.
    guide::whenClosed(LDialogView::showConversation(talk),
                      [self = Ref(this), attacker = Ref(attacker), defender = Ref(defender)] {
                          // Undoes the whole display before the fight starts. The references
                          // captured above keep the scene and both cards alive until the talk is
                          // closed.
                          for (LMountSpeedTip* tip : self->speedTips) tip->setVisible(false);
                          self->speedTips[0]->stopEff();
                          self->speedTips[2]->stopEff();
                          for (LBattleCardView* unit : {attacker.get(), defender.get()}) {
                              // A side may have no card in its first slot.
                              if (!unit) continue;
                              unit->stopAllActions();
                              // The blink may have been stopped while the card was partly faded.
                              unit->setOpacity(255);
                          }
                          lutils::restore_battle_speed();
                          self->viewBattle()->startBattle();
                      });
}

void MountBattleScene::onFightEnded() {
    lutils::set_campaign_battle_speed(1);
    switch (memory()->mountBattleStatus()) {
        case FIRST_BATTLE:
            guide::whenClosed(LDialogView::showConversation(AFTER_FIRST), [self = Ref(this)] {
                // Saved before fight, whose request reads the status; an app started again from
                // here resumes at the second battle.
                saveStatus(SECOND_BATTLE);
                self->fight();
            });
            break;
        case SECOND_BATTLE:
            guide::whenClosed(LDialogView::showConversation(AFTER_SECOND), [self = Ref(this)] { self->endLesson(); });
            break;
        // With another status the scene stays as it is and no further fight begins.
        default: break;
    }
}

void MountBattleScene::endLesson() {
    if (memory()->hasMountGuide()) {
        // On the guided path the next conversation is stored before the home stage opens, and the
        // guide flag is cleared, so a repeat of the lesson takes the other branch and ends on the
        // training page with the tips open.
        memory()->curConversationID(MOUNT_BUTTON_TALK);
        memory()->hasMountGuide(false);
        MainScene::switchToStage(STAGE_HOME);
    } else {
        MainScene::switchToStage(STAGE_HOME);
        MainScene::switchTab(TAB_MOUNT_TRAIN);
        lutils::show_mount_tips_view();
    }
    // Comes last, so that this one save follows the changes to the guide's state. With the status
    // cleared there is no lesson left to resume.
    saveStatus(NONE);
}
