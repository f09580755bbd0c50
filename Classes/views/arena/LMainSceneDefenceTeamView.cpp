/*
 * Shows the arena's defence team, where the player drags cards between slots, names a captain,
 * opens the list of cards or resets the team to the main formation. Drags change the formation in
 * memory at once and are sent when the screen is left, while captain and reset go out as requests
 * straight away and redraw on success. Nearly every change ends in reloadData, which rebuilds all
 * slot views from memory, so the selected slot is the main thing the view itself has to remember.
 */
#include "Classes/views/arena/LMainSceneDefenceTeamView.h"

#include "Classes/audio/LAudio.h"
#include "Classes/memory/LMemory.h"
#include "Classes/module/LCardFilter.h"
#include "Classes/module/LUser.h"
#include "Classes/module/LUserCard.h"
#include "Classes/module/LUserFormation.h"
#include "Classes/network/LHttpRequest.h"
#include "Classes/network/LMessageCenter.h"
#include "Classes/utils/Tabs.h"
#include "Classes/utils/ViewEvents.h"
#include "Classes/views/arena/ArenaTeamRules.h"
#include "Classes/views/common/LAlertView.h"
#include "Classes/views/common/LTextTooltipView.h"
#include "Classes/views/home/MainScene.h"
#include "Classes/views/shared/LUserCardViewMedium.h"
#include "Classes/views/team/TeamBoard.h"
#include "Classes/views/team/TeamRules.h"
#include "mlib/c++/MEvent.h"
#include "mlib/c++/MLocalizationManager.h"
#include "mlib/ccext/MControl.h"
#include "mlib/ccext/MGrid.h"
#include "mlib/ccext/MScrollView.h"

using mlib::tr;

const LayoutLoader<LMainSceneDefenceTeamView> LMainSceneDefenceTeamViewLoader;

namespace {

constexpr float PLATE_SCALE = 0.5f;
constexpr float RESET_TOOLTIP_SECONDS = 1;
/// The captain's slot as the request counts it; 0 leaves the captain as he is.
constexpr int CAPTAIN_UNCHANGED = 0;

LMemory& memory() {
    return *LMemory::SharedInstance();
}

}  // namespace

void LMainSceneDefenceTeamView::bind(engine::Bindings& layout) {
    layout.member("scrollView", scrollView);
    layout.member("layerTab", layerTab);
    // The team page's own panels; this screen leaves them out.
    layout.optional("viewBand", viewBand);
    layout.optional("viewEquip", viewEquip);
    layout.member("btnCaptain", btnCaptain);
    layout.member("btnReset", btnReset);
    layout.member("btnChange", btnChange);
    layout.member("gridBand", gridBand);
    layout.member("gridBandBg", gridBandBg);
    layout.member("lblAbility", lblAbility);
    layout.member("lblSupply", lblSupply);
    layout.member("lblInfluence", lblInfluence);
    layout.member("supplyLayer", supplyLayer);
    layout.member("abilityLayer", abilityLayer);
    layout.member("layerTip", layerTip);
    layout.tap("onBackTapped", this, &LMainSceneDefenceTeamView::onBackTapped);
    layout.tap("onCaptainTapped", this, &LMainSceneDefenceTeamView::onCaptainTapped);
    layout.tap("onLargeViewTapped", [] {});
    layout.tap("onReset", this, &LMainSceneDefenceTeamView::onReset);
    layout.tap("onChangeTapped", this, &LMainSceneDefenceTeamView::onChangeTapped);
}

void LMainSceneDefenceTeamView::onLoaded() {
    // Each time the page loads, the bag's filter is replaced by a new one.
    memory().filterBag(LCardFilter::create());
    scrollView->setDirection(MScrollView::Direction::Vertical);
    // The content layer gives its size to the scroll view and then becomes its container. It has
    // to leave its old parent first, since a node can have only one. Scrolling is then turned off,
    // so the page stays still while cards are dragged.
    scrollView->setViewSize(layerTab->contentSize());
    layerTab->removeFromParent();
    scrollView->setContainer(layerTab);
    scrollView->setScroll(false);
    scrollView->setDirection(MScrollView::Direction::None);
    gridBand->addEventListener(mlib::MControl::EVENT_DROPPED, this, &LMainSceneDefenceTeamView::onTroopDragged);
    gridBand->addEventListener(mlib::MControl::EVENT_TAPPED, this, &LMainSceneDefenceTeamView::onTroopTapped);
    gridBand->addEventListener(mlib::MControl::EVENT_MOVED, team::liftCard, this);
    // The plates come back in a list indexed by slot, which createSlotView uses to colour them.
    slotFrames = team::buildHolders(gridBandBg, PLATE_SCALE);
}

void LMainSceneDefenceTeamView::onEnterTransitionFinished() {
    Layer::onEnterTransitionFinished();
    reloadData();
}

void LMainSceneDefenceTeamView::onExit() {
    memory().removeEventListenerFor(this);
    // Drags that were not yet sent are saved here, whichever way the screen is left. The captain
    // is passed as unchanged, because a drag moves cards but names no new captain.
    if (isFormationChanged() && memory().defenceFormation()) {
        auto* save = LMessageCenter::SharedInstance()->setArenaDefenceBand(memory().defenceFormation()->getBandParam(),
                                                                           CAPTAIN_UNCHANGED);
        save->sendInBackground();
    }
    // Cleared so that a later exit without new drags sends nothing.
    isFormationChanged(false);
    Layer::onExit();
}

// ---- Drawing ----

void LMainSceneDefenceTeamView::reloadData() {
    const LUserFormation* defence = memory().defenceFormation();
    // Until memory holds both the defence and the host's profile, nothing is drawn.
    if (!defence || !memory().hostProfile()) return;
    // The selection is checked against the formation on each reload, as the card list may have
    // changed the slots since.
    slotSelected(arena::selectionFor(*defence, slotSelected(), false));
    team::clearGrowthChoices();

    Array<engine::Node> views;
    for (unsigned slot = 0; slot < LUserFormation::SLOT_COUNT; ++slot) views.add(createSlotView(*defence, slot));
    team::layOut(gridBand, views);
    // The views are refreshed once they are in the grid, and the selection is marked after that,
    // since these are new views without any mark.
    for (engine::Node* view : views) cast<LUserCardViewMedium>(view)->reloadDataForDefenceFormation();
    playSelectedEffect();
    showTotals(*defence);

    // Id 0 covers both no selection and an empty slot. The button is also disabled when the
    // selected card is captain already.
    const unsigned selected = slotSelected() == arena::NO_SLOT ? 0 : defence->recordIdAt(slotSelected());
    btnCaptain->setEnabled(selected != 0 && selected != defence->captain());
}

engine::Node* LMainSceneDefenceTeamView::createSlotView(const LUserFormation& defence, unsigned slot) {
    auto* view = team::createCardView();
    team::fillSlotView(view, defence, slot, slotFrames[slot]);
    // The friend's slot takes no card here. It is disabled, so onTroopTapped ignores it, its
    // friend sprite is hidden and its plate is painted as empty, over whatever fillSlotView set.
    if (slot == defence.slotFriend()) {
        view->isDisabled(true);
        view->sripteFriend()->setVisible(false);
        team::paintEmptyPlate(slotFrames[slot]);
    }
    return view;
}

void LMainSceneDefenceTeamView::playSelectedEffect() {
    team::markSelected(gridBand, slotSelected());
}

void LMainSceneDefenceTeamView::showTotals(const LUserFormation& defence) {
    team::showTotals({lblSupply, lblAbility, lblInfluence, supplyLayer, abilityLayer}, defence,
                     memory().defenceAbility(), defence.getInfluence());
}

// ---- The board ----

void LMainSceneDefenceTeamView::onTroopDragged(mlib::MEvent* event) {
    LUserFormation* defence = memory().defenceFormation();
    // Without a defence there is no drop to handle, so the pointer is not used below.
    if (const auto drop = defence ? team::landCard(gridBand, event) : std::nullopt) {
        // The friend's slot is passed in because the selection has to take account of it when
        // cards change places.
        slotSelected(arena::selectionAfterSwap(slotSelected(), drop->from, drop->to, defence->slotFriend()));
        defence->swapDreamlandFormation(drop->from, drop->to);
    }
    // Redrawing comes even after a drop on no slot, which returns the card to its place. The flag
    // leaves the saving to onExit, and the event tells memory's listeners that the band has
    // changed.
    reloadData();
    isFormationChanged(true);
    memory().dispatchEvent(events::BAND_CHANGED);
}

void LMainSceneDefenceTeamView::onTroopTapped(mlib::MEvent* event) {
    LAudio::playEffect(AudioEffect_t::ButtonDown);
    auto* view = event->target<LUserCardViewMedium>();
    const auto slot = team::slotOf(gridBand, view);
    if (!slot || view->isDisabled()) return;
    // The shared tap rule gets the selection itself, so it can change it, and two actions to
    // choose from: redraw the page or open the card list for this slot.
    team::tapTroop(
        slotSelected, *slot, view->card(), [this] { reloadData(); }, [this, slot] { openCardList(*slot); });
}

void LMainSceneDefenceTeamView::openCardList(int slot) {
    MainScene::pushTab(TAB_DEFENCE_TEAM_SELECT, engine::String::create(std::to_string(slot)), true, false);
}

// ---- The buttons ----

void LMainSceneDefenceTeamView::onBackTapped() {
    MainScene::switchTab(TAB_ARENA);
}

void LMainSceneDefenceTeamView::onCaptainTapped() {
    const LUserFormation* defence = memory().defenceFormation();
    if (!defence || slotSelected() == arena::NO_SLOT) return;
    // The request counts slots from 1, because 0 means that the captain stays. Slot 2 is sent as
    // 3. The current slots go along, so earlier drags are sent as well.
    auto* request = LMessageCenter::SharedInstance()->setArenaDefenceBand(defence->getBandParam(), slotSelected() + 1);
    request->onSuccess([self = Ref(this)] { self->reloadData(); });
    request->send();
}

void LMainSceneDefenceTeamView::onChangeTapped() {
    // Without a selection slotSelected is negative, and the list opens for slot 0 instead.
    openCardList(std::max(slotSelected(), 0));
}

void LMainSceneDefenceTeamView::onReset() {
    LAlertView::ShowAlert(tr("是否将防守阵容重置为默认阵容？"), "", tr("取消"), tr("确定(OK)"),
                          [self = Ref(this)](const std::string& button) {
                              // Any answer other than BUTTON1 goes on to the reset.
                              if (button != LAlertView::BUTTON1) self->doReset();
                          });
}

// Sends the main formation's slots as the defence. Memory's defence is not touched here, so the
// page is redrawn only after success.
void LMainSceneDefenceTeamView::doReset() {
    const LUserFormation* main = memory().formation();
    if (!main) return;
    // The selection is chosen afresh from the main formation, as the old one belonged to the team
    // being replaced. The slot found is also sent as the captain's, counted from 1.
    slotSelected(arena::selectionFor(*main, arena::NO_SLOT, false));
    auto* request = LMessageCenter::SharedInstance()->setArenaDefenceBand(main->getBandParam(), slotSelected() + 1);
    request->onSuccess([self = Ref(this)] {
        self->reloadData();
        LTextTooltipView::show(tr("重置成功。"), RESET_TOOLTIP_SECONDS);
    });
    request->send();
}
