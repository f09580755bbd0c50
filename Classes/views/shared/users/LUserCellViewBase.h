#pragma once

#include "Classes/views/shared/users/LUserCellViewCommon.h"
#include "engine/controls/TableView.h"

class LUserActionBar;

/// The base of the rows that show a player, in any table. Rows are reused: `reloadData` sets all that a row shows.
class LUserCellViewBase : public engine::TableViewCell, public engine::LayoutClient, public mlib::MEventDispatcher {
public:
    // For action bars to post after their request.
    static constexpr const char* EVENT_LIST_CHANGED = "event_user_list_changed";
    static constexpr const char* EVENT_CELL_CHANGED = "event_user_cell_changed";

    /// Null for a blank row.
    Property<Ref<LOtherUser>> otherUser;
    Property<Ref<LUserCellViewCommon>> cellViewCommon;

    /// Hides a blank row; any other gets its common part drawn and then `showUser`.
    virtual void reloadData();
    virtual bool isCanBeSelected();
    /// Whether a tap on the captain plays the button sound.
    virtual void isPlayBtnEffect(bool plays);
    virtual void setCellState(LUserCellViewCommon::CellState state);
    virtual LUserCellViewCommon::CellState getCellState();
    virtual void setCellFlag(LUserCellViewCommon::CellFlag flag);
    virtual LUserCellViewCommon::CellFlag getCellFlag();
    /// The row was tapped.
    virtual void onTouchMe() {}

protected:
    void bind(engine::Bindings& layout) override;
    void onLoaded() override;
    /// Draws what this kind of row adds to the common part.
    virtual void showUser(LOtherUser* /*user*/) {}

    /// The guild's name or a word for none, scaled down to `maxWidth` when that is given.
    void showGuildName(engine::Label* label, float maxWidth = 0);
    engine::Layer* captainButton();
    /// Adds a bar for this row's player just beyond the right edge, at the height of `level` and asked for touches
    /// before `rival`. Its events bubble to the row.
    void attachBar(LUserActionBar* bar, engine::Node* level, engine::Layer* rival);
};
