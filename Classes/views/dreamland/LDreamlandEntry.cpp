/*
 * Runs a screen with two tabs, a dreamland campaign view and a shop view, under a label with the
 * player's moon balance. Loading sets up the tab bar, requests the dreamland record if needed and
 * subscribes to balance changes. Once the enter transition ends, the balance is filled in and the
 * campaign tab opens. Both views stay loaded, and changing tab toggles their visibility and the
 * selected look of the two buttons.
 */
#include "Classes/views/dreamland/LDreamlandEntry.h"

#include "Classes/memory/LMemory.h"
#include "Classes/module/LUser.h"
#include "Classes/module/LUserDreamland.h"
#include "Classes/network/LHttpRequest.h"
#include "Classes/network/LMessageCenter.h"
#include "Classes/utils/ViewEvents.h"
#include "Classes/views/common/LTipsView.h"
#include "Classes/views/dreamland/DreamlandFetch.h"
#include "Classes/views/dreamland/LDreamlandCampaignView.h"
#include "Classes/views/home/MainScene.h"
#include "Classes/views/shared/LTabButton.h"
#include "Classes/views/shared/LTabTop.h"
#include "Classes/views/shop/LShopView.h"
#include "Classes/views/shop/ShopRules.h"

const LayoutLoader<LDreamlandEntry> LDreamlandEntryLoader;

namespace {

constexpr int TAB_BUTTONS = 2;
constexpr float SHOP_BUTTON_OVERLAP = 15;
constexpr float SHOP_BUTTON_MARGIN = 20;

LMemory* memory() {
    return LMemory::SharedInstance();
}

}  // namespace

void LDreamlandEntry::bind(engine::Bindings& layout) {
    layout.member("tabTop", tabTop);
    layout.member("btnCampaign", btnCampaign);
    layout.member("btnShop", btnShop);
    layout.member("btnHelp", btnHelp);
    layout.member("nodePos", nodePos);
    layout.member("lblMoonNum", lblMoonNum);
    layout.member("dreamlandCampaignView", dreamlandCampaignView);
    layout.member("dreamlandShopView", dreamlandShopView);
    layout.member("btnDisableAll", btnDisableAll);
    layout.tap("onCampaignTapped", [this] { switchTab(true); });
    layout.tap("onShopTapped", [this] { switchTab(false); });
    layout.tap("onHelpTapped", [] { LFusionTipsView::showFusionTipsView(dreamland::rulesText()); });
    layout.tap("onCloseTapped", [] { MainScene::switchTab(TAB_HOME, nullptr, true); });
}

void LDreamlandEntry::onLoaded() {
    tabTop()->tabTop()->adjustBtnBG(TAB_BUTTONS);
    dreamlandShopView()->flag(SHOP_DREAMLAND);
    placeShopButton();
    const LUserDreamland* record = memory()->dreamland();
    // A record with an empty formation counts as missing, so it is requested as well.
    if (!record || record->formation().size() == 0) LMessageCenter::SharedInstance()->generateDreamlandData()->send();
    memory()->addEventListener(
        events::DREAMLAND_MOON_REFRESH, [this] { refreshMoon(); }, this);
}

// Treats x as the button's left edge. With the campaign button at 100 and 200 wide, the shop
// button starts at 285. If it is also 200 wide and nodePos stands at 480, its right edge may not
// pass 460, so it moves back to 260 and overlaps further.
void LDreamlandEntry::placeShopButton() {
    LTabButton* campaign = btnCampaign();
    LTabButton* shop = btnShop();
    float x = campaign->positionX() + campaign->width() - SHOP_BUTTON_OVERLAP;
    const float limit = nodePos()->positionX() - SHOP_BUTTON_MARGIN;
    if (x + shop->width() > limit) x = limit - shop->width();
    shop->setPositionX(x);
}

void LDreamlandEntry::onEnterTransitionFinished() {
    FromLayout::onEnterTransitionFinished();
    reloadData();
}

void LDreamlandEntry::onExit() {
    // The listener's lambda holds a bare this, so it has to go before the view does.
    memory()->removeEventListenerFor(this);
    FromLayout::onExit();
}

void LDreamlandEntry::reloadData() {
    refreshMoon();
    switchTab(true);
}

void LDreamlandEntry::refreshMoon() {
    const LUser* player = memory()->hostProfile();
    lblMoonNum()->setText(std::to_string(player ? player->moon() : 0));
}

void LDreamlandEntry::switchTab(bool campaign) {
    if (!campaign) {
        dreamlandShopView()->lblTitle()->setVisible(true);
        dreamlandShopView()->btnBack()->setVisible(true);
    } else if (memory()->isDreamlandCampaignsTimeout(0, 0)) {
        // The captured Ref keeps this view alive until the reply arrives. The tab switches at
        // once, and the campaign view reloads later.
        dreamland::fetchOpenCampaigns([self = Ref(this)] { self->dreamlandCampaignView()->reloadData(); });
    }
    btnCampaign()->setSelected(campaign);
    btnShop()->setSelected(!campaign);
    dreamlandCampaignView()->setVisible(campaign);
    dreamlandShopView()->setVisible(!campaign);
}
