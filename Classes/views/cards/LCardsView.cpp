/*
 * Shows the owned character cards in a table that is built late. Enter and exit attach and detach
 * a listener for opened prop boxes; firstLoad creates the table, and reloadData passes LMemory's
 * cards through the bag filter and a sort into it.
 */
#include "Classes/views/cards/LCardsView.h"

#include "Classes/memory/LMemory.h"
#include "Classes/module/LCardFilter.h"
#include "Classes/module/LUserCard.h"
#include "Classes/utils/SortOrders.h"
#include "Classes/views/cardlist/LCardTableView.h"
#include "Classes/views/cards/LCardFilterView.h"
#include "Classes/views/home/MainScene.h"
#include "mlib/c++/mlib_utils.h"

const LayoutLoader<LCardsView> LCardsViewLoader;

namespace {

// Creates the filter on first use and keeps it in LMemory, so the filter popup and reloadData work
// on the same object.
LCardFilter* bagFilter() {
    LMemory* memory = LMemory::SharedInstance();
    if (!memory->filterBag()) memory->filterBag(LCardFilter::create());
    return memory->filterBag();
}

}  // namespace

void LCardsView::bind(engine::Bindings& layout) {
    layout.member("tableViewContent", tableViewContent);
    layout.tap("onBackTapped", [] { MainScene::switchTab(TAB_HOME); });
    layout.tap("onFilterTapped", this, &LCardsView::onFilterTapped);
}

void LCardsView::onEnter() {
    Layer::onEnter();
    LMemory::SharedInstance()->addEventListener(events::PROP_BOX_OPEN_SUCCESS, this, &LCardsView::reloadData);
}

void LCardsView::onExit() {
    LMemory::SharedInstance()->removeEventListenerFor(this);
    Layer::onExit();
}

void LCardsView::firstLoad() {
    if (tableView()) return;
    tableView(LCardTableView::create(LCardTableView::kCellModeBag, LCardTableView::kSelectModeNone,
                                     tableViewContent->contentSize()));
    tableView()->setPlaysTapSound(false);
    tableViewContent->addChild(tableView());
    reloadData();
}

void LCardsView::reloadData() {
    // The prop box event is heard from onEnter on, so it can come before firstLoad has made the
    // table. It is then ignored, and firstLoad loads the cards itself.
    if (!tableView()) return;
    const auto cards = bagFilter()->filterCards(LMemory::SharedInstance()->mainCards());
    mlib::sort_ccarray(cards, lutils::sort_bag_card_desc);
    tableView()->cards(cards);
    tableView()->reloadData();
}

void LCardsView::onFilterTapped() {
    LCardFilterView::open(bagFilter(), LCardFilterView::FLAG_MONSTER, this, [this] { reloadData(); });
}
