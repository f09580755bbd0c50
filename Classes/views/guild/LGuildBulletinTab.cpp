/*
 * Shows the guild hall tab with two pages, bulletin and events. The tab keeps the page number in
 * selectedPage, and its reloadData() shows and reloads that page and sets the notification dots.
 * The bulletin page shows the text in a scrolling label, swaps in a text box for editing, and
 * handles the daily check-in. Check-in state lives in the daily info in LMemory, so it is written
 * there first and the views are then redrawn from it, the tab through the
 * GUILD_BULLETIN_TAB_REFRESH event.
 */
#include "Classes/views/guild/LGuildBulletinTab.h"

#include "Classes/memory/LMemory.h"
#include "Classes/module/GuildRole.h"
#include "Classes/module/LComplexReward.h"
#include "Classes/module/LGuild.h"
#include "Classes/module/LReward.h"
#include "Classes/module/LUserDailyInfo.h"
#include "Classes/module/LUserGuildInfo.h"
#include "Classes/network/LMessageCenter.h"
#include "Classes/specs/LConfig.h"
#include "Classes/utils/Animations.h"
#include "Classes/utils/Guild.h"
#include "Classes/views/guild/GuildLooks.h"
#include "Classes/views/guild/LGuildEventsView.h"
#include "Classes/views/home/MainScene.h"
#include "Classes/views/shared/LCardViewSmall.h"
#include "Classes/views/shared/LCardViewSmallWithNum.h"
#include "Classes/views/shared/LRewardsPreview.h"
#include "Classes/views/shared/LTabButton.h"
#include "Classes/views/shared/LTabTop.h"
#include "engine/actions/Actions.h"
#include "mlib/c++/MLocalizationManager.h"
#include "mlib/ccext/MScreenManager.h"
#include "mlib/ccext/MScrollView.h"

using namespace engine;
using namespace engine::actions;

const LayoutLoader<LGuildBulletinTab> LGuildBulletinTabLoader;
const LayoutLoader<LGuildBulletinView> LGuildBulletinViewLoader;

namespace {

constexpr int LONGEST_BULLETIN = 999;
constexpr float EVENTS_CHECK_SECONDS = 3;
constexpr float ARROW_BOB = 10;
constexpr float ARROW_SECONDS = 0.5f;
constexpr unsigned RENOWN = 24;
constexpr float FRENCH_TITLE_MARGIN = 35;

LMemory& memory() {
    return *LMemory::SharedInstance();
}

// Missing daily info counts as not checked in, so the button and the dot are shown.
bool isCheckedIn() {
    const LUserDailyInfo* daily = memory().dailyInfo();
    return daily && daily->guildIsCheckined();
}

LComplexReward* todaysReward() {
    const LUserDailyInfo* daily = memory().dailyInfo();
    return daily ? daily->guildCheckinedReward() : nullptr;
}

void showDot(Sprite* dot, bool shown) {
    // Ends the earlier animation first, so that repeated calls don't run several on the same dot.
    dot->stopAllActions();
    dot->setVisible(shown);
    if (shown) lutils::run_notify_lantern_animate(dot);
}

std::string bulletinText() {
    const LGuild* guild = memory().guild();
    return guild ? mlib::tr(guild->bulletin()) : "";
}

}  // namespace

// ---- The bulletin ----

void LGuildBulletinView::bind(Bindings& layout) {
    layout.member("textBulletin", textBulletin);
    layout.member("btnEditControl", btnEditControl);
    layout.member("btnCheckin", btnCheckin);
    layout.member("rewardView1", rewardView1);
    layout.member("rewardView2", rewardView2);
    layout.member("spriteQuestion", spriteQuestion);
    layout.member("lblCheckined", lblCheckined);
    layout.member("layerHolder", layerHolder);
    layout.member("scrollView", scrollView);
    layout.member("layerControlView", layerControlView);
    layout.member("lblTips", lblTips);
    layout.member("spriteArrow", spriteArrow);
    layout.tap("onCheckinTapped", this, &LGuildBulletinView::onCheckinTapped);
    layout.tap("onEditTapped", this, &LGuildBulletinView::onEditTapped);
}

void LGuildBulletinView::onLoaded() {
    textBulletin->setMaxLength(LONGEST_BULLETIN);
    textBulletin->setDelegate(this);
    rewardView1->reward(LReward::create(RENOWN, LConfig::sharedInstance()->signInRewardRenown()));
    rewardView1->reloadData();
    for (LCardViewSmallWithNum* view : {rewardView1.get(), rewardView2.get()}) {
        LCardViewSmall* icon = view->viewCard();
        icon->listener(this);
        icon->isIgnoreTips(false);
        icon->addEventListener(
            LCardViewSmall::EVENT_TAPPED,
            [icon] {
                // The second card has no reward while the question mark is shown, and a tap on it
                // then does nothing.
                if (icon->data()) LReward::showDetail(icon->data());
            },
            this);
    }
    showRewards();
    showBulletin();
    textBulletin->setEnabled(false);
    textBulletin->setVisible(false);
    btnEditControl->setVisible(false);
    scrollView->setAnchorPoint({0, 0});
    layerControlView->setAnchorPoint({0, 0});
    scrollView->setDirection(ScrollView::Direction::Vertical);
    scrollView->setViewSize(layerHolder->contentSize());
    // The arrow depends on the scroll position, so it is worked out again on each scroll event.
    scrollView->addEventListener(MScrollView::EVENT_SCROLLING, this, &LGuildBulletinView::updateSpriteArrow);
    // Up 10 in half a second and back down 10 in the next, so the arrow ends each round where it
    // began and doesn't drift.
    spriteArrow->runAction(
        repeatForever(sequence(moveBy(ARROW_SECONDS, {0, ARROW_BOB}), moveBy(ARROW_SECONDS, {0, -ARROW_BOB}))));
}

void LGuildBulletinView::onEnterTransitionFinished() {
    InLayout::onEnterTransitionFinished();
    showBulletin();
    lblTips->setText(bulletinText());
    // Comes after the label has its text, since the layout has to suit the new text.
    setScrollView();
    reloadData();
}

void LGuildBulletinView::showBulletin() {
    textBulletin->setText(bulletinText());
}

void LGuildBulletinView::showRewards() {
    if (LComplexReward* reward = todaysReward()) {
        spriteQuestion->setVisible(false);
        rewardView2->reward(reward->reward());
    } else {
        spriteQuestion->setVisible(true);
        rewardView2->reward(nullptr);
    }
    rewardView2->reloadData();
}

void LGuildBulletinView::reloadData() {
    setScrollView();
    updateSpriteArrow();
    // A reload during editing must not hide the text box or bring back the edit button, so both
    // are left alone until editing ends.
    if (!editing()) {
        textBulletin->setVisible(false);
        const LUserGuildInfo* membership = memory().guildInfo();
        const unsigned role = membership ? membership->role() : GUILD_ROLE_MEMBER;
        btnEditControl->setVisible(role == GUILD_ROLE_FOUNDER || role == GUILD_ROLE_CONSULTANT);
    }
    btnCheckin->setVisible(!isCheckedIn());
    btnCheckin->setEnabled(!isCheckedIn());
    lblCheckined->setVisible(isCheckedIn());
    rewardView1->reward(LReward::create(RENOWN, LConfig::sharedInstance()->signInRewardRenown()));
    rewardView1->reloadData();
    showRewards();
}

void LGuildBulletinView::setScrollView() {
    guild::layOutTips(scrollView, layerControlView, lblTips);
}

void LGuildBulletinView::updateSpriteArrow() {
    // Text that fits needs no arrow. With text 300 high in a view 200 high, the arrow shows while
    // the offset is below its maximum and goes once the end is reached.
    if (lblTips->height() <= scrollView->viewSize().height) return spriteArrow->setVisible(false);
    spriteArrow->setVisible(scrollView->contentOffset().y < scrollView->maxContentOffset().y);
}

void LGuildBulletinView::onEditTapped() {
    editing(true);
    layerControlView->setVisible(false);
    textBulletin->setVisible(true);
    textBulletin->setEnabled(true);
    textBulletin->setFocus();
}

void LGuildBulletinView::textViewReturn(mlib::MTextView* view) {
    // Has to come before reloadData(), which would otherwise take the page as still being edited
    // and skip the edit button.
    editing(false);
    LMessageCenter::SharedInstance()->updateBulletin(view->getText())->send();
    loseFocus();
    reloadData();
    view->keyboardDidHide();
}

// Shared by textViewReturn() and by the tab on its way to the events page. showBulletin() fills
// the box even while it is hidden, so copying its text doesn't blank the label when no edit took
// place.
void LGuildBulletinView::loseFocus() {
    // The new text shows at once, before the server's answer.
    lblTips->setText(textBulletin->getText());
    textBulletin->setVisible(false);
    textBulletin->setEnabled(false);
    layerControlView->setVisible(true);
}

void LGuildBulletinView::onCheckinTapped() {
    auto* request = LMessageCenter::SharedInstance()->checkin();
    request->onSuccess([self = Ref(this)](LHttpResponse& reply) {
        // Set before the event below goes out, because the tab's reload reads it to hide the
        // check-in button and the dot.
        if (LUserDailyInfo* daily = memory().dailyInfo()) daily->guildIsCheckined(1);
        self->btnCheckin->setEnabled(false);
        self->btnCheckin->setVisible(false);
        self->lblCheckined->setVisible(true);
        self->dispatchEvent(GUILD_BULLETIN_TAB_REFRESH);
        const Array<LComplexReward> rewards = memory().handleComplexRewards(reply["rewards"], false);
        // The second reward is the day's own; a reply without one leaves the question mark.
        if (LComplexReward* todays = rewards.at(1)) {
            // Stored in the daily info first, since showRewards() reads the reward from there and
            // not from the reply.
            if (LUserDailyInfo* daily = memory().dailyInfo()) daily->guildCheckinedReward(todays);
            self->showRewards();
        }
        LRewardsPreview::showRewardsPreview(1, rewards);
    });
    request->send();
}

// The two reward cards get their tooltip on the left, with its size and the card's scale. A
// control that is neither card falls back to the centre of the screen.
mlib::MToolTipPlacement LGuildBulletinView::onPrepareShowToolTip(mlib::MControl* control) {
    for (LCardViewSmallWithNum* view : {rewardView1.get(), rewardView2.get()}) {
        if (control != view->viewCard()) continue;
        const Node* tooltip = control->tooltip();
        return {mlib::MToolTipPosition::Left, tooltip ? tooltip->contentSize() : Size{}, control->scaleX()};
    }
    return {mlib::MToolTipPosition::ScreenCenter, {0, 0}, 0};
}

// ---- The tab ----

void LGuildBulletinTab::bind(Bindings& layout) {
    layout.member("tabTop", tabTop);
    layout.member("viewBulletin", viewBulletin);
    layout.member("viewEvents", viewEvents);
    layout.member("btnBulletin", btnBulletin);
    layout.member("btnEvent", btnEvent);
    layout.member("spriteCheckinNotify", spriteCheckinNotify);
    layout.member("spriteEventsNotify", spriteEventsNotify);
    layout.tap("onBulletinTapped", [this] {
        // Without a guild there is no bulletin to show, so the tap leads to the guild switch
        // instead.
        if (!memory().guild()) return lutils::switch_to_guild();
        if (selectedPage != 1) return;
        selectedPage = 0;
        reloadData();
    });
    layout.tap("onEventTapped", this, &LGuildBulletinTab::onEventTapped);
    layout.tap("onCloseTapped", [] { MainScene::switchTab(TAB_HOME, nullptr, true); });
    layout.tap("onGuildChatTapped", lutils::open_guild_chat_view);
}

void LGuildBulletinTab::onLoaded() {
    tabTop->tabTop()->adjustBtnBG(2);
    viewBulletin->addEventListener(LGuildBulletinView::GUILD_BULLETIN_TAB_REFRESH, this,
                                   &LGuildBulletinTab::reloadData);
    schedule(&LGuildBulletinTab::checkNewEvents, EVENTS_CHECK_SECONDS);
    // French is the one language whose word here outgrows the tab.
    if (memory().language() == "fr-fr") {
        Node* title = btnBulletin->titleNode();
        // A button 135 wide leaves 100 after the margin of 35, so a title 125 wide is scaled to
        // 0.8. A title that already fits isn't enlarged.
        const float scale = (btnBulletin->width() - FRENCH_TITLE_MARGIN) / title->width();
        if (scale < 1) title->setScale(scale);
    }
}

void LGuildBulletinTab::onEnterTransitionFinished() {
    FromLayout::onEnterTransitionFinished();
    reloadData();
}

// Both pages and both buttons are set from selectedPage, so changing the page means setting that
// number and calling this.
void LGuildBulletinTab::reloadData() {
    viewBulletin->setVisible(selectedPage == 0);
    viewEvents->setVisible(selectedPage == 1);
    btnBulletin->setSelected(selectedPage == 0);
    btnEvent->setSelected(selectedPage == 1);
    if (selectedPage == 0) {
        tabTop->updateBG(LTabTopWithBG::BG_DEFAULT);
        viewBulletin->reloadData();
    } else {
        tabTop->updateBG(LTabTopWithBG::BG_YELLOW);
        viewEvents->reloadData();
    }
    showDot(spriteCheckinNotify, !isCheckedIn());
    showEventsDot();
}

void LGuildBulletinTab::showEventsDot() {
    showDot(spriteEventsNotify, memory().hasGuildNewEventsNotify());
}

void LGuildBulletinTab::checkNewEvents() {
    // Acts only when the dot disagrees with the stored flag; restarting it on every check would
    // begin its animation anew every 3 seconds. On the events page the dot is left alone.
    if (selectedPage != 1 && spriteEventsNotify->isVisible() != memory().hasGuildNewEventsNotify()) showEventsDot();
}

void LGuildBulletinTab::onEventTapped() {
    if (selectedPage == 1) return;
    selectedPage = 1;
    // Closes the text box before the page is hidden, so that the label is back when the player
    // returns.
    viewBulletin->loseFocus();
    if (memory().hasGuildNewEventsNotify()) {
        auto* request = LMessageCenter::SharedInstance()->readGuildEvents();
        // Hides the dot when the server confirms that the events were read.
        request->onSuccess([self = Ref(this)] { self->spriteEventsNotify->setVisible(false); });
        request->send();
    }
    reloadData();
}
