/*
 * Edits the peak arena teams of the client state, showing one at a time. takeFormation picks the
 * team and reloadData draws it, while a drag changes the order in the client state and sets
 * isFormationChanged. saveOrder sends that order before the picker, a new captain or another team
 * may follow; onBackTapped sends it before leaving, and onExit sends what is still unsaved. The
 * refresh event after saveOrder makes the page take its team again from the record.
 */
#include "Classes/views/peak/LPeakArenaTeamView.h"

#include "Classes/audio/LAudio.h"
#include "Classes/memory/LMemory.h"
#include "Classes/module/LUser.h"
#include "Classes/module/LUserCard.h"
#include "Classes/module/LUserFormation.h"
#include "Classes/module/LUserPeakArena.h"
#include "Classes/network/LHttpRequest.h"
#include "Classes/network/LMessageCenter.h"
#include "Classes/utils/Tabs.h"
#include "Classes/views/arena/ArenaTeamRules.h"
#include "Classes/views/home/MainScene.h"
#include "Classes/views/peak/LPeakArenaCardViewMedium.h"
#include "Classes/views/peak/LPeakArenaFormationConfirmView.h"
#include "Classes/views/peak/PeakRetFun.h"
#include "Classes/views/shared/LDialogView.h"
#include "Classes/views/team/TeamBoard.h"
#include "Classes/views/team/TeamRules.h"
#include "mlib/c++/MEvent.h"
#include "mlib/ccext/MControl.h"
#include "mlib/ccext/MGrid.h"

const LayoutLoader<LPeakArenaTeamView> LPeakArenaTeamViewLoader;

namespace {

constexpr float PLATE_SCALE = 0.5f;
constexpr unsigned CONVERSATION_CAPTAIN = 163;
constexpr unsigned CONVERSATION_EDITOR = 164;
constexpr const char* INFLUENCE_PAGE = "3";

LMemory& memory() {
    return *LMemory::SharedInstance();
}

// Returns the same request, still unsent, so that callers can add their handlers before sending
// it.
LHttpRequest* withTemporaryFlag(LHttpRequest* request) {
    request->with("tmpFormation", memory().peakArenaChangeTempFormation());
    return request;
}

/// The requests name the team by the client state's index.
LHttpRequest* saveFormationOf(unsigned index) {
    memory().peakArenaSelectFormationIndex(index);
    return withTemporaryFlag(LMessageCenter::SharedInstance()->setPeakArenaFormation());
}

/// After a failed save the screen shows what the server keeps.
void fetchSavedTeams() {
    auto* request = LMessageCenter::SharedInstance()->getUserPeakArena();
    request->with("tmpFormation", memory().peakArenaChangeTempFormation());
    request->onSuccess([] { memory().dispatchEvent(LPeakArenaTeamView::EVENT_BAND_REFRESH); });
    request->sendInBackground();
}

}  // namespace

LPeakArenaTeamView::~LPeakArenaTeamView() {
    // Covers a page destroyed without an exit transition: the refresh listener captures a bare
    // pointer to the page and must not outlive it.
    memory().removeEventListenerFor(this);
}

void LPeakArenaTeamView::bind(engine::Bindings& layout) {
    layout.members("btnFormation", btnFormations);
    layout.member("btnCaptain", btnCaptain);
    layout.member("btnReturn", btnReturn);
    layout.member("btnChangeMember", btnChangeMember);
    layout.member("gridBand", gridBand);
    layout.member("gridBandBg", gridBandBg);
    layout.member("lblAbility", lblAbility);
    layout.member("lblSupply", lblSupply);
    layout.member("lblInfluence", lblInfluence);
    layout.member("supplyLayer", supplyLayer);
    layout.member("abilityLayer", abilityLayer);
    layout.member("layerTip", layerTip);
    // The three buttons share one handler, which tells them apart by the sender.
    for (const char* handler : {"onForm1Tapped", "onForm2Tapped", "onForm3Tapped"})
        layout.tap(handler, this, &LPeakArenaTeamView::onFormationTapped);
    layout.tap("onCaptainTapped", this, &LPeakArenaTeamView::onCaptainTapped);
    layout.tap("onBackTapped", this, &LPeakArenaTeamView::onBackTapped);
    layout.tap("onChangeMemberTapped", this, &LPeakArenaTeamView::onChangeMemberTapped);
    layout.tap("onInfluenceTapped", this, &LPeakArenaTeamView::onInfluenceTapped);
}

void LPeakArenaTeamView::onLoaded() {
    for (auto& button : btnFormations) button->setSelected(false);
    // An index without a button, such as 3, leaves curFormation null, and reloadData then draws
    // nothing until a team is tapped.
    if (const unsigned index = memory().peakArenaSelectFormationIndex(); index < btnFormations.size()) {
        selectBtn = btnFormations[index];
        selectBtn->setSelected(true);
        takeFormation(index);
    }
    gridBand->addEventListener(mlib::MControl::EVENT_DROPPED, this, &LPeakArenaTeamView::onTroopDragged);
    gridBand->addEventListener(mlib::MControl::EVENT_TAPPED, this, &LPeakArenaTeamView::onTroopTapped);
    gridBand->addEventListener(mlib::MControl::EVENT_MOVED, team::liftCard, this);
    slotBackgrounds = team::buildHolders(gridBandBg, PLATE_SCALE);
}

// The page keeps its own reference to the team and a copy of its ability, so this has to run again
// when the record is replaced; otherwise the page would go on editing the old team.
void LPeakArenaTeamView::takeFormation(unsigned index) {
    shownIndex = index;
    const LUserPeakArena* record = memory().userPeakArena();
    curFormation = record ? record->formationAt(index) : nullptr;
    // A missing record or a list that is too short gives 0: with two abilities, index 2 shows 0.
    curAbility = record && index < record->abilities.size() ? record->abilities[index] : 0;
}

void LPeakArenaTeamView::onEnterTransitionFinished() {
    Layer::onEnterTransitionFinished();
    reloadData();
    isFormationChanged(false);
    memory().addEventListener(
        EVENT_BAND_REFRESH,
        [this] {
            // The selected button names the team, not the client state's index, which another page
            // may have moved in the meantime.
            for (unsigned index = 0; index < btnFormations.size(); ++index)
                if (btnFormations[index]->isSelected()) takeFormation(index);
            reloadData();
        },
        this);
}

void LPeakArenaTeamView::onExitTransitionStart() {
    memory().removeEventListenerFor(this);
    Layer::onExitTransitionStart();
}

void LPeakArenaTeamView::onExit() {
    // The growth screens that may follow start from nothing chosen, as after the other team screens.
    memory().enhanceTargetCard(nullptr);
    memory().enhanceMaterialCards(Array<LUserCard>::create());
    memory().isEvolveMaterialEnough(false);
    memory().evolveMaterials(nullptr);
    memory().bandCurSel(0);
    // Catches an order left unsaved by ways out other than the back button. After a successful
    // back the flag is already false, so the order is not sent twice.
    if (isFormationChanged()) saveFormationOf(shownIndex)->sendInBackground();
    isFormationChanged(false);
    Layer::onExit();
}

void LPeakArenaTeamView::onTabShown() {
    // Moving the id on to CONVERSATION_EDITOR keeps this conversation from starting again the next
    // time the tab is shown.
    if (memory().curConversationID() == CONVERSATION_CAPTAIN) {
        LDialogView::showConversation(CONVERSATION_EDITOR, btnReturn);
        memory().curConversationID(CONVERSATION_EDITOR);
    }
    reloadData();
}

// ---- Drawing ----

void LPeakArenaTeamView::reloadData() {
    // Without a team or the host profile the page keeps its last drawing, and the client state's
    // index is left alone.
    if (!curFormation || !memory().hostProfile()) return;
    // Other pages that hear the same refresh choose their own team; the requests and the captain's mark read it.
    memory().peakArenaSelectFormationIndex(shownIndex);
    const LUserFormation& formation = *curFormation;
    slotSelected(arena::selectionFor(formation, slotSelected(), false));
    team::clearGrowthChoices();

    Array<engine::Node> views;
    // Empty places and the free place get a view too, and views are added in slot order, so that a
    // view's position in the grid matches its slot number when it is tapped.
    for (unsigned slot = 0; slot < LUserFormation::SLOT_COUNT; ++slot) {
        auto* view = LPeakArenaCardViewMedium::createWithCCB(engine::winSize());
        team::leaveExtrasToBoard(view);
        team::fillSlotView(view, formation, slot, slotBackgrounds[slot]);
        // The free place takes no card, but another card may change places with it.
        if (slot == formation.slotFriend()) {
            view->isDisabled(true);
            team::paintEmptyPlate(slotBackgrounds[slot]);
        }
        views.add(view);
    }
    team::layOut(gridBand, views);
    for (engine::Node* view : views) cast<LPeakArenaCardViewMedium>(view)->reloadData();
    playSelectedEffect();

    team::showTotals({lblSupply, lblAbility, lblInfluence, supplyLayer, abilityLayer}, formation, curAbility,
                     formation.getInfluence());

    const LUserCard* selected = getUserCard();
    // Enabled only for a card that is not yet captain: with captain 40, selecting card 40 disables
    // the button and card 52 enables it. An empty place disables it as well.
    btnCaptain->setEnabled(selected && selected->recordId() != formation.captain());
}

// Null stands for no team, no selection or an empty place, whose id is 0, so callers test the
// result. The missing selection is ruled out before the cast, since -1 as unsigned would become a
// huge slot number.
LUserCard* LPeakArenaTeamView::getUserCard() const {
    if (!curFormation || slotSelected() == arena::NO_SLOT) return nullptr;
    const unsigned recordId = curFormation->recordIdAt(static_cast<unsigned>(slotSelected()));
    return recordId ? memory().getUserCard(recordId) : nullptr;
}

void LPeakArenaTeamView::playSelectedEffect() {
    team::markSelected(gridBand, slotSelected());
}

// ---- The board ----

void LPeakArenaTeamView::onTroopTapped(mlib::MEvent* event) {
    LAudio::playEffect(AudioEffect_t::ButtonDown);
    auto* view = event->target<LPeakArenaCardViewMedium>();
    const auto slot = team::slotOf(gridBand, view);
    // The free place's view is disabled by reloadData, so a tap on it ends here and cannot select
    // it.
    if (!slot || view->isDisabled()) return;
    team::tapTroop(
        slotSelected, *slot, view->card(), [this] { reloadData(); }, [this] { openCardPicker(); });
}

void LPeakArenaTeamView::onTroopDragged(mlib::MEvent* event) {
    if (const auto drop = curFormation ? team::landCard(gridBand, event) : std::nullopt) {
        slotSelected(arena::selectionAfterSwap(slotSelected(), drop->from, drop->to,
                                               static_cast<int>(curFormation->slotFriend())));
        // The swap is made in the client state at once; the server learns of it only through a
        // later save.
        curFormation->swapDreamlandFormation(drop->from, drop->to);
    }
    // Redraws even when the card landed on no place, which puts a lifted card back where it
    // belongs.
    reloadData();
    isFormationChanged(true);
}

void LPeakArenaTeamView::openCardPicker() {
    // The picker runs this action instead of its own way out, so it comes back to this page and
    // skips the picker's check for the fight's confirmation.
    auto* done = PeakRetFun::create([] { MainScene::popTab(); });
    // Whatever was reordered goes first, so that the picker starts from the saved places.
    saveOrder([index = shownIndex, done = Ref(done)] {
        // Set again here because another page may have changed the index while the save was under
        // way, and the picker reads it to find its team.
        memory().peakArenaSelectFormationIndex(index);
        MainScene::pushTab(TAB_PEAK_ARENA_TEAM_SELECT, done);
    });
}

// ---- Saving ----

void LPeakArenaTeamView::saveOrder(std::function<void()> then) {
    // With nothing to save, `then` runs at once, inside this call. Otherwise it runs after the
    // reply, and not at all if the save fails, so it must hold by itself whatever it needs.
    if (!isFormationChanged()) return then();
    auto* request = saveFormationOf(shownIndex);
    request->onSuccess([self = Ref(this), then] {
        // Cleared before `then`, which may change the tab: onExit would otherwise send the saved
        // order once more.
        self->isFormationChanged(false);
        memory().dispatchEvent(EVENT_BAND_REFRESH);
        then();
    });
    // However the save fails, the page shows the teams as the server holds them.
    request->onAnyFailure([self = Ref(this)] {
        // The order is given up here in favour of the server's teams, so onExit must not send it
        // again.
        self->isFormationChanged(false);
        fetchSavedTeams();
    });
    request->send();
}

// ---- The buttons ----

void LPeakArenaTeamView::onFormationTapped(engine::Node* sender) {
    auto* tapped = dynamic_cast<engine::Button*>(sender);
    // A tap on the button of the shown team changes nothing, so the selection and an unsaved order
    // both stay.
    if (!tapped || tapped == selectBtn.get()) return;
    const auto found = std::find(btnFormations.begin(), btnFormations.end(), Ref(tapped));
    if (found == btnFormations.end()) return;
    // The button's position is the team's index: the second button gives 1.
    const auto index = static_cast<unsigned>(found - btnFormations.begin());
    // A reorder of the team being left is saved before another is shown.
    saveOrder([self = Ref(this), tapped = Ref(tapped), index] {
        // The whole switch waits for the save, since shownIndex must name the old team until then.
        // If the save fails, the old team stays chosen.
        tapped->setSelected(true);
        // The old button is released before selectBtn moves on. With buttons 0 and 2 both
        // selected, a refresh would take team 2 whichever was meant.
        if (self->selectBtn) self->selectBtn->setSelected(false);
        memory().peakArenaSelectFormationIndex(index);
        self->selectBtn = tapped;
        self->takeFormation(index);
        // The selected place belonged to the team being left, so it is dropped before the new one
        // is drawn.
        self->slotSelected(arena::NO_SLOT);
        self->reloadData();
    });
}

void LPeakArenaTeamView::onCaptainTapped() {
    const LUserCard* card = getUserCard();
    if (!card) return;
    // Only the id goes into the callback, because nothing here keeps the card itself alive until
    // the save is answered.
    const unsigned captain = card->recordId();
    // The captain's reply replaces the record, so a reorder is saved first.
    saveOrder([captain, index = shownIndex] {
        memory().peakArenaSelectFormationIndex(index);
        auto* request = withTemporaryFlag(LMessageCenter::SharedInstance()->setPeakArenaCaptain(captain));
        request->isBackground(false);
        // The captain is not changed in this method; the page draws again only once the server has
        // accepted the choice.
        request->onSuccess([] { memory().dispatchEvent(EVENT_BAND_REFRESH); });
        request->send();
    });
}

void LPeakArenaTeamView::onInfluenceTapped() {
    LUserCard* card = getUserCard();
    if (!card) return;
    memory().studyInfluenceCard(card);
    MainScene::pushTab(TAB_GROWTH, engine::String::create(INFLUENCE_PAGE));
}

void LPeakArenaTeamView::onChangeMemberTapped() {
    openCardPicker();
}

void LPeakArenaTeamView::onBackTapped() {
    // Refuses a second back both while the save is running and after the page has gone; without
    // this, two quick taps could pop two tabs.
    if (isLeaving || savingToLeave.isHeld()) return;
    if (!isFormationChanged()) return leave();
    // The order stays changed until it is saved, so that a failed save is tried again by the next back.
    auto* request = saveFormationOf(shownIndex);
    request->isBackground(true);
    request->lock(savingToLeave);
    request->onSuccess([self = Ref(this)] {
        // Cleared before leaving, so that onExit finds nothing left to send.
        self->isFormationChanged(false);
        self->leave();
    });
    request->send();
}

void LPeakArenaTeamView::leave() {
    // Set before the pop, so that a back arriving during it is already refused.
    isLeaving = true;
    MainScene::popTab();
    // Opened after the pop, so that the confirmation comes up over the tab returned to and not
    // over this one.
    if (memory().peakArenaChangeTempFormation()) LPeakArenaFormationConfirmView::open();
}
