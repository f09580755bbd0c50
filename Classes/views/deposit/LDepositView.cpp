/*
 * Runs the deposit shop: a table of cash products under a banner of first-deposit offers, with the
 * player's balances. The opener fills `products`; `reloadData` refreshes the balances, decides
 * which banners are left and gives the table the larger `placeholder` area once the banner is
 * hidden. While on screen the view listens to `LMemory`: a completed purchase leads through
 * `showEffect` to `reloadData`, and an offset event scrolls to one product. Row 0 of the table
 * stands for no product, which shifts all the others by one.
 */
#include "Classes/views/deposit/LDepositView.h"

#include "Classes/memory/LMemory.h"
#include "Classes/module/LUser.h"
#include "Classes/specs/LDepositGiftPackSpec.h"
#include "Classes/specs/LIAPProductSpec.h"
#include "Classes/utils/ForwardPage.h"
#include "Classes/utils/ViewEvents.h"
#include "Classes/views/deposit/LDepositCellView.h"
#include "Classes/views/home/MainScene.h"
#include "Classes/views/shared/LSwitchTabParam.h"
#include "Classes/views/shop/LBannerView.h"
#include "engine/actions/Actions.h"
#include "mlib/c++/MLocalizationManager.h"

using engine::TableView;

const LayoutLoader<LDepositView> LDepositViewLoader;

namespace {

constexpr IAPFlag_t FIRST_PURCHASE_EXAMPLE = 4;
constexpr const char* TOTAL_DEPOSIT_ACTIVITY = "14";

// Shared by all instances of the view and measured only once, by `tableCellSize`; a height of 0
// means not measured yet.
Size measuredCellSize;

}  // namespace

void LDepositView::bind(engine::Bindings& layout) {
    layout.member("tableViewContent", tableViewContent);
    layout.member("lblGemCash", lblGemCash);
    layout.member("lblCoin", lblCoin);
    layout.member("propagandaLayer", propagandaLayer);
    layout.member("layerFirstPay", layerFirstPay);
    layout.member("layerFirstPayDouble", layerFirstPayDouble);
    layout.member("placeholder", placeholder);
    layout.member("lblRewardDes", lblRewardDes);
    layout.member("lblRewardDesTmp", lblRewardDesTmp);
    layout.tap("onBackTapped", this, &LDepositView::onBackTapped);
    layout.tap("onBuyTapped", [] {});
    layout.tap("onFirstPayTapped",
               [] { MainScene::switchTab(TAB_ACTIVITIES, engine::String::create(TOTAL_DEPOSIT_ACTIVITY)); });
}

void LDepositView::onLoaded() {
    const Node* area = tableViewContent;
    tableView(TableView::create(this, area->contentSize()));
    tableView()->setDelegate(this);
    tableView()->setPosition({0, 0});
    tableView()->setAnchorPoint(area->anchorPoint());
    tableView()->setTouchPriority(0);
    tableViewContent->addChild(tableView());

    propagandaLayer->setVisible(false);

    // Both labels get the same text, and `lblRewardDesTmp` serves only to measure it. If it comes
    // out taller than `lblRewardDes`, the description is hidden altogether. The measuring label is
    // then dropped, so nothing after this may use it.
    const std::string description = getRewardDescription();
    lblRewardDes->setText(description);
    lblRewardDesTmp->setText(description);
    lblRewardDes->setVisible(lblRewardDesTmp->height() <= lblRewardDes->height());
    lblRewardDesTmp->removeFromParent();
    lblRewardDesTmp = nullptr;

    Array<engine::Node> pages;
    pages.add(layerFirstPay);
    pages.add(layerFirstPayDouble);
    bannerView(LBannerView::createWithBanners(pages, propagandaLayer->contentSize(), BALLS_RIGHT_BOTTOM));
    propagandaLayer->addChild(bannerView());
}

void LDepositView::onEnter() {
    FromLayout::onEnter();
    // Whoever opens the shop may name a product at once, before the shop has slid in.
    listen();
}

void LDepositView::onEnterTransitionFinished() {
    FromLayout::onEnterTransitionFinished();
    reloadData();
    listen();
}

void LDepositView::onExit() {
    LMemory::SharedInstance()->removeEventListenerFor(this);
    // Cleared along with the listeners, so that the next `onEnter` registers them again.
    listening = false;
    FromLayout::onExit();
}

void LDepositView::listen() {
    // Called from both `onEnter` and `onEnterTransitionFinished`; the flag keeps the second call
    // from registering everything twice, which would run each handler two times per event. The
    // handlers hold a bare `this`, which relies on `onExit` removing them by owner.
    if (listening) return;
    listening = true;
    LMemory* memory = LMemory::SharedInstance();
    memory->addEventListener(
        LMemory::EVENT_IAP_COMPLETED, [this] { showEffect(); }, this);
    memory->addEventListener(
        events::SET_DEPOSIT_OFFSET,
        [this](mlib::MEvent* event) { setOffsetToProduct(event->context<LIAPProductSpec>()); }, this);
}

std::string LDepositView::getRewardDescription() {
    const auto all = LIAPProductSpec::getAllProducts(LMemory::SharedInstance()->getIAPChannel());
    LIAPProductSpec* example = all.find([](auto* product) { return product->flag() == FIRST_PURCHASE_EXAMPLE; });
    // Without such a product in the current channel the description is empty. Otherwise the sum is
    // doubled as a whole: 100 cash and 20 bonus read as (100+20)x2 = 240.
    if (!example) return "";
    const unsigned cash = example->cash();
    const unsigned bonus = example->bonus();
    return mlib::trf("比如首次充值 %s，总共可获得 (%u+%u)x2 = %u 金币。", example->price(), cash, bonus,
                     (cash + bonus) * 2);
}

void LDepositView::showBalances() {
    const LUser* player = LMemory::SharedInstance()->hostProfile();
    if (!player) return;
    lblCoin->setText(std::to_string(player->coin()));
    lblGemCash->setText(std::to_string(player->cash()));
}

void LDepositView::reloadData() {
    showBalances();
    LDepositGiftPackSpec* firstPay = LDepositGiftPackSpec::getFirstPayGiftPack();
    // Once the first-purchase pack is earned, `layerFirstPay` has nothing more to offer and the
    // banner is rebuilt with the doubling page alone. When `isALLFirstRechargeDouble` holds as
    // well, that page goes too and the whole banner is hidden.
    if (firstPay && firstPay->isCanReceive()) {
        propagandaLayer->setVisible(true);
        bannerView()->clearBanners();
        Array<engine::Node> pages;
        pages.add(layerFirstPayDouble);
        bannerView()->addBanners(pages, BALLS_AT_ORIGIN);
        if (LIAPProductSpec::isALLFirstRechargeDouble()) propagandaLayer->setVisible(false);
    } else {
        propagandaLayer->setVisible(true);
    }
    // The holder and the table's view must change together, or the list would scroll in the old
    // area. `showEffect` later compares the holder with `placeholder` to tell that this has
    // happened.
    if (!propagandaLayer->isVisible()) {
        tableViewContent->setPosition(placeholder->position());
        tableViewContent->setContentSize(placeholder->contentSize());
        tableView()->setViewSize(placeholder->contentSize());
    }
    tableView()->reloadData();
}

void LDepositView::showEffect() {
    // The slide plays only when the banner is about to go: not if the list already has the
    // `placeholder` size, nor while `isALLFirstRechargeDouble` is false. Otherwise the list moves
    // up by the banner's height in half a second, and the `reloadData` at the end sets the final
    // position and size.
    if (tableViewContent->contentSize() == placeholder->contentSize()) return reloadData();
    if (!LIAPProductSpec::isALLFirstRechargeDouble()) return reloadData();
    using namespace engine::actions;
    tableViewContent->stopAllActions();
    tableViewContent->runAction(
        sequence(moveBy(0.5f, Point{0, propagandaLayer->height()}), call([self = Ref(this)] { self->reloadData(); })));
}

void LDepositView::setOffsetToProduct(LIAPProductSpec* product) {
    const auto& list = products();
    size_t index = 0;
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i] == product) index = i;
    // Product i sits in row i + 1, so `steps` is the number of rows below it. With 6 products and
    // index 2 there are 7 rows and 7 - 2 - 2 = 3: the offset grows by three row heights, counted
    // from where the list stands now.
    const long steps = static_cast<long>(tableCellCount(tableView())) - static_cast<long>(index) - 2;
    const Point offset = tableView()->contentOffset();
    tableView()->setContentOffset({offset.x, offset.y + static_cast<float>(steps) * tableCellSize(tableView()).height});
}

void LDepositView::onBackTapped() {
    const auto* parameter = dynamic_cast<LSwitchTabParam*>(userObject());
    if (!parameter || parameter->back_tab_main() < 0) {
        MainScene::switchTab(TAB_SHOP_ENTRY);
        return;
    }
    const int tab = parameter->back_tab_main();
    const int child = parameter->back_tab_child();
    if (tab == TAB_EVENTS) return lutils::switch_tab_for_events(static_cast<unsigned>(child));
    if (tab == TAB_ACTIVITIES) return lutils::switch_tab_for_activity(static_cast<unsigned>(child));
    // For the remaining tabs explicit data wins; only without it is a child of 0 or more passed
    // on, as a string. A negative child means that there is none.
    engine::Object* data = parameter->back_data();
    if (!data && child >= 0) data = engine::String::create(std::to_string(child));
    MainScene::switchTab(static_cast<unsigned>(tab), data, true);
}

size_t LDepositView::tableCellCount(TableView*) {
    // One row more than there are products, for the row without a product, but no row at all when
    // the list is empty.
    return products().empty() ? 0 : products().size() + 1;
}

Size LDepositView::tableCellSize(TableView*) {
    if (measuredCellSize.height == 0) {
        auto* cell = LDepositCellView::createWithCCB(tableViewContent->contentSize());
        cell->stopAllActions();
        measuredCellSize = cell->contentSize();
    }
    return measuredCellSize;
}

engine::TableViewCell* LDepositView::tableCellAt(TableView* table, size_t index) {
    auto* cell = table->dequeue<LDepositCellView>();
    if (!cell) cell = LDepositCellView::createWithCCB(tableViewContent->contentSize());
    // Index 0 gets a null product; row 1 shows product 0, and so on.
    cell->product(index == 0 ? nullptr : products().at(index - 1));
    return cell;
}
