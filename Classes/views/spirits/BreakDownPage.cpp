/*
 * Keeps one strip up that suits the picks, a count bar or a selection bar, and sends the
 * break-down. A change of picks runs through setInfoBarStatus, which swaps or refreshes the bars.
 * A tap on the selection bar returns to the page as the bar's tapped event, passes the warning or
 * the lock check and ends in sendBreakDown. The figures, the warning text and the request come
 * from hooks of the deriving class.
 */
#include "Classes/views/spirits/BreakDownPage.h"

#include "Classes/network/LHttpRequest.h"
#include "Classes/utils/InfoBars.h"
#include "Classes/views/common/LAlertView.h"
#include "mlib/c++/MLocalizationManager.h"

using mlib::tr;

namespace {
constexpr float COUNT_GAP = 5;
/// The empty notice's plate reaches this far beyond its text, together.
constexpr float NOTICE_PADDING = 50;
}  // namespace

// ---- Count bar ----

void LBreakDownCountBar::bind(engine::Bindings& layout) {
    layout.member("lblNumTips", lblNumTips);
    layout.member("lblNum", lblNum);
}

void LBreakDownCountBar::onEnter() {
    Layer::onEnter();
    reloadData();
}

void LBreakDownCountBar::reloadData() {
    lblNum()->setText(std::to_string(count()) + "/" + std::to_string(cap()));
    // The number follows the caption, whose width depends on the language: a caption at x 10 that
    // is 80 wide puts it at 95.
    lblNum()->setPositionX(lblNumTips()->positionX() + lblNumTips()->width() + COUNT_GAP);
}

// ---- Selection bar ----

void LBreakDownSelectionBar::bind(engine::Bindings& layout) {
    layout.member("btnBreakDown", btnBreakDown);
    layout.tap("onBreakDownTapped", this, &LBreakDownSelectionBar::onBreakDownTapped);
}

void LBreakDownSelectionBar::onEnter() {
    Layer::onEnter();
    reloadData();
}

void LBreakDownSelectionBar::onBreakDownTapped() {
    dispatchEvent(tappedEvent());
}

// ---- Page ----

void LBreakDownPage::bind(engine::Bindings& layout) {
    layout.member("tableViewContent", tableViewContent);
    layout.member("emptyLayer", emptyLayer);
    layout.member("spriteStageLabelBg", spriteStageLabelBg);
    layout.member("lblPropEmpty", lblPropEmpty);
}

void LBreakDownPage::fitEmptyNotice() {
    spriteStageLabelBg()->setPreferredSize({emptyLayer()->width(), lblPropEmpty()->height() + NOTICE_PADDING});
}

void LBreakDownPage::onEnterTransitionFinished() {
    Layer::onEnterTransitionFinished();
    reloadData();
}

void LBreakDownPage::onExit() {
    // The bars are put up through lutils and not added to the page here, so the page has to take
    // them down when it leaves.
    closeViewInfoBar();
    closeViewInFoBarNum();
    Layer::onExit();
}

void LBreakDownPage::showViewInFoBarNum() {
    if (viewInfoBarNum_) return;
    viewInfoBarNum_ = createCountBar();
    if (viewInfoBarNum_) lutils::popup_info_bar(viewInfoBarNum_.get());
}

void LBreakDownPage::closeViewInFoBarNum() {
    lutils::forget_info_bar(viewInfoBarNum_);
}

void LBreakDownPage::closeViewInfoBar() {
    lutils::forget_info_bar(viewInfoBar_);
}

void LBreakDownPage::openSelectionBar() {
    viewInfoBar_ = createSelectionBar();
    if (!viewInfoBar_) return;
    viewInfoBar_->addEventListener(viewInfoBar_->tappedEvent(), this, &LBreakDownPage::onBreakDownTapped);
    // The picks go in before the bar is put up, because its onEnter reloads at once and needs
    // them.
    handSelection(viewInfoBar_.get());
    lutils::popup_info_bar(viewInfoBar_.get());
}

void LBreakDownPage::showViewInFoBarTab() {
    if (selectionCount() == 0) return showViewInFoBarNum();
    if (!viewInfoBar_) openSelectionBar();
}

void LBreakDownPage::onChangeTapped(mlib::MEvent*) {
    setInfoBarStatus();
}

void LBreakDownPage::setInfoBarStatus() {
    // Closed even when no picks are left, so that the count bar shown below is a new one with a
    // fresh count.
    closeViewInFoBarNum();
    if (selectionCount() == 0) {
        // Nothing to break down: the count bar comes back in place of a selection bar with nothing in it.
        closeViewInfoBar();
        return showViewInFoBarNum();
    }
    if (!viewInfoBar_) return openSelectionBar();
    handSelection(viewInfoBar_.get());
    viewInfoBar_->reloadData();
}

void LBreakDownPage::onBreakDownTapped() {
    if (selectionCount() == 0) return;
    if (needsWarning()) {
        // The Ref keeps the page alive until the player has answered.
        const auto confirmed = [self = Ref(this)] { self->sendBreakDown(false); };
        LAlertView::ShowAlert(warningText(), "", tr("取消"), tr("确定(Confirm)"),
                              LAlertView::on(LAlertView::BUTTON2, confirmed));
        return;
    }
    if (breakingDown.isHeld()) return;
    sendBreakDown(true);
}

void LBreakDownPage::sendBreakDown(bool guarded) {
    LHttpRequest* request = requestBreakDown();
    if (guarded) request->lock(breakingDown);
    request->onSuccess([self = Ref(this)](LHttpResponse& reply) {
        // The deriving class updates its state first; the count bar made next reads the new total,
        // and listeners hear of the change last.
        self->onBrokenDown(reply);
        self->showViewInFoBarNum();
        self->closeViewInfoBar();
        self->dispatchEvent(EVENT_REFRESH_VIEW_DATA);
    });
    request->send();
}
