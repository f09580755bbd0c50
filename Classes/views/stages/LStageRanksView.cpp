/*
 * Lists a campaign's clear times in a table and shows the player's own record beside it. The table
 * is built once the layout is loaded and filled when the enter transition ends. From then on it
 * asks this view for the row count, the row size and the cells. Cells are reused, so filling one
 * has to overwrite whatever its former row left behind.
 */
#include "Classes/views/stages/LStageRanksView.h"

#include "Classes/memory/LMemory.h"
#include "Classes/module/LStageRecord.h"
#include "Classes/utils/Labels.h"
#include "Classes/utils/TimeFormat.h"
#include "Classes/views/home/MainScene.h"
#include "Classes/views/shared/TableRowSize.h"
#include "mlib/c++/MLocalizationManager.h"

using namespace engine;

const LayoutLoader<LStageRanksView> LStageRanksViewLoader;
const LayoutLoader<LStageRanksCellView> LStageRanksCellViewLoader;

namespace {
constexpr Color3 NAME_FILL{255, 255, 255};
constexpr Color3 NAME_STROKE{0, 0, 0};
constexpr float NAME_STROKE_WIDTH = 2;
}  // namespace

std::string stages::clearTimeText(double seconds) {
    // 83.5 seconds become "01:23.50". The rows and the player's own record share this, so they
    // read alike.
    return lutils::format_count_down_float(seconds, 2);
}

void LStageRanksView::bind(Bindings& layout) {
    layout.member("tableViewContent", tableViewContent);
    layout.member("lblSelfRecord", lblSelfRecord);
    layout.tap("onBackTapped", [this] { MainScene::switchTab(TAB_STAGES, userObject()); });
}

void LStageRanksView::onLoaded() {
    tableView = TableView::create(this, tableViewContent->contentSize());
    tableView->setFillOrder(TableView::FillOrder::TopDown);
    tableViewContent->addChild(tableView);
}

void LStageRanksView::onEnterTransitionFinished() {
    Layer::onEnterTransitionFinished();
    reloadData();
}

void LStageRanksView::reloadData() {
    tableView->reloadData();
    const LUserStageRecord* own = LMemory::SharedInstance()->getStageRecord(campId());
    // A missing record and a time of 0 both count as no clear yet and show the placeholder text.
    lblSelfRecord->setText(own && own->minTime() != 0 ? stages::clearTimeText(own->minTime()) : mlib::tr("无记录"));
}

size_t LStageRanksView::tableCellCount(TableView*) {
    return ranks().size();
}

Size LStageRanksView::tableCellSize(TableView* table) {
    return rowSizeOf<LStageRanksCellView>(table);
}

TableViewCell* LStageRanksView::tableCellAt(TableView* table, size_t index) {
    auto* cell = table->dequeue<LStageRanksCellView>();
    if (!cell) cell = LStageRanksCellView::createWithCCB(table->viewSize());
    // Setting the data redraws the cell at once and reads this flag, hence the order. Rows 1, 3, 5
    // and so on are dark.
    cell->isDarkBg(index % 2 == 1);
    cell->data(ranks()[index]);
    return cell;
}

void LStageRanksCellView::bind(Bindings& layout) {
    layout.member("lblRank", lblRank);
    layout.member("lblName", lblName);
    layout.member("lblTime", lblTime);
    layout.member("spriteBG", spriteBG);
}

void LStageRanksCellView::data(LStageRecord* newRecord) {
    record = newRecord;
    setVisible(newRecord != nullptr);
    // A null record stops here, since the reload reads the record without a check.
    if (record) reloadData();
}

void LStageRanksCellView::reloadData() {
    lblRank->setText(std::to_string(record->rank()));
    lblName->setText(record->nickname());
    // Plain colours go on first, because a reused cell may still wear the colours of the name it
    // showed before.
    lblName->setFillColor(NAME_FILL);
    lblName->enableStroke(NAME_STROKE, NAME_STROKE_WIDTH);
    lutils::set_legend_name_color(lblName, record->nickname(), false);
    lblTime->setText(stages::clearTimeText(record->minTime()));
    spriteBG->setImage(isDarkBg() ? "misc_bg_cell_dark_orange.png" : "misc_bg_cell_orange.png");
}
