/*
 * Draws one row of the card table by handing its card to the common layer embedded in the layout
 * and adding the selection mark. Card and selection flag are set first; reloadData() then hides an
 * empty row or draws through showCard(). The cell state lives in the common layer alone.
 */
#include "Classes/views/cardlist/LCardCellViewBase.h"

#include "Classes/module/LUserCard.h"
#include "Classes/views/common/LControlButton.h"
#include "Classes/views/shared/LCardViewSmall.h"
#include "Classes/views/shared/LUserCardViewSmall.h"

void LCardCellViewBase::bind(engine::Bindings& layout) {
    layout.member("cellViewCommon", cellViewCommon);
    layout.optional("spriteSelected", spriteSelected);
}

void LCardCellViewBase::onLoaded() {
    cellViewCommon()->setCellState(LCardCellViewCommon::kCellStateNormal);
    setContentSize(cellViewCommon()->contentSize());
    // Closing the detail redraws the whole row, so what a subclass adds in showCard() also follows
    // a changed card.
    cellViewCommon()->addEventListener(LCardCellViewCommon::EVENT_RELOAD, this, &LCardCellViewBase::reloadData);
}

void LCardCellViewBase::reloadData() {
    setVisible(userCard() != nullptr);
    if (userCard()) showCard(userCard());
}

void LCardCellViewBase::showCard(LUserCard* card) {
    cellViewCommon()->userCard(card);
    cellViewCommon()->reloadData();
    if (spriteSelected()) spriteSelected()->setVisible(isSelected());
}

bool LCardCellViewBase::isCanBeSelected() const {
    return getCellState() != LCardCellViewCommon::kCellStateDisabled;
}

void LCardCellViewBase::isPlayBtnEffect(bool plays) {
    cellViewCommon()->viewCard()->viewCard()->btn()->isPlayEffect(plays);
}

void LCardCellViewBase::setCellState(LCardCellViewCommon::CellState state) {
    cellViewCommon()->setCellState(state);
}

LCardCellViewCommon::CellState LCardCellViewBase::getCellState() const {
    return cellViewCommon()->getCellState();
}
