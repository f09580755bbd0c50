/*
 * Shows the formation with one slot selected and offers what can be done with that slot's card.
 * reloadData first settles slotSelected and then derives the slots, the totals and the buttons
 * from it and from the formation in LMemory. It also puts the targets for the growth tab into
 * LMemory, where onEnhance and onEvolve expect them. Drags change the formation in memory at once
 * and raise isFormationChanged, and onExit sends the order to the server if that flag is up.
 */
#include "Classes/views/team/LBandDetailView.h"

#include "Classes/android/ReyunTracker.h"
#include "Classes/audio/LAudio.h"
#include "Classes/memory/LMemory.h"
#include "Classes/module/LUser.h"
#include "Classes/module/LUserCard.h"
#include "Classes/module/LUserFormation.h"
#include "Classes/network/LHttpRequest.h"
#include "Classes/network/LMessageCenter.h"
#include "Classes/specs/LConfig.h"
#include "Classes/utils/OpenConditions.h"
#include "Classes/utils/ViewEvents.h"
#include "Classes/views/cardlist/CardDetailLink.h"
#include "Classes/views/common/LTextTooltipView.h"
#include "Classes/views/growth/EvolveRules.h"
#include "Classes/views/growth/LMainSceneGrowthView.h"
#include "Classes/views/home/Entrances.h"
#include "Classes/views/home/Guide.h"
#include "Classes/views/home/MainScene.h"
#include "Classes/views/shared/LDialogView.h"
#include "Classes/views/shared/LUserCardViewMedium.h"
#include "Classes/views/team/TeamBoard.h"
#include "Classes/views/team/TeamGuide.h"
#include "mlib/c++/MLocalizationManager.h"
#include "mlib/ccext/MGrid.h"

using mlib::MControl;
using mlib::tr;

const LayoutLoader<LBandDetailView> LBandDetailViewLoader;

namespace {

constexpr float PLATE_SCALE = 0.5f;
// 170 of 255 is about two thirds opaque.
constexpr uint8_t HELPER_CAPTION_OPACITY = 170;

LMemory& memory() {
    return *LMemory::SharedInstance();
}

void chooseToEnhance(LUserCard* card) {
    memory().enhanceTargetCard(card);
    // A fresh list, so materials picked for an earlier card are not carried over to this one.
    memory().enhanceMaterialCards(Array<LUserCard>::create());
}

void forgetGrowthTargets() {
    chooseToEnhance(nullptr);
    memory().evolveSrcCard(nullptr);
    memory().evolveDstCard(nullptr);
}

/// Unlike a free slot's hint it asks for no tap, so it does not blink.
void captionHelpersPlace(engine::Label* hint) {
    hint->setText(tr("Helper's place"));
    // A blink still running would overwrite the opacity set next.
    hint->stopAllActions();
    hint->setOpacity(HELPER_CAPTION_OPACITY);
}

void openCardList(int slot) {
    MainScene::pushTab(TAB_TEAM_SELECT, tabNumber(slot));
}

}  // namespace

void LBandDetailView::bind(engine::Bindings& layout) {
    layout.member("btnCaptain", btnCaptain);
    layout.member("btnEvolve", btnEvolve);
    layout.member("btnEnhance", btnEnhance);
    layout.member("btnTip", btnTip);
    layout.member("btnChange", btnChange);
    layout.member("gridBand", gridBand);
    layout.member("gridBandBg", gridBandBg);
    layout.member("lblAbility", lblAbility);
    layout.member("lblSupply", lblSupply);
    layout.member("lblInfluence", lblInfluence);
    layout.member("supplyLayer", supplyLayer);
    layout.member("abilityLayer", abilityLayer);
    layout.member("layerTip", layerTip);
    layout.tap("onCaptainTapped", this, &LBandDetailView::onCaptainTapped);
    layout.tap("onEnhance", this, &LBandDetailView::onEnhance);
    layout.tap("onEvolve", this, &LBandDetailView::onEvolve);
    layout.tap("onInfluenceTapped", this, &LBandDetailView::onInfluenceTapped);
    layout.tap("onLargeViewTapped", this, &LBandDetailView::onLargeViewTapped);
    layout.tap("onTip", this, &LBandDetailView::onTip);
    layout.tap("onChangeTapped", this, &LBandDetailView::onChangeTapped);
    layout.tap("onCloseTapped", [] { MainScene::switchTab(TAB_HOME); });
}

void LBandDetailView::onLoaded() {
    gridBand->addEventListener(MControl::EVENT_DROPPED, this, &LBandDetailView::onTroopDragged);
    gridBand->addEventListener(MControl::EVENT_TAPPED, this, &LBandDetailView::onTroopTapped);
    gridBand->addEventListener(MControl::EVENT_MOVED, team::liftCard, this);
    // Indexed by slot number in createSlotView, so it must be filled before the first reload.
    slotFrames = team::buildHolders(gridBandBg, PLATE_SCALE);
}

void LBandDetailView::onEnterTransitionFinished() {
    Layer::onEnterTransitionFinished();
    reloadData();
    // Only drags made after the page has entered count as changes to save.
    isFormationChanged(false);
}

void LBandDetailView::onTabShown() {
    reloadData();
    if (!memory().isNewbieJustDone()) return;
    team::reportTeamStep("kNewbieConverNavCampaignSecond");
    ReyunTracker::sharedInstance()->setEvent("kajiaruzhandui");
    if (const MainScene* main = MainScene::getRunningView())
        LDialogView::showConversation(guide::THIRD_STAGE, main->btnNavCamp());
    // Cleared even if no main scene was there to show the dialog, so the hint is tried just once.
    memory().isNewbieJustDone(false);
}

void LBandDetailView::onExit() {
    Layer::onExit();
    clearEnhanceSelection();
    memory().bandCurSel(0);
    // Logging out empties the client state before the screen goes.
    if (isFormationChanged() && memory().formation())
        LMessageCenter::SharedInstance()->setFormation(false)->sendInBackground();
    // Lowered in any case, so leaving again without a new drag sends nothing.
    isFormationChanged(false);
}

LUserCard* LBandDetailView::getUserCard() const {
    // Record id 0 means that the slot holds no card of the player's. A missing formation is
    // treated in the same way, so callers have to expect null.
    const unsigned recordId = memory().formation() ? memory().formation()->recordIdAt(slotSelected()) : 0;
    return recordId != 0 ? memory().getUserCard(recordId) : nullptr;
}

// ---- Drawing ----

void LBandDetailView::reloadData() {
    const LUserFormation* formation = memory().formation();
    // The profile is needed as well, because showTotals reads the ability from it without a check.
    if (!formation || !memory().hostProfile()) return;
    // Comes before any drawing: the highlight, the captain button and getUserCard below all read
    // the corrected slot.
    slotSelected(team::slotToSelect(*formation, slotSelected()));

    Array<Node> views;
    for (unsigned slot = 0; slot < LUserFormation::SLOT_COUNT; ++slot) views.add(createSlotView(*formation, slot));
    team::layOut(gridBand, views);
    playSelectedEffect();
    showTotals(*formation);

    const unsigned selectedId = formation->recordIdAt(slotSelected());
    // Off for an empty slot and for the present captain: with captain 12 selected, the ids are
    // equal and there is nothing to change.
    btnCaptain->setEnabled(selectedId != 0 && selectedId != formation->captain());
    offerGrowth(getUserCard());
}

engine::Node* LBandDetailView::createSlotView(const LUserFormation& formation, unsigned slot) {
    const unsigned recordId = formation.recordIdAt(slot);
    const bool isForFriend = slot == formation.slotFriend();
    // A slot is one of three things: a card, the helper's place or free. The helper's place has
    // its own hint and tap behaviour, so it must not count as free even with record id 0.
    const bool isFree = recordId == 0 && !isForFriend;

    auto* view = team::createCardView();
    if (recordId != 0) view->card(memory().getUserCard(recordId));
    // The helper's place can be dragged like a card, which lets the player decide where the helper
    // will stand.
    view->isDragable(!isFree);
    view->setSelectCardHintVisible(recordId == 0);
    if (isForFriend) captionHelpersPlace(view->lblSelectCard());
    // onTroopTapped reads this flag to tell the helper's place from the other slots.
    view->isDisabled(isForFriend);
    view->sripteFriend()->setVisible(isForFriend);
    if (isFree || isForFriend)
        team::paintEmptyPlate(slotFrames[slot]);
    else
        team::paintPlate(slotFrames[slot], view->card());
    return view;
}

void LBandDetailView::playSelectedEffect() {
    team::markSelected(gridBand, slotSelected());
}

void LBandDetailView::showTotals(const LUserFormation& formation) {
    team::showTotals({lblSupply, lblAbility, lblInfluence, supplyLayer, abilityLayer}, formation,
                     memory().hostProfile()->ability(), team::captainSkillOf(formation));
}

/// Shows the one button for the card's next step, and readies the growth tab for that step.
void LBandDetailView::offerGrowth(LUserCard* card) {
    const bool isFullyGrown = card && card->level() >= card->maxLevel();
    // A card at level 40 of 40 shows the evolve button once evolving is open, enabled only if
    // there is a card to evolve into. Before that the enhance button stays visible but disabled.
    // With no card selected the enhance button is shown disabled too.
    const bool showsEvolve = isFullyGrown && lutils::checkOpenConditions(LConfig::sharedInstance()->openStageEvolve());
    const bool canEnhance = card && !isFullyGrown;
    const bool canEvolve = showsEvolve && card->createEvolveTargetCard();

    btnEnhance->setVisible(!showsEvolve);
    btnEnhance->setEnabled(canEnhance);
    btnEvolve->setVisible(showsEvolve);
    btnEvolve->setEnabled(canEvolve);
    // The tip explains a dead end, so it is on only for a fully grown card that cannot evolve now.
    btnTip->setEnabled(isFullyGrown && !canEvolve);

    // Cleared first, or the targets of the card selected before would remain when this one can do
    // neither. The two conditions below exclude each other, so at most one kind of target is set.
    forgetGrowthTargets();
    if (canEnhance) chooseToEnhance(card);
    if (canEvolve) growth::chooseToEvolve(card);
}

// ---- The board ----

void LBandDetailView::onTroopTapped(mlib::MEvent* event) {
    auto* view = event->target<LUserCardViewMedium>();
    const auto slot = team::slotOf(gridBand, view);
    if (!slot) return;
    LAudio::playEffect(AudioEffect_t::ButtonDown);

    if (view->isDisabled()) {
        LTextTooltipView::show(tr("这是放置助战好友卡牌的位置。"));
    } else {
        // The rule decides what the tap means and gets both outcomes as callbacks: redrawing this
        // page, or opening the card list for the tapped slot.
        team::tapTroop(
            slotSelected, *slot, view->card(), [this] { reloadData(); }, [this, slot] { openCardList(*slot); });
    }
}

void LBandDetailView::onTroopDragged(mlib::MEvent* event) {
    team::swapInMainTeam(gridBand, event, slotSelected);
    reloadData();
    // The server is not told here; onExit sends the final order once, however many drags there
    // were.
    isFormationChanged(true);
    // Sent after the swap, so listeners such as LBandButton read the new order.
    memory().dispatchEvent(events::BAND_CHANGED);
}

// ---- The selected card ----

void LBandDetailView::onCaptainTapped() {
    // Relies on reloadData having disabled the button for an empty slot, since the record id is
    // sent unchecked.
    auto* request = LMessageCenter::SharedInstance()->setCaptain(memory().formation()->recordIdAt(slotSelected()));
    // The page is redrawn only once the server agrees, and the captured reference keeps it alive
    // until then.
    request->onSuccess([self = Ref(this)] { self->reloadData(); });
    request->send();
}

void LBandDetailView::onEnhance() {
    // offerGrowth has normally set the target already. Setting it again would empty the list of
    // materials, so it is filled in only when missing.
    if (!memory().enhanceTargetCard()) chooseToEnhance(getUserCard());
    MainScene::pushTab(TAB_GROWTH, tabNumber(GROWTH_ENHANCE));
}

void LBandDetailView::onEvolve() {
    if (LUserCard* card = getUserCard(); card && !memory().evolveSrcCard()) growth::chooseToEvolve(card);
    MainScene::pushTab(TAB_GROWTH, tabNumber(GROWTH_EVOLVE));
}

void LBandDetailView::onInfluenceTapped() {
    // The card travels through LMemory because the pushed tab receives only a number.
    memory().studyInfluenceCard(getUserCard());
    MainScene::pushTab(TAB_GROWTH, tabNumber(GROWTH_CAPTAIN_SKILL));
}

void LBandDetailView::onLargeViewTapped() {
    LUserCard* card = getUserCard();
    // An empty slot has no details to show, so the tap offers a choice of cards for it instead.
    if (!card) return openCardList(slotSelected());
    cardlist::openDetail(card, {}, this, [this] { reloadData(); });
}

void LBandDetailView::onTip() {
    // The tip is enabled only for a fully grown card that cannot evolve, so the visible button
    // tells the reason. Enhance means that evolving is not open yet, and evolve means that the
    // card has no further form.
    LTextTooltipView::show(btnEnhance->isVisible() ? tr("这张卡牌已经升级到了满级。") : tr("这张卡牌不能再进阶了。"));
}

void LBandDetailView::onChangeTapped() {
    openCardList(slotSelected());
}
