/*
 * Runs the events hub: a strip of event cells and, under it, the page of the chosen event. A
 * choice in the strip comes back as a selection event, which swaps the page if the choice is new
 * and then checks whether the set of visible events has changed. The chosen index is held twice,
 * here and in the strip, and touchEvent writes both. A post of EVENT_RELOAD_ENTRY on the client
 * state rebuilds page and cells while the hub is on stage.
 */
#include "Classes/views/events/LEventsEntryView.h"

#include "Classes/memory/Hubs.h"
#include "Classes/memory/LMemory.h"
#include "Classes/utils/Names.h"
#include "Classes/views/events/EventPages.h"
#include "Classes/views/events/LEventsListView.h"
#include "Classes/views/home/MainScene.h"

const LayoutLoader<LEventsEntryView> LEventsEntryViewLoader;

LEventsEntryView::LEventsEntryView() : eventIdx(EVENT_SLOT_COUNT), tableView(nullptr) {}

void LEventsEntryView::bind(engine::Bindings& layout) {
    layout.member("btnClose", btnClose);
    layout.member("layerTableContent", layerTableContent);
    layout.member("btnPagePre", btnPagePre);
    layout.member("btnPageNext", btnPageNext);
    layout.member("layerContent", layerContent);
    layout.member("lblTitle", lblTitle);
    layout.tap("onCloseTapped", [] { MainScene::switchTab(TAB_HOME, nullptr, true); });
    layout.tap("onLeftTapped", [this] { tableView()->scrollLeft(); });
    layout.tap("onRightTapped", [this] { tableView()->scrollRight(); });
}

void LEventsEntryView::onLoaded() {
    reloadTableView();
}

void LEventsEntryView::reloadTableView() {
    if (tableView()) tableView()->removeFromParent();
    const Size size = layerTableContent()->contentSize();
    auto* strip = LEventsListView::create(size);
    strip->setIgnoresAnchorForPosition(false);
    strip->setAnchorPoint({0.5f, 0.5f});
    strip->setPosition(size.width * 0.5f, size.height * 0.5f);
    strip->eventIdx(eventIdx());
    layerTableContent()->addChild(strip);
    strip->addEventListener(LTableView::EVENT_LIST_SELECTION_CHANGED, this, &LEventsEntryView::onSelectionChanged);
    strip->addEventListener(LTableView::EVENT_LIST_SCROLL_STATUS, this, &LEventsEntryView::onScrollStatus);
    tableView(strip);
}

void LEventsEntryView::onEnter() {
    FromLayout::onEnter();
    // The listener holds a bare `this`, so it is registered under this view and dropped in onExit;
    // left in place it could call a view that is gone.
    LMemory::SharedInstance()->addEventListener(
        EVENT_RELOAD_ENTRY, [this] { reloadData(); }, this);
}

void LEventsEntryView::onEnterTransitionFinished() {
    FromLayout::onEnterTransitionFinished();
    reloadData();
    tableView()->makeCellVisible(tableView()->getListIndex(eventIdx()), 0);
    shownEvents = tableView()->cellVisible();
}

void LEventsEntryView::onExit() {
    LMemory::SharedInstance()->removeEventListenerFor(this);
    FromLayout::onExit();
}

void LEventsEntryView::reloadData() {
    touchEvent(eventIdx(), true);
    tableView()->reloadData();
}

void LEventsEntryView::touchEvent(unsigned index, bool force) {
    // A forced call rebuilds the page for the same index, as reloadData needs; an unforced one
    // leaves the open page and its state alone.
    if (!force && index == eventIdx()) return;
    eventIdx(index);
    lblTitle()->setText(lutils::get_event_name(index));
    tableView()->eventIdx(index);
    layerContent()->removeAllChildren();
    // The hub keeps no page of its own: the content layer holds it.
    if (engine::Node* page = getEventNode(index)) layerContent()->addChild(page);
}

engine::Node* LEventsEntryView::getEventNode(unsigned index) {
    return makeEventPage(index, layerContent()->contentSize());
}

void LEventsEntryView::onSelectionChanged(mlib::MEvent* event) {
    auto* cell = event->target<LEventsIndexCellView>();
    if (!cell) return;
    touchEvent(cell->eventIdx(), false);
    updateEventIndexList();
}

// The strip is rebuilt whenever the set of visible events differs, not only their number, so that an event that ends
// as another starts takes its stale cell and page along.
void LEventsEntryView::updateEventIndexList() {
    tableView()->updateCellCountAndVisible();
    if (tableView()->cellVisible() == shownEvents) return;
    reloadTableView();
    // The new strip starts with its flags all false, so it must read the visibility before
    // shownEvents is copied and the chosen event is looked up.
    tableView()->updateCellCountAndVisible();
    shownEvents = tableView()->cellVisible();
    // A chosen event that has ended hands over to the first visible one; reloadData then passes
    // the new index on to the title, the strip and the page.
    if (!tableView()->isEventVisible(eventIdx())) eventIdx(tableView()->getFirstVisibleEventIndex());
    reloadData();
    tableView()->makeCellVisible(tableView()->getListIndex(eventIdx()), 0);
}

void LEventsEntryView::onScrollStatus(mlib::MEvent* event) {
    LTableView::showPageButtons(event, btnPagePre(), btnPageNext());
}
