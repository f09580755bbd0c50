#pragma once

#include "Classes/views/cardlist/LCardCellView.h"

/// A list of general card rows that keeps a selection. Its rules are like those of `LCardTableView`, but follow from
/// its `detailFlags` and from whether the team selection is the main scene's current tab.
class LCardsListView : public engine::TableView,
                       public engine::TableViewDelegate,
                       public engine::TableViewDataSource,
                       public mlib::MEventDispatcher {
public:
    /// Bubbles up from the row before the selection changes. Cancelling it ends the tap.
    static constexpr const char* EVENT_CELL_TAPPED = "event_cell_tapped";
    /// Follows every tap that got past that, changed or not. Its context is the row.
    static constexpr const char* EVENT_SELECTION_CHANGED = "event_selection_changed";

    static LCardsListView* create(Size size) { return make<LCardsListView>(size); }
    explicit LCardsListView(Size size);

    Property<Array<LUserCard>> cards;
    Property<Set<LUserCard>> selectedCards{Set<LUserCard>::create()};
    /// Bits of `LCardCellView::DetailFlag`.
    Property<unsigned> detailFlags;
    /// 0 is no limit.
    Property<unsigned> maxSelection;
    /// The supply that the selected cards take: a sum, not a cap.
    Property<unsigned> maxSupply;
    /// Set by a tap on a row's icon, so that the same touch does not pick the row.
    Property<bool> shouldCancelTouch;

    size_t tableCellCount(TableView* table) override;
    Size tableCellSize(TableView* table) override;
    engine::TableViewCell* tableCellAt(TableView* table, size_t index) override;
    void tableCellTouched(TableView* table, engine::TableViewCell* cell) override;

protected:
    /// Whether the list serves the team selection, where supply counts and the last card stays.
    virtual bool isChoosingTeam() const;

private:
    bool has(unsigned flags) const { return (detailFlags() & flags) != 0; }
    bool isSelectionFull() const;
    void sumSupply();

    LCardCellView* spareOrNewRow();
    void fill(LCardCellView* row, LUserCard* card);
    void applyLimit(LCardCellView* row) const;
    void refresh(LCardCellView* row) const;

    bool lacksSupply(const LCardCellView* row) const;
    void toggle(LCardCellView* row);
};
