/*
 * Shows the guild's records in a table whose rows are as tall as their text. LGuildEventsView
 * reads the list straight from LMemory, sends a request for it once the view has entered, and
 * reloads the table when that succeeds. As the table's data source it measures a row with a spare
 * cell and draws it with a reusable LGuildEventCellView. In a cell, event() just stores the
 * record; reloadData() has to follow, since it sets the texts and then has adjust() size the cell
 * around them.
 */
#include "Classes/views/guild/LGuildEventsView.h"

#include "Classes/memory/LMemory.h"
#include "Classes/module/LGuildEvent.h"
#include "Classes/network/LMessageCenter.h"
#include "Classes/utils/TimeFormat.h"

using namespace engine;

const LayoutLoader<LGuildEventsView> LGuildEventsViewLoader;
const LayoutLoader<LGuildEventCellView> LGuildEventCellViewLoader;

namespace {

constexpr float TEXT_TOP = 50;
constexpr float TEXT_BOTTOM = 15;
constexpr float TIME_INSET = 20;
constexpr float TIME_TOP = 10;
/// A record grows with its text up to this many lines; a member's endless name is cut there.
constexpr std::size_t MOST_LINES = 6;

// The view keeps no list of its own, so after a change in LMemory the table needs reloadData()
// before rows and records agree again.
const Array<LGuildEvent>& events() {
    return LMemory::SharedInstance()->guildEvents();
}

}  // namespace

void LGuildEventsView::bind(Bindings& layout) {
    layout.member("placeholderList", placeholderList);
}

void LGuildEventsView::onLoaded() {
    table = TableView::create(this, placeholderList->contentSize());
    table->setIgnoresAnchorForPosition(false);
    table->setAnchorPoint({0.5f, 0.5f});
    table->setPosition(placeholderList->contentCenter());
    table->setDelegate(this);
    // Rows go from the bottom up, so that the blank row lies at the foot and a reload shows the top.
    placeholderList->addChild(table);
}

void LGuildEventsView::onEnterTransitionFinished() {
    FromLayout::onEnterTransitionFinished();
    auto* request = LMessageCenter::SharedInstance()->getGuildEvents();
    // The Ref keeps the view alive until the answer comes, even if the player has left it by then.
    request->onSuccess([self = Ref(this)] { self->reloadData(); });
    request->send();
}

void LGuildEventsView::reloadData() {
    table->reloadData();
}

size_t LGuildEventsView::tableCellCount(TableView*) {
    // Index 0 is the blank row, so index 3 shows events()[2]. An empty list gives no rows at all,
    // which also keeps the size method from reading events()[0].
    return events().empty() ? 0 : events().size() + 1;
}

Size LGuildEventsView::tableCellSizeAt(TableView*, size_t index) {
    // One spare cell, not added to the table here, measures the rows; it is built at the first
    // request and kept.
    if (!forSizeGuildCell) {
        forSizeGuildCell = LGuildEventCellView::createWithCCB(director().winSize());
        forSizeGuildCell->stopAllActions();
    }
    // The blank row borrows record 0 and so gets the height of the row above it.
    forSizeGuildCell->event(events()[index == 0 ? 0 : index - 1]);
    forSizeGuildCell->reloadData();
    return forSizeGuildCell->contentSize();
}

TableViewCell* LGuildEventsView::tableCellAt(TableView* table, size_t index) {
    auto* cell = table->dequeue<LGuildEventCellView>();
    if (!cell) cell = LGuildEventCellView::createWithCCB(contentSize());
    // A dequeued cell still holds its former record, so the null for the blank row must be set as
    // well.
    cell->event(index == 0 ? nullptr : events()[index - 1]);
    cell->reloadData();
    return cell;
}

// ---- A record ----

void LGuildEventCellView::bind(Bindings& layout) {
    layout.member("layerContainer", layerContainer);
    layout.member("lblText", lblText);
    layout.member("lblTime", lblTime);
    layout.member("spriteBG", spriteBG);
}

void LGuildEventCellView::onEnterTransitionFinished() {
    FromLayout::onEnterTransitionFinished();
    reloadData();
}

void LGuildEventCellView::reloadData() {
    setVisible(record != nullptr);
    const float width = lblText->dimensions().width;
    // Height 0 lifts the cut a former, longer record may have left, so that the lines are counted
    // in full.
    lblText->setDimensions({width, 0});
    lblText->setText(record ? record->getFormattedMessage() : "");
    // Eight lines with a height of 160 give 160 / 8 * 6 = 120. The condition also rules out a
    // division by zero.
    if (const std::size_t lines = lblText->lineCount(); lines > MOST_LINES)
        lblText->setDimensions({width, lblText->height() / lines * MOST_LINES});
    lblTime->setText(record ? lutils::localTime(record->timestamp()) : "");
    adjust();
}

void LGuildEventCellView::adjust() {
    // Text 40 high gives a cell of 40 + 50 + 15 = 105: the text hangs from y = 55 and ends 15
    // above the foot.
    const float height = lblText->height() + TEXT_TOP + TEXT_BOTTOM;
    setContentSize({width(), height});
    layerContainer->setContentSize({layerContainer->width(), height});
    layerContainer->setIgnoresAnchorForPosition(false);
    layerContainer->setAnchorPoint({0.5f, 0.5f});
    layerContainer->setPosition(width() / 2, height / 2);
    spriteBG->setContentSize(layerContainer->contentSize());
    spriteBG->setAnchorPoint({0.5f, 0.5f});
    spriteBG->setPosition(layerContainer->width() / 2, height / 2);
    lblTime->setAnchorPoint({1, 1});
    lblTime->setPosition(layerContainer->width() - TIME_INSET, height - TIME_TOP);
    lblText->setAnchorPoint({0, 1});
    lblText->setPosition(TIME_INSET, height - TEXT_TOP);
}
