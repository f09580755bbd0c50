/*
 * Shows the thread with one other player as chat rows, which LChatListView gets through lineAt,
 * createCell and prepareCell. The opener sets user before the popup enters, because
 * onEnterTransitionFinished reads it for the name and the messages. From then on a timer reads the
 * thread out of LMemory again, so a message appears once some reply has stored it there. Sending
 * is a request of its own, and its success handler reloads in the same way.
 */
#include "Classes/views/social/LFriendMessageDetailView.h"

#include "Classes/memory/LMemory.h"
#include "Classes/module/LMail.h"
#include "Classes/module/LOtherUser.h"
#include "Classes/module/LUser.h"
#include "Classes/network/LMessageCenter.h"
#include "Classes/utils/Labels.h"
#include "Classes/views/common/LTextTooltipView.h"
#include "mlib/c++/MLocalizationManager.h"
#include "mlib/ccext/MScreenManager.h"

using namespace engine;
using mlib::tr;

const LayoutLoader<LFriendMessageDetailView> LFriendMessageDetailViewLoader;
const LayoutLoader<LFriendMessageCellDetailView> LFriendMessageCellDetailViewLoader;

namespace {

constexpr float RELOAD_SECONDS = 5;
constexpr Color3 NAME_FILL{254, 227, 175};

LMemory& memory() {
    return *LMemory::SharedInstance();
}

}  // namespace

void LFriendMessageDetailView::bind(Bindings& layout) {
    LChatListView::bind(layout);
    layout.member("lblName", lblName);
    layout.tap("onBackTapped", [this] {
        // The event goes out before the popup closes; the mailbox row that opened the thread
        // redraws itself on it.
        dispatchEvent(EVENT_FRIEND_MESSAGE_VIEW_CLOSE);
        mlib::MScreenManager::closePopup(this);
    });
    layout.tap("onSendTapped", this, &LFriendMessageDetailView::onSendTapped);
}

void LFriendMessageDetailView::onLoaded() {
    LChatListView::onLoaded();
    lblName->setFillColor(NAME_FILL);
    lblName->disableStroke();
}

void LFriendMessageDetailView::onEnterTransitionFinished() {
    FromLayout::onEnterTransitionFinished();
    if (user()) {
        // Another player's name is shown as it stands.
        lblName->setText(user()->nickname());
        lutils::set_legend_name_color(lblName, "", user()->isLegend());
    }
    setSendButtonEnable();
    messages(user() ? memory().getFriendMessages(user()->userId()) : Array<LMail>::create());
    tableView()->reloadData();
    scrollToNewest();
    // The mailbox is kept up to date by the replies of other requests; this only shows what came.
    schedule(
        "reloadData", [this] { reloadData(); }, RELOAD_SECONDS);
    // The newest message is fetched only while it is unread, so opening a thread already read
    // sends nothing. Nothing here waits for the reply.
    if (LMail* newest = messages().last(); newest && !newest->isRead())
        LMessageCenter::SharedInstance()->getMail(newest)->sendInBackground();
}

void LFriendMessageDetailView::reloadData() {
    messages(user() ? memory().getFriendMessages(user()->userId()) : Array<LMail>::create());
    reloadLines();
}

void LFriendMessageDetailView::onSendTapped() {
    const LUser* player = memory().hostProfile();
    if (!player || player->realNickname().empty())
        return (void)LTextTooltipView::show(tr("先给自己取个名字，再来给好友发送信件吧。"));
    const std::string text = textView()->getText();
    if (text.empty() || !user()) return;
    auto* request = LMessageCenter::SharedInstance()->sendFriendMessage(user()->userId(), text);
    // The Ref keeps the view alive if the popup closes before the reply. The field is emptied only
    // on success, so a failed sending leaves the written text in place.
    request->onSuccess([self = Ref(this)] {
        self->textView()->setText("");
        Array<LOtherUser> correspondents = memory().sendMessagefriends();
        if (!correspondents) {
            correspondents = Array<LOtherUser>::create();
            memory().sendMessagefriends(correspondents);
        }
        const unsigned userId = self->user()->userId();
        // The search goes by user id, so a second message to the same player adds no second entry.
        if (!correspondents.find([userId](LOtherUser* other) { return other->userId() == userId; }))
            correspondents.add(self->user());
        self->reloadData();
    });
    request->send();
}

LChatCellView::Line LFriendMessageDetailView::lineAt(std::size_t index) const {
    LMail* message = messages()[index];
    if (!message->otherUser()) message->otherUser(user());
    const LUser* player = memory().hostProfile();
    const LOtherUser* other = message->otherUser();
    // The sender's id decides whose marks the row wears. With the player as 7 and the other as 9,
    // a message from 9 takes the other's VIP and legend marks and is not own; one from 7 takes the
    // player's and is own.
    const bool byOther = other && message->fromId() == other->userId();
    return {.name = message->from(),
            .isVip = byOther ? other->isVip() : memory().isVip(),
            .isLegend = byOther ? other->isLegend() : player && player->isLegend(),
            .isOwn = player && message->fromId() == player->userId(),
            .time = message->timestamp(),
            .text = message->body()};
}

LChatCellView* LFriendMessageDetailView::createCell() {
    return LFriendMessageCellDetailView::createWithCCB(director().winSize());
}

void LFriendMessageDetailView::prepareCell(LChatCellView* cell, std::size_t index) {
    if (auto* messageCell = dynamic_cast<LFriendMessageCellDetailView*>(cell)) messageCell->mail(messages()[index]);
}
