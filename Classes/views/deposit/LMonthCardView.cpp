/*
 * Shows how long the player's month card still runs, starts its purchase and claims its daily
 * cash. Entering the page picks the product for the current channel, fills the fixed labels, lays
 * out the rules text and starts a one-second timer. The timer, a completed purchase and a
 * successful claim lead back to reloadData, which reads the player and the day's claim afresh from
 * LMemory, so the view keeps no copy of that state. onExit ends both the timer and the LMemory
 * listener.
 */
#include "Classes/views/deposit/LMonthCardView.h"

#include "Classes/memory/LMemory.h"
#include "Classes/module/LComplexReward.h"
#include "Classes/module/LUser.h"
#include "Classes/module/LUserDailyInfo.h"
#include "Classes/network/LMessageCenter.h"
#include "Classes/specs/LConfig.h"
#include "Classes/specs/LIAPProductSpec.h"
#include "Classes/utils/Store.h"
#include "Classes/utils/TimeFormat.h"
#include "Classes/views/deposit/RulesScroll.h"
#include "Classes/views/shared/LRewardsPreview.h"
#include "engine/actions/Actions.h"
#include "mlib/c++/MLocalizationManager.h"
#include "mlib/ccext/MIAPShop.h"
#include "mlib/ccext/MNodeUtils.h"
#include "mlib/ccext/MScrollView.h"

const LayoutLoader<LMonthCardView> LMonthCardViewLoader;

namespace {

constexpr float TEXT_MARGIN = 50;
constexpr float TEXT_TOP = 10;
constexpr float REFRESH_SECONDS = 1.0f;
constexpr unsigned REWARDS_OBTAINED = 1;

}  // namespace

LMonthCardView::~LMonthCardView() {
    // The view owns the tasks that onBuyTapped collects; they pile up, one for each tap with a
    // product, and are freed here.
    for (mlib::MIAPTask* task : iapTasks) delete task;
}

void LMonthCardView::bind(engine::Bindings& layout) {
    layout.member("lblleftTimeDes", lblleftTimeDes);
    layout.member("lblLeftTime", lblLeftTime);
    layout.member("spriteBuyIcon", spriteBuyIcon);
    layout.member("lblBuyDes", lblBuyDes);
    layout.member("lblPrice", lblPrice);
    layout.member("btnBuy", btnBuy);
    layout.member("spriteRcvIcon", spriteRcvIcon);
    layout.member("lblRcvDes", lblRcvDes);
    layout.member("lblRcvStatus", lblRcvStatus);
    layout.member("btnReceive", btnReceive);
    layout.member("layerHolder", layerHolder);
    layout.member("scrollView", scrollView);
    layout.member("layerControlView", layerControlView);
    layout.member("lblTips", lblTips);
    layout.member("spriteArrow", spriteArrow);
    layout.tap("onBuyTapped", this, &LMonthCardView::onBuyTapped);
    layout.tap("onReceiveTapped", this, &LMonthCardView::onReceiveTapped);
}

void LMonthCardView::onLoaded() {
    // With both anchors at the lower left corner, the content's position is the plain offset that
    // setScrollView works out.
    scrollView()->setAnchorPoint({0, 0});
    layerControlView()->setAnchorPoint({0, 0});
    deposit::prepareRulesScroll(scrollView(), layerHolder(), spriteArrow());
    scrollView()->addEventListener(
        MScrollView::EVENT_SCROLLING, [this] { updateSpriteArrow(); }, this);
    updateSpriteArrow();
}

void LMonthCardView::onEnterTransitionFinished() {
    LMemory* memory = LMemory::SharedInstance();
    // Registered under this view as owner, so that onExit can drop it with one call; the callback
    // holds a bare pointer to the view.
    memory->addEventListener(
        LMemory::EVENT_IAP_COMPLETED, [this] { reloadData(); }, this);
    leftTimeDesPos = lblleftTimeDes()->position();
    spec(LIAPProductSpec::getMonthCardSpec(memory->getIAPChannel()));
    // A channel without a month card shows the card's daily sum and its state, with nothing to buy.
    btnBuy()->setVisible(spec() != nullptr);
    if (spec()) {
        mlib::change_sprite_frame(spriteBuyIcon(), spec()->icon());
        lblPrice()->setText(spec()->price());
    }
    lblBuyDes()->setText(mlib::tr("月卡（30天）"));
    lblRcvDes()->setText(mlib::trf("%u 金币", LConfig::sharedInstance()->monthCardDiamond()));
    setScrollView();
    schedule(
        "month_card_refresh", [this] { reloadData(); }, REFRESH_SECONDS);
    // Fills the labels at once instead of leaving the layout's texts up until the timer's first
    // tick.
    reloadData();
    FromLayout::onEnterTransitionFinished();
}

void LMonthCardView::onExit() {
    LMemory::SharedInstance()->removeEventListenerFor(this);
    unschedule("month_card_refresh");
    FromLayout::onExit();
}

// Without a profile the result is 0, which reloadData treats like a card that was never bought. An
// end at 1000 with the server at 1060 gives -60, so an expired card comes out negative. The
// server's clock is used, so a wrong clock on the device does not change the result.
long LMonthCardView::getLeftTime() const {
    const LUser* player = LMemory::SharedInstance()->hostProfile();
    if (!player) return 0;
    return static_cast<long>(player->monthCardTime()) - LMemory::SharedInstance()->serverTime();
}

// Writes the rules and sizes the scrolled layer around them. Without a product the price is empty
// and the days, and with them the total, are 0; 30 days at 100 a day would give a total of 3000.
void LMonthCardView::setScrollView() {
    const unsigned days = spec() ? spec()->time() : 0;
    const unsigned daily = LConfig::sharedInstance()->monthCardDiamond();
    const std::string price = spec() ? spec()->price() : std::string();
    // The translation may put the price, the days, the daily sum and the total in any order.
    lblTips()->setText(mlib::trf(
        "1、一次花费 %s 购买月卡，%u 天内每天可领取 %u 金币，累计可领取 %u 金币。\n2、多次购买月卡，月卡时间可以累积。",
        price, days, daily, days * daily));

    Ref<engine::Layer> content = layerControlView();
    // A node has one parent at a time, so the layer leaves its old one before it becomes the
    // scroll view's container. On later calls it is the container already, and both this step and
    // setContainer are skipped.
    if (content->parent() && scrollView()->container() != content) content->removeFromParent();
    const Size view = scrollView()->viewSize();
    Size size = view;
    Point offset{0, 0};
    // Read after setText, since the new text decides the height.
    const float textHeight = lblTips()->height();
    if (textHeight >= view.height) {
        size.height = textHeight + TEXT_MARGIN;
        // Lines the top of the content up with the top of the view, so that reading starts at the
        // first line. A text of 400 in a view of 300 makes the content 450 high and the offset 300
        // - 450 = -150.
        offset = {0, view.height - size.height};
    }
    lblTips()->setPosition(size.width / 2, size.height - TEXT_TOP);
    scrollView()->setScroll(false);
    if (scrollView()->container() != content) scrollView()->setContainer(content);
    content->setContentSize(size);
    content->setPosition(offset);
    updateSpriteArrow();
}

void LMonthCardView::updateSpriteArrow() {
    deposit::updateRulesArrow(lblTips(), scrollView(), spriteArrow());
}

// Hides the countdown and the claim button first, so that the branches below need only turn on
// what applies. Whether today's cash was claimed matters only while the card runs; missing daily
// info counts as not claimed.
void LMonthCardView::reloadData() {
    lblLeftTime()->setVisible(false);
    btnReceive()->setVisible(false);
    const LUserDailyInfo* daily = LMemory::SharedInstance()->dailyInfo();
    const bool claimed = daily && daily->hasRcvCash();
    const long left = getLeftTime();
    if (left <= 0) {
        lblleftTimeDes()->setText(mlib::tr("尚未购买月卡"));
        lblleftTimeDes()->setPositionX(leftTimeDesPos.x);
        lblRcvStatus()->setText(mlib::tr("尚未购买月卡"));
    } else {
        lblleftTimeDes()->setText(mlib::tr("剩余时间："));
        lblLeftTime()->setVisible(true);
        // The cast cannot wrap, because this branch is reached only with left above zero.
        lblLeftTime()->setText(lutils::get_simple_count_down(static_cast<unsigned>(left)));
        // Makes room for the countdown by moving the caption left by half its width, then puts the
        // countdown at the caption's right half. With a stored x of 200, a caption 100 wide and a
        // countdown 60 wide, they land at 170 and 220. It starts from the stored x because the
        // caption's current one has already been shifted by the last tick.
        lblleftTimeDes()->setPositionX(leftTimeDesPos.x - lblLeftTime()->width() * 0.5f);
        lblLeftTime()->setPositionX(lblleftTimeDes()->positionX() + lblleftTimeDes()->width() * 0.5f);
        if (claimed) {
            lblRcvStatus()->setText(mlib::tr("今日已领取"));
        } else {
            lblRcvStatus()->setText(mlib::tr("可领取"));
            btnReceive()->setVisible(true);
        }
    }
    updateSpriteArrow();
}

void LMonthCardView::onBuyTapped() {
    if (spec()) iapTasks.push_back(lutils::handle_deposit(spec()));
}

// The captured Ref keeps the view alive until the reply arrives, even if the player has left the
// page by then. The page and the rewards popup change only on success.
void LMonthCardView::onReceiveTapped() {
    auto* request = LMessageCenter::SharedInstance()->rcvMonthCardCash();
    request->onSuccess([self = Ref(this)](LHttpResponse& reply) {
        self->reloadData();
        LRewardsPreview::showRewardsPreview(REWARDS_OBTAINED, reply.contextArray<LComplexReward>());
    });
    request->send();
}
