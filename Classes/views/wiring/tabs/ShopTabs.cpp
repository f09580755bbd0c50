#include "Classes/memory/LMemory.h"
#include "Classes/specs/LIAPProductSpec.h"
#include "Classes/views/deposit/LDepositView.h"
#include "Classes/views/deposit/LVIPEntryView.h"
#include "Classes/views/home/tabs/TabRow.h"
#include "Classes/views/shared/LSwitchTabParam.h"
#include "Classes/views/shop/LShopEntryView.h"
#include "Classes/views/shop/LShopView.h"

namespace {

/// The shop hands the context back when the player returns.
template <ShopViewFlag kind>
engine::Node* shopWithContext(const TabRequest& request) {
    auto* view = request.create<LShopView>();
    view->flag(kind);
    view->setUserObject(request.context);
    return view;
}

/// Without the parameter that `MainScene::showDepositShop` gives, it lists the player's own channel and its back
/// button leads to the shop's front page.
engine::Node* depositShop(const TabRequest& request) {
    auto* parameter = request.as<LSwitchTabParam>();
    auto* view = request.create<LDepositView>();
    const auto* channel = parameter ? dynamic_cast<engine::String*>(parameter->data()) : nullptr;
    view->setUserObject(parameter);
    view->products(
        LIAPProductSpec::getAllProducts(channel ? channel->value : LMemory::SharedInstance()->getIAPChannel()));
    return view;
}

engine::Node* shopFromParameter(const TabRequest& request) {
    auto* view = request.create<LShopView>();
    if (const auto* parameter = request.as<LSwitchTabParam>()) {
        view->flag(TabRequest::numberIn(parameter->data()).value_or(SHOP_MALL));
        view->setUserObject(parameter->back_data());
    }
    return view;
}

const TabRow rows[] = {
    {TAB_SHOP_ENTRY, plainTab<LShopEntryView>},
    {TAB_SHOP, numberedTab<LShopView, &LShopView::flag>},
    {TAB_GUILD_SHOP, numberedTab<LShopView, &LShopView::flag>},
    {TAB_BRAVE_ARENA_SHOP, shopFromParameter},
    {TAB_SHOP_MOUNT_STONE, shopWithContext<SHOP_MOUNT_STONE>},
    {TAB_SHOP_BREAKTHROUGH_STONE, shopWithContext<SHOP_BREAKTHROUGH_STONE>},
    {TAB_SHOP_SKILL_PROP, shopWithContext<SHOP_SKILL_PROP>},

    // An LSwitchTabParam whose data is text, a purchase channel. The parameter becomes the user object, and
    // `products` is LIAPProductSpec::getAllProducts(channel).
    {TAB_DEPOSIT, depositShop},

    // An optional number is its `curMod`.
    {TAB_VIP, numberedTab<LVIPEntryView, &LVIPEntryView::curMod>},
};

}  // namespace
