/*
 * Lets the player choose the cards of one peak arena team and saves the choice. createTable takes
 * the team at the client state's selected index and gives its cards to the picker as the starting
 * choice, while reloadData supplies the filtered cards to pick from. save writes the new places
 * into that same team, sends it and, on success, leaves through onBackTapped.
 */
#include "Classes/views/peak/LPeakArenaTeamSelectListView.h"

#include "Classes/memory/LMemory.h"
#include "Classes/module/LCardFilter.h"
#include "Classes/module/LUserCard.h"
#include "Classes/module/LUserFormation.h"
#include "Classes/module/LUserPeakArena.h"
#include "Classes/network/LHttpRequest.h"
#include "Classes/network/LMessageCenter.h"
#include "Classes/utils/SortOrders.h"
#include "Classes/utils/Tabs.h"
#include "Classes/views/cardlist/LCardTableView.h"
#include "Classes/views/home/MainScene.h"
#include "Classes/views/peak/LPeakArenaFormationConfirmView.h"
#include "Classes/views/peak/LPeakArenaTeamView.h"
#include "Classes/views/peak/PeakRetFun.h"
#include "Classes/views/peak/PeakRules.h"
#include "Classes/views/team/TeamBoard.h"
#include "Classes/views/team/TeamRules.h"

const LayoutLoader<LPeakArenaTeamSelectListView> LPeakArenaTeamSelectListViewLoader;

namespace {

LMemory& memory() {
    return *LMemory::SharedInstance();
}

}  // namespace

void LPeakArenaTeamSelectListView::bind(engine::Bindings& layout) {
    LTeamPickerList::bind(layout);
    layout.member("btnReturn", btnReturn);
}

void LPeakArenaTeamSelectListView::createTable() {
    if (tableView) tableView->removeFromParent();
    const LUserPeakArena* record = memory().userPeakArena();
    // Without a record there is no team: the picker opens with nothing chosen, and save does
    // nothing.
    editedFormation = record ? record->formationAt(memory().peakArenaSelectFormationIndex()) : nullptr;
    auto chosen = Array<LUserCard>::create();
    if (editedFormation) {
        // A place holding 0 is empty, and a card the client state does not find is skipped: places
        // 11, 0 and 25 give at most two chosen cards.
        for (const unsigned recordId : editedFormation->slots())
            if (LUserCard* card = recordId ? memory().getUserCard(recordId) : nullptr) chosen.add(card);
    }
    tableView = team::addPickerList(tableViewContent, LCardTableView::kCellModePeakArenaTeam, peak::TEAM_CARDS, chosen);
    tableView->addEventListener(LCardTableView::EVENT_SELECTION_CHANGED, this,
                                &LPeakArenaTeamSelectListView::onSelectionChanged);
}

void LPeakArenaTeamSelectListView::reloadData() {
    if (!tableView) return;
    team::showPickable(tableView, filter->filterCards(memory().getCardsForPeakArenaTeamSelect()),
                       lutils::sort_peak_arena_card_desc);
}

/// The team in the client state takes the choice before the request goes, as the editor shows it.
void LPeakArenaTeamSelectListView::save() {
    if (!editedFormation || !tableView) return;
    std::vector<unsigned> chosen;
    for (const LUserCard* card : tableView->selectedCards()) chosen.push_back(card->recordId());
    // The old places go in with the choice, because the list of chosen ids alone does not tell
    // where each card stood on the board.
    editedFormation->slots(peak::placeChosen(editedFormation->slots(), chosen, editedFormation->slotFriend()));

    auto* request = LMessageCenter::SharedInstance()->setPeakArenaFormation();
    request->with("tmpFormation", memory().peakArenaChangeTempFormation());
    request->isBackground(false);
    request->onSuccess([self = Ref(this)] { self->onBackTapped(); });
    request->send();
}

void LPeakArenaTeamSelectListView::onBackTapped() {
    // The return action pops this tab, and the view has to live to its end.
    const Ref<LPeakArenaTeamSelectListView> keepAlive(this);
    closeInfoBar();
    memory().dispatchEvent(LPeakArenaTeamView::EVENT_BAND_REFRESH);
    if (const Ref<PeakRetFun> action = retFun()) {
        // Cleared before it runs, so that going back again during the return cannot run it twice;
        // the local reference keeps the action alive.
        retFun(nullptr);
        action->ret();
        return;
    }
    MainScene::popTab();
    // The current tab is read after the pop, so this tests the page returned to.
    if (MainScene::getCurTab() == TAB_PEAK_ARENA && memory().peakArenaChangeTempFormation())
        LPeakArenaFormationConfirmView::open();
}
