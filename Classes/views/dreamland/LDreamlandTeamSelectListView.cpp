/*
 * Lets the player pick the cards of the current dreamland's team from a list and stores the
 * choice. Once the entry transition is over, the table is built from the present members, filled
 * through the filter and tied to an info bar whose confirm action runs the save. A change of
 * selection updates the supply shown on the bar, and a change of filter refills the same table.
 * Saving writes the picks into the client's team first and then sends it; the server's success
 * leads back to the team tab.
 */
#include "Classes/views/dreamland/LDreamlandTeamSelectListView.h"

#include "Classes/memory/LMemory.h"
#include "Classes/module/LCardFilter.h"
#include "Classes/module/LUserAchievements.h"
#include "Classes/module/LUserCard.h"
#include "Classes/module/LUserFormation.h"
#include "Classes/network/LHttpRequest.h"
#include "Classes/network/LMessageCenter.h"
#include "Classes/utils/InfoBars.h"
#include "Classes/utils/SortOrders.h"
#include "Classes/utils/Tabs.h"
#include "Classes/views/cardlist/LCardTableView.h"
#include "Classes/views/cardlist/LInfoBarForSelectCards.h"
#include "Classes/views/cards/LCardFilterView.h"
#include "Classes/views/dreamland/LDreamlandTeamView.h"
#include "Classes/views/home/MainScene.h"
#include "Classes/views/shared/LDialogView.h"
#include "Classes/views/shared/LTabTop.h"
#include "Classes/views/team/TeamBoard.h"
#include "Classes/views/team/TeamRules.h"

const LayoutLoader<LDreamlandTeamSelectListView> LDreamlandTeamSelectListViewLoader;

namespace {

constexpr int TITLE_BAR_BUTTONS = 2;
/// Until the guide has shown the equipment button of the bar, each tap on a card points at it.
constexpr unsigned NEWBIE_EQUIP_BUTTON_SHOWN = 0x20;
constexpr unsigned CONVERSATION_EQUIP_BUTTON = 24;

LMemory& memory() {
    return *LMemory::SharedInstance();
}

}  // namespace

LDreamlandTeamSelectListView::LDreamlandTeamSelectListView() {
    // The same filter object goes to the filter dialog and to reloadData, so a choice made there
    // takes effect at the next refill.
    filter(LCardFilter::create());
}

LDreamlandTeamSelectListView::~LDreamlandTeamSelectListView() = default;

void LDreamlandTeamSelectListView::bind(engine::Bindings& layout) {
    layout.member("tabTop", tabTop);
    layout.member("tableViewContent", tableViewContent);
    layout.member("emptyLayer", emptyLayer);
    layout.tap("onBackTapped", this, &LDreamlandTeamSelectListView::onBackTapped);
    layout.tap("onFilterTapped", this, &LDreamlandTeamSelectListView::onFilterTapped);
}

void LDreamlandTeamSelectListView::onLoaded() {
    tabTop()->tabTop()->adjustBtnBG(TITLE_BAR_BUTTONS);
}

void LDreamlandTeamSelectListView::onEnterTransitionFinished() {
    Layer::onEnterTransitionFinished();
    // Order matters: reloadData returns at once without a table, and the info bar is opened on the
    // table made here.
    createTable();
    reloadData();
    if (!viewInfoBar()) showInfoBar();
}

void LDreamlandTeamSelectListView::onExit() {
    closeInfoBar();
    Layer::onExit();
}

void LDreamlandTeamSelectListView::createTable() {
    // A second entry replaces the old table, so two lists do not lie on top of each other.
    if (tableView()) tableView()->removeFromParent();
    const LUserFormation* formation = dreamland::currentTeam();
    auto* table = team::addPickerList(tableViewContent(), LCardTableView::kCellModeTeam, team::MAX_OWN_CARDS,
                                      formation ? team::membersOf(*formation) : Array<LUserCard>::create());
    table->addEventListener(LCardTableView::EVENT_SELECTION_CHANGED, this,
                            &LDreamlandTeamSelectListView::onSelectionChanged);
    table->addEventListener(LCardTableView::EVENT_CELL_TAPPED, this, &LDreamlandTeamSelectListView::onCellTapped);
    tableView(table);
}

void LDreamlandTeamSelectListView::showInfoBar() {
    viewInfoBar(team::openPickerBar(tableView(), this, [this] { save(); }));
}

void LDreamlandTeamSelectListView::closeInfoBar() {
    // onBackTapped closes the bar and onExit calls here again; this check makes the second call do
    // nothing.
    if (!viewInfoBar()) return;
    lutils::close_info_bar(viewInfoBar());
    viewInfoBar(nullptr);
}

void LDreamlandTeamSelectListView::reloadData() {
    if (!tableView()) return;
    team::showPickable(tableView(),
                       filter()->filterCards(memory().getCardsForDreamland(memory().dreamlandCampaignType())),
                       lutils::sort_dreamland_card);
    // Read after the refill, so a filter that lets no card through brings up the empty layer as
    // well.
    emptyLayer()->setVisible(tableView()->cards().empty());
}

void LDreamlandTeamSelectListView::onSelectionChanged() {
    team::showPickedSupply(viewInfoBar(), tableView());
}

void LDreamlandTeamSelectListView::onCellTapped() {
    const LUserAchievements* achievements = memory().achievements();
    // The bit is tested but not set here: a flag of 0x21 gives 0x20 and stops the hint, while 0x1F
    // gives 0 and shows it.
    if (!viewInfoBar() || !achievements || (achievements->newbieFlag() & NEWBIE_EQUIP_BUTTON_SHOWN)) return;
    LDialogView::showConversation(CONVERSATION_EQUIP_BUTTON, viewInfoBar()->btnExpandEquip());
}

void LDreamlandTeamSelectListView::onFilterTapped() {
    LCardFilterView::open(filter(), LCardFilterView::FLAG_MONSTER | LCardFilterView::FLAG_EQUIPMENT, this,
                          [this] { reloadData(); });
}

void LDreamlandTeamSelectListView::onBackTapped() {
    closeInfoBar();
    MainScene::switchTab(TAB_DREAMLAND_TEAM, nullptr, true);
}

/// The client's team changes at once; the next look at the team shows it, saved or not.
void LDreamlandTeamSelectListView::save() {
    LUserFormation* formation = dreamland::currentTeam();
    // Without a team there is nothing to write the picks into, so nothing is sent and the list
    // stays open.
    if (!formation) return;
    std::vector<unsigned> recordIds;
    for (const LUserCard* card : tableView()->selectedCards()) recordIds.push_back(card->recordId());
    team::applySelection(*formation, recordIds);

    auto* request = LMessageCenter::SharedInstance()->setDreamlandFormation();
    // The captured Ref keeps this view alive until the reply has come.
    request->onSuccess([self = Ref(this)] { self->onBackTapped(); });
    request->send();
}
