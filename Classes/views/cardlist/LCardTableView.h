#pragma once

#include <optional>

#include "Classes/views/cardlist/LCardCellViewBase.h"

/// The table of every screen that lists or picks the player's cards. It keeps the selection and its limits, darkens
/// the cards that cannot be picked and says why. Its last row is blank, so that the list scrolls clear of an info bar.
///
///     table = LCardTableView::create(LCardTableView::kCellModeSell, LCardTableView::kSelectModeMulti, size);
///     table->addEventListener(LCardTableView::EVENT_SELECTION_CHANGED, this, &LCardsSellView::onSelectionChanged);
///     table->cards(list);
///     table->reloadData();
class LCardTableView : public engine::TableView,
                       public engine::TableViewDelegate,
                       public engine::TableViewDataSource,
                       public mlib::MEventDispatcher {
public:
    /// Bubbles up from the row, which is its `target`, before the selection changes. Cancelling it ends the tap.
    static constexpr const char* EVENT_CELL_TAPPED = "event_card_cell_tapped";
    /// Follows every tap that was not cancelled, changed or not. Its context is the row, an `LCardCellViewBase`.
    static constexpr const char* EVENT_SELECTION_CHANGED = "event_card_selection_changed";

    enum CellMode : unsigned {
        kCellModeCaptainSkill = 0,
        kCellModeTeam = 1,
        kCellModeDreamlandTeam = 2,
        kCellModeDefenceTeam = 3,
        kCellModeMission = 4,
        kCellModeVavudEquip = 5,
        kCellModeEvolve = 6,
        kCellModeBag = 7,
        kCellModeDecompose = 8,
        kCellModeEnhanceTarget = 9,
        kCellModeEnhanceMaterialVavud = 10,
        kCellModeEnhanceMaterialEquip = 11,  ///< has no rows
        kCellModeSell = 12,
        kCellModeSkillUpgrade = 13,
        kCellModePeakArenaTeam = 14,
    };
    enum SelectMode : unsigned {
        kSelectModeNone = 0,
        kSelectModeSingle = 1,  ///< reports a tap and leaves the selection alone
        kSelectModeMulti = 2,
    };

    static LCardTableView* create(CellMode cellMode, SelectMode selectMode, Size viewSize);
    /// Null for a mode without rows.
    static LCardCellViewBase* getCardCellView(CellMode cellMode, SelectMode selectMode, Size size);
    LCardTableView(CellMode cellMode, SelectMode selectMode, Size viewSize);

    Property<Array<LUserCard>> cards;
    /// Changed in place, so a bar that was handed it follows along.
    Property<Array<LUserCard>> selectedCards{Array<LUserCard>::create()};
    /// 0 is no limit.
    Property<unsigned> maxSelection;
    /// The supply that the selected cards take: a sum, not a cap.
    Property<unsigned> maxSupply;
    /// Set by a tap on a row's icon, so that the same touch does not pick the row.
    Property<bool> shouldCancelTouch;
    /// Whether an empty list says so. Turn it off for a screen with a notice of its own.
    Property<bool> showsEmptyNotice{true};

    void reloadData() override;
    /// In the line-up modes only.
    void updateMaxSupply();
    // In the sale mode only. Neither posts an event.
    void selectAllCardsInList();
    void cancelAllCardsInList();

    size_t tableCellCount(TableView* table) override;
    Size tableCellSize(TableView* table) override;
    engine::TableViewCell* tableCellAt(TableView* table, size_t index) override;
    void tableCellTouched(TableView* table, engine::TableViewCell* cell) override;

private:
    bool isLineUp() const;
    bool isSelectionFull() const;
    bool canAdd(const LUserCard* card) const;

    LCardCellViewBase* spareOrNewRow();
    void applyModeFlags(LCardCellViewBase* row) const;
    void updateState(LCardCellViewBase* row) const;
    void redrawSelection();
    void updateEmptyNotice();
    void restoreOffset();

    void explainRefusal(const LUserCard* card) const;
    void toggle(LCardCellViewBase* row);
    void select(LUserCard* card);

    const CellMode cellMode;
    const SelectMode selectMode;
    std::optional<Point> rememberedOffset;
    Ref<engine::Node> emptyNotice;
};
