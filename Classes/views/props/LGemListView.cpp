/*
 * Shows gem stacks in a vertical list in which a row and its icon react to taps in different ways.
 * An icon tap reports itself to the list before it opens the detail, and the list then ignores the
 * next row touch, so one tap does not do both. Other row touches are sent on as a choice to mount.
 */
#include "Classes/views/props/LGemListView.h"

#include "Classes/memory/LMemory.h"
#include "Classes/module/LUserProp.h"
#include "Classes/specs/LPropSpec.h"
#include "Classes/utils/ScreenHooks.h"
#include "Classes/views/common/LControlButton.h"
#include "Classes/views/props/LPropViewSmall.h"
#include "Classes/views/shared/RowSize.h"
#include "mlib/ccext/MScreenManager.h"

const LayoutLoader<LGemListCellView> LGemListCellViewLoader;

void LGemListCellView::bind(engine::Bindings& layout) {
    layout.member("viewCard", icon);
    layout.member("lblDescription", lblDescription);
    layout.member("lblGemName", lblGemName);
}

void LGemListCellView::onEnterTransitionFinished() {
    FromLayout::onEnterTransitionFinished();
    icon->parentDispatcher(this);
    // Runs on every entry, so the old listener goes first; two of them would open the detail twice
    // for one tap.
    icon->removeEventListenerFor(this);
    icon->addEventListener(
        LPropViewSmall::EVENT_TAPPED, [this] { onIconTapped(); }, this);
    reloadData();
}

void LGemListCellView::gem(LUserProp* newStack) {
    stack = newStack;
    reloadData();
}

void LGemListCellView::reloadData() {
    // Hides a row without a stack and shows it again when a reused cell gets one.
    setVisible(stack != nullptr);
    if (!stack) return;
    icon->data(stack);
    icon->lblNum()->setText(std::to_string(stack->amount()));
    const LPropSpec* row = stack->getProp();
    lblGemName->setText(row ? row->name() : std::string());
    lblDescription->setText(row ? row->desc() : std::string());
}

void LGemListCellView::onIconTapped() {
    // Icon taps do nothing while a conversation is running.
    if (LMemory::SharedInstance()->curConversationID() != 0) return;
    // Sent before the popup opens, so the list knows to drop the row touch of this tap.
    dispatchEvent(EVENT_GEMLISTCELL_TOUCHED);
    LPropSpec* row = stack ? stack->getProp() : nullptr;
    if (auto* detail = row ? screens::createPropDetail(row) : nullptr) mlib::MScreenManager::popup(detail);
}

LGemListView* LGemListView::create(Size size) {
    auto* list = engine::make<LGemListView>(size);
    list->setDataSource(list);
    list->setDelegate(list);
    list->setFillOrder(FillOrder::TopDown);
    return list;
}

size_t LGemListView::tableCellCount(engine::TableView*) {
    // Three stacks give four rows, but an empty list gives none.
    return stacks_.empty() ? 0 : stacks_.size() + 1;
}

Size LGemListView::tableCellSize(engine::TableView*) {
    return measureRow<LGemListCellView>(contentSize());
}

engine::TableViewCell* LGemListView::tableCellAt(engine::TableView* table, size_t index) {
    auto* cell = table->dequeue<LGemListCellView>();
    if (!cell) {
        cell = LGemListCellView::createWithCCB(contentSize());
        cell->parentDispatcher(this);
        // Added at creation only, since a reused cell would gather another listener each time.
        cell->addEventListener(LGemListCellView::EVENT_GEMLISTCELL_TOUCHED, [this] { shouldCancelTouch(true); });
    }
    // One tap, one sound: the icon sounds only when the table does not.
    cell->viewCard()->btn()->isPlayEffect(!playsTapSound());
    cell->gem(stacks_[index]);
    return cell;
}

void LGemListView::tableCellTouched(engine::TableView*, engine::TableViewCell* touched) {
    auto* cell = dynamic_cast<LGemListCellView*>(touched);
    if (!cell || !cell->gem()) return;
    if (shouldCancelTouch()) {
        // The flag cancels a single touch.
        shouldCancelTouch(false);
        return;
    }
    cell->dispatchEvent(LGemListCellView::EVENT_GEMMOUNT_TOUCHED);
    // Redrawn after the event, as a listener may have changed the stack.
    cell->reloadData();
}
