#include "Classes/views/home/tabs/TabRow.h"

namespace {

const TabRow rows[] = {
    // An optional number is its `flag`.
    {TAB_GUILD_SHOP, [] { comingSoon("LShopView"); }},

    // With an LSwitchTabParam: the number in its data is `flag`, and its back data the user object.
    {TAB_BRAVE_ARENA_SHOP, [] { comingSoon("LShopView"); }},

    {TAB_SHOP_ENTRY, [] { comingSoon("LShopEntryView"); }},

    // An optional number is its `flag`.
    {TAB_SHOP, [] { comingSoon("LShopView"); }},

    // `flag` is 5; any context becomes the user object.
    {TAB_SHOP_MOUNT_STONE, [] { comingSoon("LShopView"); }},

    // `flag` is 6; any context becomes the user object.
    {TAB_SHOP_BREAKTHROUGH_STONE, [] { comingSoon("LShopView"); }},

    // Requires an LSwitchTabParam whose data is text, a purchase channel. The parameter becomes the user object, and
    // `products` is LIAPProductSpec::getAllProducts(channel).
    {TAB_DEPOSIT, [] { comingSoon("LDepositView"); }},

    // An optional number is its `curMod`.
    {TAB_VIP, [] { comingSoon("LVIPEntryView"); }},

    // `flag` is 14; any context becomes the user object.
    {TAB_SHOP_SKILL_PROP, [] { comingSoon("LShopView"); }},
};

}  // namespace
