/*
 * Runs one friend's page, where each button turns into a request to the server and the page
 * changes only when the reply succeeds. The friend has to be set through otherUser before
 * reloadData fills the page, since claiming, giving and deleting do nothing without one. A
 * successful deletion is not handled here beyond a message: the page posts an event, and the pager
 * that made the page closes on it.
 */
#include "Classes/views/social/LFriendFunctionDetailView.h"

#include "Classes/memory/LMemory.h"
#include "Classes/module/LOtherUser.h"
#include "Classes/module/LUser.h"
#include "Classes/module/LUserDailyInfo.h"
#include "Classes/network/LMessageCenter.h"
#include "Classes/specs/LConfig.h"
#include "Classes/views/common/LAlertView.h"
#include "Classes/views/common/LTextTooltipView.h"
#include "Classes/views/shared/LCardViewMedium.h"
#include "Classes/views/social/LFriendListView.h"
#include "Classes/views/social/LFriendMessageDetailView.h"
#include "mlib/c++/MLocalizationManager.h"
#include "mlib/ccext/MScreenManager.h"

using namespace engine;
using mlib::tr;
using mlib::trf;

const LayoutLoader<LFriendFunctionDetailView> LFriendFunctionDetailViewLoader;

namespace {

LMemory& memory() {
    return *LMemory::SharedInstance();
}

// Uses the same sum as the friend list, so both show the same number. A missing daily record
// counts as nothing received, which leaves the full limit: with a limit of 20 the result is 20.
unsigned giftsLeftToday() {
    const LUserDailyInfo* daily = memory().dailyInfo();
    return social::giftsLeftToday(LConfig::sharedInstance()->friendSendLimit(), daily ? daily->energyReceived() : 0);
}

}  // namespace

void LFriendFunctionDetailView::bind(Bindings& layout) {
    layout.member("btnClaim", btnClaim);
    layout.member("btnSend", btnSend);
    layout.member("btnDelete", btnDelete);
    layout.member("btnSendMessage", btnSendMessage);
    layout.member("cardLayer", cardLayer);
    layout.member("levelLayer", levelLayer);
    layout.member("abilityLayer", abilityLayer);
    layout.member("functionLayer", functionLayer);
    layout.member("lblName", lblName);
    layout.member("lblLevel", lblLevel);
    layout.member("lblAbility", lblAbility);
    layout.member("viewCard", viewCard);
    layout.tap("onSendMessageTapped", this, &LFriendFunctionDetailView::onSendMessageTapped);
    layout.tap("onDeleteTapped", this, &LFriendFunctionDetailView::onDeleteTapped);
    layout.tap("onSendEnergyTapped", this, &LFriendFunctionDetailView::onSendEnergyTapped);
    layout.tap("onClaimEnergyTapped", this, &LFriendFunctionDetailView::onClaimEnergyTapped);
    layout.tap("onCloseTapped", [this] { mlib::MScreenManager::closePopup(this); });
}

void LFriendFunctionDetailView::reloadData() {
    // Switched off before the check for a friend, so a page without one, or one whose friend has
    // no energy waiting, offers nothing to claim.
    btnClaim->setEnabled(false);
    if (!friendUser) return;
    showHead(*friendUser);
    if (friendUser->energy() != 0) btnClaim->setEnabled(true);
}

void LFriendFunctionDetailView::onClaimEnergyTapped() {
    if (!friendUser) return;
    auto* request = LMessageCenter::SharedInstance()->claimEnergy(friendUser->userId());
    // The callback holds the page and the friend it was sent for, so both outlive the wait and the
    // message names the right giver. The remaining count is worked out when the reply arrives, not
    // when the button is tapped.
    request->onSuccess([self = Ref(this), giver = friendUser] {
        self->btnClaim->setEnabled(false);
        LAlertView::ShowAlertWithText(trf("你获得了 %s 赠送给您的 %u 点体力，今日还可接受 %u 位好友的赠送。",
                                          giver->nickname(), LConfig::sharedInstance()->friendSendEnergy(),
                                          giftsLeftToday()));
    });
    request->send();
}

void LFriendFunctionDetailView::onSendEnergyTapped() {
    if (!friendUser) return;
    auto* request = LMessageCenter::SharedInstance()->giveEnergyToFriend(friendUser->userId());
    request->onSuccess([self = Ref(this), receiver = friendUser] {
        // Only success turns the button off; after an error it can be tapped again. reloadData
        // does not touch it.
        self->btnSend->setEnabled(false);
        LAlertView::ShowAlertWithText(
            trf("您向 %s 赠送了 %u 点体力。", receiver->nickname(), LConfig::sharedInstance()->friendSendEnergy()));
    });
    // A refusal of the server means that the friendship has ended; a lost or garbled reply is the common alert's.
    request->onError([](LHttpResponse& reply) {
        const unsigned code = reply.returnCode();
        if (code != RC_INVALID_JSON && code != RC_INFLATE_FAILED && code != RC_NETWORK_ERROR) {
            LAlertView::ShowAlertWithText(tr("该玩家已经不是您的好友了。"));
            // Set only in this branch, so the three codes excluded above stay unhandled and reach
            // the common alert.
            reply.isErrorHandled(true);
        }
    });
    request->send();
}

void LFriendFunctionDetailView::onSendMessageTapped() {
    // A profile that is not loaded is treated like a player without a nickname: a tooltip appears
    // and no letter is opened.
    const LUser* player = memory().hostProfile();
    if (!player || player->realNickname().empty())
        return (void)LTextTooltipView::show(tr("先给自己取个名字，再来给好友发送信件吧。"));
    auto* letter = LFriendMessageDetailView::createWithCCB(director().winSize());
    letter->user(friendUser);
    mlib::MScreenManager::popup(letter);
}

void LFriendFunctionDetailView::onDeleteTapped() {
    if (!friendUser) return;
    // Nothing is sent until the player confirms. The closure keeps the page and its friend alive
    // while the alert is open, and the inner callback keeps the page until the reply.
    const auto remove = [self = Ref(this), target = friendUser] {
        auto* request = LMessageCenter::SharedInstance()->deleteFriend(target->userId());
        request->onSuccess([self] {
            LAlertView::ShowAlertWithText(tr("好友移除成功。"));
            // Posted only after the server has agreed, so a failed deletion leaves the page open.
            self->dispatchEvent(EVENT_FRIEND_FUNCTION_DELETE);
        });
        request->send();
    };
    LAlertView::ShowAlert(tr("是否确认删除该好友？"), "", tr("取消"), tr("确定(Confirm)"),
                          LAlertView::on(LAlertView::BUTTON2, remove));
}
