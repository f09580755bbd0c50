/*
 * Shows one mail in a popup: its text, the first of its rewards, and a button to claim them or to
 * fight back. reloadData fills the view from the mail on entering, and again when the reply for an
 * unread mail has come; showAttachements is its last step and also runs alone after a claim. The
 * body goes either to a plain label or to a RichText built in onLoaded, and both use one scroll
 * view. The mail must be set before the view enters.
 */
#include "Classes/views/social/LMailDetailView.h"

#include "Classes/memory/LMemory.h"
#include "Classes/module/LComplexReward.h"
#include "Classes/module/LMail.h"
#include "Classes/module/LReward.h"
#include "Classes/module/LUserDailyInfo.h"
#include "Classes/module/LUserFormation.h"
#include "Classes/network/LMessageCenter.h"
#include "Classes/utils/Purchases.h"
#include "Classes/utils/Rewards.h"
#include "Classes/utils/Tabs.h"
#include "Classes/utils/TimeFormat.h"
#include "Classes/views/common/LControlButton.h"
#include "Classes/views/home/MainScene.h"
#include "Classes/views/shared/LCardViewSmall.h"
#include "Classes/views/shared/LRewardsPreview.h"
#include "Classes/views/team/LBandAdjustmentView.h"
#include "engine/text/RichText.h"
#include "mlib/ccext/MScreenManager.h"
#include "mlib/ccext/MScrollView.h"

using namespace engine;

const LayoutLoader<LMailDetailView> LMailDetailViewLoader;

namespace {

LMemory& memory() {
    return *LMemory::SharedInstance();
}

/// Currencies and counters: their icon shows the sum, and opens nothing.
bool isCounter(unsigned type) {
    // The ranges rest on the order of LReward's types: one added between Cash and Energy, or
    // between BraveBadge and Renown, becomes a counter with no change here.
    return (type >= LReward::Cash && type <= LReward::Energy && type != LReward::Exp) || type == LReward::VipDays ||
           type == LReward::SpiritSoul || (type >= LReward::BraveBadge && type <= LReward::Renown);
}

}  // namespace

// Decides whether a tap on a reward opens anything. The list is separate from isCounter, so a new
// type has to be weighed for both.
bool social::hasRewardDetail(unsigned rewardType) {
    return rewardType == LReward::Card || rewardType == LReward::Equip || rewardType == LReward::Prop ||
           rewardType == LReward::Spirit || rewardType == LReward::Mount;
}

// For these types reloadData shows the fight-back button in place of the claim button.
// onFightBackTapped treats each of them but LEGEND_BATTLE_DAY as an arena fight, so a type added
// here needs a look there too.
bool social::canFightBack(unsigned mailType) {
    return mailType == LMail::ARENA_DEFENDED || mailType == LMail::ARENA_LOST || mailType == LMail::ARENA_RANK_LOST ||
           mailType == LMail::LEGEND_BATTLE_DAY;
}

void LMailDetailView::bind(Bindings& layout) {
    layout.member("placeholderScroll", placeholderScroll);
    layout.member("layerControl", layerControl);
    layout.member("scrollBody", scrollBody);
    layout.member("lblSubject", lblSubject);
    layout.member("lblFrom", lblFrom);
    layout.member("lblBody", lblBody);
    layout.member("lblTime", lblTime);
    layout.member("btnFightBack", btnFightBack);
    layout.member("btnAttachements", btnAttachements);
    layout.member("containerLayer", containerLayer);
    layout.member("attachementsLayer", attachementsLayer);
    layout.member("richTextPlaceHolder", richTextPlaceHolder);
    layout.members("viewCard", attachementsRewardViews);
    layout.members("lblNum", lblNums);
    layout.members("numLayer", numLayers);
    layout.tap("onCloseTapped", this, &LMailDetailView::onCloseTapped);
    layout.tap("onAttachementsTapped", this, &LMailDetailView::onAttachementsTapped);
    layout.tap("onFightBackTapped", this, &LMailDetailView::onFightBackTapped);
}

void LMailDetailView::onLoaded() {
    // The rich text is built here rather than bound from the layout, and takes over the
    // placeholder's size, anchor, position and parent.
    richText = RichText::create("", richTextPlaceHolder->width());
    richText->setContentSize(richTextPlaceHolder->contentSize());
    richText->setAnchorPoint(richTextPlaceHolder->anchorPoint());
    richText->setPosition(richTextPlaceHolder->position());
    richTextPlaceHolder->parent()->addChild(richText);
    scrollBody->setDirection(ScrollView::Direction::Vertical);
    scrollBody->setViewSize(scrollBody->contentSize());
    for (LCardViewSmall* icon : attachementsRewardViews) {
        icon->isIgnoreTips(false);
        icon->listener(this);
        icon->hideBGIfDataEmpty(true);
        icon->setBGVisible(false);
        icon->addEventListener(
            LCardViewSmall::EVENT_TAPPED, [this, icon] { showDetail(icon); }, this);
    }
}

void LMailDetailView::setTouchPriority(int priority) {
    FromLayout::setTouchPriority(priority);
    // richText is null until onLoaded has made it.
    if (richText) richText->setTouchPriority(priority);
}

void LMailDetailView::onEnterTransitionFinished() {
    FromLayout::onEnterTransitionFinished();
    reloadData();
    if (!mail_ || mail_->isRead()) return;
    auto* request = LMessageCenter::SharedInstance()->getMail(mail_);
    request->onSuccess([self = Ref(this)] {
        self->reloadData();
        // Sent although the view stays open: the mailbox row redraws on this event and can then
        // show the mail as read.
        self->dispatchEvent(EVENT_VIEW_CLOSED);
    });
    request->send();
}

void LMailDetailView::reloadData() {
    if (!mail_) return;
    // The scroll view takes the layer from wherever it is; taking it out here would lose it on a second fill.
    Layer* container = containerLayer;

    const std::string body = mail_->getBodyMessage();
    // Only the server's own notice may be markup, which then goes to the rich text alone. Any other body, also one
    // composed around another player's name, is plain text, never read as a format or as markup.
    const bool isRich = mail_->type() == LMail::FREE_TEXT && RichText::isMarkup(body);
    lblBody->setText(isRich ? "" : body);
    lblBody->setVisible(!isRich);
    richText->setVisible(isRich);
    Size textSize = lblBody->contentSize();
    if (isRich) {
        richText->setText(body);
        scrollBody->setContainer(container);
        const Point origin = scrollBody->convertToWorldSpace({0, 0});
        // The area is given in world coordinates and covers just the visible window, not the full
        // height of the text.
        richText->setTouchArea(Rect{origin.x, origin.y, scrollBody->viewSize().width, scrollBody->viewSize().height});
        textSize = richText->contentSize();
    }
    Point offset{0, 0};
    // Text taller than the window is shown from its top. With a window of 300 and text of 500, the
    // container grows to 500, the text is placed at y 500, and the offset is 300 - 500 = -200,
    // since y counts upward. Shorter text keeps an offset of 0.
    if (textSize.height > scrollBody->viewSize().height) {
        container->setContentSize(textSize);
        offset.y = scrollBody->viewSize().height - textSize.height;
        lblBody->setPositionY(textSize.height);
        richText->setPositionY(textSize.height);
    }
    scrollBody->setScroll(false);
    if (!isRich) scrollBody->setContainer(container);
    // The offset moves the container, so it comes after setContainer for both kinds of text.
    scrollBody->setContentOffset(offset);

    lblSubject->setText(mail_->getSubjectMessage());
    lblFrom->setText(mail_->getFrom());
    lblTime->setText(lutils::localTime(mail_->timestamp()));
    btnFightBack->setVisible(false);
    if (social::canFightBack(mail_->type())) {
        btnAttachements->setVisible(false);
        btnFightBack->setVisible(true);
    }
    showAttachements();
}

void LMailDetailView::showAttachements() {
    std::size_t filled = 0;
    const Array<LReward> rewards = mail_ ? mail_->attachementsRewards() : Array<LReward>();
    // Old rewards are cleared first, because the loop over the slots below takes a slot's data as
    // the sign that it is in use.
    for (LCardViewSmall* icon : attachementsRewardViews) icon->data(nullptr);
    // Four slots: what a mail carries beyond them is claimed with the rest, but not shown.
    for (std::size_t index = 0; rewards && index < rewards.size() && filled < SLOTS; ++index) {
        LReward* reward = rewards[index];
        if (!reward) break;
        LCardViewSmall* icon = attachementsRewardViews[filled];
        icon->data(reward);
        icon->btn()->setVisible(!isCounter(reward->type()));
        lblNums[filled]->setText(lutils::get_reward_num(reward));
        ++filled;
    }
    // With two rewards, slots 0 and 1 keep their numbers, and the slots after them lose both
    // number and button.
    for (std::size_t slot = 0; slot < SLOTS; ++slot) {
        const bool holds = attachementsRewardViews[slot]->data() != nullptr;
        numLayers[slot]->setVisible(holds);
        if (!holds) attachementsRewardViews[slot]->btn()->setVisible(false);
    }
    attachementsLayer->setVisible(true);
    // Without a mail filled is 0, so the test ends before mail_ is read.
    btnAttachements->setEnabled(filled > 0 && !mail_->claimed());
}

void LMailDetailView::showDetail(LCardViewSmall* icon) {
    LReward* reward = icon->data();
    if (!reward || !social::hasRewardDetail(reward->type())) return;
    LReward::showDetail(reward);
}

void LMailDetailView::onAttachementsTapped() {
    if (!mail_) return;
    auto* request = LMessageCenter::SharedInstance()->claimMail(mail_);
    request->lock(btnAttachements.get());
    // Only the attachments are drawn again, which turns the claim button off once the mail counts
    // as claimed. The preview takes its rewards from the reply, not from the mail.
    request->onSuccess([self = Ref(this)](LHttpResponse& reply) {
        self->showAttachements();
        LRewardsPreview::showRewardsPreview(1, reply.contextArray<LComplexReward>());
    });
    request->send();
}

void LMailDetailView::onFightBackTapped() {
    if (!mail_) return;
    // Handled before the count of arena attempts, which this kind of mail does not use.
    if (mail_->type() == LMail::LEGEND_BATTLE_DAY) return (void)MainScene::switchTab(TAB_LEGEND_GOD, nullptr, true);
    const LUserDailyInfo* daily = memory().dailyInfo();
    // With no attempts left the player is led to buy one; if the daily info is missing, the
    // request goes out all the same.
    if (daily && daily->getArenaTimesLeft() == 0) return lutils::buy_arena_attack();
    // The opponent is the mail's sender, and the band view opens only after the reply.
    auto* request = LMessageCenter::SharedInstance()->getArenaOpponent(mail_->fromId());
    request->onSuccess([] { LBandAdjustmentView::open(FIGHT_ARENA); });
    request->send();
}

void LMailDetailView::onCloseTapped() {
    dispatchEvent(EVENT_VIEW_CLOSED);
    mlib::MScreenManager::closePopup(this);
}
