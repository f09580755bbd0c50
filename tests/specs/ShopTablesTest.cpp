/*
 * Checks how shop items, store products and deposit packs answer once their rows meet the state in
 * client memory, such as language, clock, sale switches, guild and payments. Prices depend on that
 * state at the time of the call, so several tests keep one row, change the memory and ask the same
 * row again. Two small helpers reduce item lists to ids and build sale switches from JSON.
 */
#include "tests/specs/TablesTest.h"

#include "Classes/module/LGuild.h"
#include "Classes/module/LShopSwitch.h"
#include "Classes/module/LUser.h"
#include "Classes/module/LUserAchievements.h"
#include "Classes/module/LUserDailyShop.h"
#include "Classes/specs/LDepositGiftPackSpec.h"
#include "Classes/specs/LGuildConfigSpec.h"
#include "Classes/specs/LGuildTechConfigSpec.h"
#include "Classes/specs/LIAPProductSpec.h"
#include "Classes/specs/LShopConfigSpec.h"

namespace {

auto itemIds(Array<LShopConfigSpec> items) {
    std::vector<unsigned> ids;
    for (auto* item : items) ids.push_back(item->item_id());
    return ids;
}

// The price goes into param_2 and its double into param_1, so a sale at 40 should show 80 as the
// original cost. A time of "0" sets no bound.
LShopSwitch* sale(int item, const char* from, const char* until, int price) {
    Json::Value json;
    json["type"] = 1;
    json["shop_id"] = item;
    json["start_time"] = from;
    json["end_time"] = until;
    json["param_1"] = 2 * price;
    json["param_2"] = price;
    return LShopSwitch::createWithJson(json);
}

}  // namespace

TEST_F(TablesTest, SalePeriodsFollowTheServersClock) {
    load<LShopConfigSpec>(
        "(item_id, shelf, valid_from, valid_until) VALUES (1, 1, '0', '0'), (2, 1, '202405130000', '202405140000'),"
        "(3, 1, '0', '202405140000'), (4, 1, '202405130000', '0')");
    // The end is exclusive: items 2 and 3 still sell one second before Tuesday midnight, but not
    // at it. At MONDAY - 1 it is already Monday on the device, so item 2 would show up there if
    // its clock were used. Item 4, with a start but no end, is expected in none of the lists.
    const std::pair<std::time_t, std::vector<unsigned>> cases[] = {
        {MONDAY - 1, {1, 3}}, {MONDAY, {1, 2, 3}}, {MONDAY + 24 * HOUR - 1, {1, 2, 3}}, {MONDAY + 24 * HOUR, {1}}};
    for (const auto& [now, onSale] : cases) {
        engine::clock::freeze(now);
        EXPECT_EQ(itemIds(LShopConfigSpec::getItemsSorted(1)), onSale) << now - MONDAY;
    }
    EXPECT_EQ(LShopConfigSpec::getItemById(3)->getValidFrom()->tm_year, 0)
        << "the screens know an unset time by its year";
}

TEST_F(TablesTest, ShopsListByShelfLanguageAndRank) {
    configure("('id.shop.sticky_default', 4)");
    load<LShopConfigSpec>(
        "(item_id, shelf, rank, language, image, image_path) VALUES (1, 9, 2, 'en-us,ru-ru', 'a.png#2', ''),"
        "(2, 8, 1, '', 'b.png', 'shop'), (3, 8, 0, 'en-us', '', ''), (4, 0, 0, '', '', '')");
    // The shelf is a set of bits: item 1 has 9 = 8 + 1 and is therefore found on shelf 1 too. Item
    // 3 is missing because its languages lack ru-ru, while an empty language list fits. Item 4 has
    // no shelf and is reached only as the sticky default.
    EXPECT_THAT(itemIds(LShopConfigSpec::getItemsSorted(0)), ElementsAre(2, 1));
    EXPECT_THAT(itemIds(LShopConfigSpec::getItemsSorted(1)), ElementsAre(1));
    EXPECT_THAT(itemIds(LShopConfigSpec::getStickyShops()), ElementsAre(4));
    // The number after # becomes the mask flags and is cut from the path. An empty image_path
    // falls back to images.
    EXPECT_EQ(LShopConfigSpec::getItemById(1)->itemNameImage(), "images/a.png");
    EXPECT_EQ(LShopConfigSpec::getItemById(1)->maskFlags(), 2u);
    EXPECT_EQ(LShopConfigSpec::getItemById(2)->itemNameImage(), "shop/b.png");
    // The language is tested at lookup, so a row that is already loaded disappears when the
    // player's language changes.
    memory->language("de-de");
    EXPECT_FALSE(LShopConfigSpec::getItemById(1));
}

TEST_F(TablesTest, SwitchesSellItemsOfTheItemStore) {
    load<LShopConfigSpec>(
        "(item_id, shelf, rank, cost, orig_cost) VALUES (1, 16, 2, '100', 120), (2, 0, 1, '100', 0), (3, 17, 3, '100', 0)");
    memory->shopSwitch(
        Array<LShopSwitch>::create({sale(1, "202301010000", "202302010000", 10), sale(1, "0", "0", 40),
                                    sale(2, "0", "0", 50), sale(3, "0", "0", 60), sale(9, "0", "0", 1)}));
    // Item 2 has shelf 0 and appears because a switch names it. The switch for item 9 finds no row
    // and adds nothing.
    EXPECT_THAT(itemIds(LShopConfigSpec::getItemsSorted(16)), ElementsAre(2, 1, 3));
    auto* item = LShopConfigSpec::getItemById(1);
    // The first switch for item 1 ended in 2023, so the price comes from the second one.
    EXPECT_EQ(item->getRealCost(), 40u);
    EXPECT_EQ(item->getOriginCost(), 80u);
    EXPECT_EQ(item->getValidUntil()->tm_year, 123) << "the first switch names the period, running or not";
    // Item 3 is on shelf 17, not 16, and keeps its table price despite a switch at 60.
    EXPECT_EQ(LShopConfigSpec::getItemById(3)->getRealCost(), 100u);
    // Without switches the same row falls back to its orig_cost column.
    memory->shopSwitch(nullptr);
    EXPECT_EQ(item->getOriginCost(), 120u);
}

TEST_F(TablesTest, VipPricesRiseWithEachPurchase) {
    load<LShopConfigSpec>("(item_id, shelf, place, cost) VALUES (1, 64, 2, '10,20,50'), (2, 64, 1, '')");
    auto* shop = LUserDailyShop::create();
    shop->vip_items("1,7,2");
    memory->dailyShop(shop);
    // The order follows place, not the order in vip_items, and id 7 drops out because it has no
    // row.
    EXPECT_THAT(itemIds(LShopConfigSpec::getDailyShopItems(64)), ElementsAre(2, 1));
    EXPECT_THAT(itemIds(LShopConfigSpec::getDailyShopItems(4)), IsEmpty());
    // The number already bought picks the price from '10,20,50'. Past the end of the list, as with
    // 7, the last price holds.
    for (const auto& [bought, price] : std::map<int, unsigned>{{0, 10}, {1, 20}, {7, 50}}) {
        shop->vip_hasbuys("{\"1\":" + std::to_string(bought) + "}");
        EXPECT_EQ(LShopConfigSpec::getItemById(1)->getRealCost(), price);
    }
    EXPECT_EQ(LShopConfigSpec::getItemById(2)->getRealCost(), 0u);
}

TEST_F(TablesTest, GuildTechnologyLowersGuildPrices) {
    load<LShopConfigSpec>("(item_id, shelf, cost) VALUES (1, 4, '110')");
    load<LGuildConfigSpec>("(type, level, param_2) VALUES (1, 1, '4')");
    load<LGuildTechConfigSpec>("(type, level, param_1) VALUES (4, 0, 2500)");
    config->onAllConfigsLoaded();
    auto* item = LShopConfigSpec::getItemById(1);
    EXPECT_EQ(item->getRealCost(), 110u);
    memory->guild(LGuild::create());
    memory->guild()->level(1);
    // The technology's 2500 counts as ten-thousandths, a quarter off: 110 * 0.75 = 82.5, which
    // becomes 83.
    EXPECT_EQ(item->getRealCost(), 83u);
    // A discount of the full 10000 is not applied, so the price returns to 110 instead of falling
    // to 0.
    LGuildTechConfigSpec::getSpec(4, 0)->param_1(10000);
    EXPECT_EQ(item->getRealCost(), 110u);
}

TEST_F(TablesTest, StoreProductsBelongToAChannel) {
    load<LIAPProductSpec>(
        "(product_id, channel, type, cash, cost) VALUES ('a.small.ru', 'googleplay_ru', 0, 60, 1),"
        "('vip', 'googleplay_ru', 1, 980, 1), ('a.big.ru', 'googleplay_ru', 0, 300, 5),"
        "('month', 'googleplay_ru', 2, 300, 5), ('gift', 'googleplay_ru', 4, 0, 5), ('other', 'appstore', 0, 1, 1)");
    // Cash alone does not decide the order, as vip with 980 comes after 60. The gift product is
    // left out.
    EXPECT_THAT(column(LIAPProductSpec::getAllProducts("googleplay_ru"), &LIAPProductSpec::cash),
                ElementsAre(300, 60, 980));
    // Three products of this channel cost 5, and the one of type 4 is the match.
    EXPECT_EQ(LIAPProductSpec::getCustomGiftPackSpec("googleplay_ru", 5)->product_id(), "gift");
    EXPECT_FALSE(LIAPProductSpec::getCustomGiftPackSpec("appstore", 5));
    // The log has been collecting since the fixture was built, so this also proves that the
    // successful lookup logged no error.
    EXPECT_THAT(log.errors(), ElementsAre(HasSubstr("Custom Gift Pack channel = appstore, cost = 5")));

    memory->achievements(LUserAchievements::create());
    // Purchases are stored without the .ru ending of the product id.
    memory->achievements()->purchased_cash_packs({"a.small", "vip"});
    // True goes with a pack that is already in the purchased set. The vip product stays false
    // although bought, and the overall answer waits until a.big has joined a.small.
    EXPECT_TRUE(LIAPProductSpec::getProduct("a.small.ru")->isFirstPayDouble());
    EXPECT_FALSE(LIAPProductSpec::getProduct("vip")->isFirstPayDouble());
    EXPECT_FALSE(LIAPProductSpec::isALLFirstRechargeDouble());
    memory->achievements()->purchased_cash_packs().insert("a.big");
    EXPECT_TRUE(LIAPProductSpec::isALLFirstRechargeDouble());
}

TEST_F(TablesTest, DepositPacksFollowThePlayersPayments) {
    using Pack = LDepositGiftPackSpec;
    load<Pack>(
        "(id, expected, is_first_pay, reward_id) VALUES (1, 100, 0, 7.9), (2, 200, 0, 0), (3, 50, 0, 0), (4, 0, 2, 0)");
    EXPECT_FALSE(Pack::isReceiveAllGiftPack()) << "nothing is earned without a player";
    memory->hostProfile(LUser::create());
    memory->achievements(LUserAchievements::create());
    memory->achievements()->total_cash_deposit(150);
    memory->achievements()->receiv_deposit_giftpack({1});
    // With 150 paid, the pack at 50 is earned and unclaimed and leads, 200 is not reached yet, and
    // 100 is claimed and goes last. Pack 4, marked by is_first_pay, is not listed.
    EXPECT_THAT(column(Pack::getGiftPacksSorted(), &Pack::expected), ElementsAre(50, 200, 100));
    EXPECT_FALSE(Pack::isReceiveAllGiftPack());
    memory->achievements()->receiv_deposit_giftpack({1, 3});
    // Only earned packs matter here: the one at 200 is out of reach, yet it keeps the offer
    // available.
    EXPECT_TRUE(Pack::isReceiveAllGiftPack());
    EXPECT_TRUE(Pack::isAvailable());

    memory->hostProfile()->isPaid(true);
    memory->achievements()->total_cash_deposit(200);
    memory->achievements()->receiv_deposit_giftpack({1, 2, 3, 4});
    EXPECT_FALSE(Pack::isAvailable());

    // The row was loaded with 7.9 and is found under 7, so the fraction is cut off, not rounded.
    auto* pack = Pack::getGiftPackByRewardId(7);
    pack->parsePreviews("m,1001;e,2002;cash,50;;p;gem,3");
    EXPECT_THAT(pack->previews().equips, ElementsAre(2002));
    // A p without an id adds no prop.
    EXPECT_THAT(pack->previews().props, IsEmpty());
}
