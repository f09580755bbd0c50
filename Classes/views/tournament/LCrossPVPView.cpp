/*
 * Asks the server for the tournament status and shows the one panel or line of text that fits it.
 * Both the status reply and the sign-up reply go through take, which stores status, end time and
 * context, and then reloadData, which hides the panels and shows the right one from those fields.
 * A timer ticks each second towards the end time and passes the tick to the visible panel. When
 * the time is up it stops, and either the status is asked for again or, after the tournament, the
 * player goes back to the home tab.
 */
#include "Classes/views/tournament/LCrossPVPView.h"

#include "Classes/memory/LMemory.h"
#include "Classes/network/LHttpRequest.h"
#include "Classes/network/LMessageCenter.h"
#include "Classes/specs/LConfig.h"
#include "Classes/utils/Animations.h"
#include "Classes/utils/LayoutAdjusters.h"
#include "Classes/utils/Names.h"
#include "Classes/utils/Tabs.h"
#include "Classes/views/common/LAlertView.h"
#include "Classes/views/home/MainScene.h"
#include "Classes/views/tournament/CrossPVPPanels.h"
#include "engine/render/Scale9Sprite.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "mlib/c++/MEvent.h"
#include "mlib/c++/MLocalizationManager.h"

using mlib::tr;

const LayoutLoader<LCrossPVPView> LCrossPVPViewLoader;

namespace {

// The status numbers as the server sends them, so they cannot be renumbered here alone. SIGNED_UP,
// 2, is the number PVPCells.cpp tests as PREPARATION. A value outside the list leaves the panels
// hidden.
enum : unsigned {
    NOT_ELIGIBLE = 1,
    SIGNED_UP = 2,
    SIGN_UP_OPEN = 3,
    NOT_TAKING_PART = 4,
    BETWEEN_ROUNDS = 5,
    KNOCKED_OUT = 6,
    FIGHT_COMING = 7,
    OVER = 8,
};

constexpr float TICK_SECONDS = 1;
constexpr float TIPS_MARGIN = 50;

LMemory& memory() {
    return *LMemory::SharedInstance();
}

// Must name the same statuses that reloadData shows with viewPVPDetail, or the count-down would go
// to a hidden panel or miss the visible one.
bool showsRounds(unsigned status) {
    return status == SIGNED_UP || status == BETWEEN_ROUNDS || status == FIGHT_COMING;
}

}  // namespace

void LCrossPVPView::bind(engine::Bindings& layout) {
    layout.member("bg1", bg1);
    layout.member("layerTips", layerTips);
    layout.member("layerRecord", layerRecord);
    layout.member("spriteRecordNotify", spriteRecordNotify);
    layout.member("spriteBg", spriteBg);
    layout.member("lblDes", lblDes);
    layout.member("lblTitle", lblTitle);
    layout.member("viewSignUp", viewSignUp);
    layout.member("viewPVPDetail", viewPVPDetail);
    layout.member("viewChampion", viewChampion);
    layout.tap("onCloseTapped", this, &LCrossPVPView::onCloseTapped);
    layout.tap("onRecordTapped", this, &LCrossPVPView::onRecordTapped);
}

void LCrossPVPView::onLoaded() {
    // Nothing is known before the first reply, so everything that depends on the status starts out
    // hidden.
    for (engine::Node* node : std::initializer_list<engine::Node*>{layerTips, layerRecord, spriteRecordNotify, bg1,
                                                                   viewSignUp, viewPVPDetail, viewChampion})
        node->setVisible(false);
    // The sign-up reply arrives as this event and already carries the new status, so no second
    // request is needed.
    viewSignUp->addEventListener(LSignUpView::EVENT_PVP_HAS_SIGN_UP, this, &LCrossPVPView::onSignUpPVP);
}

void LCrossPVPView::onEnterTransitionFinished() {
    Layer::onEnterTransitionFinished();
    lutils::run_notify_lantern_animate(spriteRecordNotify);
    getPVPStatus();
}

// Reads the form that both replies share. count_down is a moment in server time, not a duration,
// and the context is copied so that it outlives the reply.
void LCrossPVPView::take(JsonView reply) {
    status = reply["status"].asUInt();
    countDownEnd = reply["count_down"].asUInt();
    context = reply["context"].raw();
}

void LCrossPVPView::getPVPStatus() {
    auto* request = LMessageCenter::SharedInstance()->getPVPStatus();
    request->isBackground(false);
    request->onSuccess([self = Ref(this)](LHttpResponse& reply) {
        self->take(reply.jsonValue());
        // The timer starts only once a reply has given it an end to count to.
        self->schedule(&LCrossPVPView::countDown, TICK_SECONDS);
        self->reloadData();
    });
    request->onError([self = Ref(this)](LHttpResponse& reply) {
        // Only a network failure gets the retry prompt and is marked as handled here; other codes
        // are left as they came.
        if (reply.returnCode() != RC_NETWORK_ERROR) return;
        LAlertView::ShowAlert(tr("网络错误，请重试！"), "", tr("重试"), "",
                              [self](const std::string&) { self->getPVPStatus(); });
        reply.isErrorHandled(true);
    });
    request->send();
}

// With an end of 1000 and a server time of 990, 10 seconds are left and the panel is updated. At
// 1000 nothing is left and the phase is over.
void LCrossPVPView::countDown() {
    const long left = static_cast<long>(countDownEnd) - memory().serverTime();
    if (left > 0) {
        if (showsRounds(status)) viewPVPDetail->countDown();
        if (status == SIGN_UP_OPEN) viewSignUp->countDown();
        return;
    }
    // Stopped before the new request, so that further ticks do not send more while the reply is on
    // its way. A successful reply schedules it again.
    unschedule(&LCrossPVPView::countDown);
    if (status == OVER) {
        MainScene::switchTab(TAB_HOME);
    } else {
        getPVPStatus();
    }
}

void LCrossPVPView::reloadData() {
    for (engine::Node* node :
         std::initializer_list<engine::Node*>{layerTips, layerRecord, bg1, viewSignUp, viewPVPDetail, viewChampion})
        node->setVisible(false);
    lblTitle->setText(tr("Vorlash War"));
    const JsonView view(context);
    switch (status) {
        case NOT_ELIGIBLE: {
            bg1->setVisible(true);
            layerTips->setVisible(true);
            // A gate of {3, 5} prints as 3-5. A part that is not configured prints as 0 instead of
            // being read past the end of the list.
            const auto gate = LConfig::sharedInstance()->openCrossPVP();
            lblDes->setText(mlib::trf("历练副本 %u-%u 通关后，您才能报名参加Vorlash War。",
                                      gate.size() > 0 ? gate[0] : 0u, gate.size() > 1 ? gate[1] : 0u));
            layOutTips();
            break;
        }
        case SIGNED_UP:
        case BETWEEN_ROUNDS:
        case FIGHT_COMING:
            viewPVPDetail->setVisible(true);
            // The parameters go in before reloadData, which draws from them.
            viewPVPDetail->setParams(status, countDownEnd, context);
            viewPVPDetail->reloadData();
            break;
        case SIGN_UP_OPEN:
            bg1->setVisible(true);
            viewSignUp->endTime(countDownEnd);
            viewSignUp->reloadData();
            viewSignUp->setVisible(true);
            break;
        case NOT_TAKING_PART: showDoNotParticipate(); break;
        case KNOCKED_OUT:
            layerTips->setVisible(true);
            layerRecord->setVisible(true);
            // The notice shows while the count of records read differs from the current one;
            // opening the records tab makes them equal.
            spriteRecordNotify->setVisible(memory().readPVPRecords() != memory().curPVPRecords());
            lblDes->setText(mlib::trf("您在%s中，惜败于%s，请下次再战！",
                                      lutils::get_pvp_round_name(view["round"].asUInt()),
                                      view["oppo_name"].asString()));
            layOutTips();
            break;
        case OVER:
            // A tournament that ended without a champion shows the same line as not taking part.
            // Returning here keeps the champion title from being set.
            if (!view["has_champion"].asBool()) return showDoNotParticipate();
            lblTitle->setText(tr("冠军"));
            bg1->setVisible(true);
            viewChampion->setVisible(true);
            viewChampion->setParams(status, countDownEnd, context);
            viewChampion->reloadData();
            break;
        default: break;
    }
}

// Call it after lblDes has its text, so that the layout works on the final text.
void LCrossPVPView::layOutTips() {
    lutils::set_auto_prefer_vertical(layerTips, spriteBg, lblDes, nullptr, nullptr, TIPS_MARGIN, TIPS_MARGIN, 0, 0);
}

void LCrossPVPView::showDoNotParticipate() {
    bg1->setVisible(true);
    layerTips->setVisible(true);
    lblDes->setText(tr("您未参加本次Vorlash War"));
    layOutTips();
}

// The body lives only for the dispatch, which is why take copies what it needs. The timer from the
// status reply is still running and from here on counts to the new end.
void LCrossPVPView::onSignUpPVP(mlib::MEvent* event) {
    if (const auto* body = event->context<Json::Value>()) take(*body);
    reloadData();
}

void LCrossPVPView::onCloseTapped() {
    MainScene::switchTab(TAB_HOME);
}

void LCrossPVPView::onRecordTapped() {
    MainScene::switchTab(TAB_CROSS_PVP_RECORDS);
}
