/*
 * Fills the picker list with the player's main cards and saves the chosen ones as the arena's
 * defence. The table opens with the present members selected. Saving changes the formation in
 * memory first, sends it, and then either leaves the screen or restores slots and captain.
 */
#include "Classes/views/arena/LDefenceTeamSelectListView.h"

#include "Classes/memory/LMemory.h"
#include "Classes/module/LCardFilter.h"
#include "Classes/module/LUserCard.h"
#include "Classes/module/LUserFormation.h"
#include "Classes/network/LHttpRequest.h"
#include "Classes/network/LMessageCenter.h"
#include "Classes/utils/SortOrders.h"
#include "Classes/views/arena/ArenaTeamRules.h"
#include "Classes/views/cardlist/LCardTableView.h"
#include "Classes/views/home/MainScene.h"
#include "Classes/views/team/TeamBoard.h"
#include "Classes/views/team/TeamRules.h"

const LayoutLoader<LDefenceTeamSelectListView> LDefenceTeamSelectListViewLoader;

namespace {

LMemory& memory() {
    return *LMemory::SharedInstance();
}

}  // namespace

void LDefenceTeamSelectListView::createTable() {
    if (tableView) tableView->removeFromParent();
    // Without a defence the list opens with nothing selected.
    const LUserFormation* defence = memory().defenceFormation();
    tableView = team::addPickerList(tableViewContent, LCardTableView::kCellModeDefenceTeam, arena::MAX_CARDS,
                                    defence ? team::membersOf(*defence) : Array<LUserCard>::create());
    tableView->addEventListener(LCardTableView::EVENT_SELECTION_CHANGED, this,
                                &LDefenceTeamSelectListView::onSelectionChanged);
    tableView->addEventListener(
        LCardTableView::EVENT_CELL_TAPPED, [] {}, this);
}

void LDefenceTeamSelectListView::reloadData() {
    if (!tableView) return;
    team::showPickable(tableView, filter->filterCards(memory().mainCards()), lutils::sort_defence_band_card);
}

void LDefenceTeamSelectListView::onBackTapped() {
    closeInfoBar();
    MainScene::popTab();
}

void LDefenceTeamSelectListView::save() {
    LUserFormation* defence = memory().defenceFormation();
    if (!defence || !tableView) return;
    std::vector<unsigned> chosen;
    for (const LUserCard* card : tableView->selectedCards()) chosen.push_back(card->recordId());

    // Slots and captain are both copied, because both may change below and a failure has to undo
    // them together.
    const std::vector<unsigned> before = defence->slots();
    const unsigned captainBefore = defence->captain();
    defence->slots(arena::placeChosen(before, chosen));
    // The captain is checked after the slots are placed. If card 7 led the team and only 12 and 30
    // are chosen, 12 takes over; an empty choice leaves 0, no captain.
    if (defence->captain() == 0 || !defence->contains(defence->captain()))
        defence->captain(chosen.empty() ? 0 : chosen.front());

    // The request counts the captain's slot from 1, so a captain in slot 0 is sent as 1.
    auto* request = LMessageCenter::SharedInstance()->setArenaDefenceBand(
        defence->getBandParam(), defence->getSlotForRecordId(defence->captain()) + 1);
    request->onSuccess([self = Ref(this)] { self->onBackTapped(); });
    // The server keeps the team that it had; so does the screen.
    request->onAnyFailure([defence = Ref(defence), before, captainBefore] {
        defence->slots(before);
        defence->captain(captainBefore);
    });
    request->send();
}
