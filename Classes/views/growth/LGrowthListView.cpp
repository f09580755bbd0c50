/*
 * Gives its subclasses a table of cards with a filter. They call `replaceTable` first and then
 * `showCards`, which fills the table and puts it on the page. The list reloads when the enter
 * transition ends and again through the callback handed to the filter popup.
 */
#include "Classes/views/growth/LGrowthListView.h"

#include "Classes/module/LCardFilter.h"
#include "Classes/module/LUserCard.h"
#include "Classes/views/cards/LCardFilterView.h"
#include "Classes/views/home/MainScene.h"
#include "Classes/views/shared/LTabTop.h"

void LGrowthListView::bind(engine::Bindings& layout) {
    layout.member("tabTop", tabTop);
    layout.member("tableViewContent", tableViewContent);
    layout.tap("onBackTapped", [] { MainScene::popTab(); });
    layout.tap("onFilterTapped", this, &LGrowthListView::onFilterTapped);
}

void LGrowthListView::onLoaded() {
    tabTop->tabTop()->adjustBtnBG(2);
}

void LGrowthListView::onEnterTransitionFinished() {
    Layer::onEnterTransitionFinished();
    reloadData();
}

LCardFilter* LGrowthListView::filter() const {
    auto& stored = storedFilter();
    // Made on first use and kept in the subclass's property, so later calls get the same filter.
    if (!stored()) stored(LCardFilter::create());
    return stored();
}

Array<LUserCard> LGrowthListView::filtered(const Array<LUserCard>& cards) const {
    return filter()->filterCards(cards);
}

void LGrowthListView::onFilterTapped() {
    LCardFilterView::open(filter(), excludedKinds(), this, [this] { reloadData(); });
}

void LGrowthListView::replaceTable(LCardTableView::CellMode cellMode, LCardTableView::SelectMode selectMode) {
    if (tableView) tableView->removeFromParent();
    // The new table is not on the page until `showCards` adds it.
    tableView = LCardTableView::create(cellMode, selectMode, tableViewContent->contentSize());
}

void LGrowthListView::showCards(const Array<LUserCard>& cards) {
    tableView->cards(cards);
    tableView->reloadData();
    // Adds the table as a child, so each call needs a fresh one from `replaceTable`.
    tableViewContent->addChild(tableView);
}

engine::Node* LGrowthListView::holdFirstRow() {
    tableView->setDirection(engine::ScrollView::Direction::None);
    return tableView->cellAt(0);
}
