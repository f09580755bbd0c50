/*
 * Shows the player's mail and notices as two tables of rows with individually measured heights,
 * and adds a bar that clears or claims notices in bulk. The shared list class turns entries held
 * oldest first into rows shown newest first, while its two subclasses decide which part of the
 * mailbox is read and when. The tab owns both lists, shows one by its mode, and builds or drops
 * the bar along with it. News of an emptied list, a clearing or a claim travels as events, the
 * last of them through the shared memory object, so the bar needs no pointer to a list.
 */
#include "Classes/views/social/LMainSceneMailView.h"

#include <algorithm>

#include "Classes/memory/LMemory.h"
#include "Classes/module/LComplexReward.h"
#include "Classes/module/LMail.h"
#include "Classes/network/LMessageCenter.h"
#include "Classes/utils/Animations.h"
#include "Classes/utils/InfoBars.h"
#include "Classes/views/common/LAlertView.h"
#include "Classes/views/common/LTextTooltipView.h"
#include "Classes/views/home/MainScene.h"
#include "Classes/views/shared/LRewardsPreview.h"
#include "Classes/views/shared/RowSize.h"
#include "Classes/views/social/LMailCellView.h"
#include "mlib/c++/MLocalizationManager.h"

using namespace engine;
using mlib::tr;

const LayoutLoader<LMailsView> LMailsViewLoader;
const LayoutLoader<LMailNoticeView> LMailNoticeViewLoader;
const LayoutLoader<LInfoBarForClearMail> LInfoBarForClearMailLoader;
const LayoutLoader<LMainSceneMailView> LMainSceneMailViewLoader;

namespace {

constexpr float TIPS_MARGIN = 50;
constexpr int DOTS_ABOVE = 2;
constexpr float NOTIFY_SECONDS = 1;
constexpr float MAILS_BAR_WIDTH = 360;
constexpr float MAILS_CLEAR_X = 36;

LMemory& memory() {
    return *LMemory::SharedInstance();
}

/// A row's size before any mail has been measured; the blank row at the end has it.
Size defaultRowSize() {
    return measureRow<LMailCellView>(director().winSize());
}

}  // namespace

// ---- The lists ----

void LMailListView::bind(Bindings& layout) {
    layout.member("layerTableContent", layerTableContent);
    layout.member("lblTips", lblTips);
    layout.member("spriteStageLabelBg", spriteStageLabelBg);
}

// Builds the table at the size of its holder, so the holder must be bound already. A centred table
// sits in the middle of the holder; the other one takes the holder's anchor and hangs from the
// middle of its top edge.
void LMailListView::placeTable(bool centred) {
    table_ = TableView::create(this, layerTableContent->contentSize());
    table_->setIgnoresAnchorForPosition(false);
    if (centred) {
        table_->setAnchorPoint({0.5f, 0.5f});
        table_->setPosition(layerTableContent->contentCenter());
    } else {
        table_->setAnchorPoint(layerTableContent->anchorPoint());
        table_->setPosition(layerTableContent->width() * 0.5f, layerTableContent->height());
    }
    table_->setFillOrder(TableView::FillOrder::TopDown);
    table_->setPlaysTapSound(false);
    table_->setDelegate(this);
    layerTableContent->addChild(table_);
    // One cell that is never added to the table; tableCellSizeAt fills it with a mail to learn the
    // height of that mail's row.
    if (!sizingCell) sizingCell = LMailCellView::createWithCCB(director().winSize());
}

std::size_t LMailListView::getTimestampCount() const {
    // Every entry has its row: the rule that chose the entries is the one that counts them.
    const Array<LMail> held = entries();
    return held ? held.size() : 0;
}

// Shows the tip and its background when there are no entries. The background's height is the
// label's plus a margin, divided by the content scale: a label 30 high at a scale of 2 gives (30 +
// 50) / 2 = 40.
void LMailListView::hasMails() {
    const bool isEmpty = getTimestampCount() == 0;
    lblTips->setVisible(isEmpty);
    spriteStageLabelBg->setVisible(isEmpty);
    if (!isEmpty) return;
    const float factor = director().contentScaleFactor();
    spriteStageLabelBg->setContentSize({spriteStageLabelBg->width(), (lblTips->height() + TIPS_MARGIN) / factor});
    lblTips->setPosition(spriteStageLabelBg->position());
}

// A list that was never read has no rows at all, while an empty one still has its blank row: null
// gives 0, no entries give 1, three entries give 4.
size_t LMailListView::tableCellCount(TableView*) {
    return entries() ? getTimestampCount() + 1 : 0;
}

// Entries are held oldest first, so the index is mirrored: of five entries, row 0 measures
// held[4], row 4 measures held[0], and row 5 is the blank one with the default size. tableCellAt
// must mirror in the same way, or rows would get the height of another mail.
Size LMailListView::tableCellSizeAt(TableView*, size_t index) {
    const Array<LMail> held = entries();
    const std::size_t shown = getTimestampCount();
    if (!held || index >= shown) return defaultRowSize();
    // The same cell measures one mail after another, so its content is cleared before the next
    // mail goes in.
    sizingCell->nodeContent(nullptr);
    sizingCell->mail(held[held.size() - 1 - index]);
    sizingCell->reloadData();
    sizingCell->stopAllActions();
    return sizingCell->contentSize();
}

// Prefers the row that already stands at the index, then a spare one, and creates a row last. The
// listener is attached at creation alone, so a reused row does not report a change twice.
LMailCellView* LMailListView::rowFor(TableView* table, size_t index) {
    if (auto* reused = dynamic_cast<LMailCellView*>(table->cellAt(index))) return reused;
    if (auto* spare = table->dequeue<LMailCellView>()) return spare;
    auto* row = LMailCellView::createWithCCB(contentSize());
    row->addEventListener(
        LMailCellView::EVENT_LIST_CHANGED, [this] { onListChanged(); }, this);
    return row;
}

TableViewCell* LMailListView::tableCellAt(TableView* table, size_t index) {
    LMailCellView* row = rowFor(table, index);
    const Array<LMail> held = entries();
    const std::size_t shown = getTimestampCount();
    // The blank row is given a null mail, which also takes away the mail that a reused row carried
    // before.
    row->mail(held && index < shown ? held[held.size() - 1 - index] : nullptr);
    row->reloadData();
    return row;
}

// The mailbox is read before the entries are counted, since the mail list's own reloadData does
// not read it. If nothing is left, the emptied event goes out ahead of the redraw and the tab
// takes its bar down.
void LMailListView::onListChanged() {
    readMailbox();
    const Array<LMail> held = entries();
    if (held && held.size() == 0) dispatchEvent(emptiedEvent());
    reloadData();
}

void LMailsView::onLoaded() {
    placeTable(false);
    readMailbox();
    hasMails();
}

void LMailsView::readMailbox() {
    mails(memory().getGeneralMails());
}

// Draws the entries already held. Whoever changes the mailbox has to call readMailbox first, as
// onLoaded and onListChanged do.
void LMailsView::reloadData() {
    hasMails();
    table()->reloadData();
}

void LMailsView::onEnterTransitionFinished() {
    InLayout::onEnterTransitionFinished();
    reloadData();
}

void LMailNoticeView::onLoaded() {
    placeTable(true);
    readMailbox();
    hasMails();
}

void LMailNoticeView::readMailbox() {
    noticeMails(memory().getNoticeMails());
}

void LMailNoticeView::reloadData() {
    readMailbox();
    hasMails();
    table()->reloadData();
}

// Listens on the shared memory object, which does not belong to this view; onExit removes the
// listener, so no event reaches the view once it has left the scene.
void LMailNoticeView::onEnter() {
    InLayout::onEnter();
    memory().addEventListener(
        EVENT_NOTICE_REFRESH_VIEW, [this] { refreshNotices(); }, this);
}

void LMailNoticeView::onExit() {
    memory().removeEventListenerFor(this);
    InLayout::onExit();
}

void LMailNoticeView::onEnterTransitionFinished() {
    InLayout::onEnterTransitionFinished();
    reloadData();
}

// Swaps each held notice for its current record without reading the list anew, so the number and
// order of the rows stay as they were.
void LMailNoticeView::refreshNotices() {
    auto fresh = Array<LMail>::create();
    // A notice that has gone from the mailbox meanwhile keeps the record held.
    for (LMail* held : noticeMails()) {
        LMail* current = memory().getMail(held->mailId());
        fresh.add(current ? current : held);
    }
    noticeMails(fresh);
    for (std::size_t index = 0; index < fresh.size(); ++index) {
        // A row that is not on screen has no cell here and picks up its fresh record in
        // tableCellAt when it scrolls in.
        if (auto* row = dynamic_cast<LMailCellView*>(table()->cellAt(index))) {
            row->mail(fresh[fresh.size() - 1 - index]);
            row->reloadData();
        }
    }
}

// ---- The clear bar ----

void LInfoBarForClearMail::bind(Bindings& layout) {
    layout.member("btnClear", btnClear);
    layout.member("btnClaimAll", btnClaimAll);
    layout.tap("onClearTapped", this, &LInfoBarForClearMail::onClearTapped);
    layout.tap("onClaimAllTapped", this, &LInfoBarForClearMail::onClaimAllTapped);
}

// The mail variant has no claim button, so the bar is narrowed and the clear button moved into
// place. Another type keeps the measures of the layout.
void LInfoBarForClearMail::type(unsigned type) {
    type_ = type;
    if (type != MAILS) return;
    setContentSize({MAILS_BAR_WIDTH, height()});
    btnClaimAll->setVisible(false);
    btnClear->setPositionX(MAILS_CLEAR_X);
}

void LInfoBarForClearMail::onClearTapped() {
    // The mails are collected when the button is tapped and held until the server has confirmed,
    // so the request covers what was there when the question was asked. A type that is neither
    // mail nor notice collects nothing and ends without a question.
    mails = Set<LMail>::create();
    const Array<LMail> collected = type_ == MAILS     ? memory().getGeneralMailsAll()
                                   : type_ == NOTICES ? memory().getNoticeMails()
                                                      : Array<LMail>();
    for (LMail* mail : collected) mails.add(mail);
    if (mails.empty()) return;
    LAlertView::ShowAlert(tr("是否确认清空所有不带附件的信件？"), "", tr("取消"), tr("确定(Confirm)"),
                          LAlertView::on(LAlertView::BUTTON2, [self = Ref(this)] {
                              auto* request = LMessageCenter::SharedInstance()->clearAllMail(self->mails);
                              request->onSuccess([self] {
                                  self->mails = nullptr;
                                  self->dispatchEvent(EVENT_CLEAR_MAIL_VIEW);
                              });
                              request->send();
                          }));
}

// The set just answers whether there is anything to claim: a notice counts if it has at least one
// reward and is unclaimed. The request itself names no mails.
void LInfoBarForClearMail::onClaimAllTapped() {
    mails = Set<LMail>::create();
    if (type_ == MAILS) return;
    for (LMail* mail : memory().getNoticeMails()) {
        const Array<LReward> rewards = mail->attachementsRewards();
        if (rewards && rewards.size() > 0 && !mail->claimed()) mails.add(mail);
    }
    if (mails.empty()) return (void)LTextTooltipView::show(tr("当前没有可以领取的附件。"));
    auto* request = LMessageCenter::SharedInstance()->claimAllNotice();
    request->onSuccess([](LHttpResponse& reply) {
        // With rewards in the reply, the notice rows are refreshed when the preview closes, not
        // when the reply arrives. A reply without rewards opens no preview.
        const Array<LComplexReward> rewards = reply.contextArray<LComplexReward>();
        if (!rewards || rewards.size() == 0) return;
        LRewardsPreview* preview = LRewardsPreview::showRewardsPreview(1, rewards);
        preview->addEventListener(LRewardsPreview::EVENT_CLOSE,
                                  [] { memory().dispatchEvent(LMailNoticeView::EVENT_NOTICE_REFRESH_VIEW); });
    });
    request->onError([] {});
    request->send();
}

// ---- The tab ----

void LMainSceneMailView::bind(Bindings& layout) {
    layout.member("mailView", mailView);
    layout.member("noticeView", noticeView);
    layout.member("btnMail", btnMail);
    layout.member("btnNotice", btnNotice);
    layout.member("btnBack", btnBack);
    layout.member("spriteNotifyRecruit", spriteNotifyRecruit);
    layout.member("spriteNotifyRecruitNotice", spriteNotifyRecruitNotice);
    layout.tap("onMailTapped", [this] { show(MODE_MAIL); });
    layout.tap("onNoticeTapped", [this] { show(MODE_NOTICE); });
    layout.tap("onBackTapped", [] { MainScene::switchTab(TAB_HOME, nullptr, true); });
}

void LMainSceneMailView::onLoaded() {
    btnNotice->setSelected(true);
    // Either list reports here when it has run empty, and the bar then goes.
    mailView->addEventListener(
        LMailsView::EVENT_REFRESH_CLEAR_VIEW, [this] { onTabWillHide(); }, this);
    noticeView->addEventListener(
        LMailNoticeView::EVENT_NOTICE_REFRESH_CLEAR_VIEW, [this] { onTabWillHide(); }, this);
    spriteNotifyRecruit->setZOrder(DOTS_ABOVE);
    spriteNotifyRecruitNotice->setZOrder(DOTS_ABOVE);
}

void LMainSceneMailView::onEnterTransitionFinished() {
    FromLayout::onEnterTransitionFinished();
    lutils::run_notify_lantern_animate(spriteNotifyRecruit);
    lutils::run_notify_lantern_animate(spriteNotifyRecruitNotice);
    setNotify();
    schedule(
        "checkNotify", [this] { setNotify(); }, NOTIFY_SECONDS);
    // This sets the mode without showing a pane; reloadData does that. If both kinds have
    // something new, the second line wins and the notices open; if neither has, the mode stays as
    // it was.
    if (memory().hasNewGeneralMail()) curMod(MODE_MAIL);
    if (memory().hasNewNoticeMail()) curMod(MODE_NOTICE);
}

void LMainSceneMailView::setNotify() {
    spriteNotifyRecruit->setVisible(memory().hasNewGeneralMail());
    spriteNotifyRecruitNotice->setVisible(memory().hasNewNoticeMail());
}

void LMainSceneMailView::show(unsigned mode) {
    // The buttons are set before the early return, so a tap on the tab that is already open still
    // leaves them showing the right state.
    btnMail->setSelected(mode == MODE_MAIL);
    btnNotice->setSelected(mode == MODE_NOTICE);
    if (curMod() == mode) return;
    curMod(mode);
    reloadData();
}

// Draws the whole tab from the mode. The old bar is taken down before a new one is built, and a
// new one is built just for a notice list that has entries.
void LMainSceneMailView::reloadData() {
    mailView->setVisible(false);
    noticeView->setVisible(false);
    btnNotice->setSelected(curMod() == MODE_NOTICE);
    btnMail->setSelected(curMod() == MODE_MAIL);
    if (curInfoBar) onTabWillHide();
    if (curMod() == MODE_MAIL) {
        mailView->setVisible(true);
    } else {
        noticeView->setVisible(true);
        const Array<LMail> notices = noticeView->noticeMails();
        if (notices && notices.size() > 0) createInfoBar();
    }
    // Ahead of the table, and never behind what they were ahead of before.
    const int priority = mailView->table()->touchPriority() - 1;
    for (Button* button : {btnBack.get(), btnMail.get(), btnNotice.get()})
        button->setTouchPriority(std::min(priority, button->touchPriority()));
    if (curInfoBar) lutils::popup_info_bar(curInfoBar);
}

void LMainSceneMailView::createInfoBar() {
    curInfoBar = LInfoBarForClearMail::createWithCCB(director().winSize());
    curInfoBar->addEventListener(
        LInfoBarForClearMail::EVENT_CLEAR_MAIL_VIEW, [this] { onCleared(); }, this);
    // The mode is passed straight on as the bar's type, which works because both enums use 1 for
    // mail and 2 for notices. Changing one means changing the other.
    curInfoBar->type(curMod());
}

// After a clearing the notices are read again, and the bar stays for as long as some are left.
void LMainSceneMailView::onCleared() {
    if (curMod() == MODE_MAIL) return onTabWillHide();
    noticeView->noticeMails(memory().getNoticeMails());
    noticeView->reloadData();
    const Array<LMail> notices = noticeView->noticeMails();
    if (!notices || notices.size() == 0) onTabWillHide();
}

// Besides the hiding of the tab, this serves an emptied list, a clearing and each reload, so it
// has to accept that there is no bar.
void LMainSceneMailView::onTabWillHide() {
    if (!curInfoBar) return;
    curInfoBar->stopAllActions();
    lutils::forget_info_bar(curInfoBar);
}
