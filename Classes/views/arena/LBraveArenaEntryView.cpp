/*
 * Shows the brave arena's map with the count of resets left, and leads from there to the help, the
 * shop, the arena tab and a new run. A timer and a listener on LMemory keep the count current
 * across the change of day; both are set up in onEnter and taken down in onExit. A confirmed reset
 * requests new data and then returns the map to page 1.
 */
#include "Classes/views/arena/LBraveArenaEntryView.h"

#include "Classes/memory/LMemory.h"
#include "Classes/network/LHttpRequest.h"
#include "Classes/network/LMessageCenter.h"
#include "Classes/specs/LConfig.h"
#include "Classes/utils/Tabs.h"
#include "Classes/views/arena/BraveArenaMap.h"
#include "Classes/views/common/LAlertView.h"
#include "Classes/views/common/LTipsView.h"
#include "Classes/views/home/MainScene.h"
#include "Classes/views/shared/LSwitchTabParam.h"
#include "Classes/views/shared/LTabTop.h"
#include "Classes/views/shop/ShopRules.h"
#include "mlib/c++/MLocalizationManager.h"

using mlib::tr;

const LayoutLoader<LBraveArenaEntryView> LBraveArenaEntryViewLoader;

namespace {

constexpr int TITLE_BAR_BUTTONS = 2;
/// A day and a second, as the first tick falls a second after the server's day ends.
constexpr float DAY_AND_A_SECOND = 86401;

LMemory& memory() {
    return *LMemory::SharedInstance();
}

}  // namespace

void LBraveArenaEntryView::bind(engine::Bindings& layout) {
    layout.member("tabTop", tabTop);
    layout.member("layerContent", layerContent);
    layout.member("mapView", mapView);
    layout.member("lblTitle", lblTitle);
    layout.member("btnBack", btnBack);
    layout.member("btnReset", btnReset);
    layout.member("lblReset", lblReset);
    layout.tap("onBackTapped", this, &LBraveArenaEntryView::onBackTapped);
    layout.tap("onHelpTapped", this, &LBraveArenaEntryView::onHelpTapped);
    layout.tap("onShopTapped", this, &LBraveArenaEntryView::onShopTapped);
    layout.tap("onResetTapped", this, &LBraveArenaEntryView::onResetTapped);
}

void LBraveArenaEntryView::onLoaded() {
    tabTop->adjustBtnBG(TITLE_BAR_BUTTONS);
}

void LBraveArenaEntryView::onEnter() {
    Layer::onEnter();
    // With 3600 seconds left in the server's day the interval is 3601, so the request does not go
    // out while the old day still runs.
    startTimeTick(static_cast<float>(memory().serverRemainTimeOfDay() + 1));
    memory().addEventListener(
        LMemory::EVENT_DATA_RELOADED_AFTER_DATE_CHANGED, [this] { updateResetData(); }, this);
}

// The map is filled once the transition is over, not in onEnter.
void LBraveArenaEntryView::onEnterTransitionFinished() {
    Layer::onEnterTransitionFinished();
    reloadData();
}

void LBraveArenaEntryView::onExit() {
    memory().removeEventListenerFor(this);
    stopTimeTick();
    Layer::onExit();
}

void LBraveArenaEntryView::reloadData() {
    updateResetData();
    mapView->reloadData(page());
}

// Changes the label alone, so a new day does not redraw the map.
void LBraveArenaEntryView::updateResetData() {
    lblReset->setText(mlib::trf("可重置次数:%u", memory().getBraveArenaRemainResetCount()));
}

// ---- The day's turn ----

void LBraveArenaEntryView::startTimeTick(float interval) {
    schedule(&LBraveArenaEntryView::time_tick, interval);
}

void LBraveArenaEntryView::stopTimeTick() {
    unschedule(&LBraveArenaEntryView::time_tick);
}

void LBraveArenaEntryView::time_tick(float) {
    // A scheduled call repeats at its interval, which at first was only the rest of that day; it
    // is stopped and set again for a full day.
    stopTimeTick();
    startTimeTick(DAY_AND_A_SECOND);
    auto* request = LMessageCenter::SharedInstance()->loadDailyInfo();
    request->onSuccess([self = Ref(this)] { self->updateResetData(); });
    // A failed request leaves the count as it is.
    request->onError([self = Ref(this)] {});
    request->sendInBackground();
}

// ---- The buttons ----

void LBraveArenaEntryView::onBackTapped() {
    MainScene::switchTab(TAB_ARENA_ENTRY);
}

void LBraveArenaEntryView::onHelpTapped() {
    LFusionTipsView::showFusionTipsView(mlib::trf(
        "1.%u级以上的卡牌可以参加生存试练。\n2.在生存试练中，敌我双方卡牌的生命值不会自动恢复，已阵亡的卡牌不能复活。"
        "\n3.如果战斗达到30回合，则算双方所用zu同归于尽。\n4.玩家每战胜一波敌人，都可开启宝箱获得大量奖励。\n5."
        "试练勋章可以在商店中兑换丰富奖励。",
        LConfig::sharedInstance()->braveArenaLevel()));
}

void LBraveArenaEntryView::onShopTapped() {
    auto* parameter = LSwitchTabParam::create();
    parameter->data(engine::String::create(std::to_string(SHOP_BRAVE_ARENA)));
    // Taken from the map itself, so that it is the page on show at the moment of the tap.
    parameter->back_data(engine::String::create(std::to_string(mapView->getCurPage())));
    MainScene::switchTab(TAB_BRAVE_ARENA_SHOP, parameter);
}

void LBraveArenaEntryView::onResetTapped() {
    // With no resets left the tap ends here, and no request can be sent.
    if (memory().getBraveArenaRemainResetCount() == 0) {
        LAlertView::ShowAlert(tr("重置次数将在每天0点更新"), "", tr("确定(OK)"), "");
        return;
    }
    LAlertView::ShowAlert(tr("重置将同步您当前的卡牌属性并锁定，然后重新开始，是否确定？"), "", tr("取消"),
                          tr("确定(Confirm)"), [self = Ref(this)](const std::string& button) {
                              // The second button is the confirming one; any other answer does
                              // nothing.
                              if (button == LAlertView::BUTTON2) self->doReset();
                          });
}

void LBraveArenaEntryView::doReset() {
    auto* request = LMessageCenter::SharedInstance()->braveArenaGenerateData();
    request->onSuccess([self = Ref(this)] {
        // The page is set before reloadData, which hands page() to the map. Both wait for success,
        // so a failed request leaves the run on show unchanged.
        self->page(1);
        self->reloadData();
    });
    request->send();
}
