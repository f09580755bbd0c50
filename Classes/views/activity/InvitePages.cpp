/*
 * Two pages for inviting friends: one redeems a friend's code for coins, the other lists the packs
 * earned by the number of friends invited. The list page builds its tiers from the configuration
 * and the player's achievements, puts the open ones first and hands one to each row. A row works
 * out from the same achievements whether its pack is claimed, claimable or short of friends, and
 * sends the claim itself. A change of achievements makes the list page rebuild the tiers and draw
 * them at the old scroll position.
 */
#include "Classes/views/activity/InvitePages.h"

#include <algorithm>

#include "Classes/android/JavaBridge.h"
#include "Classes/memory/LMemory.h"
#include "Classes/module/LComplexReward.h"
#include "Classes/module/LInviteFriendCellData.h"
#include "Classes/module/LServerInfo.h"
#include "Classes/module/LUser.h"
#include "Classes/module/LUserAchievements.h"
#include "Classes/network/LMessageCenter.h"
#include "Classes/specs/LConfig.h"
#include "Classes/utils/InfoBars.h"
#include "Classes/utils/ReferralCode.h"
#include "Classes/utils/SortOrders.h"
#include "Classes/utils/ViewEvents.h"
#include "Classes/views/common/LAlertView.h"
#include "Classes/views/common/LTextTooltipView.h"
#include "Classes/views/events/LEventsEntryView.h"
#include "Classes/views/shared/LEditBox.h"
#include "Classes/views/shared/LRewardsPreview.h"
#include "Classes/views/shared/RowSize.h"
#include "mlib/c++/MLocalizationManager.h"
#include "mlib/c++/mlib_utils.h"
#include "mlib/ccext/MNodeUtils.h"
#include "mlib/ccext/MScreenManager.h"

const LayoutLoader<LEnterInviteCodeView> LEnterInviteCodeViewLoader;
const LayoutLoader<LInviteFriendCellView> LInviteFriendCellViewLoader;
const LayoutLoader<LInviteFriendView> LInviteFriendViewLoader;

namespace {

// The two kinds of display passed to showRewardsPreview: what a pack would hold, and what a claim
// has just brought.
constexpr unsigned PREVIEW_PACK = 0;
constexpr unsigned REWARDS_OBTAINED = 1;
// Empty rows after the last pack: four packs make a table of six rows.
constexpr size_t BLANK_ROWS = 2;
// The figure after the slash in the count of invited friends. It has to agree with the largest
// tier in parseEventInviteData().
constexpr unsigned MOST_FRIENDS = 10;
constexpr engine::Color3 BROWN{88, 36, 0};
constexpr engine::Color3 GREEN{100, 255, 118};
// Bright green needs a dark edge on the parchment; brown reads best without one.
constexpr engine::Color3 GREEN_EDGE{0, 60, 0};
constexpr float GREEN_EDGE_WIDTH = 2;

LMemory& memory() {
    return *LMemory::SharedInstance();
}

void alertInvalidCode() {
    LAlertView::ShowAlertWithText(mlib::tr("无效的邀请码，请确认您的拼写是否正确。"), {}, AudioEffect_t::Alert, 0);
}

}  // namespace

// Maps the server's number to a verdict: 0 is an invalid code, 1 the player's own, and everything
// else counts as accepted, so 2 gives Accepted.
InviteVerdict inviteVerdictOf(int result) {
    if (result == 0) return InviteVerdict::Invalid;
    return result == 1 ? InviteVerdict::OwnCode : InviteVerdict::Accepted;
}

// ---- The code of a friend ----

void LEnterInviteCodeView::bind(engine::Bindings& layout) {
    layout.member("lblText", lblText);
    layout.member("referCode", referCode);
    layout.tap("onOKTapped", this, &LEnterInviteCodeView::onOKTapped);
}

void LEnterInviteCodeView::onEnter() {
    FromLayout::onEnter();
    reloadData();
}

void LEnterInviteCodeView::reloadData() {
    lblText()->setText(
        mlib::trf("请输入您朋友的邀请码，您将得到 %u 银币奖励。", LConfig::sharedInstance()->inviteCoin()));
}

void LEnterInviteCodeView::onOKTapped() {
    unsigned accountId = 0;
    unsigned serverId = 0;
    const std::string code = referCode()->text();
    // A code that is empty or can't be decoded is refused here, without asking the server.
    // accountId holds a usable value only once the decoding has succeeded.
    if (code.empty() || !lutils::decodeReferralCode(code, accountId, serverId)) return alertInvalidCode();

    auto* request = LMessageCenter::SharedInstance()->UseInviteCode(accountId);
    // The handler captures nothing of the page, so the reply can be handled after the page has
    // gone.
    request->onSuccess([](LHttpResponse& reply) {
        switch (inviteVerdictOf(reply["result"].asInt())) {
            case InviteVerdict::Invalid: return alertInvalidCode();
            case InviteVerdict::OwnCode:
                LAlertView::ShowAlertWithText(mlib::tr("您不能使用您自己的邀请码。"), {}, AudioEffect_t::Alert, 0);
                return;
            case InviteVerdict::Accepted: break;
        }
        // The profile is updated before INVITE_SUCCESS goes out, so that listeners reading it find
        // the new values.
        if (LUser* player = memory().hostProfile()) player->parseJson(reply["user"]);
        memory().dispatchEvent(events::INVITE_SUCCESS);
        auto* tooltip = LTextTooltipView::show(mlib::trf("获得 %u 银币", LConfig::sharedInstance()->inviteCoin()));
        auto* container = tooltip ? mlib::MPopupContainer::getPopupContainer(tooltip) : nullptr;
        // The entry reloads once the player has closed the tooltip. If there is no popup to wait
        // for, the event is sent at once, so the reload is requested either way.
        if (!container) return memory().dispatchEvent(LEventsEntryView::EVENT_RELOAD_ENTRY);
        container->addEventListener(mlib::MPopupContainer::EVENT_POPUP_CLOSED,
                                    [] { memory().dispatchEvent(LEventsEntryView::EVENT_RELOAD_ENTRY); });
    });
    request->send();
}

// ---- The invitation packs ----

void orderInviteTiers(Array<LInviteFriendCellData>& tiers) {
    Array<LInviteFriendCellData> open, received;
    for (LInviteFriendCellData* tier : tiers) (tier->isReceived() ? received : open).add(tier);
    for (auto* group : {&open, &received}) mlib::sort_ccarray(*group, lutils::sort_invite_amount_asc);
    Array<LInviteFriendCellData> ordered;
    for (LInviteFriendCellData* tier : open) ordered.add(tier);
    for (LInviteFriendCellData* tier : received) ordered.add(tier);
    tiers = ordered;
}

void LInviteFriendCellView::bind(engine::Bindings& layout) {
    layout.member("palceHoderLayer", palceHoderLayer);
    layout.member("lblInviteDes", lblInviteDes);
    layout.member("lblInviteStatus", lblInviteStatus);
    layout.member("spriteIcon", spriteIcon);
    layout.member("spriteBgEnable", spriteBgEnable);
    layout.member("spriteBgDisable", spriteBgDisable);
    layout.member("btnAward", btnAward);
    layout.member("btnInvite", btnInvite);
    layout.member("btnRewardView", btnRewardView);
    layout.tap("onAwardTapped", this, &LInviteFriendCellView::onAwardTapped);
    layout.tap("onInviteTapped", this, &LInviteFriendCellView::onInviteTapped);
    layout.tap("onRewardViewTapped", this, &LInviteFriendCellView::onRewardViewTapped);
}

void LInviteFriendCellView::onLoaded() {
    // The buttons let touches through, so a drag that starts on one of them can still scroll the
    // table beneath.
    for (engine::Button* button : {btnAward(), btnInvite(), btnRewardView()}) button->setSwallowsTouches(false);
}

void LInviteFriendCellView::onEnterTransitionFinished() {
    FromLayout::onEnterTransitionFinished();
    reloadData();
}

// Setting a tier redraws the cell, but setting null only drops the old one: the caller must then
// call reloadData() to blank the cell.
void LInviteFriendCellView::data(LInviteFriendCellData* cellData) {
    data_ = cellData;
    if (cellData) reloadData();
}

// Cells are reused, so each redraw first undoes what an earlier tier may have left, such as the
// green edged text of a claimable pack, and then shows only the parts for the present state.
// Without a tier the whole content is hidden, while the cell still takes up its row.
void LInviteFriendCellView::reloadData() {
    if (!data_) return palceHoderLayer()->setVisible(false);
    palceHoderLayer()->setVisible(true);
    lblInviteStatus()->setVisible(true);
    lblInviteStatus()->setFillColor(BROWN);
    lblInviteStatus()->disableStroke();
    for (engine::Node* part :
         std::initializer_list<engine::Node*>{btnAward(), btnInvite(), spriteBgDisable(), spriteBgEnable()})
        part->setVisible(false);
    mlib::change_sprite_frame(spriteIcon(), data_->rewardImage());
    lblInviteDes()->setText(mlib::trf("邀请 %d 人就送", data_->inviteAmount()));
    // A received pack returns early, with both buttons still hidden, so it can be neither claimed
    // again nor used to invite.
    if (data_->isReceived()) {
        spriteBgDisable()->setVisible(true);
        lblInviteStatus()->setText(mlib::tr("已领取"));
        return;
    }
    spriteBgEnable()->setVisible(true);
    // Both counts are cast to int before subtracting, since an unsigned difference would wrap
    // round. With 5 friends invited, the tier for 3 gives -2 and is claimable; the tier for 10
    // gives 5 still missing. Missing achievements count as no friends invited.
    const LUserAchievements* achievements = memory().achievements();
    const int missing =
        static_cast<int>(data_->inviteAmount()) - static_cast<int>(achievements ? achievements->invitedUsers() : 0);
    if (missing > 0) {
        btnInvite()->setVisible(true);
        lblInviteStatus()->setText(mlib::trf("还差 %d 人", missing));
    } else {
        btnAward()->setVisible(true);
        lblInviteStatus()->setText(mlib::tr("可领取"));
        lblInviteStatus()->setFillColor(GREEN);
        lblInviteStatus()->enableStroke(GREEN_EDGE, GREEN_EDGE_WIDTH);
    }
}

// Claims the pack by its number of friends and its reward. The cell isn't changed here: it
// announces EVENT_INVITE_REWARD_TAPPED after the player has closed the display of rewards, or at
// once if none could be shown. The Ref held by both closures keeps the cell alive until then, even
// if the table has dropped it.
void LInviteFriendCellView::onAwardTapped() {
    if (!data_) return;
    auto* request = LMessageCenter::SharedInstance()->recvInviteGiftPack(data_->inviteAmount(),
                                                                         static_cast<unsigned>(data_->reward()));
    request->onSuccess([self = Ref(this)](LHttpResponse& reply) {
        auto* preview = LRewardsPreview::showRewardsPreview(REWARDS_OBTAINED, reply.contextArray<LComplexReward>());
        if (!preview) return self->dispatchEvent(EVENT_INVITE_REWARD_TAPPED);
        preview->addEventListener(LRewardsPreview::EVENT_CLOSE,
                                  [self] { self->dispatchEvent(EVENT_INVITE_REWARD_TAPPED); });
    });
    request->send();
}

// Builds the code from the player's account and server, the two values that decodeReferralCode
// gives back on the other page. Without a current server the id is 0 and the name empty.
void LInviteFriendCellView::onInviteTapped() {
    const LServerInfo* server = memory().getCurServer();
    const std::string code = lutils::encodeReferralCode(memory().accountId(), server ? server->serverId() : 0);
    lutils::copy_referral_code(code, server ? server->serverName() : "");
}

void LInviteFriendCellView::onRewardViewTapped() {
    if (data_) LRewardsPreview::showRewardsPreview(PREVIEW_PACK, LComplexReward::parsePreviews(data_->rewardPreview()));
}

void LInviteFriendView::bind(engine::Bindings& layout) {
    layout.member("tableViewContent", tableViewContent);
    layout.member("lblInviteAmount", lblInviteAmount);
    layout.member("layerDialog", layerDialog);
    layout.tap("onBackTapped", [] {});
}

void LInviteFriendView::onLoaded() {
    const Size size = tableViewContent()->contentSize();
    auto* table = engine::TableView::create(this, size);
    // With the anchor honoured and set to the middle, the centre of the content area is the right
    // position: in an area of 600 by 400 the table sits at 300, 200 and fills it exactly.
    table->setIgnoresAnchorForPosition(false);
    table->setAnchorPoint({0.5f, 0.5f});
    table->setPosition(size.width / 2, size.height / 2);
    table->setDelegate(this);
    table->setFillOrder(engine::TableView::FillOrder::TopDown);
    table->setPlaysTapSound(false);
    tableViewContent()->addChild(table);
    tableView(table);
    // The dialog leaves the page before it goes to the info bar. From then on it no longer
    // disappears together with the page, which is why onExit() closes the bar itself.
    layerDialog()->removeFromParent();
    lutils::popup_eventInfo_bar(layerDialog());
}

void LInviteFriendView::onEnter() {
    FromLayout::onEnter();
    // The listener holds a plain pointer to the page, so onExit() has to remove it. Registering in
    // onEnter() pairs the two each time the page comes and goes.
    memory().addEventListener(
        events::UPDATE_USER_ACHIEVEMENT_CHANGED,
        [this] {
            // The offset must be read before the reload, which would otherwise have moved the list
            // already. The flag tells reloadData() to restore it.
            keepOffset = true;
            savedOffset = tableView()->contentOffset();
            parseEventInviteData();
            reloadData();
        },
        this);
}

void LInviteFriendView::onEnterTransitionFinished() {
    FromLayout::onEnterTransitionFinished();
    // The tiers must exist before the reload; until this first parse allData is unset and the
    // table has no rows.
    parseEventInviteData();
    reloadData();
}

void LInviteFriendView::onExit() {
    memory().removeEventListenerFor(this);
    lutils::close_info_bar(layerDialog());
    FromLayout::onExit();
}

// Builds the tiers anew, so isReceived reflects the achievements at this moment. reloadData()
// alone only sorts and draws the tiers already held. The numbers of friends are fixed here, while
// rewards, images and previews come from the configuration.
void LInviteFriendView::parseEventInviteData() {
    const LConfig* config = LConfig::sharedInstance();
    const LUserAchievements* achievements = memory().achievements();
    const struct {
        unsigned friends;
        unsigned reward;
        std::string image, preview;
    } tiers[] = {
        {1, config->eventInviteReward1(), config->eventInviteRewardImage1(), config->eventInviteRewardPreview1()},
        {3, config->eventInviteReward2(), config->eventInviteRewardImage2(), config->eventInviteRewardPreview2()},
        {5, config->eventInviteReward3(), config->eventInviteRewardImage3(), config->eventInviteRewardPreview3()},
        {10, config->eventInviteReward4(), config->eventInviteRewardImage4(), config->eventInviteRewardPreview4()},
    };
    Array<LInviteFriendCellData> list;
    for (const auto& tier : tiers) {
        auto* data = LInviteFriendCellData::create();
        data->inviteAmount(tier.friends);
        data->reward(static_cast<int>(tier.reward));
        data->rewardImage(tier.image);
        data->rewardPreview(tier.preview);
        // A received pack is recognised by its number of friends, the same number that
        // onAwardTapped() sends. Without achievements no pack counts as received.
        data->isReceived(achievements && achievements->receiveInviteGiftpack().contains(tier.friends));
        list.add(data);
    }
    allData(list);
}

void LInviteFriendView::reloadData() {
    const LUserAchievements* achievements = memory().achievements();
    lblInviteAmount()->setText(std::to_string(achievements ? achievements->invitedUsers() : 0) + " / " +
                               std::to_string(MOST_FRIENDS));
    Array<LInviteFriendCellData> ordered = allData();
    if (ordered) orderInviteTiers(ordered);
    allData(ordered);
    tableView()->reloadData();
    // Reads the flag and clears it in one step, so a saved offset is used for one reload only.
    // Other reloads leave the position to the table.
    if (!std::exchange(keepOffset, false)) return;
    // Bouncing is off only while the offset is put back; afterwards the table gets the setting it
    // had before.
    const bool bounces = tableView()->bounces();
    tableView()->setBounces(false);
    tableView()->setContentOffset(savedOffset);
    tableView()->setBounces(bounces);
}

size_t LInviteFriendView::tableCellCount(engine::TableView*) {
    return allData() ? allData().size() + BLANK_ROWS : 0;
}

Size LInviteFriendView::tableCellSize(engine::TableView*) {
    return measureRow<LInviteFriendCellView>(tableViewContent()->contentSize());
}

engine::TableViewCell* LInviteFriendView::tableCellAt(engine::TableView* table, size_t index) {
    auto* cell = table->dequeue<LInviteFriendCellView>();
    if (!cell) {
        cell = LInviteFriendCellView::createWithCCB(tableViewContent()->contentSize());
        // Added once, when the cell is made, because a dequeued cell brings its listener along.
        cell->addEventListener(
            LInviteFriendCellView::EVENT_INVITE_REWARD_TAPPED, [this] { reloadData(); }, this);
    }
    // The rows past the last tier are the blank ones: with four packs, indices 4 and 5. A reused
    // cell may still show a pack, so it is cleared and redrawn explicitly.
    if (index >= allData().size()) {
        cell->data(nullptr);
        cell->reloadData();
        return cell;
    }
    cell->lblInviteStatus()->setVisible(false);
    cell->btnAward()->setVisible(false);
    cell->btnInvite()->setVisible(false);
    cell->data(allData()[index]);
    return cell;
}
