/*
 * Runs four small popups: a friend's actions, a prompt about friendship points, the entry of an
 * invite code and the way into an arena fight. Each binds its layout's controls in bind(), and the
 * tap handlers test local state before they build a request or open the next view. Requests follow
 * one pattern: the success callback captures a Ref to the popup, is set before send(), and only
 * then changes buttons, labels or the player's data. Player, formation and daily figures are read
 * from the shared LMemory at the moment of the tap.
 */
#include "Classes/views/social/SmallPopups.h"

#include "Classes/memory/LMemory.h"
#include "Classes/module/LOtherUser.h"
#include "Classes/module/LUser.h"
#include "Classes/module/LUserDailyInfo.h"
#include "Classes/module/LUserFormation.h"
#include "Classes/network/LMessageCenter.h"
#include "Classes/specs/LConfig.h"
#include "Classes/specs/LLevelConfigSpec.h"
#include "Classes/utils/Purchases.h"
#include "Classes/utils/ReferralCode.h"
#include "Classes/views/common/LAlertView.h"
#include "Classes/views/common/LTextTooltipView.h"
#include "Classes/views/shared/LEditBox.h"
#include "Classes/views/team/LBandAdjustmentView.h"
#include "mlib/c++/MLocalizationManager.h"
#include "mlib/ccext/MScreenManager.h"

using namespace engine;
using mlib::tr;
using mlib::trf;

const LayoutLoader<LFriendActionView> LFriendActionViewLoader;
const LayoutLoader<LFriendshipPointPromptView> LFriendshipPointPromptViewLoader;
const LayoutLoader<LReferralCodeView> LReferralCodeViewLoader;
const LayoutLoader<LOtherUserFightPopupView> LOtherUserFightPopupViewLoader;

namespace {

enum InviteResult { INVITE_UNKNOWN = 0, INVITE_OWN = 1 };

LMemory& memory() {
    return *LMemory::SharedInstance();
}

}  // namespace

// ---- A friend's actions ----

void LFriendActionView::bind(Bindings& layout) {
    layout.member("btnClaim", btnClaim);
    layout.member("btnSend", btnSend);
    layout.tap("onSendEnergyTapped", this, &LFriendActionView::onSendEnergyTapped);
    layout.tap("onClaimEnergyTapped", this, &LFriendActionView::onClaimEnergyTapped);
    layout.tap("onDeleteTapped", this, &LFriendActionView::onDeleteTapped);
}

void LFriendActionView::onEnterTransitionFinished() {
    InLayout::onEnterTransitionFinished();
    reloadData();
}

// Claiming is possible only while a friend is set and has a nonzero energy(); with no friend the
// button is disabled too.
void LFriendActionView::reloadData() {
    btnClaim()->setEnabled(friendUser() && friendUser()->energy() != 0);
}

// The button is switched off in the success callback, not at the tap, so it stays usable until the
// reply arrives.
void LFriendActionView::onSendEnergyTapped() {
    if (!friendUser()) return;
    auto* request = LMessageCenter::SharedInstance()->giveEnergyToFriend(friendUser()->userId());
    request->onSuccess([self = Ref(this)] {
        self->btnSend()->setEnabled(false);
        LAlertView::ShowAlertWithText(tr("体力赠送成功。"));
    });
    request->send();
}

void LFriendActionView::onClaimEnergyTapped() {
    if (!friendUser()) return;
    const LUser* player = memory().hostProfile();
    // A player at or above the limit is turned away before a request is made: 50 of 50 stops here,
    // 49 of 50 goes on. Without a host profile the check is skipped and the request is sent.
    if (player && player->realEnergy() >= player->getUserEnergyLimit())
        return (void)LTextTooltipView::show(tr("您的体力已满，不需要领取额外体力。"));
    auto* request = LMessageCenter::SharedInstance()->claimEnergy(friendUser()->userId());
    request->onSuccess([self = Ref(this)] {
        self->btnClaim()->setEnabled(false);
        LAlertView::ShowAlertWithText(tr("体力领取成功。"));
        self->dispatchEvent(EVENT_CLAIMED);
    });
    request->send();
}

void LFriendActionView::onDeleteTapped() {
    if (!friendUser()) return;
    // Runs only after the confirmation below, and holds the popup by Ref because the alert and
    // then the reply come later than this tap.
    const auto remove = [self = Ref(this)] {
        auto* request = LMessageCenter::SharedInstance()->deleteFriend(self->friendUser()->userId());
        request->onSuccess([self] {
            LAlertView::ShowAlertWithText(tr("好友移除成功。"));
            // Listeners hear of the deletion before the popup is closed.
            self->dispatchEvent(EVENT_DELETED);
            mlib::MScreenManager::closePopup(self);
        });
        request->send();
    };
    // The deletion hangs on BUTTON2, the confirming button; no handler is given for cancel.
    LAlertView::ShowAlert(tr("是否确认删除该好友？"), "", tr("取消"), tr("确定(Confirm)"),
                          LAlertView::on(LAlertView::BUTTON2, remove));
}

// ---- Friendship points ----

void LFriendshipPointPromptView::bind(Bindings& layout) {
    layout.member("lblTheme", lblTheme);
    layout.member("btOK", btOK);
    layout.tap("onClickOK", [this] { mlib::MScreenManager::closePopup(this); });
}

// Returns the prompt it has put on screen, or null, with nothing shown, when the layout could not
// be created.
LFriendshipPointPromptView* LFriendshipPointPromptView::showFriendshipPointPromptView() {
    auto* prompt = createWithCCB(director().winSize());
    if (prompt) mlib::MScreenManager::popupWithAnimation(prompt);
    return prompt;
}

// ---- An invite code ----

void LReferralCodeView::bind(Bindings& layout) {
    layout.member("lblText", lblText);
    layout.member("lblError", lblError);
    layout.member("referCode", referCode);
    layout.tap("onOKTapped", this, &LReferralCodeView::onOKTapped);
    layout.tap("onSkipTapped", [this] { mlib::MScreenManager::closePopup(this); });
}

void LReferralCodeView::onEnter() {
    FromLayout::onEnter();
    reloadData();
}

void LReferralCodeView::reloadData() {
    lblText()->setText(trf("请输入您朋友的邀请码，您将得到 %u 银币奖励。", LConfig::sharedInstance()->inviteCoin()));
}

void LReferralCodeView::onOKTapped() {
    const std::string code = referCode()->text();
    // Hides the message of an earlier attempt, so that it does not stay up while a new code is
    // being checked.
    lblError()->setVisible(false);
    unsigned accountId = 0, serverId = 0;
    // A code that cannot be decoded is answered here without a request; otherwise the account id
    // taken from it is what gets sent.
    if (!lutils::decodeReferralCode(code, accountId, serverId)) {
        lblError()->setText(tr("无效的邀请码，请确认您的拼写是否正确。"));
        return lblError()->setVisible(true);
    }
    auto* request = LMessageCenter::SharedInstance()->UseInviteCode(accountId);
    request->onSuccess([self = Ref(this)](LHttpResponse& reply) {
        const int result = reply["result"].asInt();
        // A successful request can still carry a refusal: 0 and 1 show an error and leave the
        // popup open for another try, while any other value counts as accepted.
        if (result == INVITE_UNKNOWN || result == INVITE_OWN) {
            self->lblError()->setText(result == INVITE_OWN ? tr("您不能使用您自己的邀请码。")
                                                           : tr("无效的邀请码，请确认您的拼写是否正确。"));
            return self->lblError()->setVisible(true);
        }
        // Read once, so the coins added to the local profile and the amount in the message agree.
        // Without a host profile only the addition is left out.
        const unsigned reward = LConfig::sharedInstance()->inviteCoin();
        if (LUser* player = memory().hostProfile()) player->coin(player->coin() + static_cast<int>(reward));
        LTextTooltipView::show(trf("获得 %u 银币", reward));
        // Sent through the shared memory and not through this popup, so listeners must register
        // there.
        memory().dispatchEvent(EVENT_INVITE_SUCCESS);
        mlib::MScreenManager::closePopup(self);
    });
    request->send();
}

// ---- A fight with another player ----

bool social::isWithinLeadership(unsigned used, const unsigned* cap) {
    return cap && used <= *cap;
}

void LOtherUserFightPopupView::bind(Bindings& layout) {
    layout.tap("onFightTapped", this, &LOtherUserFightPopupView::onFightTapped);
}

void LOtherUserFightPopupView::onEnterTransitionFinished() {
    FromLayout::onEnterTransitionFinished();
    reloadData();
}

// The checks run in order: an opponent must be set, the team must keep within its cap, and an
// arena attempt must be left. Only then is the opponent stored and the team view opened.
void LOtherUserFightPopupView::onFightTapped() {
    if (!otherUser()) return;
    const LUser* player = memory().hostProfile();
    const LLevelConfigSpec* level = player ? player->levelSpec() : nullptr;
    const LUserFormation* formation = memory().formation();
    // A level without a row sets no limit that a team could keep within.
    const unsigned cap = level ? static_cast<unsigned>(level->supplyCap()) : 0;
    // The 0 put in cap for a missing level is never compared, since null is passed instead and the
    // fight is refused. A missing formation counts as 0 used.
    if (!social::isWithinLeadership(formation ? formation->supply() : 0, level ? &cap : nullptr))
        return (void)LAlertView::ShowAlertWithText(tr("你小队的领导力超过了上限。"));
    const LUserDailyInfo* daily = memory().dailyInfo();
    // With no attempts left the tap leads to the purchase and ends there, before the opponent is
    // stored. Missing daily info does not stop the fight.
    if (daily && daily->getArenaTimesLeft() == 0) return lutils::buy_arena_attack();
    // Stored before the view opens, because open() is given only the kind of fight and not the
    // opponent.
    memory().opponent(otherUser());
    LBandAdjustmentView::open(FIGHT_ARENA);
}
