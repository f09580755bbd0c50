#pragma once

#include <cstddef>

#include "Classes/views/common/View.h"
#include "engine/controls/TableView.h"
#include "mlib/c++/MEventDispatcher.h"

namespace engine {
class Animation;
}
namespace mlib {
class MEvent;
}
class LPropInventoryCellView;
class LPropTableView;
class LPropViewSmall;
class LUserProp;

// What the prop tables (the props page of the bag, the gem tab and the gem bag) have in common: rows of five stacks
// and a spacer row after them, one selection that moves between rows, and a panel that slides in beside the table.
namespace prop_grid {

/// The first frame of a frame effect, and the effect at that rate; the sprite is null when the effect has no frames.
struct Effect {
    engine::Sprite* sprite = nullptr;
    engine::Animation* animation = nullptr;
};
Effect effect(const std::string& name, float framesPerSecond, float scale);

constexpr unsigned PER_ROW = 5;

/// The index of the spacer row, which is also the number of rows of stacks.
unsigned spacerIndex(std::size_t stacks);
unsigned rowCount(std::size_t stacks);
/// The stacks of that row, as the row takes them.
Array<engine::Object> rowStacks(const Array<LUserProp>& stacks, std::size_t row);
/// The row of the first stack of that prop; without one, the row after the last stack.
unsigned rowOf(const Array<LUserProp>& stacks, unsigned propId);
/// Whether a panel beside the table hangs from the top of its container: when there is more room above the
/// tapped icon than below it.
bool hangsFromTop(float containerHeight, float iconBottom, float iconHeight);

/// A prop table hung from the top middle of its area, as its rows fill from the top.
LPropTableView* makeTable(engine::TableViewDataSource* source, engine::Node* area);
/// The row of a prop table for that index: the spacer after the last row, or a row of its five stacks, whose icons'
/// taps go to `onTap`. `prepare` sees a row before it is filled.
LPropInventoryCellView* buildRow(engine::TableView* table, engine::Node* area, const Array<LUserProp>& stacks,
                                 std::size_t index, engine::Node* owner, std::function<void(mlib::MEvent*)> onTap,
                                 std::function<void(LPropInventoryCellView*)> prepare = {}, int callbackPropId = -1,
                                 std::function<void(LPropViewSmall*)> onIcon = {});

/// The size of a row of the layout, measured once: every prop table has the same rows.
Size rowSize(Size tableArea);
/// Sets the offset without animation and without bouncing at that moment.
void setOffsetStill(engine::ScrollView* table, Point offset);
/// Slides a panel in from the right edge of its container, beside the icon, so that its left edge ends 30 inside
/// the container's width less its own. `then` runs when it stands.
void slideIn(engine::Node* container, engine::Node* panel, engine::Node* icon, float iconHeight, bool atBottom,
             std::function<void()> then = {});

}  // namespace prop_grid

/// The animated frame over the selected icon of a prop table, and the highlight behind it. One of each moves between
/// the rows as the table builds them.
class PropSelection {
public:
    /// Puts both on the icon, in its row.
    void showOn(LPropViewSmall* icon);
    /// A row being filled takes the selection over, or lets it go, as it holds the selected stack or not.
    void carryInto(engine::Node* row, bool holdsSelection);
    void clear();
    bool exists() const { return spriteSelect.get() != nullptr; }

private:
    void restart();
    void placeHighlight(engine::Node* row, Point position);

    Ref<engine::Sprite> spriteSelect;
    Ref<engine::Sprite> spriteHighlight;
    Point highlightPos;
};

/// The table of a prop list.
class LPropTableView : public engine::TableView, public mlib::MEventDispatcher {
public:
    static LPropTableView* create(engine::TableViewDataSource* source, Size viewSize);
    using TableView::TableView;

    /// The row of that index among the rows built and in use, or null.
    LPropInventoryCellView* getCellView(unsigned index) const;
    /// Brings the row into view when it is not, `ratio` of the way from the top of the range that shows it.
    void scrollToCellViewIfNotVisible(unsigned index, unsigned count, Size rowSize, float ratio);
};
