#include "Classes/views/peak/LPeakArenaTeamSelectListView.h"

#include "Classes/memory/LMemory.h"
#include "Classes/module/LCardFilter.h"
#include "Classes/module/LUserCard.h"
#include "Classes/module/LUserFormation.h"
#include "Classes/module/LUserPeakArena.h"
#include "Classes/network/LHttpRequest.h"
#include "Classes/network/LMessageCenter.h"
#include "Classes/utils/InfoBars.h"
#include "Classes/utils/SortOrders.h"
#include "Classes/utils/Tabs.h"
#include "Classes/views/cardlist/LCardTableView.h"
#include "Classes/views/cardlist/LInfoBarForSelectCards.h"
#include "Classes/views/cards/LCardFilterView.h"
#include "Classes/views/home/MainScene.h"
#include "Classes/views/peak/LPeakArenaFormationConfirmView.h"
#include "Classes/views/peak/LPeakArenaTeamView.h"
#include "Classes/views/peak/PeakRetFun.h"
#include "Classes/views/peak/PeakRules.h"
#include "Classes/views/shared/LTabTop.h"
#include "Classes/views/team/TeamBoard.h"
#include "Classes/views/team/TeamRules.h"

const LayoutLoader<LPeakArenaTeamSelectListView> LPeakArenaTeamSelectListViewLoader;

namespace {

constexpr int TITLE_BAR_BUTTONS = 2;
/// The filter leaves the star toggles as they are and hides the coin cards' row.
constexpr unsigned FILTER_FLAGS = LCardFilterView::FLAG_MONSTER | LCardFilterView::FLAG_EQUIPMENT;

LMemory& memory() {
    return *LMemory::SharedInstance();
}

}  // namespace

LPeakArenaTeamSelectListView::LPeakArenaTeamSelectListView() : filter(LCardFilter::create()) {}

LPeakArenaTeamSelectListView::~LPeakArenaTeamSelectListView() = default;

void LPeakArenaTeamSelectListView::bind(engine::Bindings& layout) {
    layout.member("tabTop", tabTop);
    layout.member("tableViewContent", tableViewContent);
    layout.member("btnReturn", btnReturn);
    layout.tap("onBackTapped", this, &LPeakArenaTeamSelectListView::onBackTapped);
    layout.tap("onFilterTapped", this, &LPeakArenaTeamSelectListView::onFilterTapped);
}

void LPeakArenaTeamSelectListView::onLoaded() {
    tabTop->tabTop()->adjustBtnBG(TITLE_BAR_BUTTONS);
}

void LPeakArenaTeamSelectListView::onEnterTransitionFinished() {
    Layer::onEnterTransitionFinished();
    createTable();
    if (!viewInfoBar) showInfoBar();
    reloadData();
}

void LPeakArenaTeamSelectListView::onExitTransitionStart() {
    closeInfoBar();
    Layer::onExitTransitionStart();
}

void LPeakArenaTeamSelectListView::onExit() {
    closeInfoBar();
    Layer::onExit();
}

void LPeakArenaTeamSelectListView::createTable() {
    if (tableView) tableView->removeFromParent();
    const LUserPeakArena* record = memory().userPeakArena();
    editedFormation = record ? record->formationAt(memory().peakArenaSelectFormationIndex()) : nullptr;
    auto chosen = Array<LUserCard>::create();
    if (editedFormation) {
        for (const unsigned recordId : editedFormation->slots())
            if (LUserCard* card = recordId ? memory().getUserCard(recordId) : nullptr) chosen.add(card);
    }
    tableView = team::addPickerList(tableViewContent, LCardTableView::kCellModePeakArenaTeam, peak::TEAM_CARDS, chosen);
    tableView->addEventListener(LCardTableView::EVENT_SELECTION_CHANGED, this,
                                &LPeakArenaTeamSelectListView::onSelectionChanged);
}

void LPeakArenaTeamSelectListView::showInfoBar() {
    viewInfoBar = team::openPickerBar(tableView, this, [this] { save(); });
}

void LPeakArenaTeamSelectListView::closeInfoBar() {
    lutils::forget_info_bar(viewInfoBar);
}

void LPeakArenaTeamSelectListView::reloadData() {
    if (!tableView) return;
    team::showPickable(tableView, filter->filterCards(memory().getCardsForPeakArenaTeamSelect()),
                       lutils::sort_peak_arena_card_desc);
}

void LPeakArenaTeamSelectListView::onSelectionChanged() {
    team::showPickedSupply(viewInfoBar, tableView);
}

void LPeakArenaTeamSelectListView::onFilterTapped() {
    LCardFilterView::open(filter, FILTER_FLAGS, this, [this] { reloadData(); });
}

/// The team in the client state takes the choice before the request goes, as the editor shows it.
void LPeakArenaTeamSelectListView::save() {
    if (!editedFormation || !tableView) return;
    std::vector<unsigned> chosen;
    for (const LUserCard* card : tableView->selectedCards()) chosen.push_back(card->recordId());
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
        retFun(nullptr);
        action->ret();
        return;
    }
    MainScene::popTab();
    if (MainScene::getCurTab() == TAB_PEAK_ARENA && memory().peakArenaChangeTempFormation())
        LPeakArenaFormationConfirmView::open();
}
