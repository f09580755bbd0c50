/*
 * Keeps the sell list, the player's picks and the selling bar in step. reloadData filters and
 * sorts the cards held by LMemory, fills the table and then prunes picks that dropped out. Picks
 * are held twice and must change together: the table's selectedCards feed the bar, while
 * curListSelectedCards is counted to choose between the select-all and cancel-all buttons. Events
 * on LMemory switch the selling state, which blocks those two buttons.
 */
#include "Classes/views/cards/LCardsSellView.h"

#include "Classes/memory/LMemory.h"
#include "Classes/module/LCardFilter.h"
#include "Classes/module/LUserCard.h"
#include "Classes/utils/InfoBars.h"
#include "Classes/utils/SortOrders.h"
#include "Classes/views/cardlist/LCardTableView.h"
#include "Classes/views/cards/LCardFilterView.h"
#include "Classes/views/home/MainScene.h"
#include "Classes/views/shared/LTabTop.h"
#include "mlib/c++/mlib_utils.h"
#include "mlib/ccext/MScreenManager.h"

const LayoutLoader<LCardsSellView> LCardsSellViewLoader;

namespace {

constexpr int TOUCH_PRIORITY = -6;

// The filter lives in LMemory and is created on first use, so its settings outlast this screen.
LCardFilter* sellFilter() {
    LMemory* memory = LMemory::SharedInstance();
    if (!memory->filterBagSellCard()) memory->filterBagSellCard(LCardFilter::create());
    return memory->filterBagSellCard();
}

}  // namespace

void LCardsSellView::bind(engine::Bindings& layout) {
    layout.member("tabTopForList", tabTopForList);
    layout.member("tableViewContent", tableViewContent);
    layout.member("spriteMask", spriteMask);
    layout.member("btnSelectAll", btnSelectAll);
    layout.member("btnCancelAll", btnCancelAll);
    layout.member("btnStopMsg", btnStopMsg);
    layout.tap("onBackTapped", this, &LCardsSellView::onBackTapped);
    layout.tap("onFilterTapped", this, &LCardsSellView::onFilterTapped);
    layout.tap("onSelectAllTapped", this, &LCardsSellView::onSelectAllTapped);
    layout.tap("onCancelAllTapped", this, &LCardsSellView::onCancelAllTapped);
}

void LCardsSellView::onLoaded() {
    tabTopForList->tabTop()->adjustBtnBG(2);
    spriteMask->setZOrder(tableViewContent->zOrder() + 1);

    tableView = LCardTableView::create(LCardTableView::kCellModeSell, LCardTableView::kSelectModeMulti,
                                       tableViewContent->contentSize());
    tableViewContent->addChild(tableView);
    tableView->addEventListener(LCardTableView::EVENT_SELECTION_CHANGED, this, &LCardsSellView::onSelectionChanged);
}

void LCardsSellView::onEnterTransitionFinished() {
    Layer::onEnterTransitionFinished();
    LMemory* memory = LMemory::SharedInstance();
    memory->addEventListener(
        EVENT_CARDS_SELLING, [this] { setSelling(true); }, this);
    memory->addEventListener(
        LInfoBarForCardSell::EVENT_SALE_FAILED, [this] { setSelling(false); }, this);
    mlib::MScreenManager::setTouchPriorityForAllChildren(this, TOUCH_PRIORITY);
    reloadData();
}

void LCardsSellView::onExit() {
    closeInfoBar();
    LMemory::SharedInstance()->removeEventListenerFor(this);
    Layer::onExit();
}

void LCardsSellView::reloadData() {
    // The rule is set again on every load, because onBackTapped puts the shared filter back to
    // DefaultMode.
    sellFilter()->setFlags(LCardFilter::CoinCardRule);
    const auto cards = sellFilter()->filterCards(LMemory::SharedInstance()->getCardsForSell());
    mlib::sort_ccarray(cards, lutils::sort_card_sell);
    tableView->cards(cards);
    tableView->reloadData();
    filterSelectCardsInList();
    setSelectBtnStatus();
}

// Rebuilds both records by walking the new list instead of the old picks: with cards 1 and 2
// picked and a list of 2 and 3, just 2 is kept. setInfoBarStatus comes last since it reads the
// table's selection, and it closes the bar when nothing is left.
void LCardsSellView::filterSelectCardsInList() {
    const auto picked = tableView->selectedCards();
    auto stillListed = Array<LUserCard>::create();
    curListSelectedCards.clear();
    for (LUserCard* card : tableView->cards()) {
        if (!picked.contains(card)) continue;
        curListSelectedCards.add(card);
        stillListed.add(card);
    }
    tableView->selectedCards(stillListed);
    setInfoBarStatus();
}

void LCardsSellView::onSelectionChanged(mlib::MEvent* event) {
    const auto* row = event->context<LCardCellViewBase>();
    if (row->isSelected())
        curListSelectedCards.add(row->userCard());
    else
        curListSelectedCards.remove(row->userCard());
    setInfoBarStatus();
    setSelectBtnStatus();
}

// With nothing picked the bar is closed; a bar already there is updated in place; otherwise a new
// one is made and given its cards before it pops up.
void LCardsSellView::setInfoBarStatus() {
    if (tableView->selectedCards().empty()) return closeInfoBar();
    if (viewInfoBar) {
        viewInfoBar->selectedCards(tableView->selectedCards());
        return viewInfoBar->reloadData();
    }
    viewInfoBar = LInfoBarForCardSell::createWithCCB(engine::winSize());
    viewInfoBar->selectedCards(tableView->selectedCards());
    lutils::popup_info_bar(viewInfoBar);
}

void LCardsSellView::closeInfoBar() {
    lutils::forget_info_bar(viewInfoBar);
}

void LCardsSellView::setSelectBtnStatus() {
    const size_t listed = tableView->cards().size();
    // An empty list needs its own test, as 0 >= 0 would count as all selected and offer
    // cancel-all. With 5 cards listed, 4 picks still show select-all and the fifth swaps it for
    // cancel-all.
    const bool areAllSelected = listed > 0 && curListSelectedCards.size() >= listed;
    btnSelectAll->setEnabled(listed > 0);
    btnSelectAll->setVisible(!areAllSelected);
    btnCancelAll->setVisible(areAllSelected);
}

// While the flag is set, select-all and cancel-all return early, so the picks are not changed in
// bulk during a sale.
void LCardsSellView::setSelling(bool selling) {
    cardsAreSelling = selling;
    btnStopMsg->setVisible(selling);
}

void LCardsSellView::onSelectAllTapped() {
    if (cardsAreSelling) return;
    // Adding to a set leaves cards picked earlier as they are, so they are not counted twice in
    // setSelectBtnStatus.
    for (LUserCard* card : tableView->cards()) curListSelectedCards.add(card);
    tableView->selectAllCardsInList();
    setInfoBarStatus();
    setSelectBtnStatus();
}

void LCardsSellView::onCancelAllTapped() {
    if (cardsAreSelling) return;
    curListSelectedCards.clear();
    tableView->cancelAllCardsInList();
    setInfoBarStatus();
    setSelectBtnStatus();
}

void LCardsSellView::onFilterTapped() {
    constexpr unsigned flags = LCardFilterView::FLAG_MONSTER | LCardFilterView::FLAG_FROG;
    LCardFilterView::open(sellFilter(), flags, this, [this] { reloadData(); });
}

void LCardsSellView::onBackTapped() {
    sellFilter()->setFlags(LCardFilter::DefaultMode);
    MainScene::switchTab(TAB_BAG);
}
