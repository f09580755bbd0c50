/*
 * Lets the player arrange the main formation before a ladder fight and then starts that fight. The
 * formation lives in LMemory, and reloadData draws the board, the totals, the spirit and the
 * captain button from it after each change. slotSelected ties the board to the buttons, which act
 * on the card that getUserCard finds in that slot. A drag sets isFormationChanged, and onExit
 * sends the formation if that flag is set. The fight button asks the server first, and the battle
 * scene opens only on its consent.
 */
#include "Classes/views/arena/LBandAdjustForArenaView.h"

#include "Classes/audio/LAudio.h"
#include "Classes/memory/LMemory.h"
#include "Classes/module/LOtherUser.h"
#include "Classes/module/LReward.h"
#include "Classes/module/LUser.h"
#include "Classes/module/LUserCard.h"
#include "Classes/module/LUserFormation.h"
#include "Classes/module/LUserSpirit.h"
#include "Classes/network/LHttpRequest.h"
#include "Classes/network/LHttpResponse.h"
#include "Classes/network/LMessageCenter.h"
#include "Classes/specs/LConfig.h"
#include "Classes/utils/OpenConditions.h"
#include "Classes/utils/Tabs.h"
#include "Classes/utils/ViewEvents.h"
#include "Classes/views/arena/ArenaTeamRules.h"
#include "Classes/views/battle/ArenaScene.h"
#include "Classes/views/cardlist/CardDetailLink.h"
#include "Classes/views/common/LAlertView.h"
#include "Classes/views/common/LControlButton.h"
#include "Classes/views/home/MainScene.h"
#include "Classes/views/shared/LCardViewSmall.h"
#include "Classes/views/shared/LUserCardViewMedium.h"
#include "Classes/views/spirits/LSpiritSelectView.h"
#include "Classes/views/team/LTeamSelectListView.h"
#include "Classes/views/team/TeamBoard.h"
#include "Classes/views/team/TeamRules.h"
#include "engine/scene/Scene.h"
#include "mlib/c++/MEvent.h"
#include "mlib/c++/MLocalizationManager.h"
#include "mlib/ccext/MControl.h"
#include "mlib/ccext/MGrid.h"
#include "mlib/ccext/MScreenManager.h"

using mlib::tr;

const LayoutLoader<LBandAdjustForArenaView> LBandAdjustForArenaViewLoader;

namespace {

constexpr float PLATE_SCALE = 0.5f;

LMemory& memory() {
    return *LMemory::SharedInstance();
}

// Resets what LMemory holds of the choices for enhancing and evolving. It writes fixed values, so
// the repeated calls from reloadData and both exit steps do no harm. The enhance materials become
// an empty array, the evolve materials null.
void clearGrowthChoices() {
    memory().enhanceTargetCard(nullptr);
    memory().enhanceMaterialCards(Array<LUserCard>::create());
    memory().isEvolveMaterialEnough(false);
    memory().evolveMaterials(nullptr);
}

}  // namespace

void LBandAdjustForArenaView::bind(engine::Bindings& layout) {
    layout.member("btnCaptain", btnCaptain);
    layout.member("btnEvolve", btnEvolve);
    layout.member("btnTip", btnTip);
    layout.member("btnChange", btnChange);
    layout.member("viewCard", viewCard);
    layout.member("lblSpiritLv", lblSpiritLv);
    layout.member("gridBand", gridBand);
    layout.member("gridBandBg", gridBandBg);
    layout.member("lblAbility", lblAbility);
    layout.member("lblSupply", lblSupply);
    layout.member("lblInfluence", lblInfluence);
    layout.member("supplyLayer", supplyLayer);
    layout.member("abilityLayer", abilityLayer);
    layout.member("layerTip", layerTip);
    layout.member("spritLock", spritLock);
    layout.member("btnCover", btnCover);
    layout.member("layerSpirit", layerSpirit);
    layout.tap("onCaptainTapped", this, &LBandAdjustForArenaView::onCaptainTapped);
    layout.tap("onLargeViewTapped", this, &LBandAdjustForArenaView::onLargeViewTapped);
    layout.tap("onBackTapped", this, &LBandAdjustForArenaView::onBackTapped);
    layout.tap("onChangeTapped", this, &LBandAdjustForArenaView::onChangeTapped);
    layout.tap("onFightTapped", this, &LBandAdjustForArenaView::onFightTapped);
    layout.tap("onSpiritCoverTapped", this, &LBandAdjustForArenaView::onSpiritCoverTapped);
}

void LBandAdjustForArenaView::onLoaded() {
    gridBand->addEventListener(mlib::MControl::EVENT_DROPPED, this, &LBandAdjustForArenaView::onTroopDragged);
    gridBand->addEventListener(mlib::MControl::EVENT_TAPPED, this, &LBandAdjustForArenaView::onTroopTapped);
    gridBand->addEventListener(mlib::MControl::EVENT_MOVED, team::liftCard, this);
    // createSlotView indexes these frames by slot, so they have to exist before the first
    // reloadData.
    slotFrames = team::buildHolders(gridBandBg, PLATE_SCALE);
    viewCard->hideBGIfDataEmpty(true);
}

void LBandAdjustForArenaView::onEnterTransitionFinished() {
    Layer::onEnterTransitionFinished();
    reloadData();
    // Drawing the board is no edit: the flag starts out false, and a visit without a drag sends
    // nothing on exit.
    isFormationChanged(false);
}

void LBandAdjustForArenaView::onTabShown() {
    reloadData();
    // Takes back what a tap leading to the card list had set, so the next exit transition clears
    // the choices again.
    clearGrowthChoicesOnExit = true;
}

void LBandAdjustForArenaView::onExitTransitionStart() {
    if (clearGrowthChoicesOnExit) clearGrowthChoices();
    Layer::onExitTransitionStart();
}

void LBandAdjustForArenaView::onExit() {
    clearGrowthChoices();
    memory().bandCurSel(0);
    // One request covers all drags of the visit. The flag is lowered afterwards, so a further exit
    // without a new drag does not send the formation again.
    if (isFormationChanged() && memory().formation())
        LMessageCenter::SharedInstance()->setFormation(false)->sendInBackground();
    isFormationChanged(false);
    Layer::onExit();
}

// A missing formation, no selection and an empty slot all come down to record id 0, and so to
// null. The formation is not asked about NO_SLOT.
LUserCard* LBandAdjustForArenaView::getUserCard() const {
    const LUserFormation* formation = memory().formation();
    const unsigned recordId = formation && slotSelected() != arena::NO_SLOT ? formation->recordIdAt(slotSelected()) : 0;
    return recordId != 0 ? memory().getUserCard(recordId) : nullptr;
}

// ---- Drawing ----

void LBandAdjustForArenaView::reloadData() {
    const LUserFormation* formation = memory().formation();
    const LUser* player = memory().hostProfile();
    if (!formation || !player) return;
    // A selected slot that has been emptied stays selected.
    if (slotSelected() == arena::NO_SLOT) slotSelected(arena::selectionFor(*formation, arena::NO_SLOT, true));
    clearGrowthChoices();

    Array<engine::Node> views;
    // Each slot gets a view, filled or not, and they are added in slot order.
    for (unsigned slot = 0; slot < LUserFormation::SLOT_COUNT; ++slot) views.add(createSlotView(*formation, slot));
    team::layOut(gridBand, views);
    // The views are new after each reload, so the selection mark has to be put on again once they
    // are laid out.
    playSelectedEffect();

    team::showTotals({lblSupply, lblAbility, lblInfluence, supplyLayer, abilityLayer}, *formation, player->ability(),
                     formation->getInfluence());
    showSpirit();

    const LUserCard* selected = getUserCard();
    // Off for an empty slot and for the card that already leads: with captain 12, selecting card
    // 12 disables the button and card 15 enables it.
    btnCaptain->setEnabled(selected && selected->recordId() != formation->captain());
}

engine::Node* LBandAdjustForArenaView::createSlotView(const LUserFormation& formation, unsigned slot) {
    auto* view = team::createCardView();
    // The common drawing comes first because the friend's place then overrides parts of it.
    team::fillSlotView(view, formation, slot, slotFrames[slot]);
    // No friend comes along to the arena; his place only takes cards that are dropped on it.
    if (slot == formation.slotFriend()) {
        view->lblSelectCard()->setVisible(false);
        // The hidden label and the missing drag are together what onTroopTapped tests, so this
        // place ignores taps as well.
        view->isDragable(false);
        team::paintEmptyPlate(slotFrames[slot]);
    }
    return view;
}

void LBandAdjustForArenaView::playSelectedEffect() {
    team::markSelected(gridBand, slotSelected());
}

// Keeps the spirit in spiritCard and draws from there. Without one the level label is hidden and
// the card view gets null, which hides its background too, as set in onLoaded.
void LBandAdjustForArenaView::showSpirit() {
    spiritCard(memory().getBandSpirit());
    lblSpiritLv->setVisible(spiritCard() != nullptr);
    if (spiritCard()) {
        viewCard->data(LReward::create(spiritCard()));
        lblSpiritLv->setText(mlib::trf("Lv%u", spiritCard()->level()));
    } else {
        viewCard->data(nullptr);
    }
    spritLock->setVisible(!lutils::checkOpenConditions(LConfig::sharedInstance()->spiritOpen()));
    // Reads the lock's visibility that the line before has just set, so the two must stay in this
    // order.
    btnCover->isPlayEffect(!spritLock->isVisible());
}

// ---- The board ----

void LBandAdjustForArenaView::onTroopDragged(mlib::MEvent* event) {
    team::swapInMainTeam(gridBand, event, slotSelected);
    reloadData();
    // Raised only here, by a drag; onExit looks at it to decide whether the formation is sent.
    isFormationChanged(true);
    // Sent last, so that listeners find the board redrawn and the change already marked.
    memory().dispatchEvent(events::BAND_CHANGED);
}

void LBandAdjustForArenaView::onTroopTapped(mlib::MEvent* event) {
    LAudio::playEffect(AudioEffect_t::ButtonDown);
    auto* view = event->target<LUserCardViewMedium>();
    const auto slot = team::slotOf(gridBand, view);
    // The slot is tested for being found and not for its number, so slot 0 passes. A place with
    // neither a visible label nor a card to drag takes no taps.
    if (!slot || (!view->lblSelectCard()->isVisible() && !view->isDragable())) return;
    // The helper gets two ways to go on: redraw the board here, or leave for the card list of the
    // selected slot.
    team::tapTroop(
        slotSelected, *slot, view->card(), [this] { reloadData(); },
        [this] {
            // Set before the tab changes, because the exit transition that follows reads it.
            clearGrowthChoicesOnExit = false;
            gotoBandSelect();
        });
}

// The slot goes along as text, slot 3 as "3". The back type can be set only after the switch,
// which returns the list; if the tab is not that list, the cast gives null and the step is
// skipped.
void LBandAdjustForArenaView::gotoBandSelect() {
    auto* list = cast<LTeamSelectListView>(
        MainScene::switchTab(TAB_TEAM_SELECT, engine::String::create(std::to_string(slotSelected()))));
    if (list) list->kBackType(LTeamSelectListView::BACK_TO_ARENA);
}

// ---- The buttons ----

void LBandAdjustForArenaView::onCaptainTapped() {
    const LUserCard* card = getUserCard();
    if (!card) return;
    auto* request = LMessageCenter::SharedInstance()->setCaptain(card->recordId());
    // The board is redrawn only on success, so a refused change leaves the old captain on show.
    request->onSuccess([self = Ref(this)] { self->reloadData(); });
    request->send();
}

void LBandAdjustForArenaView::onLargeViewTapped() {
    LUserCard* card = getUserCard();
    // An empty slot has no details to open, so the tap leads to choosing a card for it.
    if (!card) return gotoBandSelect();
    cardlist::openDetail(card, {}, this, [this] { reloadData(); });
}

void LBandAdjustForArenaView::onChangeTapped() {
    gotoBandSelect();
}

void LBandAdjustForArenaView::onBackTapped() {
    MainScene::switchTab(TAB_ARENA);
}

void LBandAdjustForArenaView::onSpiritCoverTapped() {
    // Returns before the spirit list is opened while the conditions for spirits are not met.
    if (!lutils::checkOpenConditionsForSpirit(true)) return;
    // The spirit chosen there leads the formation.
    if (auto* list = cast<LSpiritSelectView>(MainScene::pushTab(TAB_SPIRIT_SELECT, nullptr, true, false)))
        list->updateCaptain(true);
}

void LBandAdjustForArenaView::onFightTapped() {
    // The lock is held while an earlier tap's request is under way, so tapping twice does not ask
    // for two fights.
    if (confirming.isHeld()) return;
    confirmFightArena();
}

// Sends the opponent's id with the rank held for him here. If he was listed at rank 40, the
// request says 40, and the reply's rank flag tells whether to enter the battle or to report that
// the ranking has changed. Without an opponent nothing is sent.
void LBandAdjustForArenaView::confirmFightArena() {
    const LOtherUser* opponent = memory().opponent();
    if (!opponent) return;
    auto* request = LMessageCenter::SharedInstance()->confirmArenaFight(opponent->userId(), opponent->rank());
    // Until it ends, however it ends; a refusal leaves the button ready for another try.
    request->lock(confirming);
    // Captures nothing and touches no member, so the handler does not depend on this view still
    // being there.
    request->onSuccess([](LHttpResponse& reply) {
        if (reply["rank"].asBool()) return engine::director().replaceScene(ArenaScene::scene());
        LAlertView::ShowAlert(tr("排名已经发生变化。"), "", tr("确定(OK)"), "", LAlertView::on(LAlertView::BUTTON1, [] {
                                  mlib::MScreenManager::closeAllPopups();
                                  MainScene::switchTab(TAB_ARENA);
                              }));
    });
    request->send();
}
