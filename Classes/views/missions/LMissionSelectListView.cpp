/*
 * Lets the player choose the heroes for one mission and hands the choice back through the client
 * state. Each time the screen has been entered it builds a new table from the mission's limit and
 * saved formation, and sees that a bar with the confirm button is up. Confirming stores the team
 * in LMissions and asks the server for the expected coins; a successful reply closes the picker.
 * Closing posts EVENT_MISSION_BAND_CHANGED on LMemory, where the mission board listens for it.
 */
#include "Classes/views/missions/LMissionSelectListView.h"

#include "Classes/memory/LMemory.h"
#include "Classes/module/LCardFilter.h"
#include "Classes/module/LMissions.h"
#include "Classes/module/LUserCard.h"
#include "Classes/network/LHttpRequest.h"
#include "Classes/network/LMessageCenter.h"
#include "Classes/utils/InfoBars.h"
#include "Classes/utils/SortOrders.h"
#include "Classes/views/cardlist/LCardTableView.h"
#include "Classes/views/cards/LCardFilterView.h"
#include "Classes/views/home/MainScene.h"
#include "Classes/views/shared/LTabTop.h"
#include "mlib/c++/mlib_utils.h"

using namespace engine;

const LayoutLoader<LInfoBarForMissionSelect> LInfoBarForMissionSelectLoader;
const LayoutLoader<LMissionSelectListView> LMissionSelectListViewLoader;

namespace {

// Used when the mission or its detail is not known, so the table still has a limit.
constexpr unsigned DEFAULT_LIMIT = 3;
/// None of the star buttons: the filter only loses its frog row.
constexpr unsigned NO_STAR_FLAGS = 30;

LMemory& memory() {
    return *LMemory::SharedInstance();
}

}  // namespace

// ---- The bar ----

void LInfoBarForMissionSelect::bind(Bindings& layout) {
    layout.member("btnConfirm", btnConfirm);
    layout.tap("onConfirmTapped", this, &LInfoBarForMissionSelect::onConfirmTapped);
}

void LInfoBarForMissionSelect::onEnterTransitionFinished() {
    FromLayout::onEnterTransitionFinished();
    reloadData();
}

void LInfoBarForMissionSelect::reloadData() {
    // Confirm stays enabled with nobody selected, because onConfirmed takes an empty choice as
    // clearing the formation.
    btnConfirm->setEnabled(true);
}

// ---- The picker ----

void LMissionSelectListView::bind(Bindings& layout) {
    layout.member("tabTop", tabTop);
    layout.member("tableViewContent", tableViewContent);
    layout.tap("onBackTapped", this, &LMissionSelectListView::onBackTapped);
    layout.tap("onFilterTapped", this, &LMissionSelectListView::onFilterTapped);
}

void LMissionSelectListView::onLoaded() {
    filter = LCardFilter::create();
    tabTop->tabTop()->adjustBtnBG(2);
}

void LMissionSelectListView::onEnterTransitionFinished() {
    FromLayout::onEnterTransitionFinished();
    // The screen can be entered more than once and each entry builds a table, so the old one is
    // taken out first. The filter made in onLoaded is kept.
    if (tableView) tableView->removeFromParent();
    tableView = LCardTableView::create(LCardTableView::kCellModeMission, LCardTableView::kSelectModeMulti,
                                       tableViewContent->contentSize());
    tableView->setIgnoresAnchorForPosition(false);
    tableView->setAnchorPoint({0.5f, 0.5f});
    tableView->setPosition(tableViewContent->contentCenter());

    unsigned limit = DEFAULT_LIMIT;
    LMissions* missions = memory().missions();
    LUserMission* mission = missions ? missions->getMission(missionId()) : nullptr;
    if (mission && mission->missionDetail()) limit = mission->missionDetail()->vavud_number();
    tableView->maxSelection(limit);

    auto picked = Array<LUserCard>::create();
    if (missions) {
        // Places holding 0 and ids without a card are skipped, so the selection is closed up: a
        // formation of 12, 0, 15 gives two selected cards if both are known.
        for (const unsigned recordId : missions->getFormation(missionId())) {
            if (LUserCard* card = recordId ? memory().getUserCard(recordId) : nullptr) picked.add(card);
        }
    }
    tableView->selectedCards(picked);
    tableView->addEventListener(
        LCardTableView::EVENT_SELECTION_CHANGED,
        [this] {
            if (viewInfoBar) viewInfoBar->reloadData();
        },
        this);
    tableView->addEventListener(
        LCardTableView::EVENT_CELL_TAPPED, [] {}, this);
    tableViewContent->addChild(tableView);

    if (!viewInfoBar) {
        viewInfoBar = LInfoBarForMissionSelect::createWithCCB(director().winSize());
        lutils::popup_info_bar(viewInfoBar);
        viewInfoBar->reloadData();
        viewInfoBar->addEventListener(
            LInfoBarForMissionSelect::EVENT_OK_TAPPED, [this] { onConfirmed(); }, this);
    }
    reloadData();
}

void LMissionSelectListView::onExitTransitionStart() {
    closeInfoBar();
    FromLayout::onExitTransitionStart();
}

void LMissionSelectListView::onExit() {
    closeInfoBar();
    FromLayout::onExit();
}

void LMissionSelectListView::reloadData() {
    if (!tableView) return;
    Array<LUserCard> cards = filter->filterCards(memory().getMissionAvailableCards(missionId()));
    mlib::sort_ccarray(cards, lutils::sort_card_mission);
    tableView->cards(cards);
    tableView->updateMaxSupply();
    tableView->reloadData();
}

// The formation is written before the request, so the choice stands even if the request fails;
// only a successful reply closes the picker from here. An empty team is written too, which clears
// the places, and closes without asking the server.
void LMissionSelectListView::onConfirmed() {
    std::vector<unsigned> team;
    for (const LUserCard* card : tableView->selectedCards()) team.push_back(card->recordId());
    if (LMissions* missions = memory().missions()) missions->updateFormation(missionId(), team);
    if (team.empty()) return onBackTapped();
    auto* request = LMessageCenter::SharedInstance()->getMissionExpectCoin(missionId(), tableView->selectedCards());
    // The reference keeps the picker alive until the reply has come.
    request->onSuccess([self = Ref(this)] { self->onBackTapped(); });
    request->send();
}

void LMissionSelectListView::closeInfoBar() {
    // Called on back, on hiding and on both exit steps, so one closing may pass here several times
    // and a repeated call must do no harm.
    lutils::forget_info_bar(viewInfoBar);
}

void LMissionSelectListView::onBackTapped() {
    closeInfoBar();
    // The board redraws its rows on this event, so the formation has to be written before it. It
    // is also sent when the player goes back without confirming, with the formation unchanged.
    memory().dispatchEvent(EVENT_MISSION_BAND_CHANGED);
    MainScene::popTab(true);
}

void LMissionSelectListView::onFilterTapped() {
    LCardFilterView::open(filter, NO_STAR_FLAGS, this, [this] { reloadData(); });
}
