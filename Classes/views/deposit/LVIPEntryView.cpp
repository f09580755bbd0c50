/*
 * Switches the VIP tab between its privileges pane and its shop pane. curMod holds the choice: the
 * constructor sets a first value, the two tab buttons change it through show, and reloadData turns
 * it into visible panes and selected buttons. Apart from that, a lantern on the tab follows the
 * daily shop's state through an LMemory listener that lives from entering to leaving.
 */
#include "Classes/views/deposit/LVIPEntryView.h"

#include "Classes/memory/LMemory.h"
#include "Classes/module/LUserDailyShop.h"
#include "Classes/utils/Animations.h"
#include "Classes/views/deposit/LVIPView.h"
#include "Classes/views/home/MainScene.h"
#include "Classes/views/shared/LTabTop.h"
#include "Classes/views/shop/LShopView.h"

const LayoutLoader<LVIPEntryView> LVIPEntryViewLoader;

namespace {

constexpr unsigned VIP_SHELF = 64;
constexpr int LANTERN_Z = 2;

}  // namespace

// VIP status is read once, at construction; becoming VIP later does not move the player to the
// other pane.
LVIPEntryView::LVIPEntryView() : curMod(LMemory::SharedInstance()->isVip() ? VIP_ENTRY_SHOP : VIP_ENTRY_INFORMATION) {}

void LVIPEntryView::bind(engine::Bindings& layout) {
    layout.member("vipView", vipPane);
    layout.member("shopView", shopPane);
    layout.member("btnVip", btnVip);
    layout.member("btnVipShop", btnVipShop);
    layout.member("spriteHasNotify", spriteHasNotify);
    layout.tap("onVipTapped", [this] { show(VIP_ENTRY_INFORMATION); });
    layout.tap("onVipShopTapped", [this] { show(VIP_ENTRY_SHOP); });
    layout.tap("onCloseTapped", [] { MainScene::switchTab(TAB_HOME); });
}

void LVIPEntryView::onLoaded() {
    // The properties hold bare pointers, while vipPane and shopPane keep the panes alive.
    vipView(vipPane.get());
    shopView(shopPane.get());
    btnVip->setSelected(true);
    shopView()->setBackButtonVisible(false);
    vipView()->btnClose()->setVisible(false);
    shopView()->flag(SHOP_VIP);
}

void LVIPEntryView::onEnterTransitionFinished() {
    FromLayout::onEnterTransitionFinished();
    // The animation is started here; the listener below passes false, so that a shop change
    // updates the visibility without starting it again.
    setNotifySprite(true);
    reloadData();
    LMemory::SharedInstance()->addEventListener(
        LMemory::EVENT_DAILY_SHOP_CHANGED, [this] { setNotifySprite(false); }, this);
}

void LVIPEntryView::onExit() {
    LMemory::SharedInstance()->removeEventListenerFor(this);
    FromLayout::onExit();
}

void LVIPEntryView::show(unsigned mode) {
    // Tapping the tab already shown does nothing, not even a reload.
    if (curMod() == mode) return;
    curMod(mode);
    reloadData();
}

// Hides both panes first, so a value of curMod outside the two modes shows neither. The shown pane
// then loses its own title, close or back button and tab strip, since this view brings its own.
void LVIPEntryView::reloadData() {
    vipView()->setVisible(false);
    shopView()->setVisible(false);
    if (curMod() == VIP_ENTRY_INFORMATION) {
        vipView()->setVisible(true);
        vipView()->lblTitle()->setVisible(false);
        vipView()->btnClose()->setVisible(false);
        vipView()->reloadData();
        btnVip->setSelected(true);
        btnVipShop->setSelected(false);
        vipView()->tabTop()->setVisible(false);
    } else if (curMod() == VIP_ENTRY_SHOP) {
        shopView()->setVisible(true);
        btnVip->setSelected(false);
        btnVipShop->setSelected(true);
        shopView()->setTitleVisible(false);
        shopView()->setBackButtonVisible(false);
        // The strip is looked up by name and may be absent.
        if (engine::Node* bar = shopView()->findByName("tabTop")) bar->setVisible(false);
    }
}

void LVIPEntryView::setNotifySprite(bool animate) {
    if (animate) {
        lutils::run_notify_lantern_animate(spriteHasNotify);
        spriteHasNotify->setZOrder(LANTERN_Z);
    }
    const LMemory* memory = LMemory::SharedInstance();
    const LUserDailyShop* shop = memory->dailyShop();
    // Lit for a VIP who has not yet taken the shelf's free item. Without daily shop data the item
    // counts as not taken, so the lantern shows.
    spriteHasNotify->setVisible(memory->isVip() && !(shop && shop->hasBuyFree(VIP_SHELF)));
}
