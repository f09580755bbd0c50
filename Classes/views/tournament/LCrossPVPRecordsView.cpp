/*
 * Fetches the player's tournament records whenever the tab has finished entering, and shows them
 * in a vertical table where one record fills the view. The reply is kept in the tab's own fields,
 * and reloadData hands it on to the table, which is its own data source and answers the engine's
 * count, size and cell callbacks from its properties. Scroll events from the table come back to
 * the tab and switch the arrow on or off. Taking the reply also marks the records as read in
 * LMemory.
 */
#include "Classes/views/tournament/LCrossPVPRecordsView.h"

#include "Classes/memory/LMemory.h"
#include "Classes/module/LPVPRecord.h"
#include "Classes/network/LHttpRequest.h"
#include "Classes/network/LMessageCenter.h"
#include "Classes/utils/Tabs.h"
#include "Classes/views/home/MainScene.h"
#include "Classes/views/tournament/PVPCells.h"
#include "engine/actions/Actions.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "mlib/c++/MEvent.h"
#include "mlib/c++/MLocalizationManager.h"

using namespace engine::actions;

const LayoutLoader<LCrossPVPRecordsView> LCrossPVPRecordsViewLoader;

namespace {

constexpr int ARROW_Z = 999;
constexpr float ARROW_BOB = 10;
constexpr float ARROW_SECONDS = 0.5f;

}  // namespace

// ---- The list ----

LCrossListView::LCrossListView(Size viewSize) : LTableView(viewSize) {
    // The list serves its own callbacks, so the count, records, sign-up id and row size must be
    // set before the table is reloaded.
    setDataSource(this);
    setDirection(Direction::Vertical);
    setFillOrder(FillOrder::TopDown);
    cellSize(viewSize);
    rowSize(viewSize);
}

size_t LCrossListView::tableCellCount(engine::TableView*) {
    return cellCount();
}

Size LCrossListView::tableCellSize(engine::TableView*) {
    return rowSize();
}

// A recycled cell is used where there is one; only a new cell gets this list as its parent
// dispatcher, so reuse does not repeat that step.
engine::TableViewCell* LCrossListView::tableCellAt(engine::TableView*, size_t index) {
    auto* cell = dequeue<LPVPCellView>();
    if (!cell) {
        cell = LPVPCellView::createWithCCB(rowSize());
        cell->parentDispatcher(this);
    }
    LPVPRecord* record = records().at(index);
    if (!record) return cell;
    // The cell compares this id with the record's first player to decide who goes on top, so it
    // must be set before the cell's reloadData, as must the record and its flag.
    cell->selfId(signUpId());
    cell->isUseRecord(true);
    cell->pvpRecord(record);
    cell->round(record->round());
    cell->reloadData();
    return cell;
}

// ---- The tab ----

void LCrossPVPRecordsView::bind(engine::Bindings& layout) {
    layout.member("layerTips", layerTips);
    layout.member("layerBG", layerBG);
    layout.member("spriteBg", spriteBg);
    layout.member("lblDes", lblDes);
    layout.member("spriteArrow", spriteArrow);
    layout.member("tableViewContent", tableViewContent);
    layout.tap("onBackTapped", this, &LCrossPVPRecordsView::onBackTapped);
}

void LCrossPVPRecordsView::onLoaded() {
    table = LCrossListView::create(tableViewContent->contentSize());
    // With the anchor ignored, the copied anchor point would not count and the table would not lie
    // over the placeholder.
    table->setIgnoresAnchorForPosition(false);
    table->setAnchorPoint(tableViewContent->anchorPoint());
    table->setPosition(tableViewContent->position());
    table->addEventListener(LTableView::EVENT_LIST_SCROLL_STATUS, this, &LCrossPVPRecordsView::onScrollStatus);
    tableViewContent->parent()->addChild(table);

    spriteArrow->setZOrder(ARROW_Z);
    // The arrow moves 10 units one way and 10 back, half a second each, so a bob takes one second
    // and ends where it began. Unequal moves would make it drift.
    spriteArrow->runAction(
        repeatForever(sequence(moveBy(ARROW_SECONDS, {0, ARROW_BOB}), moveBy(ARROW_SECONDS, {0, -ARROW_BOB}))));
    spriteArrow->setVisible(false);
    layerTips->setVisible(false);
    lblDes->setText(mlib::tr("本届比赛尚无战斗记录"));
}

// In the middle the arrow keeps its last state: scrolling away from the start leaves it on until
// the end is reached, and scrolling back leaves it off until the start.
void LCrossPVPRecordsView::onScrollStatus(mlib::MEvent* event) {
    switch (LTableView::scrollStatusOf(event)) {
        case LIST_SCROLL_FITS:
        case LIST_SCROLL_AT_END: spriteArrow->setVisible(false); break;
        case LIST_SCROLL_AT_START: spriteArrow->setVisible(true); break;
        case LIST_SCROLL_MIDDLE: break;
    }
}

void LCrossPVPRecordsView::onEnterTransitionFinished() {
    Layer::onEnterTransitionFinished();
    auto* request = LMessageCenter::SharedInstance()->getPVPRecords();
    request->isBackground(false);
    // The Ref keeps the tab alive until the reply, even if the player has left it by then.
    request->onSuccess([self = Ref(this)](LHttpResponse& reply) {
        self->shown = reply.contextArray<LPVPRecord>();
        self->ownId = reply["sign_up_id"].asUInt();
        self->reloadData();
        auto* memory = LMemory::SharedInstance();
        // LCrossPVPView shows its record notice while the read and current counts differ, so
        // making them equal puts it out. The save comes after, so that it covers the new count.
        memory->readPVPRecords(memory->curPVPRecords());
        memory->save();
    });
    request->send();
}

void LCrossPVPRecordsView::reloadData() {
    const size_t count = shown.size();
    table->cellCount(static_cast<unsigned>(count));
    table->rowSize(tableViewContent->contentSize());
    table->cellSize(tableViewContent->contentSize());
    table->records(shown);
    table->signUpId(ownId);
    layerTips->setVisible(count == 0);
    layerBG->setVisible(count > 0);
    if (count > 0) table->reloadData();
}

void LCrossPVPRecordsView::onBackTapped() {
    MainScene::switchTab(TAB_CROSS_PVP);
}
