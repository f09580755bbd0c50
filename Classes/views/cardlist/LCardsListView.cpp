/*
 * Fills a table with card rows and keeps the cards picked on them, with limits that follow from
 * the detail flags and the current tab. A tap first passes the refusals, is announced to
 * listeners, changes the selection and is then reported, which makes the rows refresh themselves.
 * While a team is chosen, the supply sum is renewed before that report, because the rows compare
 * with it. In break-down mode the list reports the tap and leaves the selection as it is.
 */
#include "Classes/views/cardlist/LCardsListView.h"

#include "Classes/module/LUserCard.h"
#include "Classes/views/cardlist/CardListRules.h"
#include "Classes/views/cardlist/Refusals.h"
#include "Classes/views/common/LControlButton.h"
#include "Classes/views/home/MainScene.h"
#include "Classes/views/shared/LCardViewSmall.h"
#include "Classes/views/shared/LUserCardViewSmall.h"

namespace {

/// In these modes a row greys itself.
constexpr unsigned ROW_DECIDES = LCardCellView::MODE_EVOLVE | LCardCellView::MODE_EQUIP;

bool isKeptFromBreakDown(const LUserCard* card) {
    return card->isInBand() || card->locked();
}

void showSelectable(LCardCellView* row, bool isSelectable) {
    if (isSelectable)
        row->enableSelection();
    else
        row->disableSelection();
}

}  // namespace

LCardsListView::LCardsListView(Size size) : TableView(size) {
    setFillOrder(FillOrder::TopDown);
    setDataSource(this);
    setDelegate(this);
}

bool LCardsListView::isChoosingTeam() const {
    return MainScene::getCurTab() == TAB_TEAM_SELECT;
}

bool LCardsListView::isSelectionFull() const {
    return maxSelection() != 0 && selectedCards().size() >= maxSelection();
}

void LCardsListView::sumSupply() {
    maxSupply(cardlist::totalSupply(selectedCards().values()));
}

size_t LCardsListView::tableCellCount(TableView*) {
    return cards().empty() ? 0 : cards().size() + 1;
}

Size LCardsListView::tableCellSize(TableView*) {
    static const float ROW_HEIGHT = LCardCellView::createWithCCB(viewSize())->height();
    return {viewSize().width, ROW_HEIGHT};
}

LCardCellView* LCardsListView::spareOrNewRow() {
    if (auto* spare = dequeue<LCardCellView>()) return spare;
    auto* row = LCardCellView::createWithCCB(viewSize());
    row->parentDispatcher(this);
    row->addEventListener(
        LCardCellView::EVENT_TOUCHED, [this] { shouldCancelTouch(true); }, this);
    addEventListener(
        EVENT_SELECTION_CHANGED, [this, row] { refresh(row); }, row);
    return row;
}

engine::TableViewCell* LCardsListView::tableCellAt(TableView*, size_t index) {
    LCardCellView* row = spareOrNewRow();
    // Either the list or the icon's button makes the tap sound, so one touch is not heard twice.
    row->viewCard()->viewCard()->btn()->isPlayEffect(!playsTapSound());
    if (LUserCard* card = cards().at(index))
        fill(row, card);
    else
        row->card(nullptr);
    return row;
}

void LCardsListView::fill(LCardCellView* row, LUserCard* card) {
    // A sum of 0 counts as not worked out yet, so the first main card drawn triggers it. While it
    // stays 0, it is summed again for the next one.
    if (maxSupply() == 0 && card->isMainCard() && has(LCardCellView::LIST_CHECKS_SUPPLY)) sumSupply();
    row->supply(maxSupply());
    row->detailFlags(detailFlags());
    row->isSelected(selectedCards().contains(card));
    row->card(card);
    if (!has(ROW_DECIDES)) applyLimit(row);
    // Runs after the limit and overrules it: with a full selection, the row of a card that may be
    // broken down is opened again, and that of a locked card is closed even when there is room.
    if (has(LCardCellView::MODE_BREAK_DOWN)) showSelectable(row, !isKeptFromBreakDown(card));
}

void LCardsListView::applyLimit(LCardCellView* row) const {
    showSelectable(row, row->isSelected() || !isSelectionFull());
}

void LCardsListView::refresh(LCardCellView* row) const {
    // Break-down rows are left out, since the limit alone would open the rows of kept cards again.
    if (!has(ROW_DECIDES | LCardCellView::MODE_BREAK_DOWN)) applyLimit(row);
    if (!isChoosingTeam() || !row->card() || row->isSelected()) return;
    const bool fits = cardlist::fitsSupply(row->card(), maxSupply()) && !isSelectionFull();
    row->supply(maxSupply());
    // Remembered on the row, because tableCellTouched() and lacksSupply() ask for it at the next
    // tap.
    row->canSelect(fits);
    showSelectable(row, fits);
    row->updateStatus(!fits);
}

// With a cap of 100, a row whose supply is 95 lacks supply for a card that costs 8, but not for
// one that costs 5, as reaching the cap is allowed.
bool LCardsListView::lacksSupply(const LCardCellView* row) const {
    return has(LCardCellView::LIST_CHECKS_SUPPLY) && row->card()->isMainCard() && !row->canSelect() &&
           row->supply() + cardlist::supplyOf(row->card()) > cardlist::supplyCap();
}

void LCardsListView::tableCellTouched(TableView*, engine::TableViewCell* cell) {
    const Ref<LCardCellView> row = cast<LCardCellView>(cell);
    if (!row || !row->card() || std::exchange(shouldCancelTouch(), false)) return;
    const bool breaksDown = has(LCardCellView::MODE_BREAK_DOWN);
    if (breaksDown && isKeptFromBreakDown(row->card())) return;
    if (lacksSupply(row)) return cardlist::explainLackOfSupply();

    // A listener may close the screen.
    const Ref<LCardsListView> self(this);
    mlib::MEvent tapped(EVENT_CELL_TAPPED);
    row->dispatchEvent(tapped);
    // Listeners ran in between and may have left the row blank, so the card is checked a second
    // time.
    if (tapped.isCancelled() || !row->card() || (isChoosingTeam() && !row->canSelect())) return;

    if (!breaksDown) toggle(row);
    if (isChoosingTeam()) {
        sumSupply();
        row->supply(maxSupply());
    }
    if (!breaksDown) row->reloadData();
    dispatchEvent(mlib::MEvent(EVENT_SELECTION_CHANGED, row));
}

void LCardsListView::toggle(LCardCellView* row) {
    LUserCard* card = row->card();
    if (selectedCards().contains(card)) {
        if (isChoosingTeam() && selectedCards().size() == 1) return cardlist::explainLastCardStays();
        selectedCards().remove(card);
    } else {
        if (isSelectionFull()) return cardlist::explainSelectionLimit(maxSelection());
        selectedCards().add(card);
    }
    // Reached only when the selection has changed; a refused tap returns earlier and leaves the
    // flag alone.
    row->isSelected(selectedCards().contains(card));
}
