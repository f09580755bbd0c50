/*
 * Shows how many duels the player has left and what the next one costs, and starts it on a tap.
 * The page keeps no duel state of its own: a repeating timer reads the day's record, the config
 * and the player's cash again and redraws the labels from them. A tap either starts a free duel at
 * once or goes through a cash check and a confirmation, and both ways end in the same server
 * request, whose success replaces the scene.
 */
#include "Classes/views/duel/LCardsDuelView.h"

#include "Classes/memory/LMemory.h"
#include "Classes/module/LUser.h"
#include "Classes/module/LUserAchievements.h"
#include "Classes/module/LUserDailyInfo.h"
#include "Classes/module/NewbieFlag.h"
#include "Classes/network/LHttpRequest.h"
#include "Classes/network/LMessageCenter.h"
#include "Classes/specs/LConfig.h"
#include "Classes/utils/Balances.h"
#include "Classes/utils/Blockers.h"
#include "Classes/views/common/LAlertView.h"
#include "Classes/views/common/LTipsView.h"
#include "Classes/views/duel/CardsDuelScene.h"
#include "Classes/views/duel/DuelRules.h"
#include "Classes/views/shared/LDialogView.h"
#include "mlib/c++/MLocalizationManager.h"

using namespace engine;
using mlib::tr;
using mlib::trf;

const LayoutLoader<LCardsDuelView> LCardsDuelViewLoader;

namespace {

constexpr unsigned ENTRY_CONVERSATION = 67;
constexpr float REFRESH_SECONDS = 1.0f;
constexpr float TAP_GUARD_SECONDS = 0.5f;
constexpr float TITLE_GAP = 5;
constexpr float ICON_SCALE = 0.7f;
constexpr Color3 WHITE{255, 255, 255}, GREEN{100, 255, 118}, BLACK{0, 0, 0};

// Before the day's record exists the player counts as having played nothing, so the free duels
// show.
int playedToday() {
    const LUserDailyInfo* daily = LMemory::SharedInstance()->dailyInfo();
    return daily ? daily->duelCount() : 0;
}

// Without achievements the guide counts as done, so no conversation opens on missing data.
bool isGuideDone(unsigned flag) {
    const LUserAchievements* achievements = LMemory::SharedInstance()->achievements();
    return !achievements || (achievements->newbieFlag() & flag) != 0;
}

}  // namespace

void LCardsDuelView::bind(Bindings& layout) {
    layout.member("lblLeftTimesTitle", lblLeftTimesTitle);
    layout.member("lblLeftTimes", lblLeftTimes);
    layout.member("lblFree", lblFree);
    layout.member("layerCost", layerCost);
    layout.member("lblCostTitle", lblCostTitle);
    layout.member("spriteCostIcon", spriteCostIcon);
    layout.member("lblCost", lblCost);
    layout.member("btnDes", btnDes);
    layout.member("btnDuel", btnDuel);
    layout.member("lblCash", lblCash);
    layout.tap("onDesTapped", this, &LCardsDuelView::onDesTapped);
    layout.tap("onDuelTapped", this, &LCardsDuelView::onDuelTapped);
}

void LCardsDuelView::onLoaded() {
    schedule(
        "duel_entry_refresh", [this] { reloadData(); }, REFRESH_SECONDS);
}

void LCardsDuelView::onEnterTransitionFinished() {
    FromLayout::onEnterTransitionFinished();
    reloadData();
    if (!isGuideDone(NEWBIE_DUEL_ENTRY)) LDialogView::showConversation(ENTRY_CONVERSATION, btnDuel());
}

// Each run first puts back the neutral look and then switches on what applies, because the timer
// repeats it and an earlier state would otherwise stay visible.
void LCardsDuelView::reloadData() {
    lblFree()->setVisible(false);
    layerCost()->setVisible(false);
    lblLeftTimes()->setFillColor(WHITE);
    lblLeftTimes()->enableStroke(BLACK, 2);
    btnDuel()->setEnabled(false);

    const LConfig* config = LConfig::sharedInstance();
    const int played = playedToday();
    const int freeDuels = config->duelFreeTimes();
    const auto [left, total] = duel::allowanceOf(played, freeDuels, config->duelChargeTimes());
    lblLeftTimes()->setText(std::to_string(left) + "/" + std::to_string(total));
    // This is where the daily limit is held on the page: onDuelTapped does not check the allowance
    // again and relies on the button being disabled.
    if (left > 0) {
        lblLeftTimes()->setFillColor(GREEN);
        btnDuel()->setEnabled(true);
    }
    if (played < freeDuels) {
        lblFree()->setVisible(true);
        lblFree()->setText(trf("每天免费对决 %d 次。", freeDuels));
    } else {
        layerCost()->setVisible(true);
        lblCost()->setText(std::to_string(getCostNextTime()));
    }
    // The two layouts measure the labels, so they have to run after the texts are set.
    fixLeftTimePosition();
    fixCostPosition();
    const LUser* player = LMemory::SharedInstance()->hostProfile();
    lblCash()->setText(std::to_string(player ? player->cash() : 0));
}

// The result means something only once the free duels are used up; both calls in this class test
// that first.
unsigned LCardsDuelView::getCostNextTime() const {
    const auto* memory = LMemory::SharedInstance();
    const LUserDailyInfo* daily = memory->dailyInfo();
    // A record last updated before today still carries the old count, so the price falls back to
    // the first of the list.
    const bool isEarlierDay = daily && daily->lastUpdate() < memory->today();
    return duel::costOfNextDuel(playedToday(), LConfig::sharedInstance()->duelFreeTimes(),
                                LConfig::sharedInstance()->cardsDuelChargeCost(), isEarlierDay);
}

// Centres title and count as one block, the title held by its left edge and the count by its
// right. Widths 100 and 40 with the gap of 5 make 145, so the block reaches 72.5 to each side of
// the middle.
void LCardsDuelView::fixLeftTimePosition() {
    const float pair = lblLeftTimesTitle()->width() + lblLeftTimes()->width() + TITLE_GAP;
    lblLeftTimesTitle()->setAnchorPoint({0, 0.5f});
    lblLeftTimesTitle()->setPositionX(width() * 0.5f - pair * 0.5f);
    lblLeftTimes()->setAnchorPoint({1, 0.5f});
    lblLeftTimes()->setPositionX(width() * 0.5f + pair * 0.5f);
}

// Lays title, icon and price edge to edge around the layer's origin, which itself sits at the
// page's middle. With a title of 80, an icon of 50 scaled to 35 and a price of 45, the line is
// 160: the title starts at -80, the icon's centre is at 17.5 and the price ends at 80.
void LCardsDuelView::fixCostPosition() {
    layerCost()->setPositionX(width() * 0.5f);
    const float iconWidth = spriteCostIcon()->width() * ICON_SCALE;
    const float line = lblCostTitle()->width() + iconWidth + lblCost()->width();
    lblCostTitle()->setAnchorPoint({0, 0.5f});
    lblCostTitle()->setPositionX(-line * 0.5f);
    spriteCostIcon()->setAnchorPoint({0.5f, 0.5f});
    spriteCostIcon()->setPositionX(lblCostTitle()->positionX() + lblCostTitle()->width() + iconWidth * 0.5f);
    lblCost()->setAnchorPoint({1, 0.5f});
    lblCost()->setPositionX(line * 0.5f);
}

void LCardsDuelView::onDesTapped() {
    LFusionTipsView::showFusionTipsView(tr(
        "        1、对决准备阶段，玩家和电脑分别获得5张随机卡牌：1张满级紫卡，2张满级蓝卡，2张满级绿卡。\n        "
        "2、对决正式开始，玩家根据自己的情况和战术选择一张卡牌出战，和电脑进行1V1的战斗。对决实行5局3胜制，最先获得3胜即为胜利"
        "。\n        3、玩家每天可以进行最多10次对决，前3次免费，从第4次开始需要消费金币，如果玩家获胜则可以回收本局支付的金币。\n  "
        "      4、获胜的玩家可以从7个宝箱中挑选1个作为奖励，每个宝箱都内含惊喜，第一位玩家可以七选一，第二位玩家六选一，以此类推先到先"
        "得。7个都选走后立即更新7个。"));
}

void LCardsDuelView::onDuelTapped() {
    lutils::disable_fullscreen(TAP_GUARD_SECONDS);
    // The same comparison as in reloadData, so a duel shown as free never asks for cash.
    if (playedToday() < LConfig::sharedInstance()->duelFreeTimes()) return startCardsDuel();

    const unsigned price = getCostNextTime();
    if (!lutils::check_cash(static_cast<int>(price))) return;
    LAlertView::ShowAlert(trf("是否花费 %u 金币开始对决？战斗胜利后 %u 金币将全部返还。", price, price), "", tr("取消"),
                          tr("确定(OK)"), [self = Ref(this)](const std::string& answer) {
                              // Only the BUTTON1 answer drops the duel; another string starts it.
                              if (answer != LAlertView::BUTTON1) self->startCardsDuel();
                          });
}

void LCardsDuelView::startCardsDuel() {
    auto* request = LMessageCenter::SharedInstance()->startCardsDuel();
    // The new scene builds itself from the duel record, so the change waits for the server's
    // success.
    request->onSuccess([] { director().replaceScene(CardsDuelScene::scene()); });
    request->send();
}
