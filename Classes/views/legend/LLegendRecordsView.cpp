/*
 * Shows who has beaten the legend: the first record in a large panel and the whole list in a table
 * below it. onLoaded builds the table, and the end of the transition hides both panels and
 * requests the records. The reply stores them and calls reloadData, which shows either the empty
 * notice or the champion and the rows. The view is the table's data source and delegate, and its
 * cells are reused through CELL_ID.
 */
#include "Classes/views/legend/LLegendRecordsView.h"

#include "Classes/module/LLegendRecord.h"
#include "Classes/module/LReward.h"
#include "Classes/module/LUserCard.h"
#include "Classes/network/LHttpRequest.h"
#include "Classes/network/LHttpResponse.h"
#include "Classes/network/LMessageCenter.h"
#include "Classes/specs/LMainSpec.h"
#include "Classes/utils/Labels.h"
#include "Classes/utils/LayoutAdjusters.h"
#include "Classes/utils/Tabs.h"
#include "Classes/utils/TimeFormat.h"
#include "Classes/views/common/LIconTooltipView.h"
#include "Classes/views/home/MainScene.h"
#include "Classes/views/shared/LCardViewMedium.h"
#include "Classes/views/shared/LCardViewSmall.h"
#include "Classes/views/shared/RowSize.h"
#include "mlib/c++/MLocalizationManager.h"
#include "mlib/ccext/MControl.h"

using mlib::tr;

const LayoutLoader<LLegendRecordsView> LLegendRecordsViewLoader;
const LayoutLoader<LLegendRecordCellView> LLegendRecordCellViewLoader;

namespace {

constexpr const char* CELL_ID = "LLegendRecordCellView";

// A record carries only a card id here, so a card is built from the spec of that id for display;
// it is not one the player owns.
LUserCard* cardOf(const LLegendRecord& record) {
    return LUserCard::create(LMainSpec::getCardById(record.cardId()));
}

}  // namespace

// ---- A record ----

void LLegendRecordCellView::bind(engine::Bindings& layout) {
    layout.member("viewCard", viewCard);
    layout.member("lblName", lblName);
    layout.member("lblTime", lblTime);
}

void LLegendRecordCellView::onLoaded() {
    lutils::set_legend_name_color(lblName(), "", true);
}

void LLegendRecordCellView::reloadData() {
    // Set on each reload because cells are reused: one that was hidden as the blank last row must
    // reappear when it next gets a record.
    setVisible(record());
    if (!record()) return;
    viewCard()->data(LReward::create(cardOf(*record())));
    lblName()->setText(record()->nickname());
    lblTime()->setText(lutils::localTime(record()->timeStamp()));
}

// ---- The records ----

void LLegendRecordsView::bind(engine::Bindings& layout) {
    layout.member("layerNoRecords", layerNoRecords);
    layout.member("layerTips", layerTips);
    layout.member("spriteBg", spriteBg);
    layout.member("lblDes", lblDes);
    layout.member("layerRecords", layerRecords);
    layout.member("viewCard", viewCard);
    layout.member("lblName", lblName);
    layout.member("lblLevel", lblLevel);
    layout.member("lblAbility", lblAbility);
    layout.member("lblCheer", lblCheer);
    layout.member("lblGodTitle", lblGodTitle);
    layout.member("lblGodHistoryTItle", lblGodHistoryTItle);
    layout.member("tableViewContent", tableViewContent);
    layout.member("abilityLayer", abilityLayer);
    layout.member("cheerLayer", cheerLayer);
    layout.tap("onBackTapped", [] { MainScene::switchTab(TAB_LEGEND_GOD, nullptr, true); });
}

void LLegendRecordsView::onLoaded() {
    engine::Node* place = tableViewContent();
    auto* table = engine::TableView::create(this, place->contentSize());
    table->setDelegate(this);
    // The table copies the placeholder's position and anchor and joins the same parent, so it
    // covers the same area. The placeholder stays in use as the measure for the rows.
    table->setPosition(place->position());
    table->setAnchorPoint(place->anchorPoint());
    table->setFillOrder(engine::TableView::FillOrder::TopDown);
    place->parent()->addChild(table);
    tableView(table);
    lutils::set_legend_name_color(lblName, "", true);
}

void LLegendRecordsView::onEnterTransitionFinished() {
    Layer::onEnterTransitionFinished();
    // Both panels stay hidden until the reply, so neither the notice nor an empty champion panel
    // flashes up first.
    layerNoRecords->setVisible(false);
    layerRecords->setVisible(false);
    lblDes->setText(tr("目前没有人能够战胜Vashtari，人民期待传奇zu的诞生！"));
    lutils::set_auto_prefer_vertical(layerTips, spriteBg, lblDes, nullptr, nullptr, 30, 30, 0, 0);
    getLegendRecords();
}

void LLegendRecordsView::getLegendRecords() {
    auto* request = LMessageCenter::SharedInstance()->getLegendRecords();
    // The captured Ref keeps the view alive until the reply has been handled.
    request->onSuccess([self = Ref(this)](LHttpResponse& reply) {
        self->records(reply.contextArray<LLegendRecord>());
        self->reloadData();
    });
    request->send();
}

void LLegendRecordsView::reloadData() {
    // Hides both again, since a reload may go from no records to some or back; exactly one is
    // shown below.
    layerNoRecords->setVisible(false);
    layerRecords->setVisible(false);
    abilityLayer()->tooltip(LIconTooltipView::create(tr("战斗力"), "icon_battle_ability.png"));
    cheerLayer()->tooltip(LIconTooltipView::create(tr("助威数"), "icon_flower.png"));
    if (records().empty()) {
        layerNoRecords->setVisible(true);
        return;
    }
    layerRecords->setVisible(true);
    // Reached only with at least one record. The reply's order decides who stands at the head, as
    // nothing is sorted here.
    const LLegendRecord* first = records().first();
    viewCard->userCard(cardOf(*first));
    lblName->setText(first->nickname());
    lblLevel->setText(std::to_string(first->level()));
    lblAbility->setText(std::to_string(first->ability()));
    lblCheer->setText(std::to_string(first->cheers()));
    tableView()->reloadData();
}

size_t LLegendRecordsView::tableCellCount(engine::TableView*) {
    // One row more than there are records, as a blank end to the list: 5 records give 6 rows,
    // while no records give none.
    return records().empty() ? 0 : records().size() + 1;
}

Size LLegendRecordsView::tableCellSize(engine::TableView*) {
    return measureRow<LLegendRecordCellView>(tableViewContent()->contentSize());
}

engine::TableViewCell* LLegendRecordsView::tableCellAt(engine::TableView* table, size_t index) {
    auto* cell = table->dequeue<LLegendRecordCellView>(CELL_ID);
    if (!cell) {
        cell = LLegendRecordCellView::createWithCCB(tableViewContent()->contentSize());
        cell->setIdentifier(CELL_ID);
    }
    // The extra last row has no record: with 5 records, index 5 gets nullptr and the cell hides
    // itself. The index check also keeps the array from being read past its end.
    cell->record(index < records().size() ? records()[index] : nullptr);
    cell->reloadData();
    return cell;
}
