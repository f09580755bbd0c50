/*
 * Draws mounts as rows of a scrolling table and keeps track of which are selected. The list is its
 * own data source and delegate: it makes or reuses a row, gives it a mount, and the row redraws
 * itself together with a smaller part chosen by the mode. Events start at the row and reach the
 * list through parentDispatcher, where the owner of the list listens. A tap on the card opens the
 * detail popup and raises a flag that makes the list ignore the same tap as a choice of row.
 */
#include "Classes/views/mounts/LMountListView.h"

#include "Classes/module/LReward.h"
#include "Classes/module/LUserMount.h"
#include "Classes/views/common/LControlButton.h"
#include "Classes/views/mounts/LMountDetailView.h"
#include "Classes/views/mounts/MountTexts.h"
#include "Classes/views/shared/LCardViewSmall.h"
#include "mlib/ccext/MNodeUtils.h"
#include "mlib/ccext/MScreenManager.h"

using namespace engine;

const LayoutLoader<LMountCellView> LMountCellViewLoader;
const LayoutLoader<LMountCellViewNormal> LMountCellViewNormalLoader;
const LayoutLoader<LMountCellViewDecompose> LMountCellViewDecomposeLoader;

// ---- A row ----

void LMountCellView::bind(Bindings& layout) {
    layout.member("viewCard", viewCard);
    layout.member("lblName", lblName);
    layout.member("spriteBG", spriteBG);
    layout.member("layerProperty", layerProperty);
    layout.member("layerInBand", layerInBand);
    layout.member("spriteInBandGray", spriteInBandGray);
    layout.member("spriteInBand", spriteInBand);
    layout.member("layerEquip", layerEquip);
    layout.member("spriteEquipGray", spriteEquipGray);
    layout.member("spriteEquip", spriteEquip);
}

void LMountCellView::userMount(LUserMount* newMount) {
    mount = newMount;
    reloadData();
}

void LMountCellView::setMode(const Mode& newMode, bool force) {
    if (!force && newMode == mode_) return;
    mode_ = newMode;
    reloadData();
}

// A row without a mount hides itself and keeps its old contents, so the blank last row needs no
// layout of its own.
void LMountCellView::reloadData() {
    setVisible(mount != nullptr);
    if (!mount) return;
    viewCard()->data(LReward::create(LReward::Mount, mount->mountId(), mount));
    if (mount->mountSpec()) lblName()->setText(mount->getName());
    spriteInBand()->setVisible(mount->isInBand());
    spriteEquip()->setVisible(mount->isEquiped());
    Node* part = getPropertyNode();
    if (auto* normal = cast<LMountCellViewNormal>(part)) normal->userMount(mount);
    if (auto* decompose = cast<LMountCellViewDecompose>(part)) {
        mlib::change_sprite_frame(spriteBG(), mount->isInBand() ? "bg_cell_brown_4.png" : "bg_cell_brown_2.png");
        // The selection goes in before the mount, because setting the mount is what redraws the
        // part.
        decompose->isSelected(isSelected());
        decompose->userMount(mount);
    }
}

// The old part is detached first, so the layer holds one part at most. A mode that matches neither
// case leaves the row without one.
void LMountCellView::createPropertyNode() {
    if (propertyNode) propertyNode->removeFromParent();
    propertyNode = nullptr;
    if (mode_ == ModeNormal) propertyNode = LMountCellViewNormal::createWithCCB(layerProperty()->contentSize());
    if (mode_ == ModeDecompose) propertyNode = LMountCellViewDecompose::createWithCCB(layerProperty()->contentSize());
    if (propertyNode) layerProperty()->addChild(propertyNode);
}

// Builds the part on first use and again when the mode no longer matches its type; otherwise a
// reused row keeps its part and only gets new figures.
Node* LMountCellView::getPropertyNode() {
    const bool fits = (mode_ == ModeNormal && cast<LMountCellViewNormal>(propertyNode.get())) ||
                      (mode_ == ModeDecompose && cast<LMountCellViewDecompose>(propertyNode.get()));
    if (!fits) createPropertyNode();
    return propertyNode;
}

void LMountCellView::onEnterTransitionFinished() {
    TableViewCell::onEnterTransitionFinished();
    if (!mount) return setVisible(false);
    viewCard()->parentDispatcher(this);
    // A row enters the scene again whenever it is put back, so the old listener is dropped first;
    // otherwise one tap would open several popups.
    viewCard()->removeEventListenerFor(this);
    viewCard()->addEventListener(LCardViewSmall::EVENT_TAPPED, this, &LMountCellView::onDetailTapped);
}

void LMountCellView::onDetailTapped() {
    // This comes before the popup so that the list has raised its flag by the time the touch
    // reaches tableCellTouched.
    dispatchEvent(EVENT_CARDVIEW_TAPPED);
    auto* detail = LMountDetailView::createWithCCB(winSize());
    detail->userMount(mount);
    mlib::MScreenManager::popup(detail);
}

// ---- Speed and talent ----

void MountFiguresPart::bind(Bindings& layout) {
    layout.member("spriteSpeed", spriteSpeed);
    layout.member("lblSpeed", lblSpeed);
    layout.member("spriteTalent", spriteTalent);
    layout.member("lblTalent", lblTalent);
}

void MountFiguresPart::userMount(LUserMount* newMount) {
    mount = newMount;
    reloadData();
}

void MountFiguresPart::reloadData() {
    setVisible(mount != nullptr);
    if (!mount) return;
    lblSpeed()->setText(mounts::twoDecimals(mount->getFinalSpeed()));
    lblTalent()->setText(mounts::twoDecimals(mount->getRealTalent()));
}

// ---- What breaking it down yields ----

void LMountCellViewDecompose::bind(Bindings& layout) {
    // The speed and talent nodes belong to the base, whose redraw uses them, so its binding must
    // run too.
    MountFiguresPart::bind(layout);
    layout.member("spriteStone", spriteStone);
    layout.member("lblStone", lblStone);
    layout.member("spriteUnselected", spriteUnselected);
    layout.member("spriteSelected", spriteSelected);
}

void LMountCellViewDecompose::reloadData() {
    // The base hides the part when there is no mount; the check after it is still needed, as the
    // base's return ends only its own method.
    MountFiguresPart::reloadData();
    if (!mount) return;
    lblStone()->setText(mounts::stoneRangeText(mount->getDecomposeStoneRangeCount()));
    spriteSelected()->setVisible(isSelected());
    spriteUnselected()->setVisible(!isSelected());
}

// ---- The list ----

LMountListView* LMountListView::create(Size size) {
    return make<LMountListView>(size);
}

LMountListView* LMountListView::createIn(Node* area) {
    const Size size = area->contentSize();
    auto* list = create(size);
    // With the anchor in force, the position set below is the list's center: in an area of 600 by
    // 800 it goes to 300, 400 and fills the area.
    list->setIgnoresAnchorForPosition(false);
    list->setAnchorPoint({0.5f, 0.5f});
    list->setPosition(size.width / 2, size.height / 2);
    area->addChild(list);
    return list;
}

LMountListView::LMountListView(Size size) : LTableView(size) {
    setDataSource(this);
    setDelegate(this);
    setDirection(Direction::Vertical);
    setFillOrder(FillOrder::TopDown);
}

void LMountListView::setMode(const LMountCellView::Mode& newMode, bool force) {
    if (!force && newMode == mode_) return;
    mode_ = newMode;
    reloadData();
}

size_t LMountListView::tableCellCount(TableView*) {
    // A blank row at the end lets the list scroll clear of a bar.
    return mounts() && !mounts().empty() ? mounts().size() + 1 : 0;
}

/// Every mount list has rows of the same size.
Size LMountListView::tableCellSize(TableView*) {
    // Measured once, on a throwaway row in decompose mode made with the view size of the first
    // list to ask. Later lists get that same size, whatever their own width.
    static const Size rowSize = [this] {
        auto* row = LMountCellView::createWithCCB(viewSize());
        row->setMode(LMountCellView::ModeDecompose, false);
        const Size size = row->contentSize();
        row->stopAllActions();
        row->cleanup();
        return size;
    }();
    return rowSize;
}

TableViewCell* LMountListView::tableCellAt(TableView* table, size_t index) {
    auto* row = table->dequeue<LMountCellView>();
    // Mode and listener are given only when a row is made. A reused row keeps both, so the
    // listener is not added twice.
    if (!row) {
        row = LMountCellView::createWithCCB(viewSize());
        row->setMode(mode_, false);
        row->parentDispatcher(this);
        row->addEventListener(
            LMountCellView::EVENT_CARDVIEW_TAPPED, [this] { shouldCancelTouch(true); }, this);
    }
    // Either the card's button or the list makes the tap sound, not both. It is set on reused rows
    // as well, to follow the list's current setting.
    row->viewCard()->btn()->isPlayEffect(!playsTapSound());
    if (index >= mounts().size()) {
        row->userMount(nullptr);
        return row;
    }
    LUserMount* mount = mounts().at(index);
    // Reused rows carry the flag of the mount they showed before, so it is set anew, and before
    // userMount, which draws it.
    if (isShowSelect()) row->isSelected(selectedMounts().contains(mount));
    row->userMount(mount);
    return row;
}

void LMountListView::tableCellTouched(TableView*, TableViewCell* cell) {
    // A tap on the icon opened the detail; the flag goes first, so that no other kind of ignored tap keeps it.
    if (shouldCancelTouch()) return shouldCancelTouch(false);
    auto* row = cast<LMountCellView>(cell);
    LUserMount* mount = row ? row->userMount() : nullptr;
    if (!mount) return;
    // Mounts in the band cannot be picked for decomposing; the return comes before the event, so
    // listeners do not hear of the tap.
    if (mode_ == LMountCellView::ModeDecompose && mount->isInBand()) return;

    mlib::MEvent tapped(EVENT_MOUNT_CELL_TAPPED);
    // Sent from the row, so that a listener finds the tapped row as the event's target. A listener
    // that cancels the event keeps the selection as it was.
    row->dispatchEvent(tapped);
    if (tapped.isCancelled()) return;
    // Selection is held by mount, not by row, so it survives scrolling and reuse. A second tap on
    // the same mount takes it out again.
    const bool selected = !selectedMounts().contains(mount);
    if (selected)
        selectedMounts().add(mount);
    else
        selectedMounts().remove(mount);
    row->isSelected(selected);
    // Without visible selection the set has still changed, but there is no redraw and no selection
    // event.
    if (!isShowSelect()) return;
    row->reloadData();
    dispatchEvent(EVENT_MOUNT_SELECTION_CHANGED);
}
