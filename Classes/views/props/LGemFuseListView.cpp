/*
 * Draws the row of gem stacks for the fuse screen and marks the chosen one. The owner sets gems
 * and reloads; the table then asks for the count, the row size and the cells. A touch moves the
 * highlight at once and sends an event from the cell, which passes through the list as its parent
 * dispatcher. The list does not store the touched stack here: the listener has to set
 * curSelectProp, from which later cells take their highlight.
 */
#include "Classes/views/props/LGemFuseListView.h"

#include "Classes/module/LUserProp.h"
#include "Classes/views/props/GemRules.h"
#include "Classes/views/props/LPropViewSmall.h"
#include "Classes/views/props/PropGrid.h"
#include "Classes/views/shared/RowSize.h"
#include "engine/actions/Actions.h"

const LayoutLoader<LGemCellView> LGemCellViewLoader;

namespace {

constexpr Color3 ENOUGH{100, 255, 118};
constexpr Color3 TOO_FEW{255, 12, 12};
constexpr const char* SELECTED_FRAME = "eff_small_frame_selected";
constexpr float SELECTED_FRAME_RATE = 12;
constexpr float SELECTED_FRAME_SCALE = 2;

}  // namespace

void LGemCellView::bind(engine::Bindings& layout) {
    layout.member("propGemView", icon);
    layout.member("spriteHighlight", spriteHighlight);
}

void LGemCellView::onLoaded() {
    spriteHighlight->setVisible(false);
}

void LGemCellView::onEnterTransitionFinished() {
    FromLayout::onEnterTransitionFinished();
    reloadData();
}

// A null stack is stored, but the cell keeps its last drawing until reloadData() is called.
void LGemCellView::gem(LUserProp* newStack) {
    stack = newStack;
    if (stack) reloadData();
}

void LGemCellView::reloadData() {
    icon->data(stack);
    // A stack of exactly gems::PER_FUSE is green; one gem fewer, or no stack, is red.
    icon->lblNum()->setFillColor(stack && stack->amount() >= gems::PER_FUSE ? ENOUGH : TOO_FEW);
}

void LGemCellView::isSelected(bool flag) {
    selected = flag;
    if (!flag) {
        if (effect) effect->removeFromParent();
        effect.reset();
        spriteHighlight->setVisible(false);
        return;
    }
    spriteHighlight->setVisible(true);
    // Selecting a selected cell again keeps the running animation instead of adding a second
    // sprite.
    if (!effect) {
        const auto made = prop_grid::effect(SELECTED_FRAME, SELECTED_FRAME_RATE, SELECTED_FRAME_SCALE);
        // Without the effect the plain highlight stays as the mark.
        if (!made.sprite) return;
        effect = made.sprite;
        effect->setAnchorPoint({0.5f, 0.5f});
        effect->setPosition({width() / 2, height() / 2});
        addChild(effect);
        effect->runAction(engine::actions::repeatForever(engine::actions::animate(made.animation)));
    }
    effect->setVisible(flag);
}

LGemFuseListView* LGemFuseListView::create(Size size) {
    auto* list = engine::make<LGemFuseListView>(size);
    list->setDataSource(list);
    list->setFillOrder(FillOrder::TopDown);
    return list;
}

// Searches the visible cells, so a stack scrolled out of view gives null. Scroll to it first.
LGemCellView* LGemFuseListView::getCellForGem(LUserProp* gem) const {
    if (!gem) return nullptr;
    for (const auto& placed : visibleCells()) {
        auto* cell = dynamic_cast<LGemCellView*>(placed.get());
        // The prop id is compared too, because a refresh may bring another object for the same
        // stack.
        if (cell && cell->gem() && (cell->gem() == gem || cell->gem()->propId() == gem->propId())) return cell;
    }
    return nullptr;
}

void LGemFuseListView::updateSelection(LUserProp* gem) {
    updateSelection(getCellForGem(gem));
}

// Clears every visible cell before marking one, so a null choice just removes the highlight.
void LGemFuseListView::updateSelection(LGemCellView* chosen) {
    for (const auto& placed : visibleCells())
        if (auto* cell = dynamic_cast<LGemCellView*>(placed.get())) cell->isSelected(false);
    if (chosen) chosen->isSelected(true);
}

size_t LGemFuseListView::tableCellCount(engine::TableView*) {
    return gems().size();
}

Size LGemFuseListView::tableCellSize(engine::TableView*) {
    return measureRow<LGemCellView>(contentSize());
}

engine::TableViewCell* LGemFuseListView::tableCellAt(engine::TableView* table, size_t index) {
    auto* cell = table->dequeue<LGemCellView>();
    if (!cell) {
        cell = LGemCellView::createWithCCB(contentSize());
        cell->parentDispatcher(this);
    }
    LUserProp* gem = gems()[index];
    cell->gem(gem);
    // A reused cell may still carry another stack's highlight, so the flag is set either way.
    cell->isSelected(gem && gem == curSelectProp());
    return cell;
}

void LGemFuseListView::tableCellTouched(engine::TableView*, engine::TableViewCell* touched) {
    auto* cell = dynamic_cast<LGemCellView*>(touched);
    if (!cell) return;
    updateSelection(cell);
    cell->dispatchEvent(LGemCellView::EVENT_GEMSELECTION_CHANGED);
}
