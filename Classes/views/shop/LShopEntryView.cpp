/*
 * Draws the shop's front page and sends its taps on to other tabs. A reload, run once the page has
 * entered, redraws the two balances and then fills placeHolder with one child: the special offer
 * if the specs give one, otherwise the pager. Both children post an event that brings the balances
 * up to date, and the offer has a second one that rebuilds the page. Showing the tab is separate
 * from this and serves the newbie guide.
 */
#include "Classes/views/shop/LShopEntryView.h"

#include "Classes/memory/LMemory.h"
#include "Classes/module/LUser.h"
#include "Classes/specs/LShopConfigSpec.h"
#include "Classes/views/home/Guide.h"
#include "Classes/views/home/MainScene.h"
#include "Classes/views/shared/LDialogView.h"
#include "Classes/views/shop/LShopStickySpecialView.h"
#include "Classes/views/shop/LShopStickyView.h"
#include "Classes/views/shop/ShopRules.h"
#include "mlib/ccext/MAnalysisManager.h"
#include "mlib/ccext/MScreenManager.h"

const LayoutLoader<LShopEntryView> LShopEntryViewLoader;

namespace {

void openShop(ShopViewFlag kind) {
    MainScene::switchTab(TAB_SHOP, tabNumber(kind));
}

}  // namespace

void LShopEntryView::bind(engine::Bindings& layout) {
    layout.member("lblCoin", lblCoin);
    layout.member("lblGemCash", lblGemCash);
    layout.member("btnCard", btnCard);
    layout.member("btnDeposit", btnDeposit);
    layout.member("spriteDepositBg", spriteDepositBg);
    layout.member("btnNewbieCard", btnNewbieCard);
    layout.member("placeHolder", placeHolder);
    layout.tap("onGemShopTapped", [] { openShop(SHOP_ITEMS); });
    layout.tap("onSmallGemShopTapped", [] { openShop(SHOP_ITEMS); });
    // For a layout that shows the item shop's door closed.
    layout.tap("onGemShopDisableTapped", [] {});
    layout.tap("onCardShopTapped", this, &LShopEntryView::onCardShopTapped);
    layout.tap("onSamllCardShopTapped", [] { openShop(SHOP_CARDS); });
    layout.tap("onDepositTapped", [] { MainScene::showDepositShop(TAB_SHOP_ENTRY); });
    layout.tap("onBackTapped", [] { MainScene::switchTab(TAB_HOME); });
}

void LShopEntryView::onLoaded() {
    // Children with a lower z order draw first, so the background stays behind the button, and
    // both stay behind siblings at the default 0.
    spriteDepositBg->setZOrder(-3);
    btnDeposit->setZOrder(-1);
}

void LShopEntryView::onEnterTransitionFinished() {
    FromLayout::onEnterTransitionFinished();
    reloadData();
}

void LShopEntryView::onTabShown() {
    const bool isGuiding = !guide::isDone(NEWBIE_SHOP);
    // The guide button is visible only until NEWBIE_SHOP is done. Until then the conversation
    // starts again each time the tab is shown.
    btnNewbieCard->setVisible(isGuiding);
    if (!isGuiding) return;
    MAnalysisManager::sharedInstance()->logEvent("flagShopconversationID.kNewbieConverShopCardPack");
    LDialogView::showConversation(shop::GUIDE_CARD_SHOP, btnNewbieCard);
}

void LShopEntryView::reloadData() {
    showBalances();
    // The old panel must go first, or each reload would stack another one on top.
    placeHolder->removeAllChildren();
    if (auto* offer = LShopConfigSpec::getStickySpecialShops())
        showSpecialOffer(offer);
    else
        showPager();
}

void LShopEntryView::showBalances() {
    const LUser* player = LMemory::SharedInstance()->hostProfile();
    // Without a profile both labels keep their last text.
    if (!player) return;
    shop::showNumber(lblCoin, player->coin());
    shop::showNumber(lblGemCash, player->cash());
}

void LShopEntryView::showSpecialOffer(LShopConfigSpec* offer) {
    using Panel = LShopStickySpecialView;
    const auto replaceOffer = [this] {
        mlib::MScreenManager::closeAllPopups();
        reloadData();
    };
    auto* panel = Panel::createWithCCB(placeHolder->contentSize());
    panel->currentShopSpec(offer);
    panel->curMod(Panel::MODE_HUB);
    panel->addEventListener(Panel::EVENT_SHOP_STICKY_SPECIAL_COIN, this, &LShopEntryView::showBalances);
    panel->addEventListener(Panel::EVENT_SHOP_STICKY_REFRESH, replaceOffer, this);
    // The next three lines belong together: with the anchor respected and set to the middle, the
    // position is that of the panel's centre.
    panel->setIgnoresAnchorForPosition(false);
    panel->setAnchorPoint({0.5f, 0.5f});
    panel->setPosition(placeHolder->contentCenter());
    placeHolder->addChild(panel);
}

void LShopEntryView::showPager() {
    auto* pager = LShopStickyView::createWithCCB(placeHolder->contentSize());
    pager->addEventListener(LShopStickyView::EVENT_SHOP_STICKY_COIN, this, &LShopEntryView::showBalances);
    placeHolder->addChild(pager);
}

void LShopEntryView::onCardShopTapped() {
    btnCard->setHighlighted(true);
    openShop(SHOP_CARDS);
}
