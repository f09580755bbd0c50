/*
 * Runs the personal gift pack's screen, from its count-down and item cells to buying and
 * receiving. The views here share one pack, looked up in the memory object whenever it is needed.
 * Its buy_time decides what the single button does: zero asks for confirmation and starts the
 * store purchase, anything else requests the items from the server. A purchase comes back as a
 * memory event that switches the button over, so the player taps a second time to receive. The
 * item cells and the percentage badge redraw themselves from the reward or the pack.
 */
#include "Classes/views/deposit/LCustomGiftPackView.h"

#include "Classes/memory/LMemory.h"
#include "Classes/module/LComplexReward.h"
#include "Classes/module/LReward.h"
#include "Classes/module/LUserCustomGiftPack.h"
#include "Classes/network/LMessageCenter.h"
#include "Classes/specs/LIAPProductSpec.h"
#include "Classes/utils/Details.h"
#include "Classes/utils/LayoutAdjusters.h"
#include "Classes/utils/Rewards.h"
#include "Classes/utils/Store.h"
#include "Classes/utils/Tabs.h"
#include "Classes/utils/TimeFormat.h"
#include "Classes/views/common/LAlertView.h"
#include "Classes/views/common/LDailyTooltipView.h"
#include "Classes/views/deposit/GiftPackLayout.h"
#include "Classes/views/home/MainScene.h"
#include "Classes/views/shared/LCardViewMedium.h"
#include "Classes/views/shared/LRewardsPreview.h"
#include "engine/text/BitmapLabel.h"
#include "mlib/c++/MEvent.h"
#include "mlib/c++/MLocalizationManager.h"
#include "mlib/ccext/MScreenManager.h"
#include "mlib/ccext/MSprite.h"

const LayoutLoader<LCustomGiftPackView> LCustomGiftPackViewLoader;
const LayoutLoader<LCustomGiftPackStuffMediumView> LCustomGiftPackStuffMediumViewLoader;
const LayoutLoader<LCustomGiftPackProfitView> LCustomGiftPackProfitViewLoader;

using engine::Node;

namespace {

constexpr float TITLE_GAP = 20;
constexpr float INFO_GAP = 20;
constexpr float BG_OVERHANG = 15;
constexpr float INFO_BOTTOM = 10;
constexpr float BUTTON_MARGIN = 20;
constexpr float COUNT_DOWN_SECONDS = 1.0f;
constexpr float PROFIT_SLOT = 170;
constexpr const char* NO_TIME = "00:00:00";
// The timer's key: onExit and updateRemainTime must cancel under the same name that onEnter
// schedules.
constexpr const char* COUNT_DOWN = "gift_pack_count_down";
constexpr const char* ONE_ROW_BG = "2bg/bg_custom_gift_pack_stuff_1.png";
constexpr const char* ROWS_BG = "2bg/bg_custom_gift_pack_stuff_2.png";
constexpr const char* CASH_BG = "card_bg_purple_m.png";
/// The pack's own figure, while the server has not named one.
constexpr const char* DEFAULT_PROFIT = "600%";

// May return null, so callers test the result first. Looking it up on each call means that a pack
// replaced in memory is picked up without telling the views.
LUserCustomGiftPack* pack() {
    return LMemory::SharedInstance()->userCustomGiftPack();
}

// An unknown product gives an empty price instead of a failure, and the button title then carries
// no amount.
std::string priceOf(LUserCustomGiftPack* giftPack) {
    LIAPProductSpec* product = giftPack->getProductSpec();
    return product ? product->price() : std::string();
}

void place(Node* node, Point anchor, Point position) {
    node->setAnchorPoint(anchor);
    node->setPosition(position);
}

}  // namespace

void LCustomGiftPackView::bind(engine::Bindings& layout) {
    layout.member("layerContent", layerContent);
    layout.member("spriteBG", spriteBG);
    layout.member("layerTitle", layerTitle);
    layout.member("layerStuff", layerStuff);
    layout.member("spriteStuffBG", spriteStuffBG);
    layout.member("layerStuffContainer", layerStuffContainer);
    layout.member("layerInfo", layerInfo);
    layout.member("lblRemainTime", lblRemainTime);
    layout.member("btnBuy", btnBuy);
    layout.tap("onCloseTapped", this, &LCustomGiftPackView::onCloseTapped);
    layout.tap("onBuyTapped", this, &LCustomGiftPackView::onBuyTapped);
}

void LCustomGiftPackView::onLoaded() {
    cellSize = {giftpack::CELL_WIDTH, giftpack::CELL_HEIGHT};
}

void LCustomGiftPackView::onEnter() {
    FromLayout::onEnter();
    // Registered with this view as the owner, which is what lets onExit remove the listener by
    // passing the view alone.
    LMemory::SharedInstance()->addEventListener(
        LMemory::EVENT_CUSTOM_GIFT_PACK_BOUGHT, [this] { onBought(); }, this);
    // Scheduled before reloadData on purpose: if the pack has already run out, the refresh in
    // there cancels this timer, which it could not do if the timer were started afterwards.
    schedule(
        COUNT_DOWN, [this] { updateRemainTime(COUNT_DOWN_SECONDS); }, COUNT_DOWN_SECONDS);
    reloadData();
}

void LCustomGiftPackView::onExit() {
    // Undoes what onEnter set up. Both callbacks capture the bare view pointer, so neither may
    // outlive the time on screen.
    LMemory::SharedInstance()->removeEventListenerFor(this);
    unschedule(COUNT_DOWN);
    FromLayout::onExit();
}

void LCustomGiftPackView::reloadData() {
    updateButton();
    // Comes before updateStuff, which reads the container size that is set here to place the
    // items.
    adjust();
    // Fills in the time at once; otherwise the label would wait a second for the first tick.
    updateRemainTime(0);
    updateStuff();
}

void LCustomGiftPackView::updateButton() {
    LUserCustomGiftPack* giftPack = pack();
    if (!giftPack) return;
    // The title follows the same buy_time test as onBuyTapped, so change both together or the
    // button will promise one action and do another.
    const std::string title = giftPack->buy_time() != 0 ? mlib::tr("领取") : mlib::trf("%s 购买", priceOf(giftPack));
    for (const auto state :
         {engine::ControlState::Normal, engine::ControlState::Highlighted, engine::ControlState::Disabled})
        btnBuy()->setTitle(title, state);
    // The price and the receive text differ in length, so the size is fitted again after each
    // change of title.
    lutils::adjust_button_size(btnBuy(), BUTTON_MARGIN);
}

void LCustomGiftPackView::adjust() {
    LUserCustomGiftPack* giftPack = pack();
    if (!giftPack || !giftPack->rewards() || giftPack->rewards().empty()) return;
    // The item area grows with the rows: four items need two, which gives 250 * 2 + 15 * 3 = 545.
    const float stuff = giftpack::stuffHeight(static_cast<int>(giftPack->rewards().size()));
    const float stuffWidth = layerStuff()->width();
    layerStuff()->setContentSize({stuffWidth, stuff});
    layerStuffContainer()->setContentSize({stuffWidth, stuff});
    spriteStuffBG()->setPreferredSize({stuffWidth, stuff});
    place(spriteStuffBG(), {0.5f, 0.5f}, {stuffWidth / 2, stuff / 2});

    const float titleHeight = layerTitle()->height();
    // The info layer stands 10 above the bottom, so INFO_GAP's 20 splits into 10 below it and 10
    // between it and the items.
    const float frame = titleHeight + TITLE_GAP + stuff + layerInfo()->height() + INFO_GAP;
    const float width = layerContent()->width();
    layerContent()->setContentSize({width, frame});
    place(layerContent(), {0.5f, 0.5f}, {this->width() / 2, this->height() / 2});
    spriteBG()->setPreferredSize({width, frame + BG_OVERHANG});
    // Hung from the frame's top edge, so the extra 15 of height sticks out only at the bottom.
    place(spriteBG(), {0.5f, 1}, {width / 2, frame});
    place(layerTitle(), {0.5f, 1}, {width / 2, frame});
    place(layerStuff(), {0.5f, 1}, {width / 2, frame - titleHeight - TITLE_GAP});
    place(layerStuffContainer(), {0, 0}, {0, 0});
    place(layerInfo(), {0.5f, 0}, {width / 2, INFO_BOTTOM});
}

void LCustomGiftPackView::updateStuff() {
    LUserCustomGiftPack* giftPack = pack();
    if (!giftPack || !giftPack->rewards() || giftPack->rewards().empty()) return;
    Array<LReward> rewards = giftPack->rewards();
    Node* container = layerStuffContainer();
    const Size size = container->contentSize();
    // Clears the background and items of an earlier call, so that reloading does not stack a
    // second set.
    container->removeAllChildren();
    const int count = static_cast<int>(rewards.size());

    auto* background = mlib::MSprite::create(giftpack::rowCount(count) == 1 ? ONE_ROW_BG : ROWS_BG);
    place(background, {0.5f, 0.5f}, {size.width / 2, size.height / 2});
    container->addChild(background, -1);

    const std::vector<Point> places = giftpack::itemPlaces(count, size);
    for (int index = 0; index < count; ++index) {
        LReward* reward = rewards.at(index);
        if (!reward) break;
        auto* item = LCustomGiftPackStuffMediumView::createWithCCB(engine::winSize());
        item->listener(controlListener.get());
        item->reward(reward);
        item->setTag(index);
        place(item, {0, 0}, places[index]);
        // Earlier items get the higher order: with four items they are 4, 3, 2 and 1, so an item
        // stands in front of those after it, and all stand in front of the background at -1.
        container->addChild(item, count - index);
        item->addEventListener(mlib::MControl::EVENT_TAPPED, this, &LCustomGiftPackView::onStuffTapped);
    }
}

// The elapsed time is ignored: each tick asks the pack for what remains, so late or skipped ticks
// add up to no error.
void LCustomGiftPackView::updateRemainTime(float) {
    LUserCustomGiftPack* giftPack = pack();
    // A missing pack counts as no time left, which shows zeros and stops the timer.
    const unsigned left = giftPack ? giftPack->getRemainVisibleTime() : 0;
    // While the end is unknown the label stays as it is and the timer runs on, so the time appears
    // once the pack reports it.
    if (left == UNKNOWN_TIME) return;
    if (left == 0) {
        lblRemainTime()->setText(NO_TIME);
        unschedule(COUNT_DOWN);
        return;
    }
    lblRemainTime()->setText(lutils::format_count_down_1(left, false));
}

void LCustomGiftPackView::onStuffTapped(mlib::MEvent* event) {
    if (auto* item = event->target<LCustomGiftPackStuffMediumView>()) lutils::open_detail_view(item->reward());
}

void LCustomGiftPackView::onBuyTapped() {
    LUserCustomGiftPack* giftPack = pack();
    if (!giftPack) return;
    // Not bought yet: the tap only opens the confirmation, and the deposit starts from its second
    // button.
    if (giftPack->buy_time() == 0) {
        LAlertView::ShowAlert(mlib::trf("购买礼包需要花费%s，是否确认购买？", priceOf(giftPack)), "", mlib::tr("取消"),
                              mlib::tr("确定(OK)"), LAlertView::on(LAlertView::BUTTON2, [] {
                                  // The answer arrives later, so the pack is looked up again
                                  // instead of being captured. If it or its product has gone by
                                  // then, confirming does nothing.
                                  if (LUserCustomGiftPack* current = pack())
                                      if (LIAPProductSpec* product = current->getProductSpec())
                                          lutils::handle_deposit(product);
                              }));
        return;
    }
    auto* request = LMessageCenter::SharedInstance()->customGiftPackReceive();
    // The captured Ref keeps the view alive until the reply, even if the player closes the popup
    // while waiting.
    request->onSuccess([self = Ref(this)](LHttpResponse& reply) {
        mlib::MScreenManager::closePopup(self);
        // A reply without "expired" carries the rewards to preview. Otherwise the items went out
        // by mail, and the player is offered the way to the mail tab.
        if (reply["expired"].isNull())
            LRewardsPreview::showRewardsPreview(LRewardsPreview::GIFT_PACK_RECEIVED,
                                                reply.contextArray<LComplexReward>());
        else
            showGotoMailDialogView();
    });
    request->onError([self = Ref(this)] {});
    request->send();
}

void LCustomGiftPackView::onCloseTapped() {
    mlib::MScreenManager::closePopup(this);
}

void LCustomGiftPackView::onBought() {
    // Shows the receive title only if buy_time is already set when the event arrives.
    updateButton();
    LAlertView::ShowAlertWithText(mlib::tr("购买成功，您的超值礼包已经可以领取了！"));
}

// Static, since it is called after the popup has been closed and needs nothing from the view.
void LCustomGiftPackView::showGotoMailDialogView() {
    LAlertView::ShowAlert(mlib::tr("您的礼包已过期，礼包内所有物品都将以邮件形式发往您的邮箱，请前往查看。"), "",
                          mlib::tr("前往"), "",
                          [](const std::string&) { MainScene::switchTab(TAB_MAIL, nullptr, true); });
}

// ---- One item ----

void LCustomGiftPackStuffMediumView::bind(engine::Bindings& layout) {
    layout.member("viewCard", viewCard);
    layout.member("lblAmount", lblAmount);
}

void LCustomGiftPackStuffMediumView::onLoaded() {
    // The screen's listener places the tooltip.
    popupCenter(false);
    popupBottom(false);
}

void LCustomGiftPackStuffMediumView::reward(LReward* newReward) {
    // The cell is redrawn even for the reward it already holds, so a reward changed in place shows
    // up too.
    if (newReward != reward_) reward_ = newReward;
    reloadData();
}

void LCustomGiftPackStuffMediumView::reloadData() {
    LReward* shown = reward_;
    if (!shown) return;
    viewCard()->reloadFromReward(shown);
    // Follows the portrait's reload, so that the reload cannot replace the cash background.
    if (shown->type() == LReward::Cash) viewCard()->changeBG(CASH_BG);
    lblAmount()->setText(lutils::get_reward_num(shown));
    if (const std::string tips = lutils::get_reward_tips(shown); !tips.empty()) {
        auto* tooltipView = LDailyTooltipView::createWithCCB(engine::winSize());
        tooltipView->setText(tips);
        tooltip(tooltipView);
    }
}

// ---- The advantage ----

void LCustomGiftPackProfitView::bind(engine::Bindings& layout) {
    layout.member("spriteHead", spriteHead);
    layout.member("spriteTail", spriteTail);
    layout.member("lblProfit", lblProfit);
}

void LCustomGiftPackProfitView::onEnter() {
    Layer::onEnter();
    reloadData();
}

void LCustomGiftPackProfitView::reloadData() {
    LUserCustomGiftPack* giftPack = pack();
    engine::BitmapLabel* label = lblProfit();
    label->setText(giftPack ? std::to_string(giftPack->profit()) + "%" : DEFAULT_PROFIT);
    const float factor = engine::director().contentScaleFactor();
    label->setAnchorPoint({0, 0.5f});
    label->setScale(factor);
    const Size head = spriteHead()->contentSize() * factor;
    // The width as drawn, to be compared with the slot: a text 100 wide at factor 2 takes 200.
    const float labelWidth = label->contentSize().width * factor;
    float offset = 0;
    // That 200 exceeds 170, so the scale becomes 170 / 200 * 2 = 1.7 and the text fills the slot
    // exactly. A text drawn 100 wide keeps its scale and moves 35 to the right, which centres it.
    if (labelWidth > PROFIT_SLOT)
        label->setScale(PROFIT_SLOT / labelWidth * factor);
    else
        offset = (PROFIT_SLOT - labelWidth) / 2;
    label->setPosition(spriteHead()->positionX() + head.width + offset, spriteHead()->positionY());
    adjust();
}
