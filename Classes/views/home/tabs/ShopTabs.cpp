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

    // Requires an LSwitchTabParam whose data is text, a purchase channel. The parameter becomes the user object, and
    // `products` is LIAPProductSpec::getAllProducts(channel).
    {TAB_DEPOSIT, [] { comingSoon("LDepositView"); }},

    // An optional number is its `curMod`.
    {TAB_VIP, [] { comingSoon("LVIPEntryView"); }},
};

}  // namespace
