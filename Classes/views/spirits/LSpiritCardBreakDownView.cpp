/*
 * Lets the player pick spirits in a list and trade them for spirit soul. The list view holds the
 * picked set and reports changes as events; the page answers by refreshing the info bars through
 * its base class and its own two selection buttons. The selection bar is handed the picked set and
 * works out the count and the yield from it. After a successful break-down the page reads the
 * spirits anew from LMemory, starts an empty selection and redraws. The list is created in
 * onLoaded, and the other page methods use it without a null check, so they must run later.
 */
#include "Classes/views/spirits/LSpiritCardBreakDownView.h"

#include "Classes/memory/LMemory.h"
#include "Classes/module/LUser.h"
#include "Classes/module/LUserSpirit.h"
#include "Classes/network/LHttpRequest.h"
#include "Classes/network/LMessageCenter.h"
#include "Classes/specs/LConfig.h"
#include "Classes/views/common/LTextTooltipView.h"
#include "Classes/views/spirits/LSpiritListView.h"
#include "Classes/views/spirits/SpiritRules.h"
#include "mlib/c++/MLocalizationManager.h"

using mlib::tr;

const LayoutLoader<LInfoBarForSpiritBreakDownNumView> LInfoBarForSpiritBreakDownNumViewLoader;
const LayoutLoader<LInfoBarForSpiritBreakDownSelectChangeView> LInfoBarForSpiritBreakDownSelectChangeViewLoader;
const LayoutLoader<LSpiritCardBreakDownView> LSpiritCardBreakDownViewLoader;

namespace {
constexpr float SELECT_GAP = 10;
constexpr float ICON_NUDGE = 5;
}  // namespace

// ---- Bars ----

unsigned LInfoBarForSpiritBreakDownNumView::count() const {
    // This is the LMemory query that also fills the page's list, so the number in the bar and the
    // rows come from one source.
    return static_cast<unsigned>(LMemory::SharedInstance()->getUserBreakDownSpirits().size());
}

int LInfoBarForSpiritBreakDownNumView::cap() const {
    return LConfig::sharedInstance()->spiritMaxNum();
}

void LInfoBarForSpiritBreakDownSelectChangeView::bind(engine::Bindings& layout) {
    LBreakDownSelectionBar::bind(layout);
    layout.member("lblSelectTips", lblSelectTips);
    layout.member("lblSelectNum", lblSelectNum);
    layout.member("lblSpiritNumSoul", lblSpiritNumSoul);
    layout.member("lblSpiritNumTips", lblSpiritNumTips);
    layout.member("spritSpiritSoul", spritSpiritSoul);
}

// Must run again after a change of selection, since both numbers are computed from the set at this
// moment and are not kept up to date by themselves.
void LInfoBarForSpiritBreakDownSelectChangeView::reloadData() {
    lblSelectNum()->setText(std::to_string(selectedCards().size()));
    lblSpiritNumSoul()->setText(std::to_string(spirits::breakDownYield(selectedCards().values())));
    lblSelectNum()->setPositionX(lblSelectTips()->positionX() + lblSelectTips()->width() + SELECT_GAP);
    // The icon's drawn size counts, hence the scale. A 40 wide icon at scale 0.5 gives iconHalf
    // 10; with the tips at x 20 and 80 wide, the icon goes to 20 + 80 + 10 - 5 = 105 and the soul
    // number to 115.
    const float iconHalf = spritSpiritSoul()->width() * spritSpiritSoul()->scaleX() / 2;
    spritSpiritSoul()->setPositionX(lblSpiritNumTips()->positionX() + lblSpiritNumTips()->width() + iconHalf -
                                    ICON_NUDGE);
    lblSpiritNumSoul()->setPositionX(spritSpiritSoul()->positionX() + iconHalf);
}

// ---- Page ----

void LSpiritCardBreakDownView::bind(engine::Bindings& layout) {
    LBreakDownPage::bind(layout);
    layout.member("btnSelectAll", btnSelectAll);
    layout.member("btnCancelAll", btnCancelAll);
    layout.tap("onSelectAllTapped", this, &LSpiritCardBreakDownView::onSelectAllTapped);
    layout.tap("onCancelAllTapped", this, &LSpiritCardBreakDownView::onCancelAllTapped);
}

void LSpiritCardBreakDownView::onLoaded() {
    tableView_ = LSpiritListView::create(tableViewContent()->contentSize(), LSpiritListView::TypeBreakDown);
    // The bottom-centre anchor set next takes part in positioning only when it is not ignored;
    // together with half the container's width as x it centres the list.
    tableView_->setIgnoresAnchorForPosition(false);
    tableView_->setAnchorPoint({0.5f, 0});
    tableView_->setPosition(tableViewContent()->width() / 2, 0);
    tableViewContent()->addChild(tableView_);
    tableView_->isShowSelect(true);
    tableView_->addEventListener(LSpiritListView::EVENT_SPIRIT_SELECTION_CHANGED, this,
                                 &LSpiritCardBreakDownView::onChangeTapped);
    tableView_->spirits(LMemory::SharedInstance()->getUserBreakDownSpirits());
    fitEmptyNotice();
}

void LSpiritCardBreakDownView::onEnterTransitionFinished() {
    LBreakDownPage::onEnterTransitionFinished();
    // Opened straight on this page, the hub switches no tab; the bar comes with the page.
    if (isVisible()) showViewInFoBarTab();
}

// With nothing to show, the notice takes the table's place and the table is not reloaded. The
// buttons are updated in both cases, because they depend on the list being empty or not.
void LSpiritCardBreakDownView::reloadData() {
    const bool hasSpirits = !tableView_->spirits().empty();
    emptyLayer()->setVisible(!hasSpirits);
    tableView_->setVisible(hasSpirits);
    if (hasSpirits) tableView_->reloadData();
    setSelectBtnStatus();
}

// The rule for both buttons lives in spirits::selectButtons, which compares the spirits on show
// with the picked ones. Call this after a change to either set.
void LSpiritCardBreakDownView::setSelectBtnStatus() {
    const spirits::SelectButtons buttons =
        spirits::selectButtons(tableView_->spirits(), tableView_->selectedSpirits().values());
    btnSelectAll()->setVisible(buttons.selectAllVisible);
    btnSelectAll()->setEnabled(buttons.selectAllEnabled);
    btnCancelAll()->setVisible(buttons.cancelAllVisible);
}

void LSpiritCardBreakDownView::onChangeTapped(mlib::MEvent* event) {
    LBreakDownPage::onChangeTapped(event);
    setSelectBtnStatus();
}

// The list decides which cards a bulk pick covers. Bars and buttons are refreshed here directly,
// so this does not depend on the list sending a selection event for bulk changes.
void LSpiritCardBreakDownView::onSelectAllTapped() {
    tableView_->selectAllLevel1Cards();
    setInfoBarStatus();
    setSelectBtnStatus();
}

void LSpiritCardBreakDownView::onCancelAllTapped() {
    tableView_->unselectAlCards();
    setInfoBarStatus();
    setSelectBtnStatus();
}

size_t LSpiritCardBreakDownView::selectionCount() const {
    return tableView_->selectedSpirits().size();
}

LBreakDownCountBar* LSpiritCardBreakDownView::createCountBar() {
    return LInfoBarForSpiritBreakDownNumView::createWithCCB(engine::winSize());
}

LBreakDownSelectionBar* LSpiritCardBreakDownView::createSelectionBar() {
    return LInfoBarForSpiritBreakDownSelectChangeView::createWithCCB(engine::winSize());
}

// The base class knows only the general bar type, so the cast finds the spirit bar before the set
// is handed over; another kind of bar is left alone.
void LSpiritCardBreakDownView::handSelection(LBreakDownSelectionBar* bar) {
    if (auto* spiritBar = cast<LInfoBarForSpiritBreakDownSelectChangeView>(bar))
        spiritBar->selectedCards(tableView_->selectedSpirits());
}

bool LSpiritCardBreakDownView::needsWarning() const {
    return spirits::hasFiveStars(tableView_->selectedSpirits().values());
}

std::string LSpiritCardBreakDownView::warningText() const {
    return tr("被分解的Gorrath中包含5星以上Gorrath，是否确认分解？");
}

LHttpRequest* LSpiritCardBreakDownView::requestBreakDown() {
    // Worked out before sending, because onBrokenDown replaces the selection before it shows the
    // amount.
    expectedSoul = spirits::breakDownYield(tableView_->selectedSpirits().values());
    return LMessageCenter::SharedInstance()->spiritBreakDown(tableView_->selectedSpirits());
}

// Both the spirits and the selection are replaced before reloadData, since the button states are
// computed from the two. Redrawing earlier would still count the spirits that were just broken
// down.
void LSpiritCardBreakDownView::onBrokenDown(LHttpResponse&) {
    tableView_->spirits(LMemory::SharedInstance()->getUserBreakDownSpirits());
    tableView_->selectedSpirits(Set<LUserSpirit>::create());
    reloadData();
    LTextTooltipView::show(mlib::trf("Gorrath分解成功，获得能量 × %u。", expectedSoul));
}
