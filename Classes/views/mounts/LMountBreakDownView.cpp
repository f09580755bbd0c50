/*
 * Runs the page on which mounts are picked and turned into stones, with one bar that counts the
 * owned mounts and another that sums up the picked ones. The mount list keeps the set of picks,
 * and the selection bar, the warning check and the request read it from there. The page itself
 * supplies the hooks of LBreakDownPage. requestBreakDown keeps the picks in sent, and onBrokenDown
 * uses them to take the riders off before it refreshes the list and gives it an empty set.
 */
#include "Classes/views/mounts/LMountBreakDownView.h"

#include "Classes/memory/LMemory.h"
#include "Classes/module/LUserCard.h"
#include "Classes/module/LUserMount.h"
#include "Classes/network/LHttpRequest.h"
#include "Classes/network/LMessageCenter.h"
#include "Classes/specs/LConfig.h"
#include "Classes/utils/LayoutAdjusters.h"
#include "Classes/utils/SortOrders.h"
#include "Classes/views/common/LTextTooltipView.h"
#include "Classes/views/mounts/LMountListView.h"
#include "Classes/views/mounts/MountTexts.h"
#include "mlib/c++/MLocalizationManager.h"
#include "mlib/c++/mlib_utils.h"

using mlib::tr;

const LayoutLoader<LInfoBarForMountBreakDownNumView> LInfoBarForMountBreakDownNumViewLoader;
const LayoutLoader<LInfoBarForMountBreakDownSelectChangeView> LInfoBarForMountBreakDownSelectChangeViewLoader;
const LayoutLoader<LMountBreakDownView> LMountBreakDownViewLoader;

namespace {

constexpr float SELECT_GAP = 10;
constexpr float BUTTON_MARGIN = 20;

LMemory* memory() {
    return LMemory::SharedInstance();
}

}  // namespace

// ---- Bars ----

unsigned LInfoBarForMountBreakDownNumView::count() const {
    const Array<LUserMount> owned = memory()->getUserBreakDownMounts();
    // A null array counts as no mounts.
    return owned ? static_cast<unsigned>(owned.size()) : 0;
}

int LInfoBarForMountBreakDownNumView::cap() const {
    return static_cast<int>(LConfig::sharedInstance()->mountMax());
}

void LInfoBarForMountBreakDownSelectChangeView::bind(engine::Bindings& layout) {
    LBreakDownSelectionBar::bind(layout);
    layout.member("lblSelectTips", lblSelectTips);
    layout.member("lblSelectNum", lblSelectNum);
    layout.member("lblStoneNum", lblStoneNum);
    layout.member("lblMountNumTips", lblMountNumTips);
    layout.member("spriteStone", spriteStone);
}

void LInfoBarForMountBreakDownSelectChangeView::reloadData() {
    lutils::adjust_button_size(btnBreakDown(), BUTTON_MARGIN);
    std::vector<std::vector<unsigned>> ranges;
    // Each pick adds its own stone range. With no set the ranges stay empty and the number reads
    // 0.
    if (selectedCards())
        for (const LUserMount* mount : selectedCards()) ranges.push_back(mount->getDecomposeStoneRangeCount());
    lblSelectNum()->setText(std::to_string(selectedCards() ? selectedCards().size() : 0));
    lblStoneNum()->setText(mounts::breakDownYieldText(ranges));
    // Placed from the measured caption, so the number follows it at any length: a caption at 20
    // that is 100 wide puts the number at 130.
    lblSelectNum()->setPositionX(lblSelectTips()->positionX() + lblSelectTips()->width() + SELECT_GAP);
}

// ---- Page ----

void LMountBreakDownView::bind(engine::Bindings& layout) {
    LBreakDownPage::bind(layout);
}

void LMountBreakDownView::onLoaded() {
    tableView_ = LMountListView::createIn(tableViewContent());
    // Rows take the list's mode when they are made.
    tableView_->setMode(LMountCellView::ModeDecompose, false);
    tableView_->isShowSelect(true);
    tableView_->addEventListener(LMountListView::EVENT_MOUNT_SELECTION_CHANGED, this,
                                 &LMountBreakDownView::onChangeTapped);
    tableView_->mounts(memory()->getUserBreakDownMounts());
    fitEmptyNotice();
}

void LMountBreakDownView::reloadData() {
    // The bars stand beside the page only while it shows.
    if (isVisible()) {
        if (tableView_->selectedMounts())
            showViewInFoBarTab();
        else
            showViewInFoBarNum();
    }
    tableView_->setMode(LMountCellView::ModeDecompose, false);
    Array<LUserMount> owned = memory()->mounts();
    if (owned) mlib::sort_ccarray(owned, lutils::sort_mount_for_breakdown);
    tableView_->mounts(owned);
    // A null array and an empty one both mean no mounts; the notice then takes the place of the
    // list, which is not reloaded.
    const bool hasMounts = owned && !owned.empty();
    emptyLayer()->setVisible(!hasMounts);
    tableView_->setVisible(hasMounts);
    if (hasMounts) tableView_->reloadData();
}

size_t LMountBreakDownView::selectionCount() const {
    return tableView_->selectedMounts() ? tableView_->selectedMounts().size() : 0;
}

LBreakDownCountBar* LMountBreakDownView::createCountBar() {
    return LInfoBarForMountBreakDownNumView::createWithCCB(engine::winSize());
}

LBreakDownSelectionBar* LMountBreakDownView::createSelectionBar() {
    return LInfoBarForMountBreakDownSelectChangeView::createWithCCB(engine::winSize());
}

void LMountBreakDownView::handSelection(LBreakDownSelectionBar* bar) {
    if (auto* mountBar = cast<LInfoBarForMountBreakDownSelectChangeView>(bar))
        mountBar->selectedCards(tableView_->selectedMounts());
}

/// A trained mount is worth a second thought.
bool LMountBreakDownView::needsWarning() const {
    // A single pick above level 1 is enough for the warning; a selection made up of level 1 mounts
    // goes through without it.
    for (const LUserMount* mount : tableView_->selectedMounts())
        if (mount->level() > 1) return true;
    return false;
}

std::string LMountBreakDownView::warningText() const {
    return tr("您所选中的召唤兽中有培养过的优秀召唤兽，是否确认分解？");
}

LHttpRequest* LMountBreakDownView::requestBreakDown() {
    // Kept apart from the list's selection, so the reply handler works on the mounts that were
    // sent even if the picks have changed by then.
    sent = tableView_->selectedMounts().values();
    return LMessageCenter::SharedInstance()->mountBreakDown(tableView_->selectedMounts());
}

void LMountBreakDownView::takeFromMainCard(const Array<LUserMount>& mounts) {
    // main() is the id of the card that rides the mount. If no such card is found, the mount is
    // skipped; otherwise mount 0 leaves the card without one.
    for (const LUserMount* mount : mounts)
        if (LUserCard* rider = memory()->getUserCard(mount->main())) rider->mount(0);
}

void LMountBreakDownView::onBrokenDown(LHttpResponse& reply) {
    // Comes before the reload, so the page is not redrawn while a card still points at a mount
    // that is gone.
    takeFromMainCard(sent);
    const unsigned gained = reply["gainStoneNum"].asUInt();
    tableView_->mounts(memory()->getUserBreakDownMounts());
    reloadData();
    tableView_->selectedMounts(Set<LUserMount>::create());
    LTextTooltipView::show(mlib::trf("召唤兽分解成功，获得兽灵石 × %u", gained));
}
