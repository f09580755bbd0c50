/*
 * Supplies the lists of ranking screens. Each pane creates a top-down table as large as its
 * content node and serves as its data source. The rewards pane fills its rows from `tiers_`, while
 * the list pane leaves count, row size and filling to `entryCount`, `rowSize` and `fillCell`.
 * `LRankCellBase` draws a line of such a ranking, and `rowCount` pads short rankings with blank
 * rows.
 */
#include "Classes/views/shared/RankPanes.h"

#include "Classes/module/LReward.h"
#include "Classes/utils/Images.h"
#include "Classes/utils/Labels.h"
#include "Classes/utils/LayoutAdjusters.h"
#include "Classes/views/shared/LMultipleRewardsCellView.h"
#include "Classes/views/shared/TableRowSize.h"
#include "mlib/c++/MLocalizationManager.h"

using namespace engine;

namespace {

/// Enough rows to fill the list to its bottom.
constexpr size_t FILLED_ROWS = 22;
constexpr float NAME_WIDTH = 335;
constexpr Color3 NAME_FILL{255, 255, 255};
constexpr Color3 NAME_STROKE{0, 0, 0};
constexpr float NAME_STROKE_WIDTH = 2;
constexpr unsigned LIGHT_STRIPE = 1;
constexpr unsigned DARK_STRIPE = 11;

}  // namespace

size_t ranks::rowCount(size_t entries) {
    // Five entries give 22 rows and thirty give 30, but an empty ranking gets no rows at all.
    return entries == 0 ? 0 : std::max(entries, FILLED_ROWS);
}

std::string ranks::tierTitle(int expectMin, int expectMax) {
    auto* words = mlib::MLocalizationManager::sharedInstance();
    // A tier from 3 to 3 is titled as a single rank, one from 4 to 10 as a range.
    if (expectMin == expectMax) return words->getLocalizedFormatStringP1(std::tuple<unsigned>(expectMin), "第%d名");
    return words->getLocalizedFormatStringP2(std::tuple<unsigned, unsigned>(expectMin, expectMax), "第%d-%d名");
}

// ---- The rewards ----

void LRankRewardsPane::bind(Bindings& layout) {
    layout.member("tableViewContent", tableViewContent);
}

void LRankRewardsPane::onLoaded() {
    table = TableView::create(this, tableViewContent->contentSize());
    table->setFillOrder(TableView::FillOrder::TopDown);
    table->setPlaysTapSound(false);
    tableViewContent->addChild(table);
}

void LRankRewardsPane::onEnterTransitionFinished() {
    Layer::onEnterTransitionFinished();
    // Tiers set before the pane enters the stage are drawn here; after a later change `reloadData`
    // has to be called.
    reloadData();
}

void LRankRewardsPane::reloadData() {
    table->reloadData();
}

size_t LRankRewardsPane::tableCellCount(TableView*) {
    // One row more than there are tiers: three tiers give four rows, and `tableCellAt` fills the
    // fourth without rewards.
    return tiers_.empty() ? 0 : tiers_.size() + 1;
}

Size LRankRewardsPane::tableCellSize(TableView* view) {
    return rowSizeOf<LMultipleRewardsCellView>(view);
}

TableViewCell* LRankRewardsPane::tableCellAt(TableView* view, size_t index) {
    auto* cell = view->dequeue<LMultipleRewardsCellView>();
    // A new cell is built only when the table has none to reuse.
    if (!cell) cell = LMultipleRewardsCellView::createWithCCB(tableViewContent->contentSize());
    if (index < tiers_.size()) {
        const RankTier& tier = tiers_[index];
        cell->title(ranks::tierTitle(tier.expectMin, tier.expectMax));
        // A tier without rewards passes an empty array, since null is what marks the extra row at
        // the end.
        cell->rewards(tier.rewards ? tier.rewards : Array<LReward>::create());
    } else {
        cell->rewards(nullptr);
    }
    cell->reloadData();
    return cell;
}

// ---- A row of a ranking ----

void LRankCellBase::bind(Bindings& layout) {
    layout.member("lblRank", lblRank);
    layout.member("lblName", lblName);
    layout.member(valueName(), value);
    layout.member("spriteBG", spriteBG);
}

void LRankCellBase::showLine(bool shown, unsigned rank, const std::string& name, unsigned long long number) {
    // Set both ways because a reused row may have been blank before, or filled.
    for (Label* label : {lblRank(), lblName(), value.get()}) label->setVisible(shown);
    if (shown) {
        lblRank()->setText(std::to_string(rank));
        lblName()->setText(name);
        lutils::setFontSizeByLength(lblName(), NAME_WIDTH);
        lblName()->setFillColor(NAME_FILL);
        lblName()->enableStroke(NAME_STROKE, NAME_STROKE_WIDTH);
        // Comes after the plain fill and stroke, which would otherwise replace the colour it may
        // give the name.
        lutils::set_legend_name_color(lblName(), name, false);
        value->setText(std::to_string(number));
    }
    // Stands outside the condition so that blank rows are striped too. The row's tag must be set
    // before this call: tag 3 is odd and gets the dark stripe, tag 4 the light one.
    spriteBG()->setImage(lutils::get_rank_cell(tag() % 2 == 1 ? DARK_STRIPE : LIGHT_STRIPE));
}

// ---- A ranking's list ----

void LRankListPane::bind(Bindings& layout) {
    layout.member("tableViewContent", content);
}

void LRankListPane::onLoaded() {
    table = TableView::create(this, content->contentSize());
    table->setFillOrder(TableView::FillOrder::TopDown);
    table->setPlaysTapSound(false);
    content->addChild(table);
}

size_t LRankListPane::tableCellCount(TableView*) {
    return ranks::rowCount(entryCount());
}

Size LRankListPane::tableCellSize(TableView*) {
    return rowSize();
}

TableViewCell* LRankListPane::tableCellAt(TableView* view, size_t index) {
    // `fillCell` must cope with a null cell when there is nothing to reuse, and with indices past
    // the last entry: with five entries it is also asked for rows 5 to 21.
    return fillCell(view->dequeueCell(), index);
}
