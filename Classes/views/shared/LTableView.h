#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/base/Prelude.h"
#include "engine/controls/TableView.h"
#include "mlib/c++/MEventDispatcher.h"

/// Where a list stands; screens show their page arrows by it.
enum ListScrollStatus_t : int32_t {
    LIST_SCROLL_FITS = 0,
    LIST_SCROLL_MIDDLE = 1,
    LIST_SCROLL_AT_START = 2,
    LIST_SCROLL_AT_END = 3,
};

/// A table that is its own delegate, reports where it stands and, when horizontal, pages by one cell.
class LTableView : public engine::TableView, public engine::TableViewDelegate, public mlib::MEventDispatcher {
public:
    /// Posted on every move; `scrollStatusOf` reads the payload.
    static constexpr const char* EVENT_LIST_SCROLL_STATUS = "event_list_scroll_status";
    /// For subclasses to post when a touch selects a cell.
    static constexpr const char* EVENT_LIST_SELECTION_CHANGED = "event_list_selection_changed";
    static ListScrollStatus_t scrollStatusOf(mlib::MEvent* event);
    /// Shows the arrows that page back and on as far as the status of such an event allows.
    static void showPageButtons(mlib::MEvent* event, engine::Node* back, engine::Node* on);

    explicit LTableView(Size viewSize = {}, engine::TableViewDataSource* dataSource = nullptr);

    /// What the scroll status reckons with. Left at zero, everything is reported to fit.
    Property<Size> cellSize;

    virtual std::vector<Ref<engine::TableViewCell>> getCellsUsed() { return visibleCells(); }
    virtual void scrollLeft();
    virtual void scrollRight();
    /// For a cell that is already in view the list goes back to its start.
    virtual void makeCellVisible(unsigned index, float duration);

    void scrollViewDidScroll(engine::ScrollView* view) override;

private:
    std::optional<ListScrollStatus_t> scrollStatus();
    bool canPage() const;
    float cellWidth();
};
