/*
 * Lets the player take one of seven chests before a count-down ends, and hands over what the
 * server grants. On entry the page asks for the chests and for those already taken, draws them and
 * only then starts the clock. A tap selects a chest; the award button sends its position, while a
 * clock that runs out sends position 0 instead. Both go through rcvDuelReward, whose reply either
 * reports the chest as taken, which redraws the page and starts the clock again, or brings the
 * rewards and leads back to the events tab. The `received` flags and the selected cell are the
 * state that these steps share.
 */
#include "Classes/views/duel/LDuelRcvRwdView.h"

#include "Classes/memory/LMemory.h"
#include "Classes/module/LReward.h"
#include "Classes/module/LUserCard.h"
#include "Classes/network/LHttpRequest.h"
#include "Classes/network/LMessageCenter.h"
#include "Classes/specs/LConfig.h"
#include "Classes/utils/Details.h"
#include "Classes/utils/Tabs.h"
#include "Classes/utils/TimeFormat.h"
#include "Classes/views/cards/LCardDetailView.h"
#include "Classes/views/common/LAlertView.h"
#include "Classes/views/common/LTextTooltipView.h"
#include "Classes/views/duel/DuelRules.h"
#include "Classes/views/duel/NetworkRetry.h"
#include "Classes/views/home/MainScene.h"
#include "Classes/views/shared/LCardViewMedium.h"
#include "engine/base/Boxed.h"
#include "mlib/c++/MLocalizationManager.h"
#include "mlib/ccext/MScreenManager.h"

using namespace engine;
using mlib::tr;
using mlib::trf;

const LayoutLoader<LDuelRcvRwdView> LDuelRcvRwdViewLoader;
const LayoutLoader<LDuelRwdCardView> LDuelRwdCardViewLoader;

namespace {

constexpr const char* COUNT_DOWN = "duel_chest_count_down";
constexpr const char* DUEL_PAGE = "5";
constexpr float TOOLTIP_SECONDS = 1.5f;
constexpr Color3 RED{255, 12, 12}, GREEN{100, 255, 118};

bool isCurrency(unsigned type) {
    return type == LReward::Cash || type == LReward::Coin;
}

}  // namespace

// ---- A chest ----

void LDuelRwdCardView::bind(Bindings& layout) {
    layout.member("viewCard", viewCard);
    layout.member("spriteMask", spriteMask);
    layout.member("spriteSelected", spriteSelected);
    layout.member("lblNum", lblNum);
    layout.tap("onTapped", this, &LDuelRwdCardView::onTapped);
}

void LDuelRwdCardView::onLoaded() {
    lblNum()->setVisible(false);
}

// Draws from the reward, the received flag and the selection, so the owner has to set all three
// before calling it.
void LDuelRwdCardView::reloadData() {
    if (!reward()) return;
    spriteSelected()->setVisible(false);
    lblNum()->setVisible(false);
    viewCard()->setGray(hasReceived());
    viewCard()->reloadFromReward(reward());
    spriteMask()->setVisible(hasReceived());
    const unsigned type = reward()->type();
    // Props and currencies carry a number worth showing; for other types the label stays hidden.
    if (type == LReward::Prop || isCurrency(type)) {
        lblNum()->setVisible(true);
        lblNum()->setText(std::to_string(reward()->getNum()));
    }
    if (isSelect()) spriteSelected()->setVisible(true);
}

void LDuelRwdCardView::onTapped() {
    dispatchEvent(LDuelRcvRwdView::EVTNT_TAP_DUEL_REWARD);
}

// ---- The choice ----

void LDuelRcvRwdView::bind(Bindings& layout) {
    layout.members("card", cards);
    layout.member("lblDes", lblDes);
    layout.member("lblLeftTime", lblLeftTime);
    layout.member("lbmfLeftTimeNum", lbmfLeftTimeNum);
    layout.member("btnDetail", btnDetail);
    layout.member("btnAward", btnAward);
    layout.tap("onDetailTapped", this, &LDuelRcvRwdView::onDetailTapped);
    layout.tap("onAwardTapped", this, &LDuelRcvRwdView::onAwardTapped);
}

void LDuelRcvRwdView::onEnter() {
    FromLayout::onEnter();
    lblDes()->setVisible(false);
    for (unsigned i = 0; i < CHESTS; ++i) {
        LDuelRwdCardView* cell = cards[i];
        // Positions count from 1 as the server's do, while the arrays count from 0: the third cell
        // has i = 2 and position 3. This leaves 0 free to mean that no chest was chosen.
        cell->posittion(i + 1);
        cell->addEventListener(
            EVTNT_TAP_DUEL_REWARD, [this, cell] { onCellTapped(cell); }, this);
    }
    getDuelFrags();
}

void LDuelRcvRwdView::onExit() {
    // The timer has to end with the page, or running out later would still send a request for a
    // random reward.
    stopCountDown();
    FromLayout::onExit();
}

// The order in the success handler matters: flags and rewards are stored first, reloadData then
// copies them into the cells, and the clock starts last so that loading time does not cost the
// player seconds.
void LDuelRcvRwdView::getDuelFrags() {
    auto* request = LMessageCenter::SharedInstance()->getDuelFrags();
    request->onSuccess([self = Ref(this)](LHttpResponse& reply) {
        self->parseRcvFrags(reply["frags_received"]);
        self->fillRewards(reply["rewards"]);
        self->reloadData();
        self->startCountDown();
    });
    request->onError([self = Ref(this)](LHttpResponse& reply) {
        duel::retryOnNetworkError(reply, [self] { self->getDuelFrags(); });
    });
    request->send();
}

// Rebuilds the flags from nothing, since the reply's list replaces the earlier one. A list of 2
// and 9 sets received[1] and drops the 9, which would otherwise write outside the array.
void LDuelRcvRwdView::parseRcvFrags(JsonView taken) {
    received.fill(false);
    for (const int position : taken.asInts()) {
        if (duel::isChest(position)) received[position - 1] = true;
    }
}

void LDuelRcvRwdView::fillRewards(JsonView rewards) {
    // A list shorter than the row gives the remaining cells a null reward, which the selection,
    // detail and award code each test for.
    for (unsigned i = 0; i < CHESTS; ++i)
        cards[i]->reward(i < rewards.size() ? LReward::createWithJson(rewards.at(i)) : nullptr);
}

void LDuelRcvRwdView::onCellTapped(LDuelRwdCardView* cell) {
    // Clearing the old selection before setting the new one keeps a chest selected when it is
    // tapped twice, as both may be the same cell.
    if (selectCard_) selectCard_->isSelect(false);
    cell->isSelect(true);
    selectCard(cell);
    reloadData();
}

// Both buttons start disabled and are enabled only for a selected chest with a reward. A taken
// chest can still be looked at, but its award button stays off.
void LDuelRcvRwdView::reloadData() {
    btnDetail()->setEnabled(false);
    btnAward()->setEnabled(false);
    lblDes()->setVisible(false);
    for (unsigned i = 0; i < CHESTS; ++i) {
        cards[i]->hasReceived(received[i]);
        cards[i]->reloadData();
    }
    // A chest whose state has not come holds nothing to show or to take.
    if (!selectCard_ || !selectCard_->reward()) return;
    lblDes()->setVisible(true);
    btnDetail()->setEnabled(isShowDetail());
    if (selectCard_->hasReceived()) {
        lblDes()->setFillColor(RED);
        lblDes()->setText(tr("该物品已被其他玩家选走了。"));
    } else {
        lblDes()->setFillColor(GREEN);
        lblDes()->setText(tr("该物品可以被选择。"));
        btnAward()->setEnabled(true);
    }
}

// Currencies have no card to open, so they get no detail.
bool LDuelRcvRwdView::isShowDetail() const {
    return selectCard_ && selectCard_->reward() && !isCurrency(selectCard_->reward()->type());
}

void LDuelRcvRwdView::onDetailTapped() {
    LReward* reward = selectCard_ ? selectCard_->reward() : nullptr;
    if (!reward) return;
    Node* detail = nullptr;
    if (reward->type() == LReward::Card || reward->type() == LReward::Equip) {
        // The cast gives null when the reward's context is not a user card, and then no popup
        // opens.
        if (auto* card = cast<LUserCard>(reward->context())) {
            auto* cardDetail = LCardDetailView::createWithCCB(winSize());
            cardDetail->userCard(card);
            detail = cardDetail;
        }
    } else if (reward->type() == LReward::Prop) {
        detail = lutils::openCardDetailViewForProp(reward->value());
    }
    if (detail) mlib::MScreenManager::popup(detail);
}

void LDuelRcvRwdView::onAwardTapped() {
    if (!selectCard_ || !selectCard_->reward() || selectCard_->hasReceived()) return;
    // Stopping the clock before sending keeps a time-out from sending a second request while this
    // one is under way.
    stopCountDown();
    const LReward* reward = selectCard_->reward();
    rcvDuelReward(selectCard_->posittion(), false, reward->type(), reward->value(), reward->amount());
}

// Runs again after a chest turned out to be taken, and the fresh start time then gives the player
// the full time once more. The direct call fills the label at once instead of a second later.
void LDuelRcvRwdView::startCountDown() {
    countDownStart = LMemory::SharedInstance()->serverTime();
    countDown();
    schedule(
        COUNT_DOWN, [this] { countDown(); }, 1.0f);
}

void LDuelRcvRwdView::stopCountDown() {
    unschedule(COUNT_DOWN);
}

// The rest is worked out from server time, not by counting ticks, so a late tick does not lengthen
// the wait. With a start of 1000 and a length of 30, time 1012 shows 18 and time 1030 sends the
// request.
void LDuelRcvRwdView::countDown() {
    const long left = duel::secondsLeft(countDownStart, LConfig::sharedInstance()->cardsDuelCdRwd(),
                                        LMemory::SharedInstance()->serverTime());
    if (left <= 0) {
        stopCountDown();
        return rcvDuelReward(0, true, 0, 0, 0);
    }
    lbmfLeftTimeNum()->setText(lutils::format_count_down(static_cast<unsigned>(left)));
}

// `timedOut` is not sent; it only selects the closing message. A retry repeats the call with the
// same arguments, so the player's choice survives a network error.
void LDuelRcvRwdView::rcvDuelReward(unsigned position, bool timedOut, unsigned type, unsigned value, unsigned amount) {
    auto* request = LMessageCenter::SharedInstance()->rcvDuelReward(position, type, value, amount);
    request->onSuccess([self = Ref(this), timedOut](LHttpResponse& reply) { self->onRewardReceived(reply, timedOut); });
    request->onError([self = Ref(this), position, timedOut, type, value, amount](LHttpResponse& reply) {
        duel::retryOnNetworkError(reply, [=] { self->rcvDuelReward(position, timedOut, type, value, amount); });
    });
    request->send();
}

void LDuelRcvRwdView::onRewardReceived(LHttpResponse& reply, bool timedOut) {
    parseRcvFrags(reply["frags_received"]);
    fillRewards(reply["rewards_show"]);
    reloadData();
    // The chests were redrawn above with the newest flags, so the player chooses again from the
    // current state. The clock waits until the alert is closed.
    if (reply["has_received"].asBool()) {
        LAlertView::ShowAlertWithText(tr("该物品已被其他玩家选走了。"),
                                      [self = Ref(this)](const std::string&) { self->startCountDown(); });
        return;
    }

    // "rewards" holds what the player gained, unlike "rewards_show" above, which only fills the
    // chests.
    const JsonView gained = reply["rewards"];
    LMemory::SharedInstance()->handleComplexRewards(gained, false);
    // The tab change closes every popup, this one too.
    MainScene::switchToStage(STAGE_HOME);
    MainScene::switchTab(TAB_EVENTS, make<String>(DUEL_PAGE), true);
    if (!timedOut) {
        LTextTooltipView::show(tr("获得奖励成功。"), TOOLTIP_SECONDS);
        return;
    }
    // Reading the first reward below needs at least one entry; with none, the player returns to
    // the events tab without a message.
    if (gained.empty()) return;
    Ref<LReward> first = LReward::createWithJson(gained.at(0));
    // For a first reward of 500 coins the text names 500; for two cards it names 2, the count of
    // rewards.
    LAlertView::ShowAlertWithText(trf("%u 秒倒计时结束，您领取了随机奖励：%s x %u。",
                                      LConfig::sharedInstance()->cardsDuelCdRwd(), first->getName(),
                                      duel::shownNumberOf(first, gained.size())));
}
