/*
 * Fills two card tables from the player's main cards, one kept to trainable cards and one run
 * through a star filter. Both are built by addTable, whose tap handler stores the card in LMemory
 * and pops the tab, so the page underneath finds the choice when it reloads. Each view creates its
 * table in onLoaded and fills it once the enter transition has finished; reloadData narrows, sorts
 * and hands over the list, in that order.
 */
#include "Classes/views/skills/LSkillCardLists.h"

#include "Classes/memory/LMemory.h"
#include "Classes/module/LCardFilter.h"
#include "Classes/module/LUserCard.h"
#include "Classes/utils/SortOrders.h"
#include "Classes/views/cardlist/LCardCellViewBase.h"
#include "Classes/views/cardlist/LCardTableView.h"
#include "Classes/views/cards/LCardFilterView.h"
#include "Classes/views/home/MainScene.h"
#include "Classes/views/shared/LTabTop.h"
#include "mlib/c++/mlib_utils.h"

const LayoutLoader<LSKillUpgradeCardsView> LSKillUpgradeCardsViewLoader;
const LayoutLoader<LInfluenceCardsView> LInfluenceCardsViewLoader;

namespace {

constexpr unsigned TRAINABLE_LEVEL = 100;
constexpr float TIP_PADDING = 50;
/// None of the popup's star toggles, so that it only hides the coin cards' row.
constexpr unsigned NO_STAR_FLAGS = 30;

LMemory& memory() {
    return *LMemory::SharedInstance();
}

// Shared by both lists, which differ only in the cell mode. The table gets the holder's size and
// is centred in it by its middle anchor, so the holder must already have its size from the layout.
LCardTableView* addTable(engine::Layer* holder, LCardTableView::CellMode cellMode) {
    const Size size = holder->contentSize();
    auto* table = LCardTableView::create(cellMode, LCardTableView::kSelectModeSingle, size);
    table->setIgnoresAnchorForPosition(false);
    table->setAnchorPoint({0.5f, 0.5f});
    table->setPosition({size.width / 2, size.height / 2});
    holder->addChild(table);
    table->addEventListener(LCardTableView::EVENT_CELL_TAPPED, [](mlib::MEvent* event) {
        // A target that is not a card cell leaves the stored choice alone, but the list closes all
        // the same.
        if (auto* cell = event->target<LCardCellViewBase>()) memory().studyInfluenceCard(cell->userCard());
        MainScene::popTab(true);
    });
    return table;
}

}  // namespace

// Builds a new array and leaves the given one unchanged. The limit is inclusive: a card with a
// maximum level of 100 stays, one with 99 drops out.
Array<LUserCard> LSKillUpgradeCardsView::filterCards(const Array<LUserCard>& cards) {
    auto list = Array<LUserCard>::create();
    for (LUserCard* card : cards)
        if (card->maxLevel() >= TRAINABLE_LEVEL) list.add(card);
    return list;
}

void LSKillUpgradeCardsView::bind(engine::Bindings& layout) {
    layout.member("tabTop", tabTop);
    layout.member("tableViewContent", tableViewContent);
    layout.member("btnBack", btnBack);
    layout.member("emptyLayer", emptyLayer);
    layout.member("spriteTipsBg", spriteTipsBg);
    layout.member("lblTips", lblTips);
    layout.tap("onBackTapped", [] { MainScene::popTab(true); });
}

void LSKillUpgradeCardsView::onLoaded() {
    tabTop->tabTop()->adjustBtnBG(2);
    const float scale = engine::director().contentScaleFactor();
    // The padding is added before the division by the content scale: a text 70 high at scale 2
    // gives (70 + 50) / 2 = 60. The width is taken from the label as it is.
    spriteTipsBg->setPreferredSize({lblTips->width(), (lblTips->height() + TIP_PADDING) / scale});
    tableView = addTable(tableViewContent, LCardTableView::kCellModeSkillUpgrade);
    // Derived from the table's own priority, so the table has to be created first; the button then
    // differs from it by one.
    btnBack->setTouchPriority(tableView->touchPriority() - 1);
}

void LSKillUpgradeCardsView::onEnterTransitionFinished() {
    Layer::onEnterTransitionFinished();
    reloadData();
}

void LSKillUpgradeCardsView::reloadData() {
    const auto list = filterCards(memory().mainCards());
    // Done before the sort, because the order depends on the cards' skill levels.
    for (LUserCard* card : list) card->resetMaxSkillLevel();
    mlib::sort_ccarray(list, lutils::sort_card_for_skill_upgrade);
    tableView->cards(list);
    tableView->reloadData();
    // With no trainable card the table is empty, and this layer shows instead.
    emptyLayer->setVisible(list.size() == 0);
}

void LInfluenceCardsView::bind(engine::Bindings& layout) {
    layout.member("tabTop", tabTop);
    layout.member("tableViewContent", tableViewContent);
    layout.member("btnBack", btnBack);
    layout.tap("onBackTapped", [] { MainScene::popTab(true); });
    layout.tap("onFilterTapped", this, &LInfluenceCardsView::onFilterTapped);
}

void LInfluenceCardsView::onLoaded() {
    // Must exist before the first reloadData, which uses it without a check.
    filter(LCardFilter::create());
    tabTop->tabTop()->adjustBtnBG(2);
    tableView = addTable(tableViewContent, LCardTableView::kCellModeCaptainSkill);
    btnBack->setTouchPriority(tableView->touchPriority() - 1);
}

void LInfluenceCardsView::onEnterTransitionFinished() {
    Layer::onEnterTransitionFinished();
    reloadData();
}

void LInfluenceCardsView::reloadData() {
    const auto list = filter()->filterCards(memory().mainCards());
    // Sorts the array in place, so it has to happen before the table receives the list.
    mlib::sort_ccarray(list, lutils::sort_card_for_influence);
    tableView->cards(list);
    tableView->reloadData();
}

void LInfluenceCardsView::onFilterTapped() {
    // The popup works on this view's own filter object, so the callback needs no arguments: it
    // reloads, and reloadData applies the filter as it now stands.
    LCardFilterView::open(filter(), NO_STAR_FLAGS, this, [this] { reloadData(); });
}
