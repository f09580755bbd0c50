// The home stage's red dots, its row of notification entries and the polls behind them.

#include <algorithm>

#include "Classes/memory/LMemory.h"
#include "Classes/module/LGuild.h"
#include "Classes/module/LReward.h"
#include "Classes/module/LUser.h"
#include "Classes/module/LUserCard.h"
#include "Classes/module/LUserCustomGiftPack.h"
#include "Classes/module/LUserWorldBossStatus.h"
#include "Classes/network/LHttpRequest.h"
#include "Classes/network/LMessageCenter.h"
#include "Classes/specs/LConfig.h"
#include "Classes/specs/LDepositGiftPackSpec.h"
#include "Classes/specs/LMainSpec.h"
#include "Classes/specs/LSevenDayConfigsSpec.h"
#include "Classes/specs/LWorldBossSpec.h"
#include "Classes/specs/LWorldBossTimeSpec.h"
#include "Classes/utils/Animations.h"
#include "Classes/utils/OpenConditions.h"
#include "Classes/utils/TimeFormat.h"
#include "Classes/views/common/LAlertView.h"
#include "Classes/views/home/LHomeStage.h"
#include "Classes/views/home/MainScene.h"
#include "Classes/views/shared/LCardViewSmall.h"
#include "engine/controls/Button.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "mlib/c++/MLocalizationManager.h"
#include "mlib/c++/MLogger.h"
#include "mlib/ccext/MIAPShop.h"
#include "mlib/ccext/MNodeUtils.h"
#include "mlib/ccext/MScrollView.h"

using namespace engine;

namespace {

// No more entries than this stay in the row. Six of the eleven entries are never dropped by
// layoutNotification, so dropping the five spare ones is always enough to get down to seven.
constexpr long MOST_ENTRIES = 7;
// Distance between the positions of two neighbouring entries, in layout units.
constexpr double ENTRY_PITCH = 91.4;
// In seconds: it serves as a timer interval and as the divisor that finds the rest of a started
// minute.
constexpr unsigned MINUTE = 60;

LMemory& memory() {
    return *LMemory::SharedInstance();
}

bool isInGuild() {
    return memory().guild() && memory().guild()->guildId() != 0;
}

bool offersFirstCharge() {
    const auto* pack = LDepositGiftPackSpec::getFirstPayGiftPack();
    return pack && !pack->isCanReceive() && memory().isNicknameSettingPrompted();
}

void showArrowHint(Sprite* arrow, bool hasNews) {
    mlib::change_sprite_frame(arrow, hasNews ? "btn_arrow_7_notify.png" : "btn_arrow_7.png");
}

void showBossCard(LCardViewSmall* icon, unsigned bossId) {
    const auto* boss = LWorldBossSpec::getBossById(bossId);
    // An unknown boss gives no card, and the icon then keeps what it shows. A card that is not
    // null implies that `boss` is not null either, so the next line may read it.
    LMainSpec* card = boss ? LMainSpec::getCardById(boss->card_id()) : nullptr;
    // countTime comes here every second, so the icon is left alone while it already carries this
    // boss's card. Otherwise a new reward and card would be created each time.
    if (!card || (icon->data() && icon->data()->value() == boss->card_id())) return;
    icon->data(LReward::create(LUserCard::create(card)));
}

/// Asks the server again to credit the purchases that it has not confirmed. A receipt is a secret, and is not logged.
void resendStoreReceipts() {
    for (const MIAPTransaction& transaction : mlib::MIAPTask::getFinishedTransactions()) {
        mlib::logInfo("Pending transaction: " + transaction.t + ", " + transaction.p);
        memory().pendingTransactions().push_back(transaction);
    }
    // Walks a copy of the list, because the list belongs to the shared client state and a change
    // to it while requests go out would invalidate the loop. Each transaction has a request of its
    // own, so two credited purchases bring two alerts.
    for (const MIAPTransaction& transaction : std::vector(memory().pendingTransactions())) {
        auto* request = LMessageCenter::SharedInstance()->depositAppStore(transaction.r);
        request->onSuccess([] { LAlertView::ShowAlertWithText(mlib::tr("此前购买的金币已经到账。")); });
        request->onError([] { mlib::logError("Restoring IAP failed!"); });
        request->send();
    }
}

void addChristmasSnowOnButton(Layer* layer, Sprite* dot) {
    if (!layer) return;
    auto* snow = Sprite::create("christmas_button_menu.png");
    snow->setAnchorPoint({0.5f, 0.7f});
    snow->setPosition(layer->width() / 2, layer->height());
    layer->addChild(snow, 100);
    // Reads the z-order that addChild has just given the snow: 100 puts the dot at 101, one step
    // above it.
    if (dot) dot->setZOrder(snow->zOrder() + 1);
}

}  // namespace

// Has to run before startNotifications: setNotify and the layout methods use these nodes without
// testing them for null.
void LHomeStage::bindNotifications(Bindings& layout) {
    layout.member("notificationLayer", notificationLayer);
    layout.member("scrollView", scrollView);
    layout.member("friendMailInviteLayer", friendMailInviteLayer);
    layout.member("layerStart", layerStart);
    layout.member("layerSevenDay", layerSevenDay);
    layout.member("layerSignIn", layerSignIn);
    layout.member("layerCustomGiftPack", layerCustomGiftPack);
    layout.member("layerGuildChat", layerGuildChat);
    layout.member("layerMail", layerMail);
    layout.member("layerFirstCharge", layerFirstCharge);
    layout.member("layerReferral", layerReferral);
    layout.member("layerLegend", layerLegend);
    layout.member("layerCrossPVP", layerCrossPVP);
    layout.member("layerWorldBoss", layerWorldBoss);
    layout.member("layerAskForHelp", layerAskForHelp);
    layout.member("btnSevenDayPacks", btnSevenDayPacks);
    layout.member("btnMail", btnMail);
    layout.member("lblCustomGiftPackCD", lblCustomGiftPackCD);
    layout.member("cardBossIcon", cardBossIcon);
    layout.member("btnBossMask", btnBossMask);
    layout.member("layerFragment", layerFragment);
    layout.member("layerActivity", layerActivity);
    layout.member("layerGallery", layerGallery);

    layout.member("spriteMissionsNotify", spriteMissionsNotify);
    layout.member("spriteActivityNotify", spriteActivityNotify);
    layout.member("spriteFriendNotify", spriteFriendNotify);
    layout.member("spriteDreamlandNotify", spriteDreamlandNotify);
    layout.member("spriteGuildAppNotify", spriteGuildAppNotify);
    layout.member("spriteSpiritNotity", spriteSpiritNotity);
    layout.member("spriteMailNotify", spriteMailNotify);
    layout.member("spriteBossNotify", spriteBossNotify);
    layout.member("spriteSevenDayNotify", spriteSevenDayNotify);
    layout.member("spriteAskHelpNotify", spriteAskHelpNotify);
    layout.member("spriteGuildChatlNotify", spriteGuildChatlNotify);
    layout.member("spriteLegendNotify", spriteLegendNotify);
    layout.member("spriteCrossPVPNotify", spriteCrossPVPNotify);
    layout.member("spriteSignInNotify", spriteSignInNotify);
}

void LHomeStage::startNotifications() {
    // The timer below fires for the first time after two seconds, so this call fills the dots and
    // the row at once.
    checkNotify();
    schedule(&LHomeStage::checkNotify, 2);
    schedule(&LHomeStage::checkGuildChat, MINUTE);
    const LUser* player = memory().hostProfile();
    // The level is read only here. A player who reaches it later gets this poll when
    // startNotifications next runs.
    if (player && player->level() >= LConfig::sharedInstance()->openLevelWorldBoss())
        schedule(&LHomeStage::updateFriendsBossStatus, MINUTE);
    // Lays out the row as soon as the pack changes, without waiting for the next two-second check.
    memory().addEventListener(LMemory::EVENT_CUSTOM_GIFT_PACK_UPDATED, this, &LHomeStage::layoutNotification);
    resendStoreReceipts();

    // The animation is started once for each dot, hidden or not. The checks that follow only
    // switch visibility, so they do not restart it.
    for (Sprite* dot :
         {spriteMissionsNotify, spriteActivityNotify, spriteFriendNotify, spriteDreamlandNotify, spriteGuildAppNotify,
          spriteMailNotify, spriteBossNotify, spriteSevenDayNotify, spriteAskHelpNotify, spriteGuildChatlNotify,
          spriteLegendNotify, spriteSpiritNotity, spriteCrossPVPNotify, spriteSignInNotify})
        lutils::run_notify_lantern_animate(dot);
}

void LHomeStage::checkNotify() {
    // The request goes out in the background, so the two calls below still work with the state as
    // it is now. Its answer shows up in a later check.
    refreshLegendStatusIfNeed();
    setNotify();
    layoutNotification();
}

// ---- Red dots ----

void LHomeStage::setNotify() {
    // Reads only the client state and sends nothing, so a dot is as fresh as the last reply stored
    // there. The world boss dot is not set here, since countTime looks after it every second.
    LMemory& state = memory();
    spriteMissionsNotify->setVisible(state.hasEventsNotify());
    spriteFriendNotify->setVisible(state.hasFriendNotify());
    spriteGuildAppNotify->setVisible(state.hasGuildAppNotify() || state.hasGuildCheckinedNotify() ||
                                     state.hasGuildBossNotify());
    spriteSpiritNotity->setVisible(state.hasSpiritNotify());
    spriteLegendNotify->setVisible(state.hasLegendNotify());
    spriteCrossPVPNotify->setVisible(state.hasCrossPVPNotify());
    spriteMailNotify->setVisible(state.hasNewMail());
    spriteGuildChatlNotify->setVisible(state.hasGuildChatNotify());
    spriteSevenDayNotify->setVisible(LSevenDayConfigsSpec::isCanReceivePacks());
    spriteAskHelpNotify->setVisible(state.hasAskHelpNotify());
    spriteActivityNotify->setVisible(state.hasActivitiesNotify());
    // Must come last, because the arrows are derived from the visibility that the dots have just
    // been given.
    setSpecialArrowButton();
}

/// An arrow shows that the other page has news.
void LHomeStage::setSpecialArrowButton() {
    // Page 1 looks at the dots behind the right arrow and page 2 at the one behind the left arrow.
    // On any other page both arrows keep their current image.
    const int page = viewScrollButtons->getCurrentPage();
    if (page == 1) showArrowHint(right.sprite, spriteFriendNotify->isVisible() || spriteDreamlandNotify->isVisible());
    if (page == 2) showArrowHint(left.sprite, spriteSpiritNotity->isVisible());
}

// ---- The row of entries ----

std::vector<Layer*> LHomeStage::notificationEntries() const {
    // The order here is the order on screen: the first visible entry takes index 0, at the right
    // end, and the others follow to its left.
    return {layerSevenDay, layerSignIn, layerCustomGiftPack, layerGuildChat, layerMail,      layerFirstCharge,
            layerReferral, layerLegend, layerCrossPVP,       layerWorldBoss, layerAskForHelp};
}

void LHomeStage::layoutNotification() {
    friendMailInviteLayer()->setVisible(true);
    layerSevenDay->setVisible(!LSevenDayConfigsSpec::isReceiveAllPacks());
    layerSignIn->setVisible(memory().shouldShowSignIn());
    // This runs every two seconds. launchCustomGiftPack returns at once if the entry is already
    // visible, so the count-down is not started over.
    if (memory().shouldShowCustomGiftPack())
        launchCustomGiftPack();
    else
        layerCustomGiftPack->setVisible(false);
    layerGuildChat->setVisible(isInGuild());
    layerMail->setVisible(true);
    layerFirstCharge->setVisible(offersFirstCharge());
    layerReferral->setVisible(memory().referralVisible());
    layerLegend->setVisible(memory().legendVisible());
    layerCrossPVP->setVisible(memory().crossPVPVisible());
    // This flag and worldBossActive are only read here. startWorldBoss and countTime set them, and
    // a change reaches the row with the next layout.
    layerWorldBoss->setVisible(worldBossOpened);
    layerAskForHelp->setVisible(worldBossActive);

    const std::vector<Layer*> entries = notificationEntries();
    // The spare entries are given up in this order, and the count is taken anew before each one.
    // With all eleven visible, the referral, first charge, guild chat and ask-for-help entries go
    // (11, 10, 9, 8), and the world boss stays because seven are left. A spare entry that is
    // already hidden does not change the count, so the loop moves on to the next.
    for (Layer* spare : {layerReferral, layerFirstCharge, layerGuildChat, layerAskForHelp, layerWorldBoss}) {
        const long shown = std::count_if(entries.begin(), entries.end(), std::mem_fn(&Node::isVisible));
        if (shown > MOST_ENTRIES) spare->setVisible(false);
    }
    layoutNotificationPos();
}

void LHomeStage::layoutNotificationPos() {
    // The index advances only for visible entries, so a hidden one leaves no gap. This has to
    // follow every change of visibility.
    int index = 0;
    for (Layer* entry : notificationEntries()) {
        if (entry->isVisible()) entry->setPosition(getNotificationPosition(index++));
    }
}

/// Counted from the row's right end.
Point LHomeStage::getNotificationPosition(int index) {
    // The start is moved to the layer's current width on each call, so a change of width is picked
    // up. With a width of 700, index 0 lies at x = 700 and index 2 at 700 - 2 * 91.4 = 517.2.
    layerStart->setPositionX(friendMailInviteLayer()->width());
    return {static_cast<float>(layerStart->positionX() - index * ENTRY_PITCH), layerStart->positionY()};
}

// ---- Polls ----

void LHomeStage::refreshLegendStatusIfNeed() {
    // Nothing is sent while the known end still lies ahead. Once it is reached, checkNotify causes
    // a request every two seconds until a reply has stored a later end.
    if (static_cast<long>(memory().legendEndTime()) > memory().serverTime()) return;
    LMessageCenter::SharedInstance()->getLegendStatus()->sendInBackground();
}

void LHomeStage::checkGuildChat() {
    // Membership is tested at each tick, so joining or leaving a guild needs no change to the
    // timer.
    if (!isInGuild()) return;
    auto* center = LMessageCenter::SharedInstance();
    center->getGuildMembers()->sendInBackground();
    center->getGuildChatMessages(memory().maxChatId())->sendInBackground();
}

void LHomeStage::updateFriendsBossStatus() {
    // No background refresh is made while the tab for these requests is itself open.
    if (MainScene::getCurTab() == TAB_FRIEND_ASK_FOR_HELP) return;
    auto* request = LMessageCenter::SharedInstance()->refreshAttackRecord();
    // The reply arrives later, so the callback captures the dot and not the stage, and asks the
    // client state anew at that time.
    request->onSuccess([dot = spriteAskHelpNotify] { dot->setVisible(memory().hasAskHelpNotify()); });
    request->onError([](LHttpResponse& reply) {
        // Only a network error is reported and marked as handled here. Other codes pass on
        // unmarked.
        if (reply.returnCode() != RC_NETWORK_ERROR) return;
        LAlertView::ShowAlert(mlib::tr("网络错误，请重试！"), "", mlib::tr("重试"), "");
        reply.isErrorHandled(true);
    });
    request->sendInBackground();
}

// ---- The world boss ----

void LHomeStage::startWorldBoss() {
    worldBossOpened = lutils::checkOpenConditionsForWorldBoss(false);
    // If the conditions are not met now, countTime is not scheduled, and the boss card, its dot
    // and worldBossActive get no updates from here.
    if (!worldBossOpened) return;
    const auto status = LWorldBossTimeSpec::isStartWorldBoss();
    showBossCard(cardBossIcon, status.bossId);
    worldBossActive = status.running;
    schedule(&LHomeStage::countTime, 1);
}

void LHomeStage::countTime() {
    const auto status = LWorldBossTimeSpec::isStartWorldBoss();
    showBossCard(cardBossIcon, status.bossId);
    const LUserWorldBossStatus* own = memory().worldBossStatus();
    // Having no hit points left counts as beaten only with a battle ability above zero. A record
    // with 0 for both therefore does not hide the dot.
    const bool isBeaten = own && own->battleAbility() > 0 && own->hpLeft() <= 0;
    // The extended phase keeps the ask-for-help entry in the row, but the dot below needs the
    // running phase.
    worldBossActive = status.running || status.extended;
    spriteBossNotify->setVisible(status.running && !isBeaten);
}

// ---- The custom gift pack's count-down ----

void LHomeStage::launchCustomGiftPack() {
    // layoutNotification calls this again and again. Without this test each call would set up the
    // one-shot timer once more.
    if (layerCustomGiftPack->isVisible()) return;
    // Comes before the update, which may find no time left and hide the entry again through
    // finishCustomGiftPack. In the opposite order the entry would reappear.
    layerCustomGiftPack->setVisible(true);
    updateTimeForCustomGiftPack();
    // The label shows minutes, so the ticks start when the next one is full.
    if (const auto* pack = memory().userCustomGiftPack())
        scheduleOnce(&LHomeStage::customGiftPackFixTime, pack->getRemainVisibleTime() % MINUTE);
}

void LHomeStage::customGiftPackFixTime() {
    // The timer is set before the update, because the update may end the pack and remove that
    // timer. The other way round, it would go on ticking after the end. The direct call is needed
    // since the timer first fires a minute later.
    schedule(&LHomeStage::updateTimeForCustomGiftPack, MINUTE);
    updateTimeForCustomGiftPack();
}

void LHomeStage::updateTimeForCustomGiftPack() {
    const LUserCustomGiftPack* pack = memory().userCustomGiftPack();
    // A missing pack counts as one with no time left, so both end the count-down.
    const unsigned seconds = pack ? pack->getRemainVisibleTime() : 0;
    if (seconds == 0) return finishCustomGiftPack();
    // While the time is unknown the entry stays and the label keeps its text.
    if (seconds != LUserCustomGiftPack::UNKNOWN_TIME)
        lblCustomGiftPackCD->setText(lutils::format_count_down_1(seconds, true));
}

void LHomeStage::finishCustomGiftPack() {
    layerCustomGiftPack->setVisible(false);
    unschedule(&LHomeStage::updateTimeForCustomGiftPack);
    // Closes the gap in the row at once instead of at the next check.
    layoutNotification();
}

void LHomeStage::addChristmas() {
    addChristmasSnowOnButton(layerFragment, nullptr);
    // Only this button passes a dot, which is then raised above the snow.
    addChristmasSnowOnButton(layerActivity, spriteActivityNotify);
    addChristmasSnowOnButton(layerGallery, nullptr);
}
