/*
 * Keeps cells only for the rows that overlap the view and reuses them as the list moves. rebuild()
 * recycles the cells, measures the rows into cellPositions_ and sets the offset; moves of the
 * container arrive in didScroll(), which lays out the rows in view or, while the table is hidden,
 * leaves them waiting. Readers such as cellAt() first catch up with a waiting layout. The data
 * source and the cells can call back into the table midway, so layoutCount_ tells an outdated
 * layout to stop.
 */
#include "engine/controls/TableView.h"

#include <algorithm>

namespace engine {

namespace {

std::function<void()> playTapSound;

}  // namespace

TableViewCell* TableViewCell::create(std::string identifier) {
    return make<TableViewCell>(std::move(identifier));
}

TableViewCell::TableViewCell(std::string identifier) : identifier_(std::move(identifier)) {}
TableViewCell::~TableViewCell() = default;

TableView* TableView::create(TableViewDataSource* dataSource, Size viewSize) {
    return make<TableView>(viewSize, dataSource);
}

TableView::TableView() {
    ScrollView::setDirection(Direction::Vertical);
}

TableView::TableView(Size viewSize, TableViewDataSource* dataSource) : ScrollView(viewSize) {
    ScrollView::setDirection(Direction::Vertical);
    setDataSource(dataSource);
}

TableViewDelegate* TableView::delegate() const {
    // Null for a delegate that is only a ScrollViewDelegate: it still hears of scrolling, but not
    // of taps.
    return dynamic_cast<TableViewDelegate*>(ScrollView::delegate());
}

void TableView::setTapSound(std::function<void()> play) {
    playTapSound = std::move(play);
}

void TableView::setFillOrder(FillOrder order) {
    if (std::exchange(fillOrder_, order) != order && isLoaded_) rebuild({});
}

void TableView::setDirection(Direction newDirection) {
    const bool isChange = newDirection != direction();
    ScrollView::setDirection(newDirection);
    if (isChange && isLoaded_) rebuild({});
}

void TableView::setContentSize(Size size) {
    // Measured before the resize, because the start moves with the view's height. With 1000 of
    // content in a view of 300 the start is -700, so an offset of -600 is 100 away; in a view of
    // 400 that becomes -500.
    const Point distanceFromStart = contentOffset() - startOffset();
    const bool isChange = size != viewSize();
    ScrollView::setContentSize(size);
    if (isChange && isLoaded_) rebuild(distanceFromStart);
}

void TableView::onEnter() {
    // A table that was loaded before keeps its rows and offset when it enters again.
    if (!isLoaded_) rebuild({});
    ScrollView::onEnter();
}

void TableView::reloadData() {
    rebuild({});
}

void TableView::reloadDataKeepingOffset() {
    rebuild(isLoaded_ ? contentOffset() - startOffset() : Point{});
}

void TableView::appendCells() {
    TableViewDataSource* source = dataSource();
    const size_t count = source ? source->tableCellCount(this) : 0;
    if (!isLoaded_ || count < cellCount()) return reloadDataKeepingOffset();
    rebuild(contentOffset() - startOffset(), cellCount());
}

// In a vertical list the start is the top, whichever way the rows fill.
Point TableView::startOffset() const {
    return {0, isHorizontal() ? 0 : minContentOffset().y};
}

void TableView::rebuild(Point distanceFromStart, size_t keptRows) {
    isLoaded_ = true;
    // Makes a layout that is under way give up, as its row numbers no longer hold.
    ++layoutCount_;
    while (!visibleCells_.empty()) recycle(visibleCells_.back());
    measureCells(keptRows);
    // The start is worked out again from the new container size. Setting the offset also brings in
    // the rows, by way of didScroll().
    setContentOffset(clampOffset(startOffset() + distanceFromStart));
}

/// The first `keptRows` rows keep the sizes that they were measured with.
void TableView::measureCells(size_t keptRows) {
    // The list holds one entry more than there are rows, the first being 0. Rows of 40 and 60 give
    // 0, 40, 100; keeping both and adding one of 50 appends 150.
    cellPositions_.resize(std::min(keptRows, cellCount()) + 1);
    if (TableViewDataSource* source = dataSource()) {
        const size_t count = source->tableCellCount(this);
        for (size_t index = cellCount(); index < count; ++index) {
            const Size size = source->tableCellSizeAt(this, index);
            // A negative size counts as 0, so that the positions never fall; the binary searches
            // rely on that.
            cellPositions_.push_back(cellPositions_.back() + std::max(0.f, isHorizontal() ? size.width : size.height));
        }
    }
    const float length = cellPositions_.back();
    setContainerSize(isHorizontal() ? Size(length, height()) : Size(width(), length));
}

Rect TableView::cellRect(size_t index) const {
    if (index >= cellCount()) return {};
    const float start = cellPositions_[index];
    const float end = cellPositions_[index + 1];
    if (isHorizontal()) return {start, 0, end - start, height()};
    // Positions count from the start of the list, but y grows upwards. With positions 0, 40, 100
    // filled from the top, row 0 spans y from 60 to 100.
    return {0, startsAtTop() ? cellPositions_.back() - end : start, width(), end - start};
}

void TableView::scrollToCell(size_t index, bool animated) {
    if (index >= cellCount()) return;
    const Rect row = cellRect(index);
    // Puts the row's top edge at the view's top. In a view of 80, a row that ends at y 60 asks for
    // an offset of 20, which is clamped to 0.
    setContentOffset(clampOffset(isHorizontal() ? Point(-row.minX(), 0) : Point(0, height() - row.maxY())), animated);
}

void TableView::didScroll() {
    if (cellCount() == 0) return;
    ScrollView::didScroll();
    layoutCells();
}

bool TableView::isHidden() const {
    return !isVisibleInTree();
}

void TableView::catchUp() const {
    if (isLayoutWaiting_) const_cast<TableView*>(this)->layOutRowsInView();
}

void TableView::catchUpOnceShown() {
    // The call stays scheduled while the table is hidden.
    if (isHidden()) return;
    unschedule("catchUp");
    catchUp();
}

void TableView::visit(Renderer& renderer) {
    // Rows that still wait are made before drawing, so that the table does not appear without
    // them.
    if (isLayoutWaiting_ && isVisible()) catchUp();
    ScrollView::visit(renderer);
}

void TableView::layoutCells() {
    // A page that waits behind another need not make its rows before it is shown, if ever.
    if (!isHidden()) return layOutRowsInView();
    // However often a hidden table scrolls, the call is scheduled once.
    if (!std::exchange(isLayoutWaiting_, true)) schedule("catchUp", [this] { catchUpOnceShown(); });
}

void TableView::layOutRowsInView() {
    // The flag must be cleared first: visibleCells() and cellAt() below call catchUp(), which
    // would otherwise come back here without end.
    if (std::exchange(isLayoutWaiting_, false)) unschedule("catchUp");
    const float extent = isHorizontal() ? width() : height();
    const Point corner = -contentOffset();
    // The distance from the list's start to the view's near edge. Filled from the top, with 1000
    // of content, a view of 300 and an offset of -500, it is 1000 - 500 - 300 = 200.
    const float from = isHorizontal() ? corner.x : startsAtTop() ? cellPositions_.back() - corner.y - extent : corner.y;

    // The rows [first, end) overlap the view.
    const auto starts = cellPositions_.begin();
    // The first search runs over row ends, the second over row starts, so rows that only touch an
    // edge stay out. With positions 0, 40, 100, 150 and a view from 40 to 100, only row 1 is
    // taken.
    const size_t first = std::upper_bound(starts + 1, cellPositions_.end(), from) - (starts + 1);
    const size_t end = std::lower_bound(starts, cellPositions_.end() - 1, from + extent) - starts;

    // A row's hooks or the data source may scroll or reload; the layout that this starts then replaces this one.
    const unsigned thisLayout = ++layoutCount_;
    // Goes through a copy, since recycle() changes the list itself.
    for (TableViewCell* cell : visibleCells())
        if (thisLayout == layoutCount_ && (cell->index_ < first || cell->index_ >= end)) recycle(cell);
    for (size_t index = first; index < end && thisLayout == layoutCount_; ++index)
        if (!cellAt(index)) showCell(index);
}

void TableView::showCell(size_t index) {
    TableViewDataSource* source = dataSource();
    // The data may have shrunk since the last reload; a row that is gone is not asked for.
    if (!source || index >= source->tableCellCount(this)) return;
    const unsigned thisLayout = layoutCount_;
    const Ref<TableViewCell> cell = source->tableCellAt(this, index);
    // If the data source scrolled or reloaded meanwhile, this row may no longer be wanted.
    if (!cell || thisLayout != layoutCount_) return;

    // A data source may hand out cells that it keeps itself.
    std::erase(spareCells_, cell);
    std::erase(visibleCells_, cell);
    const Rect row = cellRect(index);
    cell->index_ = index;
    cell->setAnchorPoint({0, 0});
    cell->setPosition(row.origin);
    cell->setContentSize(row.size);
    // Scrolling back brings in rows before those shown, so the place is searched for to keep the
    // list in index order.
    const auto next = std::find_if(visibleCells_.begin(), visibleCells_.end(),
                                   [index](const Ref<TableViewCell>& other) { return other->index_ > index; });
    visibleCells_.insert(next, cell);
    addChild(cell);
}

void TableView::recycle(TableViewCell* cell) {
    // A data source that never dequeues must not make the spares pile up.
    constexpr size_t MAX_SPARE_CELLS = 64;
    // Erasing and removing the cell could otherwise free it before it reaches the spares.
    const Ref<TableViewCell> spare(cell);
    std::erase(visibleCells_, spare);
    removeChild(cell);
    cell->index_ = TableViewCell::NO_INDEX;
    // The oldest spare goes first; dequeueCell() takes the newest.
    if (spareCells_.size() == MAX_SPARE_CELLS) spareCells_.erase(spareCells_.begin());
    spareCells_.push_back(spare);
}

TableViewCell* TableView::dequeueCell(const std::string& identifier) {
    for (size_t i = spareCells_.size(); i-- > 0;) {
        TableViewCell* cell = spareCells_[i];
        if (cell->identifier_ != identifier) continue;
        // Comes before the erase, which drops the list's reference, because the caller gets a bare
        // pointer.
        keepForFrame(cell);
        spareCells_.erase(spareCells_.begin() + static_cast<ptrdiff_t>(i));
        return cell;
    }
    return nullptr;
}

void TableView::updateCellAt(size_t index) {
    TableViewCell* cell = cellAt(index);
    if (!cell) return;
    // The cell becomes the newest spare, so a data source that dequeues the same identifier gets
    // it back for this row.
    recycle(cell);
    showCell(index);
}

std::vector<Ref<TableViewCell>> TableView::visibleCells() const {
    catchUp();
    return visibleCells_;
}

TableViewCell* TableView::cellAt(size_t index) const {
    catchUp();
    for (TableViewCell* cell : visibleCells_)
        if (cell->index_ == index) return cell;
    return nullptr;
}

size_t TableView::indexAt(Point world) const {
    catchUp();
    const Point point = container()->convertToNodeSpace(world);
    // Tests the rows' boxes, not the cells' own, so a cell that has moved or scaled itself is
    // still hit where its row lies.
    for (const TableViewCell* cell : visibleCells_)
        if (cellRect(cell->index_).contains(point)) return cell->index_;
    return TableViewCell::NO_INDEX;
}

bool TableView::touchBegan(const Touch& touch) {
    if (!ScrollView::touchBegan(touch)) return false;
    touchedIndex_ = touch.isDragOnly ? TableViewCell::NO_INDEX : indexAt(touch.location);
    return true;
}

void TableView::touchEnded(const Touch& touch) {
    // Read before the base class ends the touch and its tracking. A travel of (6, 8) is 10 long,
    // so it is no tap.
    const bool isTap = tracks(touch) && !isDragging() && touch.travel().length() < DRAG_THRESHOLD;
    ScrollView::touchEnded(touch);
    // The row was noted when the finger came down; NO_INDEX matches no visible cell. The reference
    // keeps the cell alive if the delegate reloads the table.
    const Ref<TableViewCell> cell = cellAt(std::exchange(touchedIndex_, TableViewCell::NO_INDEX));
    TableViewDelegate* listener = delegate();
    if (!isTap || !cell || !listener) return;
    listener->tableCellTouched(this, cell);
    if (playsTapSound_ && playTapSound) playTapSound();
}

}  // namespace engine
