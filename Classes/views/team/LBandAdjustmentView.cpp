/*
 * Shows the main formation before a fight, lets the player reorder it by dragging, and teaches one
 * fixed drag to a new player. The formation in LMemory holds the order: a drop changes it there,
 * and reloadData then draws the page again from it. open has to give the helper to the formation,
 * push the tab and set the type, because the type decides which button and which captain skill
 * layer are seen. While NEWBIE_SECOND_STAGE is not done, teachDragging starts the lesson and
 * pointAtFight leads on to the fight button.
 */
#include "Classes/views/team/LBandAdjustmentView.h"

#include "Classes/memory/LMemory.h"
#include "Classes/module/LReward.h"
#include "Classes/module/LUserCard.h"
#include "Classes/module/LUserFormation.h"
#include "Classes/module/LUserSpirit.h"
#include "Classes/specs/LConfig.h"
#include "Classes/specs/LInfluenceSpec.h"
#include "Classes/utils/OpenConditions.h"
#include "Classes/views/common/LControlButton.h"
#include "Classes/views/home/Guide.h"
#include "Classes/views/home/MainScene.h"
#include "Classes/views/shared/LCardViewSmall.h"
#include "Classes/views/shared/LDialogView.h"
#include "Classes/views/shared/LUserCardViewMedium.h"
#include "Classes/views/spirits/LSpiritSelectView.h"
#include "Classes/views/team/TeamBoard.h"
#include "Classes/views/team/TeamGuide.h"
#include "Classes/views/team/TeamRules.h"
#include "engine/actions/Actions.h"
#include "mlib/c++/MLocalizationManager.h"
#include "mlib/ccext/MGrid.h"

const LayoutLoader<LBandAdjustmentView> LBandAdjustmentViewLoader;

namespace {

/// The guide has the player move the card in the middle of the back row to the front.
constexpr team::Drop GUIDED_DROP{.from = 4, .to = 1};
constexpr float FINGER_LIFTED_SCALE = 1.2f;

// Chooses between the two captain skill layers. A type not named here, FIGHT_GUILD_BOSS or
// FIGHT_NONE for instance, counts as fought with a helper.
bool isFoughtWithoutHelper(unsigned fightType) {
    return fightType == FIGHT_ARENA || fightType == FIGHT_PROTECT || fightType == FIGHT_FAIRYLAND;
}

}  // namespace

void LBandAdjustmentView::open(unsigned fightType, LOtherUser* helper) {
    // The helper enters the formation before the push, so the page finds the borrowed card when it
    // first draws. Null is passed on as well, which is how an opener asks for no helper.
    if (LUserFormation* formation = LMemory::SharedInstance()->formation()) formation->useCandidate(helper);
    // Code that runs during the push cannot rely on the type yet, since it is set only afterwards.
    if (auto* view = cast<LBandAdjustmentView>(MainScene::pushTab(TAB_BAND_ADJUSTMENT))) view->type(fightType);
}

void LBandAdjustmentView::bind(engine::Bindings& layout) {
    layout.member("grid", grid);
    layout.member("gridBandBg", gridBandBg);
    layout.member("lblCaptain", lblCaptain);
    layout.member("lblArenaCaptain", lblArenaCaptain);
    layout.member("lblFriendCaptainSkill", lblFriendCaptainSkill);
    layout.member("lblSpiritLv", lblSpiritLv);
    layout.member("btnFight", btnFight);
    layout.member("btnTransmit", btnTransmit);
    layout.member("layerArena", layerArena);
    layout.member("layerBattle", layerBattle);
    layout.member("layerSpirit", layerSpirit);
    layout.member("placeholderNewbie", placeholderNewbie);
    layout.member("viewCard", viewCard);
    layout.member("btnCover", btnCover);
    layout.member("spritLock", spritLock);
    layout.tap("onBackTapped", [] { MainScene::popTab(); });
    layout.tap("onFightTapped", this, &LBandAdjustmentView::onFightTapped);
    layout.tap("onSpiritCoverTapped", this, &LBandAdjustmentView::onSpiritCoverTapped);
}

void LBandAdjustmentView::onLoaded() {
    viewCard->hideBGIfDataEmpty(true);
    viewCard->setBGVisible(false);
    grid->addEventListener(mlib::MControl::EVENT_DROPPED, this, &LBandAdjustmentView::onTroopDragged);
    grid->addEventListener(mlib::MControl::EVENT_MOVED, team::liftCard, this);
    // Built once and later indexed by slot number in showCards, so this must happen before the
    // first reload.
    slotBackgrounds = team::buildHolders(gridBandBg, 1);
    lblSpiritLv->setVisible(false);
}

void LBandAdjustmentView::onEnterTransitionFinished() {
    Layer::onEnterTransitionFinished();
    reloadData();
}

void LBandAdjustmentView::onTabShown() {
    reloadData();
    // While the second stage is open only the drag lesson is given; the hint at the fight button
    // waits until that stage is done. A player past both stages sees no dialog.
    if (!guide::isDone(NEWBIE_SECOND_STAGE))
        teachDragging();
    else if (!guide::isDone(NEWBIE_THIRD_STAGE))
        LDialogView::showConversation(team::CONVERSATION_FIGHT_WITH_TEAM, btnFight);
}

void LBandAdjustmentView::reloadData() {
    const LUserFormation* formation = LMemory::SharedInstance()->formation();
    if (!formation) return;
    // The two buttons exclude each other: fairyland gets btnTransmit, and the other types get
    // btnFight.
    btnFight->setVisible(type() != FIGHT_FAIRYLAND);
    btnTransmit->setVisible(type() == FIGHT_FAIRYLAND);
    showCards(*formation);
    showCaptainSkills(*formation);
    showSpirit();
}

void LBandAdjustmentView::showCards(const LUserFormation& formation) {
    Array<Node> views;
    // Each slot gets a view, an empty one too, so a view's place in the array equals its slot
    // number.
    for (unsigned slot = 0; slot < LUserFormation::SLOT_COUNT; ++slot) {
        const unsigned recordId = formation.recordIdAt(slot);
        // slotFriend alone is not enough. With friendUserId 0 and slotFriend 3, slot 3 is drawn by
        // its own record id, as a card of the player's or as an empty plate.
        const bool isBorrowed = formation.friendUserId() != 0 && slot == formation.slotFriend();
        auto* view = team::createCardView();
        if (isBorrowed || recordId != 0) {
            view->card(isBorrowed ? formation.friendCard() : LMemory::SharedInstance()->getUserCard(recordId));
            view->isDragable(true);
            view->sripteFriend()->setVisible(isBorrowed);
            team::paintPlate(slotBackgrounds[slot], view->card());
        } else {
            team::paintEmptyPlate(slotBackgrounds[slot]);
        }
        views.add(view);
    }
    team::layOut(grid, views);
}

void LBandAdjustmentView::showCaptainSkills(const LUserFormation& formation) {
    const bool isAlone = isFoughtWithoutHelper(type());
    layerBattle->setVisible(!isAlone);
    layerArena->setVisible(isAlone);
    // The team's own skill goes to the label that belongs to the kind of fight, chosen by the same
    // test as the visible layer.
    team::showCaptainSkill(isAlone ? lblArenaCaptain : lblCaptain, team::captainSkillOf(formation));

    const LUserCard* borrowed = formation.friendCard();
    team::showCaptainSkill(lblFriendCaptainSkill,
                           borrowed ? LInfluenceSpec::getSkillById(borrowed->influence()) : nullptr);
}

void LBandAdjustmentView::showSpirit() {
    spiritCard(LMemory::SharedInstance()->getBandSpirit());
    viewCard->data(LReward::create(spiritCard()));
    lblSpiritLv->setVisible(spiritCard() != nullptr);
    if (spiritCard()) lblSpiritLv->setText(mlib::trf("Lv%u", spiritCard()->level()));

    // The lock follows the opening conditions alone and does not depend on whether a spirit is
    // set.
    const bool isOpen = lutils::checkOpenConditions(LConfig::sharedInstance()->spiritOpen());
    spritLock->setVisible(!isOpen);
    btnCover->isPlayEffect(isOpen);
}

void LBandAdjustmentView::onTroopDragged(mlib::MEvent* event) {
    // Without a valid drop the formation stays as it is, and the reload at the end draws the
    // dragged card back in its old slot.
    if (const auto drop = team::landCard(grid, event)) {
        const bool isGuided = !guide::isDone(NEWBIE_SECOND_STAGE);
        // During the lesson only the drag from slot 4 to slot 1 counts. A drag from 4 to 2 skips
        // the swap, so the player can try again.
        if (!isGuided || (drop->from == GUIDED_DROP.from && drop->to == GUIDED_DROP.to)) {
            if (isGuided) pointAtFight();
            LMemory::SharedInstance()->formation()->swap(drop->from, drop->to);
        }
    }
    reloadData();
}

void LBandAdjustmentView::onSpiritCoverTapped() {
    // showSpirit only draws the lock and does not disable the button, so the tap has to check the
    // conditions itself.
    if (!lutils::checkOpenConditionsForSpirit(true)) return;
    // The spirit chosen there leads the formation.
    if (auto* list = cast<LSpiritSelectView>(MainScene::pushTab(TAB_SPIRIT_SELECT))) list->updateCaptain(true);
}

// ---- The guide ----

void LBandAdjustmentView::teachDragging() {
    // After a lost second fight the card stands in front already, and the guide would wait for ever.
    if (LMemory::SharedInstance()->formation()->recordIdAt(GUIDED_DROP.from) == 0) return pointAtFight();
    team::reportSecondFightStep("kNewbieConverDragCard");
    newbieDialog = LDialogView::showConversation(team::CONVERSATION_DRAG_CARD, placeholderNewbie, placeholderNewbie,
                                                 false, nullptr, false);
    // As a child of the dialog the finger needs no cleanup of its own: it goes when pointAtFight
    // closes the dialog.
    if (newbieDialog) newbieDialog->addChild(createFinger(newbieDialog));
}

engine::Node* LBandAdjustmentView::createFinger(Node* stage) const {
    using namespace engine::actions;
    // The slots and the finger have different parents, so a slot's centre goes through world space
    // into the stage's space. The holders must already be in gridBandBg, which onLoaded sees to.
    const auto centreOf = [&](int slot) {
        const Node* holder = gridBandBg->nodes().at(slot);
        return stage->convertToNodeSpace(holder->convertToWorldSpace(holder->contentCenter()));
    };
    const Point start = centreOf(GUIDED_DROP.from);

    auto* finger = engine::Sprite::create("misc_finger.png");
    const float pressed = finger->scale();
    const float lifted = pressed * FINGER_LIFTED_SCALE;
    // Puts a corner of the sprite, not its middle, on the slot's centre.
    finger->setAnchorPoint({0, 1});
    finger->setPosition(start);
    finger->setScale(lifted);
    // One round takes 2.1 seconds: 0.3 to press and fade in, 1 to travel, 0.2 to rest, 0.3 to fade
    // out and 0.3 hidden. The last two actions take no time and restore the starting place and the
    // lifted size, so that the next round begins like the first.
    finger->runAction(
        repeatForever(sequence(parallel(scaleTo(0.3f, pressed), fadeIn(0.3f)), moveTo(1, centreOf(GUIDED_DROP.to)),
                               delay(0.2f), fadeOut(0.3f), delay(0.3f), place(start), scaleTo(0, lifted))));
    return finger;
}

void LBandAdjustmentView::pointAtFight() {
    // There is no dialog when teachDragging skipped the lesson, and the weak reference is also
    // empty once the dialog is gone.
    if (newbieDialog) newbieDialog->close();
    team::reportSecondFightStep("kNewbieConverClickFight");
    LDialogView::showConversation(team::CONVERSATION_TAP_FIGHT, btnFight);
}
