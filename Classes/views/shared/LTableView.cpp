/*
 * Adds scroll reports and paging by one cell to a table. As its own delegate the view hears of
 * each scroll, compares the offset with the sizes of view and content, and dispatches the
 * resulting status; listeners decode it with `scrollStatusOf` or pass the event to
 * `showPageButtons`. The status relies on the `cellSize` property, while paging asks the data
 * source for the width, so a screen that uses both must set `cellSize` as well.
 */
#include "Classes/views/shared/LTableView.h"

#include <algorithm>

namespace {

constexpr float PAGE_SECONDS = 0.2f;

ListScrollStatus_t statusOf(bool fits, bool isAtStart, bool isAtEnd) {
    // Tested first because a list that fits can be at its start and its end at once.
    if (fits) return LIST_SCROLL_FITS;
    if (isAtStart) return LIST_SCROLL_AT_START;
    return isAtEnd ? LIST_SCROLL_AT_END : LIST_SCROLL_MIDDLE;
}

}  // namespace

LTableView::LTableView(Size viewSize, engine::TableViewDataSource* dataSource) : TableView(viewSize, dataSource) {
    setDelegate(this);
}

ListScrollStatus_t LTableView::scrollStatusOf(mlib::MEvent* event) {
    // Rewinding first lets several listeners read the same event.
    return static_cast<ListScrollStatus_t>(event->buffer().seekBegin().next<int32_t>());
}

void LTableView::showPageButtons(mlib::MEvent* event, engine::Node* back, engine::Node* on) {
    const ListScrollStatus_t status = scrollStatusOf(event);
    // A value outside the enum leaves both arrows as they were.
    if (status < LIST_SCROLL_FITS || status > LIST_SCROLL_AT_END) return;
    back->setVisible(status == LIST_SCROLL_MIDDLE || status == LIST_SCROLL_AT_END);
    on->setVisible(status == LIST_SCROLL_MIDDLE || status == LIST_SCROLL_AT_START);
}

void LTableView::scrollViewDidScroll(engine::ScrollView*) {
    mlib::MEvent event(EVENT_LIST_SCROLL_STATUS);
    // Without a known direction the event still goes out, but carries no status.
    if (const auto status = scrollStatus()) event.with(static_cast<int32_t>(*status));
    dispatchEvent(event);
}

std::optional<ListScrollStatus_t> LTableView::scrollStatus() {
    const size_t count = dataSource() ? dataSource()->tableCellCount(this) : 0;
    const Point offset = contentOffset();
    if (direction() == Direction::Horizontal) {
        // Slack is the room left over, negative when the cells overflow: a view of 300 with five
        // cells of 100 has -200. The offset then runs from 0 at the start to -200 at the end.
        const float slack = viewSize().width - count * cellSize().width;
        return statusOf(slack >= 0, offset.x >= 0, offset.x <= slack);
    }
    if (direction() == Direction::Vertical) {
        const float slack = viewSize().height - count * cellSize().height;
        // Vertically the offset runs the other way: the same numbers give -200 at the start of the
        // list and 0 at its end.
        return statusOf(slack >= 0, offset.y <= slack, offset.y >= 0);
    }
    return std::nullopt;
}

bool LTableView::canPage() const {
    return dataSource() && !visibleCells().empty() && cellPositions().back() >= viewSize().width;
}

float LTableView::cellWidth() {
    return dataSource()->tableCellSize(this).width;
}

void LTableView::scrollLeft() {
    if (!canPage()) return;
    const bool showsFirst = getCellsUsed().front()->index() == 0;
    // With the first cell already in use, the list snaps to its exact start instead of moving a
    // whole cell too far.
    setContentOffsetInDuration({showsFirst ? 0 : contentOffset().x + cellWidth(), 0}, PAGE_SECONDS);
}

void LTableView::scrollRight() {
    if (!canPage()) return;
    const size_t count = dataSource()->tableCellCount(this);
    const auto last = getCellsUsed().back();
    Point target = contentOffset();
    // With the last cell in use, its right edge is lined up with the view's: a view of 300 and
    // five cells of 100 give 300 - 500 = -200.
    target.x = last->index() + 1 == count ? viewSize().width - count * last->width() : target.x - cellWidth();
    setContentOffsetInDuration(target, PAGE_SECONDS);
}

void LTableView::makeCellVisible(unsigned index, float duration) {
    const auto cells = getCellsUsed();
    if (cells.empty() || !dataSource()) return;
    const size_t first = cells.front()->index();
    const size_t last = cells.back()->index();

    Point target;
    if (index < first) {
        target.x = contentOffset().x + (first - index) * cellWidth();
    } else if (index > last) {
        const auto& starts = cellPositions();
        const auto onFirstPage = std::lower_bound(starts.begin(), starts.end(), viewSize().width) - starts.begin();
        // The overhang is the part of the first page's last cell that sticks out of the view. With
        // a view of 250 and cells starting at 0, 100, 200 and 300, three cells start on the page
        // and 300 - 250 = 50 sticks out. Going from last cell 2 at offset 0 to cell 4 gives -200 -
        // 50 = -250, which shows cell 4 whole at the right edge.
        const float overhang = onFirstPage * cellWidth() - viewSize().width;
        target.x = contentOffset().x - (index - last) * cellWidth() - overhang;
    }
    if (duration > 0) {
        setContentOffsetInDuration(target, duration);
    } else {
        setContentOffset(target);
    }
}
