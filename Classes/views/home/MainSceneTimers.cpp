// The checks that run while the main scene is on stage, and the broadcast ticker.

#include "Classes/memory/LMemory.h"
#include "Classes/module/LBroadcastMessage.h"
#include "Classes/module/LUserDailyInfo.h"
#include "Classes/network/LHttpRequest.h"
#include "Classes/network/LMessageCenter.h"
#include "Classes/network/ScreenHooks.h"
#include "Classes/utils/Animations.h"
#include "Classes/utils/ViewEvents.h"
#include "Classes/views/home/LEventsView.h"
#include "Classes/views/home/MainScene.h"
#include "engine/actions/Actions.h"
#include "engine/render/Sprite.h"
#include "mlib/ccext/MFontDefinition.h"
#include "mlib/ccext/MRichLabelTTF.h"
#include "mlib/ccext/MScreenManager.h"

using namespace engine;
using namespace engine::actions;

namespace {

// Four hours, 14400 seconds: a token this close to its expiry is renewed ahead of time.
constexpr long TOKEN_RENEWAL_MARGIN = 4 * 3600;
constexpr long POLL_INTERVAL = 300;
// The time a point of the text takes to cross the strip once, which fixes the speed whatever the
// length of the message.
constexpr float SECONDS_PER_STRIP = 8;
constexpr Color3 BROADCAST_COLOR{235, 206, 107};

/// In the background, and without an alert if it fails.
void sendQuietly(LHttpRequest* request) {
    request->onError([](LHttpResponse& reply) { reply.isErrorHandled(true); });
    request->sendInBackground();
}

// The anchor at the left middle makes the x position the label's left edge; the start and end
// points in showBroadcast depend on it. parse() comes after the font, size and text are set.
MRichLabelTTF* createBroadcastLabel(const std::string& markup) {
    const LMemory* memory = LMemory::SharedInstance();
    auto* label = MRichLabelTTF::create();
    label->fontFamily(memory->getFontDefinition(LabelType::Broadcast, "Textile", 24).fontName);
    label->setColor(BROADCAST_COLOR);
    label->fontSize(memory->language() == "ru-ru" ? 22 : 20);
    label->text(markup);
    label->setAnchorPoint({0, 0.5f});
    label->parse();
    return label;
}

}  // namespace

void MainScene::onEnterTransitionFinished() {
    LScene::onEnterTransitionFinished();
    updateArenaNotify();
    updateGrowthNotify();

    constexpr float AT_ONCE = 0.001f;
    schedule(&MainScene::showBroadcast, 3);
    schedule(&MainScene::checkToken, 5, AT_ONCE);
    schedule(&MainScene::checkCrossPVP, 2, 1);
    schedule(&MainScene::checkActivitiesNotify, 2, 1);

    auto* memory = LMemory::SharedInstance();
    // The exchange clears the flag before the event goes out, so one pending request gives one
    // STAGE_SHOWN even if a listener leads back here.
    if (std::exchange(stageShownPending, false)) memory->dispatchEvent(events::STAGE_SHOWN);
    memory->addEventListener(events::NEWBIE_SET_NAME_END, this, &MainScene::onNewbieNameSet);
}

void MainScene::showBroadcast() {
    // Checked before the next message is asked for, so none is fetched while another is still
    // crossing.
    if (broadcastShowing) return;
    LBroadcastMessage* message = LMemory::SharedInstance()->getNextBroadcastMessage();
    const Size strip = layerBroadcast()->contentSize();
    if (!message || strip.width <= 0) return;

    broadcastShowing = true;
    auto* label = createBroadcastLabel(message->getMessage());
    label->setPosition(strip.width, strip.height / 2);
    layerBroadcast()->addChild(label);

    constexpr float FADE_IN = 2, FADE_OUT = 0.3f;
    // The label travels its own width plus the strip's. A 600 wide label on a 400 wide strip needs
    // (600 + 400) / 400 * 8 = 20 seconds, and a short one still takes over 8, which keeps the
    // pause between the fades positive.
    const float seconds = (label->width() + strip.width) / strip.width * SECONDS_PER_STRIP;
    // The flag is cleared before removeSelf, since removing the label ends its actions and a later
    // step might not run.
    label->runAction(sequence(moveTo(seconds, {-label->width(), strip.height / 2}),
                              call([this] { broadcastShowing = false; }), removeSelf()));
    label->runAction(sequence(fadeIn(FADE_IN), delay(seconds - FADE_IN - FADE_OUT), fadeOut(FADE_OUT)));
}

void MainScene::checkToken() {
    const LMemory* memory = LMemory::SharedInstance();
    // With a server time of 100000, a token that expires at 114400 is left alone and one that
    // expires at 114399 is renewed.
    if (static_cast<long>(memory->tokenExpireAt()) >= memory->serverTime() + TOKEN_RENEWAL_MARGIN) return;
    auto* request = LMessageCenter::SharedInstance()->auth(memory->passwordHashed(), "", false);
    request->onSuccess([](LHttpResponse& reply) {
        // A ban arrives inside a successful reply, as a `forbidden_time` that is not null, so it
        // is looked for here and not in an error handler.
        const bool isBanned = !reply["forbidden_time"].isNull();
        if (isBanned) screens::restartAtBoot();
    });
    request->sendInBackground();
}

// Runs every two seconds and has two rhythms. With a nonzero status it waits for the refresh time
// from LMemory; with status 0 it asks at intervals of its own.
void MainScene::checkCrossPVP() {
    const LMemory* memory = LMemory::SharedInstance();
    const long now = memory->serverTime();
    if (memory->pvpStatus() != 0) {
        if (static_cast<long>(memory->pvpRefreshTime()) > now) return;
    } else {
        // The limit itself still waits: after a check at 1000, nothing is sent at 1300 and the
        // next request goes out from 1301.
        if (now - lastPvpCheckTime <= POLL_INTERVAL) return;
        lastPvpCheckTime = now;
    }
    sendQuietly(LMessageCenter::SharedInstance()->getPVPStatus());
}

void MainScene::checkActivitiesNotify() {
    const long now = LMemory::SharedInstance()->serverTime();
    if (now - lastActivitiesCheckTime > POLL_INTERVAL) {
        // Stamped before sending, so a failed request is not repeated until the next interval.
        lastActivitiesCheckTime = now;
        auto* center = LMessageCenter::SharedInstance();
        sendQuietly(center->getAllUserActivities());
        sendQuietly(center->getWelfareActivitiesAndUserWelfare());
        sendQuietly(center->getOpenSpecifiedInstanceZones());
        for (unsigned kind : {LMessageCenter::ARENA_RECORDS, LMessageCenter::PEAK_ARENA_RECORDS}) {
            auto* request = center->getDefenceRecords(kind);
            // Set before sendQuietly, which sends the request. Both kinds of record dispatch the
            // same event, so listeners can hear it twice in one round.
            request->onSuccess([] { LMemory::SharedInstance()->dispatchEvent(events::ARENA_RESET_NOTIFY); });
            sendQuietly(request);
        }
    }
    // Outside the interval, so the growth badge is refreshed on every two-second tick from data
    // already in memory.
    updateGrowthNotify();
}

void MainScene::updateGrowthNotify() {
    const LUserDailyInfo* today = LMemory::SharedInstance()->dailyInfo();
    // Daily info that has not been loaded counts as no free refresh, so the badge stays hidden.
    const bool hasFreeRefresh = today && today->influenceRefreshedCount() == 0;
    evolveNotify()->setVisible(hasFreeRefresh);
    if (hasFreeRefresh) lutils::run_notify_lantern_animate(evolveNotify());
}

void MainScene::onNewbieNameSet() {
    auto* request = LMessageCenter::SharedInstance()->getEvents();
    // Weak: a scene that has been replaced must not stay the running one for the sake of a reply.
    request->onSuccess([self = Weak<MainScene>(this)] {
        // The reply does not open the events itself; it starts a check that repeats until the
        // scene is clear.
        if (self) self->schedule(&MainScene::openEventsAfterNewbieIfNeed, 2);
    });
    request->send();
}

void MainScene::openEventsAfterNewbieIfNeed() {
    // Returns without unscheduling, so the check tries again two seconds later until the home tab
    // is on top and no popup is open.
    if (getCurTab() != TAB_HOME || !mlib::MScreenManager::isAllPopupsClosed()) return;
    const LMemory* memory = LMemory::SharedInstance();
    if (!memory->hasOpenedEvents() && memory->needAutoOpenEvents()) LEventsView::popUp();
    // Reached at the first clear moment, whether or not the events were opened, so the player is
    // not interrupted later.
    unschedule(&MainScene::openEventsAfterNewbieIfNeed);
}
