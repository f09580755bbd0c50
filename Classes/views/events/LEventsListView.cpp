/*
 * Draws the events hub's strip and keeps two numberings apart: an event's fixed index, and its
 * position among the events visible now. getListIndex and getEventIdx convert between them by
 * counting the visibility flags read from the client state. The table asks for cells by position;
 * a touch stores the event index, moves the highlight and sends a selection event through the
 * cell, whose parent dispatcher is the strip. Cells also poll the client state, so their lanterns
 * follow changes without a reload.
 */
#include "Classes/views/events/LEventsListView.h"

#include <algorithm>
#include <limits>

#include "Classes/memory/Hubs.h"
#include "Classes/memory/LMemory.h"
#include "Classes/utils/Animations.h"
#include "Classes/utils/Images.h"
#include "mlib/ccext/MNodeUtils.h"

using engine::TableView;
using engine::TableViewCell;

const LayoutLoader<LEventsIndexCellView> LEventsIndexCellViewLoader;

namespace {

constexpr unsigned NO_EVENT = EVENT_SLOT_COUNT;
constexpr float NOTIFY_CHECK_SECONDS = 0.5f;

}  // namespace

bool eventHasNotify(unsigned index) {
    LMemory* memory = LMemory::SharedInstance();
    switch (index) {
        case EVENT_SLOT_DAILY_ACTIVE: return memory->hasDailyActiveNofity();
        // The login bonus is asked the other way round: the lantern shows while it has not been
        // received.
        case EVENT_SLOT_LOGIN_BONUS: return !memory->dailybounsHasReceived();
        case EVENT_SLOT_SIGN_IN: return memory->shouldShowSignIn();
        case EVENT_SLOT_BLESSING: return memory->angelBlessingAvailable();
        case EVENT_SLOT_PROTECT: return memory->protectTinaAvailable();
        case EVENT_SLOT_DUEL: return memory->hasDuelNotify();
        case EVENT_SLOT_QUESTS: return memory->hasQuestNotify();
        case EVENT_SLOT_LEVY: return memory->hasLevyNotify();
        default: return false;
    }
}

// ---- A cell ----

void LEventsIndexCellView::bind(engine::Bindings& layout) {
    layout.member("spriteSelect", spriteSelect);
    layout.member("spriteUnSelect", spriteUnSelect);
    layout.member("spriteIcon", spriteIcon);
    layout.member("spriteNotify", spriteNotify);
}

void LEventsIndexCellView::onEnter() {
    FromLayout::onEnter();
    // The lantern is refreshed every half second from here until onExit, so a cell needs no
    // listener for the many states behind eventHasNotify.
    schedule(&LEventsIndexCellView::stepCheckNofity, NOTIFY_CHECK_SECONDS);
}

void LEventsIndexCellView::onEnterTransitionFinished() {
    FromLayout::onEnterTransitionFinished();
    lutils::run_notify_lantern_animate(spriteNotify());
}

void LEventsIndexCellView::onExit() {
    unschedule(&LEventsIndexCellView::stepCheckNofity);
    FromLayout::onExit();
}

// Also picks the icon, since its name depends on the event and on the selection; eventIdx must
// therefore be set first. With no icon name the sprite is hidden, because a reused cell would
// still show the previous event's frame.
void LEventsIndexCellView::setSelect(bool selected) {
    spriteSelect()->setVisible(selected);
    spriteUnSelect()->setVisible(!selected);
    const std::string icon = lutils::get_event_icon(eventIdx(), selected);
    if (!icon.empty()) mlib::change_sprite_frame(spriteIcon(), icon);
    spriteIcon()->setVisible(!icon.empty());
    updateNofity();
}

void LEventsIndexCellView::reloadData() {
    setSelect(false);
}

void LEventsIndexCellView::updateNofity() {
    spriteNotify()->setVisible(eventHasNotify(eventIdx()));
}

void LEventsIndexCellView::stepCheckNofity(float) {
    updateNofity();
}

// ---- The strip ----

LEventsListView* LEventsListView::create(Size size) {
    return make<LEventsListView>(size);
}

LEventsListView::LEventsListView(Size size) : LTableView(size), eventIdx(NO_EVENT) {
    setDataSource(this);
    setDelegate(this);
    setDirection(Direction::Horizontal);
    setFillOrder(FillOrder::TopDown);
    cellVisible_.assign(EVENT_SLOT_COUNT, false);
}

void LEventsListView::updateCellCountAndVisible() {
    LMemory::SharedInstance()->getEventVisibleStatus(cellCount_, cellVisible_);
    // Brings the flags to one for each slot; getListIndex steps an iterator up to the last slot
    // and relies on that length.
    cellVisible_.resize(EVENT_SLOT_COUNT, false);
}

unsigned LEventsListView::cellCount() {
    // A count of 0 stands for not yet read, so with no visible event the state is asked again on
    // each call.
    if (cellCount_ == 0) updateCellCountAndVisible();
    return cellCount_;
}

// Counts the set flags up to and including the index, less one. With events 0, 2 and 5 visible,
// index 2 counts two flags and gives 1; hidden index 3 also gives 1.
unsigned LEventsListView::getListIndex(unsigned index) const {
    const auto last = std::min<unsigned>(index, EVENT_SLOT_COUNT - 1);
    const auto before = std::count(cellVisible_.begin(), cellVisible_.begin() + last + 1, true);
    return before > 0 ? static_cast<unsigned>(before - 1) : 0;
}

unsigned LEventsListView::getEventIdx(unsigned position) const {
    unsigned seen = 0;
    for (unsigned index = 0; index < cellVisible_.size(); ++index) {
        if (!cellVisible_[index]) continue;
        if (seen++ == position) return index;
    }
    return std::numeric_limits<unsigned>::max();
}

bool LEventsListView::isEventVisible(unsigned index) const {
    return index < cellVisible_.size() && cellVisible_[index];
}

unsigned LEventsListView::getFirstVisibleEventIndex() const {
    const auto first = std::find(cellVisible_.begin(), cellVisible_.end(), true);
    return first == cellVisible_.end() ? NO_EVENT : static_cast<unsigned>(first - cellVisible_.begin());
}

LEventsIndexCellView* LEventsListView::getCellByEventIdx(unsigned index) {
    for (const auto& used : getCellsUsed())
        if (auto* cell = cast<LEventsIndexCellView>(used.get()); cell && cell->eventIdx() == index) return cell;
    return nullptr;
}

void LEventsListView::updateSelection(LEventsIndexCellView* selected) {
    for (const auto& used : getCellsUsed())
        if (auto* cell = cast<LEventsIndexCellView>(used.get())) cell->setSelect(false);
    if (selected) selected->setSelect(true);
}

void LEventsListView::scrollByEventIdx(unsigned index) {
    // Scrolling comes first because the search covers cells in use, and an event out of view may
    // have none. A hidden event still scrolls to some position but matches no cell, so nothing is
    // selected.
    makeCellVisible(getListIndex(index), 0);
    if (auto* cell = getCellByEventIdx(index)) tableCellTouched(this, cell);
}

size_t LEventsListView::tableCellCount(TableView*) {
    return cellCount();
}

Size LEventsListView::tableCellSize(TableView*) {
    if (cellSize().width == 0) {
        // One sample cell is built to learn the size, which is then kept; a width of 0 marks it as
        // not yet measured.
        auto* sample = LEventsIndexCellView::createWithCCB(contentSize());
        cellSize(sample->contentSize());
        sample->stopAllActions();
    }
    return cellSize();
}

TableViewCell* LEventsListView::tableCellAt(TableView* table, size_t position) {
    auto* cell = table->dequeue<LEventsIndexCellView>();
    if (!cell) {
        cell = LEventsIndexCellView::createWithCCB(contentSize());
        cell->parentDispatcher(this);
    }
    cell->eventIdx(getEventIdx(static_cast<unsigned>(position)));
    cell->reloadData();
    cell->setSelect(eventIdx() == cell->eventIdx());
    return cell;
}

void LEventsListView::tableCellTouched(TableView*, TableViewCell* touched) {
    auto* cell = cast<LEventsIndexCellView>(touched);
    if (!cell) return;
    eventIdx(cell->eventIdx());
    updateSelection(cell);
    // The hub replaces the strip from inside its handler.
    const Ref<LEventsListView> keep(this);
    cell->dispatchEvent(EVENT_LIST_SELECTION_CHANGED);
}
