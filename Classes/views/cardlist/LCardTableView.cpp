/*
 * Fills a table with rows for the given cards and turns taps into a selection. The cell mode fixes
 * the row class and the rules for adding a card; the select mode decides whether a tap changes the
 * selection or is only reported. A tap is announced first, then applied, then reported as a
 * selection change, which makes the rows work out anew whether they are open. Those checks read
 * the shared selection and its supply sum, so the sum has to be current before that last event.
 */
#include "Classes/views/cardlist/LCardTableView.h"

#include "Classes/module/LUserCard.h"
#include "Classes/views/cardlist/Refusals.h"
#include "Classes/views/cardlist/cells/BagCells.h"
#include "Classes/views/cardlist/cells/DecomposeCells.h"
#include "Classes/views/cardlist/cells/EnhanceCells.h"
#include "Classes/views/cardlist/cells/GrowthCells.h"
#include "Classes/views/cardlist/cells/SaleCells.h"
#include "Classes/views/cardlist/cells/TeamCells.h"

namespace {

lutils::BandKind bandKindOf(LCardTableView::CellMode mode) {
    if (mode == LCardTableView::kCellModeTeam) return lutils::BAND_MAIN;
    return mode == LCardTableView::kCellModeDefenceTeam ? lutils::BAND_DEFENCE : lutils::BAND_ANY;
}

}  // namespace

LCardTableView* LCardTableView::create(CellMode cellMode, SelectMode selectMode, Size viewSize) {
    return make<LCardTableView>(cellMode, selectMode, viewSize);
}

LCardTableView::LCardTableView(CellMode cellMode, SelectMode selectMode, Size viewSize)
    : TableView(viewSize), cellMode(cellMode), selectMode(selectMode) {
    setFillOrder(FillOrder::TopDown);
    setDataSource(this);
    setDelegate(this);
}

LCardCellViewBase* LCardTableView::getCardCellView(CellMode cellMode, SelectMode, Size size) {
    switch (cellMode) {
        case kCellModeCaptainSkill: return LCardCellViewForCaptainSkill::createWithCCB(size);
        case kCellModeTeam:
        case kCellModeDreamlandTeam:
        case kCellModeDefenceTeam: return LCardCellViewForVavudBand::createWithCCB(size);
        case kCellModeMission: return LCardCellViewForMission::createWithCCB(size);
        case kCellModeVavudEquip: return LCardCellViewForVavudEquip::createWithCCB(size);
        case kCellModeEvolve: return LCardCellViewForVavudEvolve::createWithCCB(size);
        case kCellModeBag: return LCardCellViewForBag::createWithCCB(size);
        case kCellModeDecompose: return LCardCellViewForDecompose::createWithCCB(size);
        case kCellModeEnhanceTarget: return LCardCellViewForEnhanceTarget::createWithCCB(size);
        case kCellModeEnhanceMaterialVavud: return LCardCellViewForEnhanceMaterialVavud::createWithCCB(size);
        case kCellModeSell: return LCardCellViewForSell::createWithCCB(size);
        case kCellModeSkillUpgrade: return LCardCellViewForSkillUpgrade::createWithCCB(size);
        case kCellModePeakArenaTeam: return LCardCellViewForPeakArenaTeamSelect::createWithCCB(engine::winSize());
        case kCellModeEnhanceMaterialEquip: break;
    }
    return nullptr;
}

// ---- The selection ----

bool LCardTableView::isLineUp() const {
    return cellMode == kCellModeTeam || cellMode == kCellModeDreamlandTeam || cellMode == kCellModeDefenceTeam ||
           cellMode == kCellModePeakArenaTeam;
}

bool LCardTableView::isSelectionFull() const {
    return maxSelection() != 0 && selectedCards().size() >= maxSelection();
}

bool LCardTableView::canAdd(const LUserCard* card) const {
    // Materials are limited by their slots, not by their number.
    if (cellMode == kCellModeEnhanceMaterialVavud) return cardlist::hasSlotFor(card, selectedCards());
    if (isSelectionFull()) return false;
    // Weighs the card against the supply already taken. After the selection is changed from
    // outside in a line-up mode, call updateMaxSupply() before rows are drawn, or this compares
    // with an old sum.
    if (isLineUp() && !cardlist::fitsSupply(card, maxSupply())) return false;
    return cellMode != kCellModePeakArenaTeam || !card->isInPeakArenaBand() || card->isInSelectPeakArenaBand();
}

void LCardTableView::updateMaxSupply() {
    if (isLineUp()) maxSupply(cardlist::totalSupply(selectedCards()));
}

void LCardTableView::selectAllCardsInList() {
    if (cellMode != kCellModeSell) return;
    for (LUserCard* card : cards()) selectedCards().addUnique(card);
    redrawSelection();
}

void LCardTableView::cancelAllCardsInList() {
    if (cellMode != kCellModeSell) return;
    // Only cards of the present list are dropped. Of 5 selected cards, 2 stay selected if just 3
    // of them are listed now.
    selectedCards().removeIf([this](const LUserCard* card) { return cards().contains(card); });
    redrawSelection();
}

void LCardTableView::redrawSelection() {
    for (engine::TableViewCell* cell : visibleCells()) {
        auto* row = cast<LCardCellViewBase>(cell);
        if (!row->userCard()) continue;
        row->isSelected(selectedCards().contains(row->userCard()));
        row->reloadData();
    }
}

// ---- The rows ----

void LCardTableView::reloadData() {
    TableView::reloadData();
    restoreOffset();
    updateEmptyNotice();
}

void LCardTableView::restoreOffset() {
    // The list may have become shorter since the tap, so the old offset is clamped to the present
    // range.
    if (rememberedOffset) setContentOffset(clampOffset(*rememberedOffset));
}

void LCardTableView::updateEmptyNotice() {
    if (emptyNotice) std::exchange(emptyNotice, nullptr)->removeFromParent();
    if (!showsEmptyNotice() || !cards().empty()) return;
    emptyNotice = engine::loadLayout("CardListEmpty.ccbi", viewSize());
    if (!emptyNotice) return;
    // A container without rows rests at the top edge.
    emptyNotice->setPositionY(-viewSize().height);
    addChild(emptyNotice);
}

size_t LCardTableView::tableCellCount(TableView*) {
    // 12 cards give 13 rows, and index 12 belongs to the blank one. An empty list must report 0,
    // as the notice is placed for a container without rows.
    return cards().empty() ? 0 : cards().size() + 1;
}

Size LCardTableView::tableCellSize(TableView*) {
    // Measured once on a throwaway layer and then shared by all tables, so a row class must not
    // need another height.
    static const float ROW_HEIGHT = LCardCellViewCommon::createWithCCB(viewSize())->height();
    return {viewSize().width, ROW_HEIGHT};
}

LCardCellViewBase* LCardTableView::spareOrNewRow() {
    // A spare already has its listeners and flags. Adding them again on each reuse would make the
    // listeners pile up.
    if (auto* spare = dequeue<LCardCellViewBase>()) return spare;
    LCardCellViewBase* row = getCardCellView(cellMode, selectMode, viewSize());
    if (!row) return nullptr;
    row->parentDispatcher(this);
    row->cellViewCommon()->addEventListener(
        LCardCellViewCommon::EVENT_CARD_TOUCHED, [this] { shouldCancelTouch(true); }, this);
    // A pick can open or close other rows: where maxSelection() applies and is 3, the third pick
    // disables the rows that are not selected.
    addEventListener(
        EVENT_SELECTION_CHANGED, [this, row] { updateState(row); }, row);
    applyModeFlags(row);
    return row;
}

void LCardTableView::applyModeFlags(LCardCellViewBase* row) const {
    LCardCellViewCommon* common = row->cellViewCommon();
    common->showLock(cellMode == kCellModeBag);
    common->showEnhanceOrEvolve(cellMode == kCellModeBag || cellMode == kCellModeTeam);
    common->showEquip(cellMode == kCellModeTeam);
    common->hideFlag(cellMode == kCellModeDreamlandTeam);
    row->isPlayBtnEffect(true);
    if (auto* lineUpRow = cast<LCardCellViewForVavudBand>(row)) lineUpRow->bandCellFlag(bandKindOf(cellMode));
}

engine::TableViewCell* LCardTableView::tableCellAt(TableView*, size_t index) {
    LCardCellViewBase* row = spareOrNewRow();
    if (!row) return nullptr;
    // Relies on at() giving null for the index past the last card, which makes the row blank and
    // hidden.
    LUserCard* card = cards().at(index);
    row->userCard(card);
    row->isSelected(card && selectedCards().contains(card));
    // Needs the card and the selection flag set above. A reused row still carries the state of its
    // former card until this runs.
    updateState(row);
    row->reloadData();
    return row;
}

void LCardTableView::updateState(LCardCellViewBase* row) const {
    const bool rowDecides = cellMode == kCellModeEvolve || cellMode == kCellModeDecompose;
    if (rowDecides || !row->userCard()) return;
    // A selected row stays open even when nothing more can be added, or it could not be tapped to
    // drop its card.
    const bool isOpen = row->isSelected() || canAdd(row->userCard());
    row->setCellState(isOpen ? LCardCellViewCommon::kCellStateNormal : LCardCellViewCommon::kCellStateDisabled);
    // A row that is closed only because the selection is full is not marked as short of supply.
    if (auto* lineUpRow = cast<LineUpCell>(row))
        lineUpRow->setSupplyState(isOpen || lineUpRow->isSupplyOK(maxSupply()));
}

// ---- Taps ----

void LCardTableView::tableCellTouched(TableView*, engine::TableViewCell* cell) {
    // Reads and clears the flag in one step, so that an icon tap swallows this touch and not the
    // next one.
    const bool wasOnIcon = std::exchange(shouldCancelTouch(), false);
    setPlaysTapSound(!wasOnIcon);
    const Ref<LCardCellViewBase> row = cast<LCardCellViewBase>(cell);
    if (wasOnIcon || !row || !row->userCard() || selectMode == kSelectModeNone) return;
    if (!row->isCanBeSelected()) return explainRefusal(row->userCard());

    // A listener may close the screen.
    const Ref<LCardTableView> self(this);
    // Stored before a listener can reload the table. Offsets count from the bottom: with rows 80
    // high, -300 is kept as -220, which leaves the view's top edge in place once the list is one
    // row shorter.
    rememberedOffset = contentOffset() + Point(0, row->height());
    mlib::MEvent tapped(EVENT_CELL_TAPPED);
    row->dispatchEvent(tapped);
    if (tapped.isCancelled()) return;
    if (selectMode == kSelectModeMulti) toggle(row);
    dispatchEvent(mlib::MEvent(EVENT_SELECTION_CHANGED, row));
}

void LCardTableView::explainRefusal(const LUserCard* card) const {
    // Follows the order of the checks in canAdd(), so the message names the first cause that
    // applies. If none of these does, nothing is shown.
    if (isSelectionFull() && cellMode == kCellModeMission)
        cardlist::explainMissionLimit(maxSelection());
    else if (isSelectionFull())
        cardlist::explainSelectionLimit(maxSelection());
    else if (isLineUp() && !cardlist::fitsSupply(card, maxSupply()))
        cardlist::explainLackOfSupply();
    else if (cellMode == kCellModePeakArenaTeam && card->isInPeakArenaBand())
        cardlist::explainOtherLineUp();
}

void LCardTableView::toggle(LCardCellViewBase* row) {
    LUserCard* card = row->userCard();
    // A listener of the tap may have reloaded the table and left the row blank.
    if (!card) return;
    if (!selectedCards().contains(card))
        select(card);
    else if (isLineUp() && selectedCards().size() == 1)
        cardlist::explainLastCardStays();
    else
        selectedCards().remove(card);
    // Read back from the selection rather than flipped, since the card may have been refused or
    // kept as the last one.
    row->isSelected(selectedCards().contains(card));
    // Has to precede EVENT_SELECTION_CHANGED, as the rows' listeners test supply against this sum.
    updateMaxSupply();
    row->reloadData();
}

void LCardTableView::select(LUserCard* card) {
    // The limits are checked again here, because a listener of the tap may have changed the
    // selection since the row's state was set.
    if (cellMode == kCellModeEnhanceMaterialVavud) {
        if (cardlist::hasSlotFor(card, selectedCards())) selectedCards().add(card);
    } else if (isSelectionFull()) {
        cardlist::explainSelectionLimit(maxSelection());
    } else {
        selectedCards().add(card);
    }
}
