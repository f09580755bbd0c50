#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/controls/ScrollView.h"

namespace engine {

class TableView;

/// One row of a table. The table gives it its index, position and size, and keeps it for reuse when it scrolls away.
class TableViewCell : public Node {
public:
    static constexpr size_t NO_INDEX = static_cast<size_t>(-1);

    static TableViewCell* create(std::string identifier = {});
    explicit TableViewCell(std::string identifier = {});
    ~TableViewCell() override;

    size_t index() const { return index_; }
    /// Tells kinds of rows apart for reuse.
    const std::string& identifier() const { return identifier_; }
    void setIdentifier(std::string identifier) { identifier_ = std::move(identifier); }

private:
    friend class TableView;

    std::string identifier_;
    size_t index_ = NO_INDEX;
};

class TableViewDataSource {
public:
    virtual ~TableViewDataSource() = default;

    virtual size_t tableCellCount(TableView* table) = 0;
    /// Override this when all rows have one size, else `tableCellSizeAt`.
    virtual Size tableCellSize(TableView* /*table*/) { return {0, 0}; }
    virtual Size tableCellSizeAt(TableView* table, size_t /*index*/) { return tableCellSize(table); }
    /// A cell from `dequeueCell`, or a new one, filled for the row.
    virtual TableViewCell* tableCellAt(TableView* table, size_t index) = 0;
};

/// `scrollViewDidScroll` comes only while the table has rows, and before they are laid out for the new offset.
class TableViewDelegate : public ScrollViewDelegate {
public:
    virtual void tableCellTouched(TableView* /*table*/, TableViewCell* /*cell*/) {}
};

/// A list that makes only the rows in view. It is vertical and fills from the bottom up unless told otherwise, and
/// asks its data source nothing before `reloadData` or, failing that, its first entry on stage. While it or a node
/// around it is hidden, it makes no rows: those in view are made in the first frame that shows it, or as soon as they
/// are asked for.
class TableView : public ScrollView {
public:
    enum class FillOrder { TopDown, BottomUp };

    static TableView* create(TableViewDataSource* dataSource, Size viewSize);
    TableView();
    explicit TableView(Size viewSize, TableViewDataSource* dataSource = nullptr);

    TableViewDataSource* dataSource() const { return dataSource_.get(); }
    void setDataSource(TableViewDataSource* dataSource) { dataSource_.set(dataSource); }
    TableViewDelegate* delegate() const;
    FillOrder fillOrder() const { return fillOrder_; }
    void setFillOrder(FillOrder order);
    void setDirection(Direction direction) override;
    void setContentSize(Size size) override;

    /// Removes all rows, asks for them anew and shows the start of the list (its top, or its left end).
    virtual void reloadData();
    /// The same, but stays as far from the start as it was, where the new rows allow.
    void reloadDataKeepingOffset();
    /// Rows were added at the end, and those before them are as they were: measures only the new rows, asks again for
    /// those in view and stays as far from the start as it was. Fewer rows than before reload them all.
    void appendCells();
    /// Asks again for one row, if it is in view.
    void updateCellAt(size_t index);
    /// A spare cell with this identifier, or null.
    TableViewCell* dequeueCell(const std::string& identifier = {});
    template <class Cell>
    Cell* dequeue(const std::string& identifier = {}) {
        return dynamic_cast<Cell*>(dequeueCell(identifier));
    }

    /// The number of rows at the last reload.
    size_t cellCount() const { return cellPositions_.size() - 1; }
    /// Null while the row is out of view.
    TableViewCell* cellAt(size_t index) const;
    /// The cells in view, by index.
    std::vector<Ref<TableViewCell>> visibleCells() const;
    /// Where each row starts along the list, and where the last one ends.
    const std::vector<float>& cellPositions() const { return cellPositions_; }
    /// The row's box in the container.
    Rect cellRect(size_t index) const;
    /// Brings the row to the top or left edge, as far as the list reaches.
    void scrollToCell(size_t index, bool animated = false);

    /// Whether a tap on a row plays the tap sound. It is read after the delegate has heard the tap. On by default.
    bool playsTapSound() const { return playsTapSound_; }
    void setPlaysTapSound(bool plays) { playsTapSound_ = plays; }
    /// How all tables play that sound.
    static void setTapSound(std::function<void()> play);

    bool touchBegan(const Touch& touch) override;
    void touchEnded(const Touch& touch) override;
    void onEnter() override;
    void visit(Renderer& renderer) override;

protected:
    void didScroll() override;

private:
    bool isHorizontal() const { return direction() == Direction::Horizontal; }
    bool startsAtTop() const { return !isHorizontal() && fillOrder_ == FillOrder::TopDown; }
    Point startOffset() const;
    void rebuild(Point distanceFromStart, size_t keptRows = 0);
    void measureCells(size_t keptRows);
    /// Lays out the rows in view, or leaves them for the first frame that shows the table.
    void layoutCells();
    void layOutRowsInView();
    /// Whether the table, or a node that holds it, is hidden.
    bool isHidden() const;
    /// Lays out the rows that waited while the table was hidden.
    void catchUp() const;
    void catchUpOnceShown();
    void showCell(size_t index);
    void recycle(TableViewCell* cell);
    size_t indexAt(Point world) const;

    DelegateLink<TableViewDataSource> dataSource_;
    std::vector<float> cellPositions_{0};
    std::vector<Ref<TableViewCell>> visibleCells_;
    std::vector<Ref<TableViewCell>> spareCells_;
    FillOrder fillOrder_ = FillOrder::BottomUp;
    size_t touchedIndex_ = TableViewCell::NO_INDEX;
    unsigned layoutCount_ = 0;
    bool isLoaded_ = false;
    bool isLayoutWaiting_ = false;
    bool playsTapSound_ = true;
};

}  // namespace engine
