#pragma once

#include <vector>

#include "Classes/views/common/View.h"
#include "Classes/views/shared/LTableView.h"
#include "mlib/c++/MEventDispatcher.h"

/// One event in the hub's strip: its icon, a selected or plain background, and a lantern while the event has something
/// waiting for the player.
class LEventsIndexCellView : public FromLayout<LEventsIndexCellView, "EventsIndexCellView.ccbi", engine::TableViewCell>,
                             public mlib::MEventDispatcher {
public:
    Property<unsigned> eventIdx;

    void setSelect(bool selected);
    void reloadData();
    void updateNofity();
    void stepCheckNofity(float);

    void onEnter() override;
    void onEnterTransitionFinished() override;
    void onExit() override;

    Property<Ref<engine::Scale9Sprite>> spriteSelect, spriteUnSelect;
    Property<Ref<engine::Sprite>> spriteIcon, spriteNotify;

private:
    void bind(engine::Bindings& layout) override;
};

/// The strip of the events hub: one cell for each event that is visible now, in the order of their indices.
class LEventsListView : public LTableView, public engine::TableViewDataSource {
public:
    static LEventsListView* create(Size size);
    explicit LEventsListView(Size size);

    /// The selected event; the hub sets it before the cells are first built.
    Property<unsigned> eventIdx;

    /// Re-reads which events are visible from the client state.
    void updateCellCountAndVisible();
    const std::vector<bool>& cellVisible() const { return cellVisible_; }
    unsigned cellCount();

    /// The position of `index`, or of the nearest visible event before it; of the last one for no event.
    unsigned getListIndex(unsigned index) const;
    /// The event at `position`, or the largest unsigned value when there is none.
    unsigned getEventIdx(unsigned position) const;
    bool isEventVisible(unsigned index) const;
    /// The lowest visible index, or the index of no event.
    unsigned getFirstVisibleEventIndex() const;
    LEventsIndexCellView* getCellByEventIdx(unsigned index);
    void updateSelection(LEventsIndexCellView* cell);
    /// Scrolls to the cell of `index` and selects it as a touch would.
    void scrollByEventIdx(unsigned index);

private:
    size_t tableCellCount(engine::TableView* table) override;
    Size tableCellSize(engine::TableView* table) override;
    engine::TableViewCell* tableCellAt(engine::TableView* table, size_t index) override;
    void tableCellTouched(engine::TableView* table, engine::TableViewCell* cell) override;

    std::vector<bool> cellVisible_;
    unsigned cellCount_ = 0;
};

/// Whether the event at `index` has something waiting for the player: its cell shows the lantern.
bool eventHasNotify(unsigned index);
