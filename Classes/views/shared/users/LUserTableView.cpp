/*
 * Feeds one table with players and picks the kind of row by the mode given at construction. The
 * table is its own data source and delegate: the engine asks it for cells, and it reuses a spare
 * row or makes one, fills it and reloads it. A tap goes first to the row and then out as an event
 * to whoever listens to the table. In one step of the arena's guide, filling the rows also records
 * which opponent to point at.
 */
#include "Classes/views/shared/users/LUserTableView.h"

#include "Classes/memory/LMemory.h"
#include "Classes/module/LOtherUser.h"
#include "Classes/views/shared/users/RankedUserCells.h"
#include "Classes/views/shared/users/SocialUserCells.h"

namespace {
/// After the rows' buttons.
constexpr int TOUCH_PRIORITY = 1;
constexpr unsigned CONVERSATION_ARENA_OPPONENTS = 109;
}  // namespace

LUserTableView::LUserTableView(CellMode mode, Size viewSize) : TableView(viewSize), cellMode(mode) {
    setFillOrder(FillOrder::TopDown);
    setDataSource(this);
    setDelegate(this);
    setTouchPriority(TOUCH_PRIORITY);
}

LUserCellViewBase* LUserTableView::getUserCellView(CellMode mode, Size size) {
    switch (mode) {
        case ArenaFight: return LUserCellViewForArenaFight::createWithCCB(size);
        case ArenaRank: return LUserCellViewForArenaRank::createWithCCB(size);
        case FriendAdd: return LUserCellViewForFriendAdd::createWithCCB(size);
        case FriendHelp: return LUserCellViewForFriendHelp::createWithCCB(size);
        case FriendList: return LUserCellViewForFriendList::createWithCCB(size);
        case GuildMember: return LUserCellViewForGuildMember::createWithCCB(size);
        case GuildRecruit: return LUserCellViewForGuildRecruit::createWithCCB(size);
        case LegendRank: return LUserCellViewForLegendRank::createWithCCB(size);
        case PeakArenaOpponent: return LUserCellViewForPeakArenaOpponent::createWithCCB(size);
        case PeakArenaRank: return LUserCellViewForPeakArenaRank::createWithCCB(size);
    }
    return nullptr;
}

size_t LUserTableView::tableCellCount(TableView*) {
    // Blank rows let the last players scroll clear of what covers the foot of the screen.
    const size_t blankRows = cellMode == ArenaFight ? 2 : 1;
    // Ten players make 12 cells in the arena fight and 11 in the other modes, while an empty list
    // stays without blank rows.
    return users().empty() ? 0 : users().size() + blankRows;
}

Size LUserTableView::tableCellSize(TableView*) {
    // Measured once, on a common part built for the first table that asks, and then shared by
    // every table for as long as the program runs.
    static const float ROW_HEIGHT = LUserCellViewCommon::createWithCCB(viewSize())->height();
    return {viewSize().width, ROW_HEIGHT};
}

LUserCellViewBase* LUserTableView::spareOrNewRow() {
    if (auto* spare = dequeue<LUserCellViewBase>()) return spare;
    auto* row = getUserCellView(cellMode, viewSize());
    // Done only for new rows; a spare one was connected when it was made.
    if (row) row->parentDispatcher(this);
    return row;
}

engine::TableViewCell* LUserTableView::tableCellAt(TableView*, size_t index) {
    LUserCellViewBase* row = spareOrNewRow();
    if (!row) return nullptr;
    // The blank rows have indexes past the last player, and the code below counts on a null user
    // for them.
    LOtherUser* user = users().at(index);
    row->otherUser(user);
    if (user) {
        // Must precede `reloadData`, because some rows decide by the flag what they show.
        row->setCellFlag(cellFlag());
        // The captain's button makes its own sound only if the table makes none for a tap.
        row->isPlayBtnEffect(!playsTapSound());
        noteGuideRow(user, index);
    }
    row->reloadData();
    if (auto* ranked = cast<LUserCellViewForPeakArenaRank>(row)) ranked->setRank(true);
    return row;
}

void LUserTableView::noteGuideRow(const LOtherUser* user, size_t index) {
    if (LMemory::SharedInstance()->curConversationID() != CONVERSATION_ARENA_OPPONENTS) return;
    // Index 5 gives 3 and index 1 gives 0. At index 0 nobody stands above the player, so 1, the
    // row below, is taken.
    if (!LUserCellViewCommon::isHostPlayer(user)) return;
    // Two places above the player, or the nearest opponent there is.
    cellId(index >= 2 ? index - 2 : 1 - index);
}

void LUserTableView::tableCellTouched(TableView*, engine::TableViewCell* cell) {
    auto* row = cast<LUserCellViewBase>(cell);
    if (!row || !row->otherUser()) return;
    // The row reacts before the event goes out, so listeners find its bar or popup already
    // requested.
    row->onTouchMe();
    row->dispatchEvent(EVENT_CELL_TAPPED);
}
