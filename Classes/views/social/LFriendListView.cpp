/*
 * Shows the player's friends from the shared memory and keeps the count, the invite code and the
 * gift buttons in step with them. Everything on the page is redrawn through reloadData, first from
 * what memory holds and again when a reply from the server arrives. Opening a friend records the
 * scroll position, and closing the pager restores it. The view keeps no friend list of its own, so
 * whatever changes the list in memory needs a reload to become visible.
 */
#include "Classes/views/social/LFriendListView.h"

#include "Classes/android/JavaBridge.h"
#include "Classes/audio/LAudio.h"
#include "Classes/memory/LMemory.h"
#include "Classes/module/LOtherUser.h"
#include "Classes/module/LServerInfo.h"
#include "Classes/module/LUser.h"
#include "Classes/module/LUserDailyInfo.h"
#include "Classes/network/LMessageCenter.h"
#include "Classes/specs/LConfig.h"
#include "Classes/specs/LLevelConfigSpec.h"
#include "Classes/utils/LayoutAdjusters.h"
#include "Classes/utils/ReferralCode.h"
#include "Classes/utils/SortOrders.h"
#include "Classes/views/common/LAlertView.h"
#include "Classes/views/common/LTextTooltipView.h"
#include "Classes/views/home/MainScene.h"
#include "Classes/views/shared/LTabTop.h"
#include "Classes/views/shared/users/LUserCellViewBase.h"
#include "Classes/views/shared/users/LUserTableView.h"
#include "Classes/views/social/LFriendFunctionDetailScrollView.h"
#include "mlib/c++/MLocalizationManager.h"
#include "mlib/c++/mlib_utils.h"
#include "mlib/ccext/MScreenManager.h"

using namespace engine;
using mlib::tr;
using mlib::trf;

const LayoutLoader<LFriendListView> LFriendListViewLoader;

namespace {

constexpr float WIDEST_RECEIVE_TITLE = 240;
constexpr float BADGE_PADDING = 15;
constexpr float BADGE_EXTRA = 30;
constexpr float BADGE_OVERHANG = 20;
constexpr float TIPS_MARGIN = 50;
constexpr float GIVE_TITLE_MARGIN = 20;

LMemory& memory() {
    return *LMemory::SharedInstance();
}

// Zero without a profile or a level spec, so the count then reads like "12/0".
unsigned friendCap() {
    const LUser* user = memory().hostProfile();
    const LLevelConfigSpec* level = user ? user->levelSpec() : nullptr;
    return level ? static_cast<unsigned>(level->friendCap()) : 0;
}

}  // namespace

// The comparison guards an unsigned subtraction: with a limit of 20 and 25 received, 20 - 25 would
// wrap to a huge number, while this gives 0.
unsigned social::giftsLeftToday(unsigned limit, unsigned received) {
    return received < limit ? limit - received : 0;
}

void LFriendListView::bind(Bindings& layout) {
    layout.member("placeholderList", placeholderList);
    layout.member("lblCode", lblCode);
    layout.member("btnFriendAdd", btnFriendAdd);
    layout.member("spriteFriendRequest", spriteFriendRequest);
    layout.member("viewOperate", viewOperate);
    layout.member("spriteCountBG", spriteCountBG);
    layout.member("lblCountTitle", lblCountTitle);
    layout.member("lblCount", lblCount);
    layout.member("lblTips", lblTips);
    layout.member("spriteMask", spriteMask);
    layout.member("spriteStageLabelBg", spriteStageLabelBg);
    layout.member("tabTop", tabTop);
    layout.member("btnReceive", btnReceive);
    layout.member("btnReceiveDisabled", btnReceiveDisabled);
    layout.member("btnGive", btnGive);
    layout.tap("onRequestsTapped", [] { MainScene::pushTab(TAB_FRIEND_REQUESTS, nullptr, true, false); });
    layout.tap("onCopyTapped", this, &LFriendListView::onCopyTapped);
    layout.tap("onReceiveTapped", this, &LFriendListView::onReceiveTapped);
    layout.tap("onReceiveDisabledTapped", this, &LFriendListView::onReceiveDisabledTapped);
    layout.tap("onGiveTapped", this, &LFriendListView::onGiveTapped);
}

void LFriendListView::onLoaded() {
    tabTop->tabTop()->adjustBtnBG(2);
    lutils::adjust_button_title(btnGive, GIVE_TITLE_MARGIN);
    // The table has to exist before the first reloadData, which uses it unchecked. It takes the
    // placeholder's size and is anchored at its middle to cover it exactly.
    table = LUserTableView::create(LUserTableView::FriendList, placeholderList->contentSize());
    table->setIgnoresAnchorForPosition(false);
    table->setAnchorPoint({0.5f, 0.5f});
    table->setPosition(placeholderList->contentCenter());
    // openFriend plays the tap sound itself, so the table's own is off to avoid hearing two.
    table->setPlaysTapSound(false);
    placeholderList->addChild(table);
    table->addEventListener(
        LUserCellViewBase::EVENT_LIST_CHANGED, [this] { reloadData(false); }, this);
    table->addEventListener(LUserTableView::EVENT_CELL_TAPPED, this, &LFriendListView::openFriend);
}

void LFriendListView::onEnterTransitionFinished() {
    InLayout::onEnterTransitionFinished();
    // Draws what memory already holds, so the page is not blank while the request is under way;
    // the reply draws it again.
    reloadData(false);
    auto* request = LMessageCenter::SharedInstance()->getFriends();
    request->onSuccess([self = Ref(this)] { self->reloadData(false); });
    request->send();
}

void LFriendListView::reloadData(bool keepScroll) {
    Array<LOtherUser> friends = memory().friends();
    // A null list leaves the table's rows as they were, whereas an empty one clears them.
    if (friends) {
        mlib::sort_ccarray(friends, lutils::sort_friend);
        table->users(friends);
        table->reloadData();
    }
    if (keepScroll) {
        const bool bounces = table->bounces();
        table->setBounces(false);
        // The offset is stored as a distance from the minimum, because the minimum moves with the
        // length of the list. If it was -400 and the list stood at -250, 150 was saved; once a row
        // of 100 is gone the minimum is -300 and the list goes to -150. Clamping covers a list
        // that has become too short for the saved distance.
        table->setContentOffset(table->clampOffset(table->minContentOffset() + savedScrollOffset));
        table->setBounces(bounces);
    }
    const LServerInfo* server = memory().getCurServer();
    lblCode->setText(lutils::encodeReferralCode(memory().accountId(), server ? server->serverId() : 0));
    // "0/0" stands for a list not yet in memory; an empty list shows 0 against the real cap.
    lblCount->setText(friends ? std::to_string(friends.size()) + "/" + std::to_string(friendCap()) : "0/0");
    // Has to follow the new count text, whose width it measures.
    adjustCount();

    const bool hasFriends = friends && friends.size() > 0;
    lblTips->setVisible(!hasFriends);
    spriteStageLabelBg->setVisible(!hasFriends);
    if (!hasFriends) {
        const float factor = director().contentScaleFactor();
        // The backing is as tall as the hint plus its margin, divided by the content scale factor:
        // a hint of 100 with a factor of 2 gives (100 + 50) / 2 = 75.
        spriteStageLabelBg->setContentSize({spriteStageLabelBg->width(), (lblTips->height() + TIPS_MARGIN) / factor});
        lblTips->setPosition(spriteStageLabelBg->position());
    }
    refreshBtnRecVsGiveText();
}

// Exactly one of the two receive buttons is visible, and only that one gets the new title.
void LFriendListView::refreshBtnRecVsGiveText() {
    const unsigned limit = LConfig::sharedInstance()->friendSendLimit();
    const LUserDailyInfo* daily = memory().dailyInfo();
    const unsigned received = daily ? daily->energyReceived() : 0;
    const unsigned left = social::giftsLeftToday(limit, received);
    // The limit reached, or passed by a change of the setting, leaves nothing to take.
    Button* shown = left > 0 ? btnReceive.get() : btnReceiveDisabled.get();
    btnReceive->setVisible(left > 0);
    btnReceiveDisabled->setVisible(left == 0);
    shown->setTitle(trf("一键接受（%d）", left));
    // Measured after the title is set. A title 300 wide at font size 20 is cut to 20 * 240 / 300 =
    // 16, which brings it to about 240.
    if (const Label* title = shown->titleLabel(); title && title->width() > WIDEST_RECEIVE_TITLE)
        shown->setTitleFontSize(shown->titleFontSize() * WIDEST_RECEIVE_TITLE / title->width());
}

// Fits the badge to its two labels. Widths of 80 and 40 give 80 + 40 + 15 + 30 = 165; the title
// starts at 15, the count at 95 and ends at 135, which leaves the extra 30 on the right.
void LFriendListView::adjustCount() {
    const float width = lblCountTitle->width() + lblCount->width() + BADGE_PADDING + BADGE_EXTRA;
    const float height = viewOperate->height();
    const float factor = director().contentScaleFactor();
    viewOperate->setContentSize({width, height});
    spriteCountBG->setContentSize({width / factor, height / factor});
    spriteCountBG->setAnchorPoint({0, 0});
    spriteCountBG->setPosition(0, 0);
    lblCountTitle->setAnchorPoint({0, 0.5f});
    lblCountTitle->setPosition(BADGE_PADDING, height / 2);
    lblCount->setAnchorPoint({0, 0.5f});
    lblCount->setPosition(lblCountTitle->positionX() + lblCountTitle->width(), lblCountTitle->positionY());
    viewOperate->setIgnoresAnchorForPosition(false);
    // Anchored by its right edge, so a longer count grows the badge to the left while that edge
    // stays 20 beyond the parent's.
    viewOperate->setAnchorPoint({1, 0});
    viewOperate->setPosition(viewOperate->parent()->width() + BADGE_OVERHANG, viewOperate->positionY());
}

void LFriendListView::friendRequest() {
    if (!memory().hasFriendNotify()) return spriteFriendRequest->setVisible(false);
    spriteFriendRequest->setVisible(true);
    spriteFriendRequest->setImage(requestIconFlip ? "btn_friend_add_p.png" : "btn_friend_add.png");
    // Flipped only while the icon is shown, so each call swaps the picture; when the notice is
    // gone the icon is hidden and the state waits for the next one.
    requestIconFlip = !requestIconFlip;
}

void LFriendListView::openFriend(mlib::MEvent* event) {
    // Taken before the pager opens, since reloadData(true) reads it when the pager closes.
    savedScrollOffset = table->contentOffset() - table->minContentOffset();
    LAudio::playEffect(AudioEffect_t::ButtonDown);
    auto* row = event->target<LUserCellViewBase>();
    if (!row) return;
    const Array<LOtherUser> users = table->users();
    // Looked up in the very array handed to the pager, so the first page is the tapped friend. A
    // negative result has to stop here, because the cast below would turn it into a huge index.
    const auto index = users.indexOf(row->otherUser());
    if (index < 0) return;
    auto* pager = LFriendFunctionDetailScrollView::createWithCCB(director().winSize());
    pager->data(users, static_cast<std::size_t>(index));
    pager->addEventListener(
        LFriendFunctionDetailScrollView::EVENT_FRIEND_LIST_VIEW_REFRESH, [this] { reloadData(true); }, this);
    mlib::MScreenManager::popup(pager);
}

void LFriendListView::onCopyTapped() {
    const LServerInfo* server = memory().getCurServer();
    lutils::copy_referral_code(lblCode->text(), server ? server->serverName() : "");
}

void LFriendListView::onReceiveTapped() {
    auto* request = LMessageCenter::SharedInstance()->receiveEnergy();
    request->lock(btnReceive.get());
    request->onSuccess([self = Ref(this)](LHttpResponse& reply) {
        // Zero is a valid success, meaning no gifts were waiting, and gets its own message. The
        // list and the button's count are reloaded in both cases.
        const unsigned received = reply["received"].asUInt();
        LAlertView::ShowAlertWithText(received != 0 ? trf("成功领取%d点体力。", received) : tr("当前无体力可以领取。"));
        self->reloadData(false);
    });
    request->send();
}

// Reachable only when no gifts are left today, as the button is hidden otherwise; the text names
// the whole daily limit.
void LFriendListView::onReceiveDisabledTapped() {
    LTextTooltipView::show(trf("您今日领取的体力已经达到上限。每天只能接受 %u 次好友赠送。",
                               LConfig::sharedInstance()->friendSendLimit()));
}

void LFriendListView::onGiveTapped() {
    const Array<LOtherUser> friends = memory().friends();
    // Null and empty lists are treated alike: a tooltip asks for friends first and no request is
    // sent.
    if (!friends || friends.size() == 0) return (void)LTextTooltipView::show(tr("请先加好友，才能赠送体力。"));
    auto* request = LMessageCenter::SharedInstance()->giveEnergy();
    request->onSuccess([] { LAlertView::ShowAlertWithText(tr("体力赠送成功。")); });
    request->send();
}
