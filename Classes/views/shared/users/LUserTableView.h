#pragma once

#include "Classes/views/shared/users/LUserCellViewCommon.h"
#include "engine/controls/TableView.h"

class LUserCellViewBase;

/// Every list of other players. Events of its rows, and of the bars that they open, bubble to it.
class LUserTableView : public engine::TableView,
                       public engine::TableViewDelegate,
                       public engine::TableViewDataSource,
                       public mlib::MEventDispatcher {
public:
    enum CellMode : unsigned {
        ArenaFight = 0,
        ArenaRank = 1,
        FriendAdd = 2,
        FriendHelp = 3,
        FriendList = 4,
        GuildMember = 5,
        GuildRecruit = 6,
        LegendRank = 7,
        PeakArenaOpponent = 8,
        PeakArenaRank = 9,
    };
    /// Its target is the row: `event->target<LUserCellViewBase>()->otherUser()`.
    static constexpr const char* EVENT_CELL_TAPPED = "event_user_cell_tapped";

    /// Rows take the table's width, which should be about the window's, and are 140 high.
    static LUserTableView* create(CellMode mode, Size viewSize) { return make<LUserTableView>(mode, viewSize); }
    LUserTableView(CellMode mode, Size viewSize);
    /// Null for an unknown mode.
    static LUserCellViewBase* getUserCellView(CellMode mode, Size size);

    // Call `reloadData` after setting these two.
    Property<Array<LOtherUser>> users;
    Property<LUserCellViewCommon::CellFlag> cellFlag;
    /// The row of the opponent that the arena's guide points at.
    Property<unsigned> cellId;

    size_t tableCellCount(engine::TableView* table) override;
    Size tableCellSize(engine::TableView* table) override;
    engine::TableViewCell* tableCellAt(engine::TableView* table, size_t index) override;
    void tableCellTouched(engine::TableView* table, engine::TableViewCell* cell) override;

private:
    LUserCellViewBase* spareOrNewRow();
    void noteGuideRow(const LOtherUser* user, size_t index);

    const CellMode cellMode;
};
