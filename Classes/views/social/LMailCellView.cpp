/*
 * Draws a row of the mailbox and answers its taps. LMailCellView has the frame, the sender line
 * and the buttons, and holds one of two content nodes, chosen by the mail's type: an ordinary mail
 * or a friend's conversation. On a reload the row reuses or builds the node, the node fills itself
 * and, if ordinary, sets its own height, and the row then stretches its frame to fit. Setting a
 * mail redraws nothing, so reloadData has to follow it.
 */
#include "Classes/views/social/LMailCellView.h"

#include "Classes/memory/LMemory.h"
#include "Classes/module/LMail.h"
#include "Classes/module/LOtherUser.h"
#include "Classes/module/LReward.h"
#include "Classes/network/LMessageCenter.h"
#include "Classes/utils/Animations.h"
#include "Classes/utils/Labels.h"
#include "Classes/utils/TimeFormat.h"
#include "Classes/views/common/LAlertView.h"
#include "Classes/views/common/LControlButton.h"
#include "Classes/views/shared/LCardViewSmall.h"
#include "Classes/views/social/LFriendMessageDetailView.h"
#include "Classes/views/social/LMailDetailView.h"
#include "engine/actions/Actions.h"
#include "mlib/c++/MLocalizationManager.h"
#include "mlib/ccext/MScreenManager.h"

using namespace engine;
using mlib::tr;

const LayoutLoader<LMailCellViewNormal> LMailCellViewNormalLoader;
const LayoutLoader<LMailCellViewFriend> LMailCellViewFriendLoader;
const LayoutLoader<LMailCellView> LMailCellViewLoader;

namespace {

constexpr float CAPTION_GAP = 5;
constexpr float LINE_GAP = 3;
constexpr float ICON_DROP = 10;
constexpr int VIP_FRAME_RATE = 12;
constexpr float NAME_STROKE = 2;

// No mail counts as not a friend's, so a caller that needs a mail must test for null itself.
bool isFriendMessage(const LMail* mail) {
    return mail && mail->type() == LMail::FRIEND_MESSAGE;
}

/// Puts a line after its caption and keeps it within the content's width.
void fitAfterCaption(Label* line, const Label* caption, const Layer* content) {
    line->setDimensions({content->width() - caption->width(), line->height()});
    line->setPositionX(caption->positionX() + caption->width() + CAPTION_GAP);
}

}  // namespace

std::string social::firstLine(const std::string& text) {
    // Text without a line break comes back whole, as find then gives npos and substr runs to the
    // end. Text that starts with a break gives an empty line.
    return text.substr(0, text.find('\n'));
}

// ---- An ordinary mail ----

void LMailCellViewNormal::bind(Bindings& layout) {
    layout.member("spriteUnreadIcon", spriteUnreadIcon);
    layout.member("spriteReadIcon", spriteReadIcon);
    layout.member("spriteAttachIcon", spriteAttachIcon);
    layout.member("layerContent", layerContent);
    layout.member("layerIcon", layerIcon);
    layout.member("lblSubjectName", lblSubjectName);
    layout.member("lblSubject", lblSubject);
    layout.member("lblTimeName", lblTimeName);
    layout.member("lblTime", lblTime);
}

void LMailCellViewNormal::onEnterTransitionFinished() {
    FromLayout::onEnterTransitionFinished();
    reloadData();
}

void LMailCellViewNormal::reloadData() {
    if (!mail_ || isFriendMessage(mail_)) return;
    lblSubject->setText(social::firstLine(mail_->getSubjectMessage()));
    fitAfterCaption(lblSubject, lblSubjectName, layerContent);
    lblTime->setText(lutils::localTime(mail_->timestamp()));
    lblTime->setPositionX(lblTimeName->positionX() + lblTimeName->width() + CAPTION_GAP);
    spriteReadIcon->setVisible(mail_->isRead());
    spriteUnreadIcon->setVisible(!mail_->isRead());
    spriteAttachIcon->setVisible(!mail_->claimed() && mail_->attachementsRewards());

    // The heights are read only now, because setting the text and the width can change them. With
    // the time at y 30 and 20 high, and a subject 24 high, lift is 47: subject and caption go to
    // 77, the icon to 67, and the cell becomes 77 + 9 = 86 high, which the row reads in
    // adjustLayer.
    const float lift = lblTime->height() + lblSubject->height() + LINE_GAP;
    lblSubject->setPositionY(lblTime->positionY() + lift);
    lblSubjectName->setPositionY(lblSubject->positionY());
    layerIcon->setPositionY(lblTime->positionY() + lift - ICON_DROP);
    setContentSize({width(), lblSubject->positionY() + 3 * LINE_GAP});
}

// ---- A friend's conversation ----

void LMailCellViewFriend::bind(Bindings& layout) {
    layout.member("layerContent", layerContent);
    layout.member("lblMailTitle", lblMailTitle);
    layout.member("lblMailContent", lblMailContent);
    layout.member("userCardView", userCardView);
}

void LMailCellViewFriend::onLoaded() {
    // A tap on the card stops there, so it does not open the conversation as well.
    userCardView->btnSwallowsTouches(true);
    userCardView->addEventListener(
        LCardViewSmall::EVENT_TAPPED, [this] { showCardDetail(); }, this);
}

void LMailCellViewFriend::reloadData() {
    if (!isFriendMessage(mail_)) return;
    userCardView->btn()->setTouchPriority(fixTouchPriorityForUserCard());
    if (const LOtherUser* writer = mail_->otherUser()) {
        userCardView->data(writer->captain() ? LReward::create(writer->captain()) : nullptr);
    }
    // A friend's words stand as written: they are shown, never looked up or read as markup.
    lblMailContent->setText(social::firstLine(mail_->body()));
    fitAfterCaption(lblMailContent, lblMailTitle, layerContent);
}

void LMailCellViewFriend::showCardDetail() {
    if (!mail_ || !mail_->otherUser() || !mail_->otherUser()->captain()) return;
    LReward::showDetail(LReward::create(mail_->otherUser()->captain()));
}

// ---- The row ----

void LMailCellView::bind(Bindings& layout) {
    layout.member("btnMail", btnMail);
    layout.member("btnDelete", btnDelete);
    layout.member("spriteRead", spriteRead);
    layout.member("spriteUnRead", spriteUnRead);
    layout.member("spriteVIP", spriteVIP);
    layout.member("lblFromTitle", lblFromTitle);
    layout.member("lblFromName", lblFromName);
    layout.member("nodeFromTitleHolder", nodeFromTitleHolder);
    layout.member("layerContentContainer", layerContentContainer);
    layout.member("layerTitle", layerTitle);
    layout.tap("onMailTapped", this, &LMailCellView::onMailTapped);
    layout.tap("onDeleteTapped", this, &LMailCellView::onDeleteTapped);
}

void LMailCellView::onLoaded() {
    // The row's button lets touches pass on, so the table behind it can still be dragged; the
    // delete button keeps them, so deleting does not also open the mail.
    btnMail->setSwallowsTouches(false);
    btnDelete->setSwallowsTouches(true);
    // Measured once from the layout, before adjustLayer changes either size: a button 120 high
    // around a container of 90 gives a margin of 30 for good.
    heightMargin = btnMail->height() - layerContentContainer->height();
}

void LMailCellView::onEnterTransitionFinished() {
    FromLayout::onEnterTransitionFinished();
    reloadData();
}

void LMailCellView::reloadData() {
    if (!mail_) return setVisible(false);
    setVisible(true);
    reloadBase();
    reloadContent();
}

void LMailCellView::reloadBase() {
    spriteRead->setVisible(mail_->isRead());
    spriteUnRead->setVisible(!spriteRead->isVisible());
    // Stopping the effect first keeps a reused row from running two at once.
    spriteVIP->stopAllActions();
    // A reused row starts from the plain look, whatever the mail before it showed.
    spriteVIP->setVisible(false);
    lblFromTitle->setPositionX(0);
    lblFromName->setFillColor({255, 255, 255});
    lblFromName->enableStroke({0, 0, 0}, NAME_STROKE);
    if (isFriendMessage(mail_)) {
        const LOtherUser* writer = mail_->otherUser();
        if (writer && writer->isVip()) {
            spriteVIP->setVisible(true);
            spriteVIP->runAction(actions::repeatForever(lutils::animate_sheet("eff_vip", VIP_FRAME_RATE)));
            lblFromTitle->setPositionX(nodeFromTitleHolder->positionX());
        }
        lblFromName->setText(writer ? writer->nickname() : "");
        if (writer && writer->isLegend()) lutils::set_legend_name_color(lblFromName, "", true);
    } else {
        lblFromName->setText(mail_->getFrom());
    }
    // Placed last, because it depends on the title's position, which the VIP branch may have
    // moved.
    lblFromName->setPositionX(lblFromTitle->positionX() + lblFromTitle->width() + CAPTION_GAP);
}

void LMailCellView::reloadContent() {
    fixContentNodeByMail();
    if (auto* friendContent = cast<LMailCellViewFriend>(content.get())) {
        // A lower number is served first: with the row's button at -128 the card gets -129. It
        // must be set before the reload, which passes it on to the card's button.
        friendContent->fixTouchPriorityForUserCard(btnMail->touchPriority() - 1);
        friendContent->reloadData();
    } else if (auto* normal = cast<LMailCellViewNormal>(content.get())) {
        normal->reloadData();
    }
    if (content) adjustLayer(content.get());
}

// Keeps the content node when its kind suits the mail and only swaps the mail in it; otherwise a
// new node is built. Without a mail the container is left empty.
void LMailCellView::fixContentNodeByMail() {
    if (!mail_) {
        layerContentContainer->removeAllChildren();
        content = nullptr;
        return;
    }
    auto* friendContent = cast<LMailCellViewFriend>(content.get());
    auto* normal = cast<LMailCellViewNormal>(content.get());
    if (friendContent && isFriendMessage(mail_)) return friendContent->mail(mail_);
    if (normal && !isFriendMessage(mail_)) return normal->mail(mail_);
    reCreateContentNode();
}

void LMailCellView::reCreateContentNode() {
    layerContentContainer->removeAllChildren();
    content = nullptr;
    Node* made = nullptr;
    if (isFriendMessage(mail_)) {
        auto* friendContent = LMailCellViewFriend::createWithCCB(director().winSize());
        friendContent->mail(mail_);
        made = friendContent;
    } else {
        auto* normal = LMailCellViewNormal::createWithCCB(director().winSize());
        normal->mail(mail_);
        made = normal;
    }
    // content is a weak pointer, so it is the container's hold on its child that keeps the node
    // alive.
    content = made;
    layerContentContainer->addChild(made);
}

void LMailCellView::adjustLayer(Node* shown) {
    const Size size = shown->contentSize();
    // What sits above the content moves by the change in height. With a container of 90, content
    // of 86 and a margin of 30, delta is -4 and the frame becomes 116 high. The container then
    // takes the new size, so a second call with the same content gets a delta of 0 and nothing
    // drifts.
    const float delta = size.height - layerContentContainer->height();
    layerTitle->setPositionY(layerTitle->positionY() + delta);
    btnDelete->setPositionY(btnDelete->positionY() + delta);
    const Size whole{size.width, size.height + heightMargin};
    spriteRead->setContentSize(whole);
    spriteUnRead->setContentSize(whole);
    btnMail->setPreferredSize(whole);
    btnMail->setContentSize(whole);
    layerContentContainer->setContentSize(size);
    setContentSize(whole);
}

void LMailCellView::onDeleteTapped() {
    dispatchEvent(EVENT_DELETE_TAPPED);
    const bool losesAttachments = mail_ && mail_->attachementsRewards() && !mail_->claimed();
    const std::string question = losesAttachments ? tr("信件的附件尚未领取。删除信件后，附件将随之消失，是否确认删除？")
                                                  : tr("是否确认删除此信件？");
    // Nothing is deleted until the second button is tapped. The Ref keeps the row alive until
    // then, and the mail is tested again because the row may have been emptied meanwhile.
    LAlertView::ShowAlert(question, "", tr("取消"), tr("确定(Confirm)"),
                          LAlertView::on(LAlertView::BUTTON2, [self = Ref(this)] {
                              if (!self->mail_) return;
                              if (isFriendMessage(self->mail_)) return self->deleteFriendMail();
                              auto* request = LMessageCenter::SharedInstance()->deleteMail(self->mail_);
                              // The row does not take itself out; it only tells its listeners that
                              // the list has changed.
                              request->onSuccess([self] { self->dispatchEvent(EVENT_LIST_CHANGED); });
                              request->send();
                          }));
}

void LMailCellView::deleteFriendMail() {
    const LOtherUser* writer = mail_->otherUser();
    if (!writer) return;
    // The request goes by the writer's user id, not by this mail, as the row stands for the whole
    // conversation.
    auto* request = LMessageCenter::SharedInstance()->deleteFriendMails(writer->userId());
    request->onSuccess([self = Ref(this)] { self->dispatchEvent(EVENT_LIST_CHANGED); });
    request->send();
}

void LMailCellView::onMailTapped() {
    if (!mail_) return;
    if (!isFriendMessage(mail_)) {
        auto* detail = LMailDetailView::createWithCCB(director().winSize());
        detail->mail(mail_);
        // The detail view sends this event when it closes, and also once an unread mail has been
        // fetched, so the row can take its read look while the detail is still open.
        detail->addEventListener(
            LMailDetailView::EVENT_VIEW_CLOSED, [this] { reloadData(); }, this);
        mlib::MScreenManager::popup(detail, {.closeOnTouchOutside = true});
        return;
    }
    auto* thread = LFriendMessageDetailView::createWithCCB(director().winSize());
    // The user goes in before the popup, since the thread loads its messages on entering.
    thread->user(mail_->otherUser());
    thread->addEventListener(
        LFriendMessageDetailView::EVENT_FRIEND_MESSAGE_VIEW_CLOSE, [this] { reloadData(); }, this);
    mlib::MScreenManager::popup(thread);
}
