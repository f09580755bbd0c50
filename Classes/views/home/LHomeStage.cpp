/*
 * Ties the home layout to its members and tap handlers, and runs the paging of the village.
 * onLoaded relies on members that bind has filled: it moves two layers into scroll views, sets
 * touch priorities and registers listeners. A tap on an arrow goes through turnToPage to the
 * scroll view, whose page event comes back to onButtonScrolled; that refreshes page number and
 * arrows and lets the guide play a step that waited for the page. Locks are applied on each entry,
 * the notifications start when the transition has finished, and onExit stops the timers and drops
 * the listeners on LMemory.
 */
#include "Classes/views/home/LHomeStage.h"

#include "Classes/memory/Hubs.h"
#include "Classes/memory/LMemory.h"
#include "Classes/network/LHttpRequest.h"
#include "Classes/network/LMessageCenter.h"
#include "Classes/specs/LCampaignConfigSpec.h"
#include "Classes/utils/ForwardPage.h"
#include "Classes/utils/Guild.h"
#include "Classes/utils/LayoutAdjusters.h"
#include "Classes/utils/OpenConditions.h"
#include "Classes/utils/Store.h"
#include "Classes/utils/ViewEvents.h"
#include "Classes/views/common/LAlertView.h"
#include "Classes/views/common/LControlButton.h"
#include "Classes/views/home/Entrances.h"
#include "Classes/views/home/LVillageScenery.h"
#include "Classes/views/home/MainScene.h"
#include "Classes/views/home/ScreenHooks.h"
#include "Classes/views/shared/LCardViewSmall.h"
#include "engine/actions/Actions.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "mlib/c++/MLocalizationManager.h"
#include "mlib/ccext/MScreenManager.h"
#include "mlib/ccext/MScrollView.h"

using namespace engine;
using namespace engine::actions;

const LayoutLoader<LHomeStage> LHomeStageLoader;

namespace {

constexpr int STAGE_PRIORITY = 10;
constexpr int CHILD_PRIORITY = 12;
constexpr Size NOTIFICATION_ROW{660, 114};
constexpr Size VILLAGE_VIEW{560, 300};
constexpr unsigned HERO_CARDS = 3;
constexpr unsigned SPIRITS_PAGE = 1;
// The one reply code that enterGuild treats as an answer instead of a failure: it leads to the tab
// for joining or creating a guild.
constexpr unsigned short RC_HAS_NO_GUILD = 20009;

// The callback holds the tab by value, so it stays valid long after the binding call has returned.
auto tabOpener(MainTab tab) {
    return [tab] { MainScene::switchTab(tab); };
}

auto tabOpener(MainTab tab, unsigned context) {
    return [tab, context] { MainScene::switchTab(tab, tabNumber(context)); };
}

void openEquipment() {
    screens::openTeamEquipment();
}

// Filters and selection are cleared before the tab is pushed, so nothing left from an earlier
// visit shapes what it opens with.
void openGrowth() {
    resetGrowthFilters();
    clearEvolveSelection();
    MainScene::pushTab(TAB_GROWTH);
}

void openMissions() {
    lutils::switch_tab_for_events(EVENT_SLOT_DAILY_ACTIVE);
    reportMenu("menu.Events");
}

// The index is read at the tap and not when the handler is bound, so it follows the activities
// visible at that moment.
void openActivities() {
    MainScene::switchTab(TAB_ACTIVITIES, tabNumber(LMemory::SharedInstance()->getFirstVisibleActivityIndex()));
}

void openSpirits() {
    if (lutils::checkOpenConditionsForSpirit(true)) MainScene::switchTab(TAB_SPIRIT_ENTRY, tabNumber(SPIRITS_PAGE));
}

// Asks the server about membership first, and its reply decides which screen opens. Both handlers
// are attached before the request is sent.
void enterGuild() {
    auto* request = LMessageCenter::SharedInstance()->isJoinGuild();
    request->onSuccess([] { lutils::switch_to_guild(); });
    request->onError([](LHttpResponse& reply) {
        // Set ahead of the branch, so it covers a missing guild and a real failure alike; this
        // handler answers both itself.
        reply.isErrorHandled(true);
        if (reply.returnCode() == RC_HAS_NO_GUILD)
            MainScene::switchTab(TAB_GUILD_JOIN_CREATE);
        else
            LAlertView::ShowAlertWithText(mlib::tr("网络错误，请重试！"));
    });
    request->send();
}

}  // namespace

// The side completes each layout name: "Left" gives spriteLeft, btnLeft, btnLeftFix and
// spriteLineLeft. Renaming one in the layout breaks the match here.
void LHomeStage::Arrow::bind(Bindings& layout, const std::string& side) {
    layout.member("sprite" + side, sprite);
    layout.member("btn" + side, button);
    layout.member("btn" + side + "Fix", fixButton);
    layout.member("spriteLine" + side, line);
}

// The line is left out on purpose: the paging handlers show and hide it through its opacity.
void LHomeStage::Arrow::setVisible(bool visible) {
    sprite->setVisible(visible);
    button->setVisible(visible);
    fixButton->setVisible(visible);
}

void LHomeStage::bind(Bindings& layout) {
    layout.member("scenery", scenery);
    layout.member("bandLayer", bandLayer);
    layout.member("bandView", bandView);
    layout.member("viewScrollButtons", viewScrollButtons);
    layout.member("viewHome", viewHome);
    layout.member("layerDirection", layerDirection);
    layout.member("lblPage", lblPage);
    left.bind(layout, "Left");
    right.bind(layout, "Right");
    // The arrow button and its Fix twin share one handler, so a tap on either turns the page the
    // same way.
    for (const char* handler : {"onLeftTapped", "onLeftFixTapped"}) layout.tap(handler, this, &LHomeStage::onLeft);
    for (const char* handler : {"onRightTapped", "onRightFixTapped"}) layout.tap(handler, this, &LHomeStage::onRight);
    bindEntrances(layout);
    bindLocks(layout);
    bindNotifications(layout);
}

// None of these handlers captures the stage; they hold at most a tab and its context. What depends
// on the player's state is looked up when the tap comes.
void LHomeStage::bindEntrances(Bindings& layout) {
    layout.tap("onCampaignTapped", [] { MainScene::switchToStage(STAGE_CAMPAIGN, tabNumber(CAMPAIGN_NORMAL)); });
    layout.tap("onGalleryTapped", tabOpener(TAB_GALLERY));
    layout.tap("onEquipViewTapped", openEquipment);
    layout.tap("onGrowthViewTapped", openGrowth);
    layout.tap("onBagTapped", [] { openBag(tabNumber(HERO_CARDS)); });
    layout.tap("onFragmentTapped", tabOpener(TAB_FRAGMENTS));
    layout.tap("onMissionsTapped", openMissions);
    layout.tap("onQuestTapped", tabOpener(TAB_QUESTS));
    layout.tap("onActivityTapped", openActivities);
    layout.tap("onReferralTapped", tabOpener(TAB_ACTIVITIES, ACTIVITY_IDX_INVITATION_CODE));
    layout.tap("onChargeTapped", tabOpener(TAB_ACTIVITIES, ACTIVITY_IDX_DEPOSIT_GIFT_PACK));
    layout.tap("onDiamondBoxTapped", tabOpener(TAB_ACTIVITIES, ACTIVITY_IDX_DIAMOND_BOX));
    layout.tap("onSevenDayTapped", tabOpener(TAB_SEVEN_DAY_LOGIN));
    layout.tap("onSignInTapped", tabOpener(TAB_EVENTS, EVENT_SLOT_SIGN_IN));
    layout.tap("onCustomGiftPackTapped", [] { lutils::open_custom_gift_pack_view(); });
    layout.tap("onMailTapped", tabOpener(TAB_MAIL));
    layout.tap("onFriendTapped", tabOpener(TAB_FRIEND_MAIL));
    layout.tap("onHelpTapped", tabOpener(TAB_FRIEND_ASK_FOR_HELP));
    layout.tap("onLegendTapped", tabOpener(TAB_LEGEND_GOD));
    layout.tap("onCrossPVPTapped", tabOpener(TAB_CROSS_PVP));
    layout.tap("onMountTapped", tabOpener(TAB_MOUNT_TRAIN));
    layout.tap("onDreamlandTapped", tabOpener(TAB_DREAMLAND));
    layout.tap("onSpiritTapped", openSpirits);
    layout.tap("onGuildTapped", enterGuild);
    layout.tap("onGuildChatTapped", lutils::open_guild_chat_view);
}

void LHomeStage::onLoaded() {
    for (Layer* entry : {layerCustomGiftPack, layerSignIn, layerWorldBoss, layerAskForHelp}) entry->setVisible(false);
    cardBossIcon->isShowForm(false);
    if (LMemory::SharedInstance()->isInChristmasTime()) addChristmas();
    setUpScrollViews();
    showPageNumber();
    setUpTouches();

    auto* memory = LMemory::SharedInstance();
    memory->addEventListener(events::STAGE_SHOWN, this, &LHomeStage::onStageShown);
    memory->addEventListener(
        events::INVITE_SUCCESS, [this] { layerReferral->setVisible(false); }, this);
    cardBossIcon->addEventListener(LCardViewSmall::EVENT_TAPPED, std::function<void()>(tabOpener(TAB_WORLD_BOSS)),
                                   this);
}

void LHomeStage::setUpScrollViews() {
    scrollView->setViewSize(NOTIFICATION_ROW);
    scrollView->setDirection(ScrollView::Direction::Horizontal);
    scrollView->setScroll(false);
    // The layout has already given this layer a parent, so it must leave that one before the
    // scroll view takes it as its container. The same goes for viewHome below.
    friendMailInviteLayer()->removeFromParent(false);
    scrollView->setContainer(friendMailInviteLayer());
    scrollView->setTouchEnabled(false);

    viewScrollButtons->setViewSize(VILLAGE_VIEW);
    viewScrollButtons->setDirection(ScrollView::Direction::Horizontal);
    // A page is 560 / 2 = 280 wide, half of the view, so one turn moves the village by half of
    // what is in sight.
    viewScrollButtons->setPageSize({VILLAGE_VIEW.width / 2, VILLAGE_VIEW.height});
    viewScrollButtons->setScroll(true);
    viewHome()->removeFromParent(false);
    viewScrollButtons->setContainer(viewHome());
    viewScrollButtons->addEventListener(MScrollView::EVENT_PAGE_CHANGED, this, &LHomeStage::onButtonScrolled);
    viewScrollButtons->addEventListener(MScrollView::EVENT_START_SCROLLING, this, &LHomeStage::onButtonsStartScrolling);
    // Passes the offset on during the scrolling itself, so the scenery moves along with the
    // buildings instead of jumping when the page arrives.
    viewScrollButtons->addEventListener(
        MScrollView::EVENT_SCROLLING, [this] { scenery->follow(viewScrollButtons->contentOffset().x); }, this);

    // The village runs on to the window's edges, and glows reach beyond the row.
    viewScrollButtons->setClipsToBounds(false);
    scrollView->setClipsToBounds(false);
}

void LHomeStage::setUpTouches() {
    // A drag that starts on a building moves the village.
    viewHome()->forEachDescendant([](Node* node) {
        if (auto* button = cast<Button>(node)) button->setSwallowsTouches(false);
    });
    btnMail->setSwallowsTouches(false);
    // The pass over all children comes before the settings for single nodes; run later, it would
    // overwrite the priorities given to the boss card and its mask.
    mlib::MScreenManager::setTouchPriorityForAllChildren(this, CHILD_PRIORITY);
    setTouchPriority(STAGE_PRIORITY);

    // Read after the pass above, so the offsets build on the value it left. From 12, the card's
    // button gets 11 and the mask 10.
    const int iconPriority = cardBossIcon->btn()->touchPriority();
    cardBossIcon->btn()->setTouchPriority(iconPriority - 1);
    cardBossIcon->btnSwallowsTouches(true);
    btnBossMask->setTouchPriority(iconPriority - 2);
    // The mask does not swallow, so a touch that it receives can still reach the card's button.
    btnBossMask->setSwallowsTouches(false);
}

void LHomeStage::onEnter() {
    Layer::onEnter();
    applyLocks();
    startWorldBoss();
    layoutNotification();
    spriteBossNotify->setVisible(false);
}

void LHomeStage::onEnterTransitionFinished() {
    Layer::onEnterTransitionFinished();
    // Sets the arrows for the first page without asking the scroll view; from then on
    // onButtonScrolled keeps them right.
    left.setVisible(false);
    right.setVisible(true);
    for (Arrow* arrow : {&left, &right}) {
        arrow->line->setOpacity(0);
        // One pulse takes 0.7 + 0.7 = 1.4 seconds and repeats without end.
        arrow->sprite->runAction(repeatForever(sequence(fadeOut(0.7f), fadeIn(0.7f))));
    }
    startNotifications();
}

void LHomeStage::onExit() {
    unschedule(&LHomeStage::countTime);
    unschedule(&LHomeStage::updateFriendsBossStatus);
    // LMemory is shared and does not go away with the stage, so its events must stop calling a
    // stage that has left.
    LMemory::SharedInstance()->removeEventListenerFor(this);
    Layer::onExit();
}

// ---- Paging ----

void LHomeStage::showPageNumber() {
    lblPage->setText(format("%d/%d", viewScrollButtons->getCurrentPage(), viewScrollButtons->getTotalPage()));
}

void LHomeStage::onButtonsStartScrolling() {
    for (Arrow* arrow : {&left, &right}) {
        // A fade-out from the last page turn may still be running, and would pull the opacity down
        // against the new fade-in.
        arrow->line->stopAllActions();
        arrow->line->runAction(fadeIn(0.1f));
    }
}

void LHomeStage::onButtonScrolled() {
    showPageNumber();
    for (Arrow* arrow : {&left, &right}) arrow->line->runAction(fadeTo(0.3f, 0));
    left.setVisible(viewScrollButtons->isCanSwitchToPrePage());
    right.setVisible(viewScrollButtons->isCanSwitchToNextPage());
    // Here a step continues that revealOnPage put off until its page was reached. The arrows are
    // set before it.
    playStepForPage(viewScrollButtons->getCurrentPage());
    setSpecialArrowButton();
}

// Pages count from 1. A request during a scroll is dropped, not queued.
void LHomeStage::turnToPage(int page) {
    if (viewScrollButtons->isScrolling()) return;
    onButtonsStartScrolling();
    viewScrollButtons->switchPage(page, true);
}

// Shares the height left between the bars. With height 960, top bars 150, bottom bar 100 and bands
// 700, room is 10 and gap 5. With bands of 740, room is -30: gap becomes 0 and the top margin
// shrinks to 150 - 5 - 30 = 115, so the excess goes up under the top bars while the bottom margin
// stays at 100.
void LHomeStage::adJustPosition() {
    constexpr float OVERLAP = -5;
    const MainScene* main = MainScene::getRunningView();
    if (!main) return;
    notificationLayer->setAnchorPoint({0.5f, 1});
    viewScrollButtons->setAnchorPoint({0.5f, 1});

    const float topBars = main->layerBroadcast()->height() + main->viewInfoPanel()->height();
    const float bottomBar = main->layerNav()->height();
    const float bands = notificationLayer->height() + bandLayer()->height() + viewScrollButtons->height() + OVERLAP;
    const float room = height() - topBars - bottomBar - bands;
    const float gap = std::max(room, 0.f) / 2;
    lutils::set_auto_prefer_vertical(this, nullptr, notificationLayer, bandLayer(), viewScrollButtons,
                                     topBars + OVERLAP + std::min(room, 0.f), bottomBar + gap, 0, gap);
    // The arrows' layer is not among the bands placed above, so it has to be moved to the
    // village's new height afterwards.
    layerDirection->setPositionY(viewScrollButtons->positionY());
}
