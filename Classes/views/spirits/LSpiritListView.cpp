/*
 * Shows the player's spirits as table rows and tracks which are picked. The table asks for a row
 * by index; the list reuses or builds one, sets its tick state from selectedSpirits, then hands it
 * its spirit, which redraws it. A tap toggles the spirit in that set unless the row is disabled,
 * the tap began on the icon or a listener cancels the event. The set holds the choice and a row
 * only mirrors it, so rows can be reused while scrolling.
 */
#include "Classes/views/spirits/LSpiritListView.h"

#include "Classes/module/LReward.h"
#include "Classes/module/LUserSpirit.h"
#include "Classes/specs/LSpiritSpec.h"
#include "Classes/views/common/LControlButton.h"
#include "Classes/views/shared/LCardViewSmall.h"
#include "Classes/views/spirits/LSpiritCardDetailView.h"
#include "Classes/views/spirits/SpiritRules.h"
#include "mlib/ccext/MScreenManager.h"

const LayoutLoader<LSpiritSelectCellView> LSpiritSelectCellViewLoader;

namespace {
/// Behind the rows' icons, so that an icon's tap comes first.
constexpr int TOUCH_PRIORITY = 1;
}  // namespace

void LSpiritSelectCellView::bind(engine::Bindings& layout) {
    layout.member("viewCard", viewCard);
    layout.member("lblName", lblName);
    layout.member("lblLv", lblLv);
    layout.member("lblBattle", lblBattle);
    layout.member("lblBreakSoul", lblBreakSoul);
    layout.member("spriteBG", spriteBG);
    layout.member("viewSelect", viewSelect);
    layout.member("viewRedioSelect", viewRedioSelect);
    layout.member("layerBreakSoul", layerBreakSoul);
    layout.member("spriteSelected", spriteSelected);
    layout.member("spriteUnselected", spriteUnselected);
    layout.member("spriteRedioSelected", spriteRedioSelected);
    layout.member("spriteRedioUnselected", spriteRedioUnselected);
    layout.member("spriteInBandGray", spriteInBandGray);
    layout.member("spriteInBand", spriteInBand);
}

void LSpiritSelectCellView::onLoaded() {
    viewSelect()->setVisible(false);
    viewRedioSelect()->setVisible(false);
}

void LSpiritSelectCellView::onEnter() {
    TableViewCell::onEnter();
    viewCard()->parentDispatcher(this);
    // Dropping the earlier listener first keeps a second enter without an exit from making one tap
    // run onIconTapped twice.
    viewCard()->removeEventListenerFor(this);
    viewCard()->addEventListener(LCardViewSmall::EVENT_TAPPED, this, &LSpiritSelectCellView::onIconTapped);
}

void LSpiritSelectCellView::onExit() {
    viewCard()->removeEventListenerFor(this);
    TableViewCell::onExit();
}

void LSpiritSelectCellView::onEnterTransitionFinished() {
    TableViewCell::onEnterTransitionFinished();
    // Covers a row on which spiritCard was never called, since otherwise only reloadData hides an
    // empty row.
    if (!spiritCard_) setVisible(false);
}

void LSpiritSelectCellView::spiritCard(LUserSpirit* spirit) {
    spiritCard_ = spirit;
    reloadData();
}

void LSpiritSelectCellView::reloadData() {
    setVisible(spiritCard_ != nullptr);
    if (!spiritCard_) return;
    viewCard()->data(LReward::create(spiritCard_.get()));
    const LSpiritSpec* row = spiritCard_->cardSpec();
    lblName()->setText(row ? row->name() : std::string());
    lblLv()->setText(std::to_string(spiritCard_->level()));
    lblBattle()->setText(std::to_string(spiritCard_->attr()));
    lblBreakSoul()->setText(std::to_string(spirits::breakDownYield(spiritCard_.get())));

    // A reused row may last have shown the other kind of tick, so both holders are hidden before
    // showTicks brings back at most one.
    viewSelect()->setVisible(false);
    viewRedioSelect()->setVisible(false);
    if (isRedioType())
        showTicks(viewRedioSelect(), spriteRedioSelected(), spriteRedioUnselected());
    else
        showTicks(viewSelect(), spriteSelected(), spriteUnselected());

    const bool leads = spiritCard_->isInBand();
    spriteInBand()->setVisible(leads);
    spriteInBandGray()->setVisible(!leads);
}

void LSpiritSelectCellView::showTicks(engine::Layer* holder, engine::Sprite* on, engine::Sprite* off) {
    holder->setVisible(isShowSelect());
    if (!isShowSelect()) return;
    on->setVisible(isSelect());
    off->setVisible(!isSelect());
}

void LSpiritSelectCellView::isEnable(bool enabled) {
    isEnable_ = enabled;
    if (spriteBG()) spriteBG()->setImage(enabled ? "bg_cell_brown_2.png" : "bg_cell_brown_4.png");
}

void LSpiritSelectCellView::onIconTapped() {
    // Posted before the popup opens, so that the list has raised shouldCancelTouch by the time the
    // same tap reaches tableCellTouched.
    dispatchEvent(EVENT_SPIRIT_SELECT_CELL_TAPPED);
    auto* detail = LSpiritCardDetailView::createWithCCB(engine::winSize());
    if (!detail) return;
    detail->userSpirit(spiritCard_.get());
    mlib::MScreenManager::popup(detail);
}

// ---- The list ----

LSpiritListView::LSpiritListView(Size size, Type kind) : TableView(size) {
    type(kind);
    setFillOrder(FillOrder::TopDown);
    setDataSource(this);
    setDelegate(this);
    setTouchPriority(TOUCH_PRIORITY);
}

Size LSpiritListView::rowSize(Size listSize) {
    // The lambda runs on the first call only; later calls get that size whatever listSize they
    // pass. If the layout fails to load, a list 600 wide gets rows of 600 by 140.
    static const Size size = [listSize] {
        Ref<LSpiritSelectCellView> measure = LSpiritSelectCellView::createWithCCB(listSize);
        return measure ? measure->contentSize() : Size{listSize.width, 140};
    }();
    return size;
}

size_t LSpiritListView::tableCellCount(TableView*) {
    // The blank row at the end lets the last spirit scroll clear of the bar at the foot.
    return spirits().empty() ? 0 : spirits().size() + 1;
}

Size LSpiritListView::tableCellSize(TableView*) {
    return rowSize(contentSize());
}

LSpiritSelectCellView* LSpiritListView::spareOrNewRow() {
    // A spare row still has the parent and listener it got when it was built, so only a new row is
    // wired below.
    if (auto* spare = dequeue<LSpiritSelectCellView>()) return spare;
    auto* row = LSpiritSelectCellView::createWithCCB(contentSize());
    if (!row) return nullptr;
    row->parentDispatcher(this);
    row->addEventListener(
        LSpiritSelectCellView::EVENT_SPIRIT_SELECT_CELL_TAPPED, [this] { shouldCancelTouch(true); }, this);
    return row;
}

engine::TableViewCell* LSpiritListView::tableCellAt(TableView*, size_t index) {
    LSpiritSelectCellView* row = spareOrNewRow();
    if (!row) return nullptr;
    // The icon's button gets the opposite of the table's own sound setting, so that one tap is not
    // heard twice.
    row->viewCard()->btn()->isPlayEffect(!playsTapSound());
    // The blank last row has an index equal to spirits().size(), for example 5 with five spirits,
    // and the branch below relies on getting null for it.
    LUserSpirit* spirit = spirits().at(index);
    if (!spirit) {
        row->spiritCard(nullptr);
        return row;
    }
    // These three must be set before spiritCard, whose reloadData draws them; set afterwards, a
    // reused row would keep showing the ticks of its former spirit.
    row->isShowSelect(isShowSelect());
    row->isRedioType(isSingleSelect());
    row->isSelect(selectedSpirits().contains(spirit));
    row->spiritCard(spirit);
    // Set both ways, so that a row reused from the captain takes touches again.
    if (type() == TypeBreakDown) row->isEnable(!spirit->isInBand());
    if (type() == TypeDevour) row->layerBreakSoul()->setVisible(false);
    return row;
}

void LSpiritListView::tableCellTouched(TableView*, engine::TableViewCell* cell) {
    auto* row = cast<LSpiritSelectCellView>(cell);
    // A tap on the icon also reaches the row; whatever row it ends on, it is no choice.
    const bool wasIconTap = shouldCancelTouch();
    // Cleared ahead of the early returns; left raised, one icon tap would also swallow the next
    // tap on a row.
    shouldCancelTouch(false);
    if (!row || !row->spiritCard() || !row->isEnable() || wasIconTap) return;

    mlib::MEvent tapped(EVENT_SPIRIT_CELL_TAPPED);
    // Listeners run before anything changes, so they still see the old selection, and their
    // verdict is read right after.
    row->dispatchEvent(tapped);
    if (tapped.isCancelled()) return;

    LUserSpirit* spirit = row->spiritCard();
    const bool selected = !selectedSpirits().contains(spirit);
    if (selected)
        selectedSpirits().add(spirit);
    else
        selectedSpirits().remove(spirit);
    row->isSelect(selected);
    if (isShowSelect()) {
        row->reloadData();
        dispatchEvent(EVENT_SPIRIT_SELECTION_CHANGED);
    }
    if (isSingleSelect()) followSingleSelection(row);
}

// Expects selectedSpirits to be updated for the tap already. With A picked, a tap on B clears A's
// row, takes A out of the set and remembers B; a second tap on B leaves nothing picked or
// remembered.
void LSpiritListView::followSingleSelection(LSpiritSelectCellView* row) {
    LUserSpirit* spirit = row->spiritCard();
    if (!row->isSelect()) return lastSelectSpirit(nullptr);
    if (spirit == lastSelectSpirit()) return;
    if (LUserSpirit* previous = lastSelectSpirit()) {
        // A previous pick that is scrolled out of view has no row to redraw; tableCellAt reads its
        // tick from the set when it comes back.
        if (LSpiritSelectCellView* previousRow = _getSpiritSelectCellViewFromTable(previous)) {
            previousRow->isSelect(false);
            previousRow->reloadData();
        }
        selectedSpirits().remove(previous);
    }
    lastSelectSpirit(spirit);
}

LSpiritSelectCellView* LSpiritListView::_getSpiritSelectCellViewFromTable(const LUserSpirit* spirit) const {
    for (const auto& cell : visibleCells()) {
        auto* row = cast<LSpiritSelectCellView>(cell.get());
        // Leaves out the blank last row: five spirits make six cells, so index 4 passes and index
        // 5 is skipped.
        if (!row || row->index() + 1 >= cellCount() || !row->spiritCard()) continue;
        // Matches by record id rather than by pointer, so another object for the same record still
        // finds its row.
        if (row->spiritCard()->recordId() == spirit->recordId()) return row;
    }
    return nullptr;
}

void LSpiritListView::selectAllLevel1Cards() {
    // Goes through the whole list, not just the rows on screen, and adds to the picks already
    // made.
    for (LUserSpirit* spirit : spirits())
        if (spirit->level() == 1 && !spirit->isInBand()) selectedSpirits().add(spirit);
    redrawHeldRows();
}

void LSpiritListView::unselectAlCards() {
    // Filters the set itself, so level-1 picks that are no longer in spirits go as well.
    selectedSpirits().removeIf([](const LUserSpirit* spirit) { return spirit->level() == 1; });
    redrawHeldRows();
}

void LSpiritListView::redrawHeldRows() {
    for (const auto& cell : visibleCells()) {
        auto* row = cast<LSpiritSelectCellView>(cell.get());
        // The screen can replace spirits before it reloads the table, so a held row may lie past
        // the new end; it is skipped, as is the blank row.
        if (!row || row->index() >= spirits().size() || !row->spiritCard()) continue;
        row->isSelect(selectedSpirits().contains(row->spiritCard()));
        row->reloadData();
    }
}
