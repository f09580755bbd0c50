/*
 * Draws a horizontal strip of activity icons and tracks which one is selected. The strip keeps the
 * visible indices in `cellVisible_`, filled from LMemory, and serves its own table from them: a
 * position in the table is a position in that list. Cells are reused, so each gets its index,
 * icon, selection and sign anew when it is handed out. While on screen, a cell looks up its own
 * sign in LMemory, apart from the strip. A touch stores the index, marks the cell and posts the
 * event by which the tab changes its page.
 */
#include "Classes/views/activity/LActivityListView.h"

#include <algorithm>

#include "Classes/memory/Hubs.h"
#include "Classes/memory/LMemory.h"
#include "Classes/module/ActivityType.h"
#include "Classes/utils/Animations.h"
#include "Classes/utils/Images.h"
#include "mlib/ccext/MRemoteSprite.h"

const LayoutLoader<LActivityIndexCellView> LActivityIndexCellViewLoader;

namespace {

constexpr float NOTIFY_SECONDS = 0.5f;

LMemory& memory() {
    return *LMemory::SharedInstance();
}

}  // namespace

// ---- The cell ----

void LActivityIndexCellView::bind(engine::Bindings& layout) {
    activityIdx(ACTIVITY_IDX_NONE);
    layout.member("spriteSelect", spriteSelect);
    layout.member("spriteUnSelect", spriteUnSelect);
    layout.member("spriteIcon", spriteIcon);
    layout.member("spriteNotify", spriteNotify);
}

// The sign is polled, so a change in LMemory shows within half a second even if nobody posts the
// event; the event only makes it immediate. Both are undone in onExit.
void LActivityIndexCellView::onEnter() {
    FromLayout::onEnter();
    schedule(
        "activity_notify", [this] { updateNofity(); }, NOTIFY_SECONDS);
    memory().addEventListener(
        EVENT_ACTIVITY_INDEX_UPDATE_NOFITY, [this] { updateNofity(); }, this);
}

void LActivityIndexCellView::onEnterTransitionFinished() {
    FromLayout::onEnterTransitionFinished();
    lutils::run_notify_lantern_animate(spriteNotify());
}

// The listener and the timer both call into this cell, so they must end when it leaves the screen.
void LActivityIndexCellView::onExit() {
    memory().removeEventListenerFor(this);
    unschedule("activity_notify");
    FromLayout::onExit();
}

// Reads `activityIdx` for the icon, so the index has to be set first.
void LActivityIndexCellView::setSelect(bool selected) {
    spriteSelect()->setVisible(selected);
    spriteUnSelect()->setVisible(!selected);
    spriteIcon()->setSrc(lutils::get_activity_icon(activityIdx(), selected));
    updateNofity();
}

// Draws the plain icon whatever the selection; tableCellAt calls setSelect afterwards to put the
// right one in its place.
void LActivityIndexCellView::reloadData() {
    spriteIcon()->setSrc(lutils::get_activity_icon(activityIdx(), false));
    updateNofity();
}

void LActivityIndexCellView::updateNofity() {
    spriteNotify()->setVisible(hasNotify(activityIdx()));
}

// Maps a strip entry to what may be waiting behind it: an activity type's common check, or a check
// of its own in LMemory. An index without a case here never shows a sign, so a new entry needs its
// line.
bool LActivityIndexCellView::hasNotify(unsigned index) {
    LMemory& state = memory();
    switch (index) {
        case ACTIVITY_IDX_FIRST_RECHARGE: return state.hasActNotifyFor(ACTIVITY_FIRST_RECHARGE);
        case ACTIVITY_IDX_TOTAL_DEPOSIT: return state.hasActNotifyFor(ACTIVITY_TOTAL_DEPOSIT);
        case ACTIVITY_IDX_CONTINUOUS_DEPOSIT:
            // This one entry stands for two activity types, and either of them lights it.
            return state.hasActNotifyFor(ACTIVITY_DAILY_DEPOSIT) || state.hasActNotifyFor(ACTIVITY_CONTINUOUS_DEPOSIT);
        case ACTIVITY_IDX_TOTAL_SPENDING: return state.hasActNotifyFor(ACTIVITY_TOTAL_SPENDING);
        case ACTIVITY_IDX_DAILY_SPENDING: return state.hasActNotifyFor(ACTIVITY_DAILY_SPENDING);
        case ACTIVITY_IDX_ITEM_SALE: return state.hasActNotifyFor(ACTIVITY_ITEM_SALE);
        case ACTIVITY_IDX_CAMPAIGN_RANK: return state.hasCampRankNotify();
        case ACTIVITY_IDX_BADGE_RANK: return state.hasBadgeRankNotify();
        case ACTIVITY_IDX_LEVEL_RANK: return state.hasPlayerLevelRankNotify();
        case ACTIVITY_IDX_DIAMOND_BOX: return state.hasActNotifyFor(ACTIVITY_DIAMOND_BOX);
        case ACTIVITY_IDX_UPGRADE: return state.hasUpgradePrizeNotify();
        case ACTIVITY_IDX_ITEM_EXCHANGE: return state.hasItemExchangeNotify();
        case ACTIVITY_IDX_GROWTH_FUND: return state.hasGrowthFundNotify();
        case ACTIVITY_IDX_MONTH_CARD: return state.hasMonthCardNotify();
        case ACTIVITY_IDX_DEPOSIT_GIFT_PACK: return state.hasDepositGiftPackNotify();
        case ACTIVITY_IDX_INVITE_FRIENDS: return state.invitationFriendAvailable();
        case ACTIVITY_IDX_INVITATION_CODE: return state.invitationCodeAvailable();
        case ACTIVITY_IDX_DAILY_ACCUMULATIVE_DEPOSIT: return state.hasActNotifyFor(ACTIVITY_DAILY_ACCUMULATIVE_DEPOSIT);
        case ACTIVITY_IDX_FIRST_BUY_PACKAGE: return state.hasActNotifyFor(ACTIVITY_FIRST_BUY_PACKAGE);
        case ACTIVITY_IDX_DAILY_ACCUMULATIVE_SPENDING:
            return state.hasActNotifyFor(ACTIVITY_DAILY_ACCUMULATIVE_SPENDING);
        case ACTIVITY_IDX_WELFARE: return state.hasWelfareNotify();
        case ACTIVITY_IDX_SHARE: return state.hasShareToFBNotify();
        default: return false;  // the deposit ranking has no sign
    }
}

// ---- The strip ----

LActivityListView* LActivityListView::create(Size size) {
    return make<LActivityListView>(size);
}

LActivityListView::LActivityListView(Size size) : LTableView(size) {
    activityIdx(ACTIVITY_IDX_NONE);
    setDataSource(this);
    setDelegate(this);
    setDirection(Direction::Horizontal);
    setFillOrder(FillOrder::TopDown);
}

// Overwrites the list in place and redraws nothing: the table shows the change only after a
// reload.
void LActivityListView::updateCellCountAndVisible() {
    memory().getActivityVisibleStatus(cellVisible_);
}

// A result of 0 can mean the first entry or a missing one; isActivityVisible tells them apart.
unsigned LActivityListView::getListIndex(unsigned index) const {
    const auto found = std::find(cellVisible_.begin(), cellVisible_.end(), index);
    return found == cellVisible_.end() ? 0 : static_cast<unsigned>(found - cellVisible_.begin());
}

bool LActivityListView::isActivityVisible(unsigned index) const {
    return std::find(cellVisible_.begin(), cellVisible_.end(), index) != cellVisible_.end();
}

unsigned LActivityListView::getActivityIdx(unsigned position) const {
    return position < cellVisible_.size() ? cellVisible_[position] : ACTIVITY_IDX_NONE;
}

unsigned LActivityListView::getFirstVisibleActivityIndex() const {
    return cellVisible_.empty() ? ACTIVITY_IDX_NONE : cellVisible_.front();
}

// With an old list of 2, 5, 7, 9 and 7 gone, a new list of 2, 9 gives 2: 5 is tried first but is
// no longer listed. A new list of 9 alone gives 9, since no earlier entry is left.
unsigned nextVisibleIndex(unsigned index, const std::vector<unsigned>& oldList, const std::vector<unsigned>& listed) {
    const auto isListed = [&](unsigned entry) {
        return std::find(listed.begin(), listed.end(), entry) != listed.end();
    };
    const auto at = std::find(oldList.begin(), oldList.end(), index);
    if (at == oldList.end()) return ACTIVITY_IDX_NONE;
    // The reverse iterator made from `at` starts at the entry before it, so the walk goes back
    // from the neighbour. For the first entry it equals rend() and the loop is skipped.
    for (auto earlier = std::make_reverse_iterator(at); earlier != oldList.rend(); ++earlier) {
        if (isListed(*earlier)) return *earlier;
    }
    for (auto later = at + 1; later != oldList.end(); ++later) {
        if (isListed(*later)) return *later;
    }
    return ACTIVITY_IDX_NONE;
}

unsigned LActivityListView::getNextVisibleIdx(unsigned index, std::vector<unsigned> oldList) const {
    return nextVisibleIndex(index, oldList, cellVisible_);
}

// Searches only the cells in use, so a listed activity that is scrolled out of view can give null.
LActivityIndexCellView* LActivityListView::getCellByActivityIdx(unsigned index) {
    for (const auto& used : getCellsUsed()) {
        auto* cell = dynamic_cast<LActivityIndexCellView*>(used.get());
        if (cell && cell->activityIdx() == index) return cell;
    }
    return nullptr;
}

// Clears every cell in use before marking one, so at most one stays selected; null clears them
// all. Cells that scroll in later get their state from tableCellAt.
void LActivityListView::updateSelection(LActivityIndexCellView* cell) {
    for (const auto& used : getCellsUsed()) {
        if (auto* other = dynamic_cast<LActivityIndexCellView*>(used.get())) other->setSelect(false);
    }
    if (cell) cell->setSelect(true);
}

void LActivityListView::scrollByActivityIdx(unsigned index) {
    // Scrolling comes first, since the cell can only be found once it is in use. The touch is then
    // handled like the player's own, with the event. An unlisted index scrolls to the start and
    // selects nothing.
    makeCellVisible(getListIndex(index), 0);
    if (auto* cell = getCellByActivityIdx(index)) tableCellTouched(this, cell);
}

size_t LActivityListView::tableCellCount(engine::TableView*) {
    // Fills the list on first use. While no activity is visible, each call asks LMemory again.
    if (cellVisible_.empty()) updateCellCountAndVisible();
    return cellVisible_.size();
}

// All cells share one size, measured once from a sample that is never added to the strip; a size
// of zero by zero means not measured yet.
Size LActivityListView::tableCellSize(engine::TableView*) {
    if (cellSize().width == 0 && cellSize().height == 0) {
        auto* sample = LActivityIndexCellView::createWithCCB(container()->contentSize());
        cellSize(sample->contentSize());
        sample->stopAllActions();
    }
    return cellSize();
}

engine::TableViewCell* LActivityListView::tableCellAt(engine::TableView* table, size_t position) {
    auto* cell = table->dequeue<LActivityIndexCellView>();
    if (!cell) {
        cell = LActivityIndexCellView::createWithCCB(container()->contentSize());
        // Set once, when the cell is made: it lets the event that a cell posts reach the listeners
        // on the strip.
        cell->parentDispatcher(this);
    }
    // The index goes first, because both calls below read it.
    cell->activityIdx(getActivityIdx(static_cast<unsigned>(position)));
    cell->reloadData();
    cell->setSelect(activityIdx() == cell->activityIdx());
    return cell;
}

void LActivityListView::tableCellTouched(engine::TableView*, engine::TableViewCell* touched) {
    auto* cell = dynamic_cast<LActivityIndexCellView*>(touched);
    if (!cell) return;
    activityIdx(cell->activityIdx());
    updateSelection(cell);
    // The tab replaces this strip while it hears the event.
    const Ref<LActivityListView> self(this);
    const Ref<LActivityIndexCellView> keep(cell);
    // Stays the last step: when it returns, this strip may already have been replaced. A touch on
    // the selected cell posts too, which lets the tab check its list again.
    cell->dispatchEvent(EVENT_LIST_SELECTION_CHANGED);
}
