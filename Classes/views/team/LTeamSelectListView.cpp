/*
 * Lets the player choose the main team's cards from a list and sends the result to the server.
 * createTable opens the list with the present members selected, and reloadData refills it with
 * filtered and sorted cards. save writes the selection into the shared formation, then sends it;
 * success leaves through onBackTapped. While the newcomer's team step is not done, the guide
 * points first at a card, then at the save button, and again at that button after a network error.
 */
#include "Classes/views/team/LTeamSelectListView.h"

#include "Classes/memory/LMemory.h"
#include "Classes/module/LCardFilter.h"
#include "Classes/module/LUserCard.h"
#include "Classes/module/LUserFormation.h"
#include "Classes/network/LHttpRequest.h"
#include "Classes/network/LHttpResponse.h"
#include "Classes/network/LMessageCenter.h"
#include "Classes/utils/SortOrders.h"
#include "Classes/views/cardlist/LCardTableView.h"
#include "Classes/views/cardlist/LInfoBarForSelectCards.h"
#include "Classes/views/cards/LCardFilterView.h"
#include "Classes/views/common/LAlertView.h"
#include "Classes/views/home/Guide.h"
#include "Classes/views/home/MainScene.h"
#include "Classes/views/shared/LDialogView.h"
#include "Classes/views/team/TeamBoard.h"
#include "Classes/views/team/TeamGuide.h"
#include "Classes/views/team/TeamRules.h"
#include "mlib/c++/MLocalizationManager.h"

const LayoutLoader<LTeamSelectListView> LTeamSelectListViewLoader;

namespace {

/// The newcomer stands behind the three cards that are in the team by then.
constexpr size_t GUIDED_ROW = 3;

bool isGuided() {
    return !guide::isDone(NEWBIE_TEAM);
}

}  // namespace

void LTeamSelectListView::createTable() {
    // Takes the old list away first, so a second call does not leave two lists on top of each
    // other.
    if (tableView) tableView->removeFromParent();
    const LUserFormation* formation = LMemory::SharedInstance()->formation();
    // Without a formation the list starts with nothing selected.
    tableView = team::addPickerList(tableViewContent, LCardTableView::kCellModeTeam, team::MAX_OWN_CARDS,
                                    formation ? team::membersOf(*formation) : Array<LUserCard>::create());
    tableView->addEventListener(LCardTableView::EVENT_SELECTION_CHANGED, this,
                                &LTeamSelectListView::onSelectionChanged);
    tableView->addEventListener(LCardTableView::EVENT_CELL_TAPPED, this, &LTeamSelectListView::onCellTapped);
}

void LTeamSelectListView::reloadData() {
    if (!tableView) return;
    team::showPickable(tableView, filter->filterCards(LMemory::SharedInstance()->mainCards()),
                       lutils::sort_term_card_desc);
}

void LTeamSelectListView::onBackTapped() {
    closeInfoBar();
    // Also posted when the player goes back without saving. Listeners such as LBandView then read
    // the formation again.
    LMemory::SharedInstance()->dispatchEvent(events::BAND_CHANGED);
    MainScene::switchTab(kBackType() == BACK_TO_ARENA ? TAB_ARENA_BAND_ADJUSTMENT : TAB_TEAM,
                         engine::String::create(std::to_string(team::NO_SLOT)));
}

void LTeamSelectListView::save() {
    std::vector<unsigned> recordIds;
    // The ids are collected in the order the list gives its selected cards, and applySelection
    // receives them in that order.
    for (const LUserCard* card : tableView->selectedCards()) recordIds.push_back(card->recordId());
    // The main team follows the game's tip, which the guide repeats: defenders in front, healers behind.
    team::applySelection(*LMemory::SharedInstance()->formation(), recordIds, team::Seating::HEALERS_BEHIND);

    // Read once before sending, so that the request and its replies agree even if the guide's
    // state changes in the meantime.
    const bool guided = isGuided();
    auto* request = LMessageCenter::SharedInstance()->setFormation(guided);
    request->onSuccess([self = Ref(this), guided] {
        if (guided) LMemory::SharedInstance()->isNewbieJustDone(true);
        self->onBackTapped();
    });
    request->onError([self = Ref(this), guided](LHttpResponse& reply) { self->onSaveFailed(reply, guided); });
    request->send();
}

void LTeamSelectListView::onSaveFailed(LHttpResponse& reply, bool wasGuided) {
    // Other errors stay unmarked and get no alert here.
    if (reply.returnCode() != RC_NETWORK_ERROR) return;
    reply.isErrorHandled(true);
    auto* alert = LAlertView::ShowAlert(mlib::tr("网络错误，请重试！"), "", mlib::tr("重试"), "");
    if (wasGuided) alert->addEventListener(LAlertView::EVENT_ALERT_CLOSED, this, &LTeamSelectListView::pointAtSave);
}

// ---- The guide ----

void LTeamSelectListView::onTabShown() {
    if (!isGuided() || !tableView) return;
    // With scrolling off, the row the guide points at stays where it is.
    tableView->setDirection(engine::ScrollView::Direction::None);
    team::reportTeamStep("kNewbieConverBandSelectCard");
    // The row after the last card is blank, and nothing to point at.
    Node* row = tableView->cards().size() > GUIDED_ROW ? tableView->cellAt(GUIDED_ROW) : nullptr;
    if (row) LDialogView::showConversation(team::CONVERSATION_PICK_CARD, row);
}

void LTeamSelectListView::onCellTapped() {
    // In the guide a tap on any card moves on to the save button, not just a tap on the row
    // pointed at.
    if (!isGuided()) return;
    team::reportTeamStep("kNewbieConverBandSelectCard");
    pointAtSave();
}

void LTeamSelectListView::pointAtSave() {
    // The dialog needs a button of the info bar to point at, so without the bar nothing is shown.
    if (viewInfoBar) LDialogView::showConversation(team::CONVERSATION_SAVE_TEAM, viewInfoBar->btnExpandEquip());
}
