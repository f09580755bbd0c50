/*
 * Holds a shop item's detail popup and the strip that shows the balance for the arena and guild
 * shelves. The popup is filled by giving it an item and hands the purchase on to the shop's row.
 * The strip works by itself: from entering to leaving it reads the balance for its shelf from
 * LMemory once a second.
 */
#include "Classes/views/deposit/ShopDetails.h"

#include "Classes/memory/LMemory.h"
#include "Classes/module/LReward.h"
#include "Classes/module/LUser.h"
#include "Classes/module/LUserGuildInfo.h"
#include "Classes/specs/LShopConfigSpec.h"
#include "Classes/utils/Colors.h"
#include "Classes/views/shared/LCardViewSmall.h"
#include "Classes/views/shop/LShopItemCellView.h"
#include "mlib/ccext/MScreenManager.h"

const LayoutLoader<LItemDetailView> LItemDetailViewLoader;
const LayoutLoader<LInfoBarForShop> LInfoBarForShopLoader;

namespace {

enum CostType : unsigned { COST_CASH = 1, COST_COIN = 2, COST_BADGE = 4, COST_CONTRIBUTION = 5 };
constexpr float REFRESH_SECONDS = 1.0f;

}  // namespace

void LItemDetailView::bind(engine::Bindings& layout) {
    layout.member("viewCard", viewCard);
    layout.member("lblName", lblName);
    layout.member("lblDesc", lblDesc);
    layout.member("lblCost", lblCost);
    layout.member("iconCoin", iconCoin);
    layout.member("iconCash", iconCash);
    layout.member("iconBadge", iconBadge);
    layout.member("iconContribution", iconContribution);
    layout.tap("onBuyTapped", this, &LItemDetailView::onBuyTapped);
    layout.tap("onCloseTapped", [this] { mlib::MScreenManager::closePopup(this); });
}

// Fills the popup from the spec, so the layout's members must be bound before. A null spec is
// stored but leaves the shown parts as they were.
void LItemDetailView::item(LShopConfigSpec* spec) {
    item_ = spec;
    if (!spec) return;
    const std::pair<engine::Sprite*, unsigned> icons[] = {{iconCash(), COST_CASH},
                                                          {iconCoin(), COST_COIN},
                                                          {iconBadge(), COST_BADGE},
                                                          {iconContribution(), COST_CONTRIBUTION}};
    // At most one icon stays visible; a cost type outside the four listed hides them all.
    for (const auto& [icon, costType] : icons) icon->setVisible(spec->cost_type() == costType);
    viewCard()->data(LReward::create(spec));
    lblName()->setText(spec->name());
    lblName()->setFillColor(lutils::get_color_by_star(spec->star()));
    lblDesc()->setText(spec->desc());
    lblCost()->setText(std::to_string(spec->getRealCost()));
}

// The row does the buying, with its own checks if it has any, and the popup closes without waiting
// for the outcome. Without a row the tap just closes it.
void LItemDetailView::onBuyTapped() {
    if (viewShopItemCell()) viewShopItemCell()->onBuyTapped();
    mlib::MScreenManager::closePopup(this);
}

// ---- The balance of a badge or guild shop ----

void LInfoBarForShop::bind(engine::Bindings& layout) {
    layout.member("nodeBadge", nodeBadge);
    layout.member("nodeContribution", nodeContribution);
    layout.member("lblBalance", lblBalance);
    layout.member("lblLayerColor", lblLayerColor);
    layout.tap("onClearTapped", [] {});
}

void LInfoBarForShop::onEnterTransitionFinished() {
    FromLayout::onEnterTransitionFinished();
    reloadData();
    // Polls instead of listening for changes, so a purchase shows in the balance within about a
    // second of LMemory changing.
    schedule(
        "shop_balance", [this] { reloadData(); }, REFRESH_SECONDS);
}

void LInfoBarForShop::onExit() {
    // The timer's callback holds a bare pointer to this view, so it must end when the view leaves.
    unschedule("shop_balance");
    FromLayout::onExit();
}

// Clears both icons and the number first, so a shelf other than these two shows no balance.
void LInfoBarForShop::reloadData() {
    nodeBadge()->setVisible(false);
    nodeContribution()->setVisible(false);
    lblBalance()->setText("");
    const LMemory* memory = LMemory::SharedInstance();
    if (shelf() == ARENA_SHELF) {
        lblLayerColor()->setVisible(true);
        nodeBadge()->setVisible(true);
        // Without a profile the number stays blank, unlike the guild branch, which shows 0 when
        // there is no guild.
        if (const LUser* player = memory->hostProfile()) lblBalance()->setText(std::to_string(player->badge()));
    } else if (shelf() == GUILD_SHELF) {
        lblLayerColor()->setVisible(true);
        nodeContribution()->setVisible(true);
        // Outside a guild there is nothing to spend.
        const LUserGuildInfo* guild = memory->guildInfo();
        lblBalance()->setText(std::to_string(guild ? guild->contribution() : 0));
    }
}
