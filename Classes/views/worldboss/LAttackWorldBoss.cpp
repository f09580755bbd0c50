/*
 * Draws the attack pane from two sources, the schedule window and the boss status held in LMemory,
 * and keeps it current with one-second timers. Entering the pane requests a fresh status, and a
 * successful reply leads to reloadData, which stops the timers, derives a PanelState and starts
 * the timers that state needs. Each timer works out its remaining seconds anew instead of
 * subtracting one, and returns to reloadData when its boundary is passed. A tap on the attack
 * button leads on to the team views, or to an offer to buy when no attacks are left.
 */
#include "Classes/views/worldboss/LAttackWorldBoss.h"

#include <algorithm>

#include "Classes/memory/LMemory.h"
#include "Classes/module/LOtherUser.h"
#include "Classes/module/LUser.h"
#include "Classes/module/LUserCard.h"
#include "Classes/module/LUserFormation.h"
#include "Classes/module/LUserWorldBossStatus.h"
#include "Classes/network/LHttpRequest.h"
#include "Classes/network/LHttpResponse.h"
#include "Classes/network/LMessageCenter.h"
#include "Classes/specs/LConfig.h"
#include "Classes/specs/LMainSpec.h"
#include "Classes/specs/LWorldBossSpec.h"
#include "Classes/specs/LWorldBossTimeSpec.h"
#include "Classes/utils/Balances.h"
#include "Classes/utils/Blockers.h"
#include "Classes/utils/LayoutAdjusters.h"
#include "Classes/utils/OpenConditions.h"
#include "Classes/utils/TimeFormat.h"
#include "Classes/views/common/LAlertView.h"
#include "Classes/views/common/LTextTooltipView.h"
#include "Classes/views/team/LBandAdjustmentView.h"
#include "Classes/views/team/LCandidatesView.h"
#include "Classes/views/worldboss/WorldBossRules.h"
#include "engine/render/ProgressTimer.h"
#include "engine/text/BitmapLabel.h"
#include "mlib/c++/MLocalizationManager.h"
#include "mlib/ccext/MRemoteSprite.h"

using namespace engine;
using worldboss::PanelState;

const LayoutLoader<LAttackWorldBoss> LAttackWorldBossLoader;

namespace {

constexpr float TICK_SECONDS = 1.0f;
// How long the screen stays blocked after an accepted attack tap, so that a quick second tap does
// not open the next view twice.
constexpr float TAP_GUARD_SECONDS = 0.3f;
constexpr float TIPS_MARGIN = 20;

LMemory* memory() {
    return LMemory::SharedInstance();
}

LConfig* config() {
    return LConfig::sharedInstance();
}

// The clamp has to come before the cast: -5 seconds turned straight into a 32-bit unsigned would
// read 4294967291, while here it is shown as zero.
std::string countDown(long long seconds) {
    return lutils::format_count_down_1(static_cast<unsigned>(std::max(seconds, 0LL)), false);
}

// Seconds until the found boss leaves, measured against server time and not the device clock.
// Callers take zero or less as over and clamp it before storing or showing it.
long long bossLifeLeft(const LUserWorldBossStatus& status) {
    return worldboss::lifeLeft(status.discoverTime(), config()->worldBossLife(), memory()->serverTime());
}

// The cool-down belongs to the pair of attack record and user id in the status, so a status found
// by someone else is looked up under that user's id.
long long coolDownOf(const LUserWorldBossStatus& status) {
    return worldboss::coolDownLeft(status.getAttackRecord(), status.userId(), config()->worldBossCD(),
                                   memory()->serverTime());
}

}  // namespace

void LAttackWorldBoss::bind(Bindings& layout) {
    layout.member("spriteBossImage", spriteBossImage);
    layout.member("lblBossName", lblBossName);
    layout.member("layerTips", layerTips);
    layout.member("spriteBg", spriteBg);
    layout.member("lblAttackBossTip", lblAttackBossTip);
    layout.member("lblRemainTimeTip", lblRemainTimeTip);
    layout.member("lblInvasionRemainingTimeValue", lblInvasionRemainingTimeValue);
    layout.member("layerShowDetail", layerShowDetail);
    layout.member("lblBattleValue", lblBattleValue);
    layout.member("lblRemainingBloodProgress", lblRemainingBloodProgress);
    layout.member("lblPrograssBarValue", lblPrograssBarValue);
    layout.member("layerProgress", layerProgress);
    layout.member("lblRemainingTimeValue", lblRemainingTimeValue);
    layout.member("layerAttackChances", layerAttackChances);
    layout.member("lblAttackChanges", lblAttackChanges);
    layout.member("layerCDTime", layerCDTime);
    layout.member("lblCDTimeValue", lblCDTimeValue);
    layout.member("btnAttack", btnAttack);
    layout.tap("onAttackTapped", this, &LAttackWorldBoss::onAttackTapped);
}

void LAttackWorldBoss::onLoaded() {
    // Nothing is known about the boss yet, so both panels and the life label stay hidden until the
    // first successful reply in onEnterTransitionFinished.
    layerTips()->setVisible(false);
    layerShowDetail()->setVisible(false);
    lblRemainingTimeValue()->setVisible(false);
    lblRemainingBloodProgress()->setImage("pb_red_2.png");
    // The bar is anchored at its left edge and changes only in width, so lost hit points shorten
    // it from the right.
    lblRemainingBloodProgress()->setMidpoint({0, 0});
    lblRemainingBloodProgress()->setBarChangeRate({1, 0});
}

void LAttackWorldBoss::onEnterTransitionFinished() {
    Layer::onEnterTransitionFinished();
    const LUserWorldBossStatus* held = memory()->worldBossStatus();
    // A status already in memory may belong to another user's boss, so its owner is the one
    // refreshed. Without one the player's own id is asked for.
    const unsigned ownerId = held ? held->userId() : memory()->hostProfile()->userId();
    auto* request = LMessageCenter::SharedInstance()->refreshWorldBossStatusById(ownerId);
    // The Ref keeps the pane alive until the reply arrives, even if the player has left it by
    // then. Both panels are shown here, and reloadData then hides the one that does not fit the
    // state.
    request->onSuccess([self = Ref(this)] {
        self->layerTips()->setVisible(true);
        self->layerShowDetail()->setVisible(true);
        self->lblRemainingTimeValue()->setVisible(true);
        self->reloadData();
    });
    request->send();
}

void LAttackWorldBoss::stopTimers() {
    unschedule(&LAttackWorldBoss::updatedKillBossTime);
    unschedule(&LAttackWorldBoss::updatedRemainingBossTime);
    unschedule(&LAttackWorldBoss::updatedCDTime);
}

/// A schedule without a row for its boss shows no picture and no name.
void LAttackWorldBoss::showBoss(unsigned bossId) {
    const LWorldBossSpec* boss = LWorldBossSpec::getBossById(bossId);
    LMainSpec* card = boss ? LMainSpec::getCardById(boss->card_id()) : nullptr;
    spriteBossImage()->setSrc(card ? LUserCard::create(card)->srcLarge() : "");
    lblBossName()->setText(boss ? boss->name() : "");
}

// Rebuilds the whole pane for the current state. It may be called at any time, including from
// inside a timer's own callback, because it first drops every timer and then schedules those it
// needs.
void LAttackWorldBoss::reloadData() {
    // Without this a timer of the former state would go on running, for instance the life
    // count-down after the boss has gone.
    stopTimers();
    const LWorldBossTimeSpec::Status window = LWorldBossTimeSpec::isStartWorldBoss();
    showBoss(window.bossId);
    // Kept so that updatedKillBossTime can notice when the window opens or closes.
    isEventRunning = window.running;

    const LUserWorldBossStatus* status = memory()->worldBossStatus();
    worldboss::BossFacts facts{.isEventRunning = window.running};
    // A battle ability of 0 counts as no boss found. The facts then carry only the event flag and
    // leave the rest at their defaults.
    if (status && status->battleAbility() != 0) {
        // Set before showAlive runs, since showLifeLeft prints this field. A life overrun by 5
        // seconds comes out as 0, not -5.
        bossTimeLeft = static_cast<int>(std::max(bossLifeLeft(*status), 0LL));
        facts = {window.running, status->battleAbility(), bossTimeLeft, status->hpLeft()};
    }
    const PanelState state = worldboss::panelState(facts);
    // Every state but Alive shows the tips panel and follows the schedule window. Alive follows
    // the boss's life and cool-down through the timers started in showAlive.
    if (state != PanelState::Alive) {
        eventCountDown = window.seconds;
        layerTips()->setVisible(true);
        layerShowDetail()->setVisible(false);
        lblRemainingTimeValue()->setVisible(false);
        schedule(&LAttackWorldBoss::updatedKillBossTime, TICK_SECONDS);
    }
    const bool showsCountDown = state == PanelState::Waiting || state == PanelState::NoBoss;
    lblRemainTimeTip()->setVisible(showsCountDown);
    lblInvasionRemainingTimeValue()->setVisible(showsCountDown);
    lblAttackBossTip()->setVisible(state != PanelState::Waiting);
    // Without a boss there is nothing to attack.
    if (showsCountDown) btnAttack()->setVisible(false);
    switch (state) {
        case PanelState::Waiting:
            lblRemainTimeTip()->setText(mlib::tr("入侵倒计时"));
            lblInvasionRemainingTimeValue()->setText(countDown(eventCountDown));
            break;
        case PanelState::NoBoss:
            lblAttackBossTip()->setText(
                mlib::tr("进入精英副本有几率发现“Noxwal”组织成员，找到后可点击下方攻击按钮进行多次攻击。"));
            lblRemainTimeTip()->setText(mlib::tr("活动结束倒计时"));
            lblInvasionRemainingTimeValue()->setText(countDown(eventCountDown));
            break;
        case PanelState::Expired:
            // The same state covers two endings, told apart by the hit points: some left means the
            // boss got away, none means it was killed.
            lblAttackBossTip()->setText(status->hpLeft() > 0
                                            ? mlib::tr("由于太久没有被击败，BOSS已经回归老巢休整了，请下次再来吧！")
                                            : mlib::tr("击杀成功！相应的奖励已经发送到您的邮箱。"));
            btnAttack()->setVisible(true);
            btnAttack()->setEnabled(false);
            break;
        case PanelState::Killed:
            lblAttackBossTip()->setText(mlib::tr("击杀成功！相应的奖励已经发送到您的邮箱。"));
            btnAttack()->setEnabled(false);
            break;
        case PanelState::Alive: showAlive(); break;
    }
    // Comes last because the labels are stacked by what the switch has just written and shown.
    layOutTips();
}

// Fills the detail panel. It reads the status without a null check, so it may only be called for
// PanelState::Alive, which reloadData derives from a held status, and after bossTimeLeft has been
// set.
void LAttackWorldBoss::showAlive() {
    const LUserWorldBossStatus* status = memory()->worldBossStatus();
    layerTips()->setVisible(false);
    layerShowDetail()->setVisible(true);
    lblRemainingTimeValue()->setVisible(true);
    lblBattleValue()->setText(std::to_string(status->battleAbility()));
    showAttacks();
    schedule(&LAttackWorldBoss::updatedRemainingBossTime, TICK_SECONDS);
    showLifeLeft();

    cdTimeLeft = static_cast<int>(std::max(coolDownOf(*status), 0LL));
    const bool isCoolingDown = cdTimeLeft > 0;
    // The attacks left and the cool-down take turns: exactly one of the two layers is visible, and
    // the button can be pressed only while the cool-down is not running.
    layerAttackChances()->setVisible(!isCoolingDown);
    layerCDTime()->setVisible(isCoolingDown);
    btnAttack()->setVisible(true);
    btnAttack()->setEnabled(!isCoolingDown);
    if (isCoolingDown) {
        lblCDTimeValue()->setText(countDown(cdTimeLeft));
        schedule(&LAttackWorldBoss::updatedCDTime, TICK_SECONDS);
    }
    const int hpMax = status->hpMax();
    // Multiplying by 100.0f first keeps the division in floating point: 300 of 1200 hit points
    // give 25 percent, where whole numbers would make 300 / 1200 zero. A maximum of 0 yields an
    // empty bar instead of a division by zero.
    lblRemainingBloodProgress()->setPercentage(hpMax == 0 ? 0.0f : status->hpLeft() * 100.0f / hpMax);
    lblPrograssBarValue()->setText(mlib::trf("%d/%d", status->hpLeft(), hpMax));
}

void LAttackWorldBoss::showAttacks() {
    const LUserWorldBossStatus* status = memory()->worldBossStatus();
    lblAttackChanges()->setText(mlib::trf("攻击 (%d/%d)", status->fightLeft(), config()->worldBossTimes()));
}

void LAttackWorldBoss::showLifeLeft() {
    lblRemainingTimeValue()->setText(mlib::trf("剩余时间：%s", countDown(bossTimeLeft)));
}

void LAttackWorldBoss::layOutTips() {
    lutils::set_auto_prefer_vertical(layerTips(), spriteBg(), lblAttackBossTip(), lblRemainTimeTip(),
                                     lblInvasionRemainingTimeValue(), TIPS_MARGIN, TIPS_MARGIN, 0, 0);
}

// Runs in the states without a living boss. It reads the schedule afresh on each tick, so the
// count-down cannot drift from it.
void LAttackWorldBoss::updatedKillBossTime(float) {
    const LWorldBossTimeSpec::Status window = LWorldBossTimeSpec::isStartWorldBoss();
    eventCountDown = window.seconds;
    // The window has just opened or closed, which changes the boss, the texts and the button and
    // not just the number, so the whole pane is rebuilt.
    if (window.running != isEventRunning) {
        reloadData();
        isEventRunning = window.running;
    }
    lblRemainTimeTip()->setText(mlib::tr(isEventRunning ? "活动结束倒计时" : "入侵倒计时"));
    lblInvasionRemainingTimeValue()->setText(countDown(eventCountDown));
}

void LAttackWorldBoss::updatedRemainingBossTime(float) {
    const LUserWorldBossStatus* status = memory()->worldBossStatus();
    // A status that has vanished from memory counts as a life of 0, which ends this timer on the
    // same tick.
    bossTimeLeft = status ? static_cast<int>(bossLifeLeft(*status)) : 0;
    showLifeLeft();
    if (bossTimeLeft <= 0) {
        unschedule(&LAttackWorldBoss::updatedRemainingBossTime);
        reloadData();
    }
}

void LAttackWorldBoss::updatedCDTime(float) {
    const LUserWorldBossStatus* status = memory()->worldBossStatus();
    // A vanished status ends the cool-down as well. Otherwise the value may pass below zero
    // between two ticks, hence the test for zero or less further down.
    cdTimeLeft = status ? static_cast<int>(coolDownOf(*status)) : 0;
    lblCDTimeValue()->setText(countDown(cdTimeLeft));
    if (cdTimeLeft <= 0) {
        btnAttack()->setEnabled(true);
        unschedule(&LAttackWorldBoss::updatedCDTime);
        // Brings the attacks left back in place of the cool-down, as long as the boss is still
        // alive.
        reloadData();
    }
}

// Without a status the tap does nothing. With no attacks left it turns into the offer to buy one,
// before the screen is blocked or the owner is stored.
void LAttackWorldBoss::onAttackTapped() {
    const LUserWorldBossStatus* status = memory()->worldBossStatus();
    if (!status) return;
    if (status->fightLeft() <= 0) return offerAttack();
    lutils::disable_fullscreen(TAP_GUARD_SECONDS);
    // Stored before either team view opens, so that the boss's owner is already in memory when the
    // fight is prepared.
    memory()->worldBossOwner(status->userId());
    // Players who do not yet meet the conditions in openStageFriend skip the choice of a candidate
    // and go straight to their own line-up.
    if (!lutils::checkOpenConditions(config()->openStageFriend())) return LBandAdjustmentView::open(FIGHT_WORLD_BOSS);
    LCandidatesView::offer(FIGHT_WORLD_BOSS);
}

void LAttackWorldBoss::offerAttack() {
    offerBoughtAttack([self = Ref(this)] { self->reloadData(); });
}

// The price is read once, so the sum in the question is also the one checked against the player's
// cash. The callback is copied into the request and runs only after a successful purchase;
// declining, too little cash or a failed request leaves it uncalled.
void LAttackWorldBoss::offerBoughtAttack(std::function<void()> afterPurchase) {
    const unsigned price = config()->worldBossBuy();
    const auto buy = [afterPurchase = std::move(afterPurchase), price] {
        // Checked on confirmation and not before the question, so the cash counted is what the
        // player holds at that moment.
        if (!lutils::check_cash(static_cast<int>(price))) return;
        auto* request = LMessageCenter::SharedInstance()->bossBuy();
        request->onSuccess([afterPurchase] {
            LTextTooltipView::show(mlib::tr("购买成功！"));
            afterPurchase();
        });
        request->send();
    };
    LAlertView::ShowAlert(mlib::trf("攻击次数不足，是否花费 %d 金币购买一次攻击机会？", price),
                          mlib::tr("确定(Confirm)"), mlib::tr("取消"), mlib::tr("确定(Confirm)"),
                          LAlertView::on(LAlertView::BUTTON2, buy));
}
