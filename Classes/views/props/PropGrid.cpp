/*
 * Lays out stacks in table rows, slides a panel in beside them and moves one selection mark from
 * row to row. The free functions turn a stack count or index into row numbers, all resting on
 * PER_ROW. PropSelection holds the frame and the highlight: showOn puts them on an icon, and
 * carryInto has to see a stack row whenever it is filled, because rows are reused for other
 * stacks. LPropTableView finds built rows and scrolls one into view.
 */
#include "Classes/views/props/PropGrid.h"

#include <algorithm>
#include <cmath>

#include "Classes/module/LUserProp.h"
#include "Classes/utils/Animations.h"
#include "Classes/views/props/LPropInventoryCellView.h"
#include "Classes/views/props/LPropViewSmall.h"
#include "Classes/views/shared/RowSize.h"
#include "engine/actions/Actions.h"
#include "mlib/ccext/MFrameAnimation.h"

namespace {

constexpr const char* SELECTED_FRAME = "eff_small_frame_selected";
constexpr float SELECTED_FRAME_RATE = 12;
constexpr float SELECTED_FRAME_SCALE = 2;
constexpr const char* HIGHLIGHT = "card_selected_s.png";
constexpr float SLIDE_SECONDS = 0.3f;
constexpr float PANEL_OVERLAP = 30;

}  // namespace

namespace prop_grid {

Effect effect(const std::string& name, float framesPerSecond, float scale) {
    // The sheet is loaded with its animation.
    Effect made;
    made.animation = MFrameAnimation::createAnimation(lutils::get_animation_filename(name), framesPerSecond);
    made.sprite = lutils::get_sprite_for_animation(name, scale, 0);
    return made;
}

// Divides as double and rounds up, so that a part-filled row counts: 7 stacks give 2, 5 give 1 and
// none give 0.
unsigned spacerIndex(std::size_t stacks) {
    return static_cast<unsigned>(std::ceil(static_cast<double>(stacks) / PER_ROW));
}

unsigned rowCount(std::size_t stacks) {
    return spacerIndex(stacks) + 1;
}

Array<engine::Object> rowStacks(const Array<LUserProp>& stacks, std::size_t row) {
    auto items = Array<engine::Object>::create();
    // The end is cut to the stacks there are: row 1 of 7 stacks takes indexes 5 and 6, and a row
    // past the end comes out empty.
    for (std::size_t index = row * PER_ROW; index < std::min(stacks.size(), (row + 1) * PER_ROW); ++index)
        items.add(stacks[index]);
    return items;
}

unsigned rowOf(const Array<LUserProp>& stacks, unsigned propId) {
    for (std::size_t index = 0; index < stacks.size(); ++index)
        if (stacks[index]->propId() == propId) return static_cast<unsigned>(index / PER_ROW);
    // For an unknown prop, 7 stacks give row 1, the part-filled one, and 10 give row 2, the
    // spacer. Either is below rowCount, as scrolling needs.
    return static_cast<unsigned>(stacks.size() / PER_ROW);
}

bool hangsFromTop(float containerHeight, float iconBottom, float iconHeight) {
    // In a container 600 high, an icon 100 high at 100 has 400 above it and 100 below, so the
    // panel hangs from the top. Equal room gives false.
    return containerHeight - (iconBottom + iconHeight) > iconBottom;
}

LPropTableView* makeTable(engine::TableViewDataSource* source, engine::Node* area) {
    auto* table = LPropTableView::create(source, area->contentSize());
    table->setIgnoresAnchorForPosition(false);
    table->setAnchorPoint({0.5f, 1});
    table->setPosition({area->width() * 0.5f, area->height()});
    area->addChild(table);
    return table;
}

LPropInventoryCellView* buildRow(engine::TableView* table, engine::Node* area, const Array<LUserProp>& stacks,
                                 std::size_t index, engine::Node* owner, std::function<void(mlib::MEvent*)> onTap,
                                 std::function<void(LPropInventoryCellView*)> prepare, int callbackPropId,
                                 std::function<void(LPropViewSmall*)> onIcon) {
    auto* row = table->dequeue<LPropInventoryCellView>();
    if (!row) row = LPropInventoryCellView::createWithCCB(area->contentSize());
    if (index == spacerIndex(stacks.size())) {
        row->isForInfobar(true);
        return row;
    }
    row->viewPropInventory(owner);
    if (prepare) prepare(row);
    row->setData(
        rowStacks(stacks, index), [](LUserProp*) { return false; }, callbackPropId, std::move(onIcon));
    row->addTouchCallBack(std::move(onTap));
    return row;
}

Size rowSize(Size tableArea) {
    return measureRow<LPropInventoryCellView>(tableArea);
}

void setOffsetStill(engine::ScrollView* table, Point offset) {
    const bool bounced = table->bounces();
    table->setBounces(false);
    table->setContentOffset(offset);
    table->setBounces(bounced);
}

void slideIn(engine::Node* container, engine::Node* panel, engine::Node* icon, float iconHeight, bool atBottom,
             std::function<void()> then) {
    const Point origin = container->convertToNodeSpace(icon->convertToWorldSpace({0, 0}));
    const bool fromTop = !atBottom && hangsFromTop(container->height(), origin.y, iconHeight);
    panel->setIgnoresAnchorForPosition(false);
    panel->setAnchorPoint({0, fromTop ? 1.f : 0.f});
    // The panel starts just outside, its left edge on the container's right edge. With a container
    // 640 wide and a panel 300 wide it moves by 30 - 300 = -270 and ends at 370.
    panel->setPosition({container->width(), fromTop ? container->height() : 0});
    using namespace engine::actions;
    auto* slide = moveBy(SLIDE_SECONDS, {PANEL_OVERLAP - panel->width(), 0});
    panel->runAction(then ? sequence(slide, call(std::move(then))) : slide);
}

}  // namespace prop_grid

void PropSelection::restart() {
    // Without this a second endless animation would run beside the first. A missing animation
    // leaves the frame still.
    spriteSelect->stopAllActions();
    auto* animation =
        MFrameAnimation::createAnimation(lutils::get_animation_filename(SELECTED_FRAME), SELECTED_FRAME_RATE);
    if (animation) spriteSelect->runAction(engine::actions::repeatForever(engine::actions::animate(animation)));
}

void PropSelection::placeHighlight(engine::Node* row, Point position) {
    if (spriteHighlight) spriteHighlight->removeFromParent();
    spriteHighlight = engine::Sprite::create(HIGHLIGHT);
    spriteHighlight->setAnchorPoint({0.5f, 0.5f});
    spriteHighlight->setPosition(position);
    row->addChild(spriteHighlight, -1);
    // Kept for carryInto, which has a row but no icon to measure.
    highlightPos = position;
}

void PropSelection::showOn(LPropViewSmall* icon) {
    engine::Node* row = icon->parent();
    if (!row) return;
    const Point centre{icon->positionX() + icon->width() / 2, icon->positionY() + icon->height() / 2};
    if (spriteSelect) spriteSelect->removeFromParent();
    spriteSelect = prop_grid::effect(SELECTED_FRAME, SELECTED_FRAME_RATE, SELECTED_FRAME_SCALE).sprite;
    if (!spriteSelect) return;
    spriteSelect->setAnchorPoint({0.5f, 0.5f});
    spriteSelect->setPosition(centre);
    row->addChild(spriteSelect);
    restart();
    placeHighlight(row, centre);
}

void PropSelection::carryInto(engine::Node* row, bool holdsSelection) {
    if (!spriteSelect) return;
    const bool isHere = spriteSelect->parent() && spriteSelect->parent()->isDescendantOf(row);
    if (!isHere && !holdsSelection) return;
    // The parent is read before removeFromParent clears it. A row that already shows the frame
    // keeps that node; another row uses the node that holds propView1, or itself when there is
    // none.
    engine::Node* place = isHere ? spriteSelect->parent() : nullptr;
    spriteSelect->removeFromParent();
    if (spriteHighlight) spriteHighlight->removeFromParent();
    // A row that lost the stack gives the sprites up, but the members still hold them for the row
    // that gets it next.
    if (!holdsSelection) return;
    if (!place) place = row->findByName("propView1") ? row->findByName("propView1")->parent() : row;
    place->addChild(spriteSelect);
    restart();
    placeHighlight(place, highlightPos);
}

void PropSelection::clear() {
    if (spriteSelect) spriteSelect->removeFromParent();
    if (spriteHighlight) spriteHighlight->removeFromParent();
    spriteSelect.reset();
    spriteHighlight.reset();
}

LPropTableView* LPropTableView::create(engine::TableViewDataSource* source, Size viewSize) {
    auto* table = engine::make<LPropTableView>(viewSize, source);
    table->setFillOrder(FillOrder::TopDown);
    return table;
}

LPropInventoryCellView* LPropTableView::getCellView(unsigned index) const {
    for (const auto& cell : visibleCells()) {
        auto* row = dynamic_cast<LPropInventoryCellView*>(cell.get());
        if (row && row->index() == index) return row;
    }
    return nullptr;
}

void LPropTableView::scrollToCellViewIfNotVisible(unsigned index, unsigned count, Size rowSize, float ratio) {
    // index has to be below count: count - index - 1 is unsigned and would wrap.
    if (count == 0) return;
    ratio = std::clamp(ratio, 0.f, 1.f);
    const double height = rowSize.height;
    const double minY = minContentOffset().y;
    const double maxY = maxContentOffset().y;
    const bool topDown = fillOrder() == FillOrder::TopDown;
    // low and high bound the offsets that show the row whole. Filled from the top, with minY -300,
    // maxY 0 and 8 rows of 100, row 2 has low -500 and high -100. Offset 0 lies outside, so a
    // ratio of 0.5 moves the table to -100 - 400 * 0.5 = -300.
    const double low = topDown ? maxY - height * (count - index - 1) : maxY - height * index;
    const double high = topDown ? minY + height * index : minY + height * (count - index - 1);
    const double y = contentOffset().y;
    if (y >= low && y <= high) return;
    prop_grid::setOffsetStill(this, {contentOffset().x, static_cast<float>(high - std::abs(high - low) * ratio)});
}
