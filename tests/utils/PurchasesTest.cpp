/*
 * Follows purchases from the balance check through the question to the player, the request and the
 * events that announce the result. The fixture prepares one item that costs exactly the player's
 * cash, plus a successful reply, and each test changes one condition. Pressing a button with
 * answer stands for the player's consent or refusal; takeRequests then returns what was sent and
 * delivers the reply. The later tests cover purchases outside the shop, namely card capacity and
 * equipment materials.
 */
#include "Classes/module/LReward.h"
#include "Classes/module/LUserEquipCard.h"
#include "Classes/module/LUserGuildInfo.h"
#include "Classes/module/LUserProp.h"
#include "Classes/specs/LEquipSpec.h"
#include "Classes/specs/LPropSpec.h"
#include "Classes/specs/LShopConfigSpec.h"
#include "Classes/utils/Balances.h"
#include "Classes/utils/Purchases.h"
#include "Classes/utils/ViewEvents.h"
#include "mlib/ccext/MScreenManager.h"
#include "tests/utils/UtilsTest.h"

using namespace lutils;
using mlib::MScreenManager;

namespace {

constexpr unsigned ITEM = 12, SILVER = 201, GOLD = 202, TICKET = 104;
// The request of an ordinary purchase without coupon. The tutorial and coupon variants differ from
// it in one flag each.
constexpr const char* PLAIN_PURCHASE = "shop.buy amount=1 isNewBie=0 isUsedCoupon=0 item=12";

class Purchases : public UtilsTest {
protected:
    Purchases() {
        // Price and cash are both 50, so the item is just affordable and a single coin less is
        // refused.
        item->item_id(ITEM), item->cost_type(LShopConfigSpec::COST_CASH), item->cost("50"), item->show_effect(1);
        player.cash(50);
        config.idSilverCouponID(SILVER), config.idGoldCouponID(GOLD), config.idPropFairylandTransferStoneID(TICKET);
        // Only the silver coupon is valid for the item; the empty list rules out the gold one.
        config.supportSilverCouponItems({ITEM}), config.supportGoldCouponItems({});
        listenTo({events::ITEM_BOUGHT, events::DREAMLAND_MOON_REFRESH, events::NETWORK_ERROR,
                  events::MAIN_CAPACITY_EXPANDED, events::TAB_SAVE_CONTEXT, events::TAB_RETAIN_CONTEXT});
        // The reply reports cash of 50 again, so a test can buy several times from the same
        // balance.
        reply = R"({"rc": 0, "user": {"user_id": 7, "cash": 50}, "rewards": [{"type": 12, "value": 300}]})";
    }

    LShopConfigSpec* item = addRow<LShopConfigSpec>();
};

TEST_F(Purchases, EachCurrencyPassesAtItsBalanceAndExplainsAShortfall) {
    // Every currency gets a balance equal to its type number, down to contribution 5 and 101
    // tickets. Paying the type number therefore just passes, and one more falls short.
    player.cash(1), player.coin(2), player.friend_point(3), player.badge(4);
    player.brave_badge(6), player.moon(7), player.peak_badge(8);
    memory.guildInfo(LUserGuildInfo::create());
    memory.guildInfo()->contribution(5);
    memory.setPropAmount(TICKET, 101);
    const std::pair<int, const char*> cases[] = {
        {1, "cash prompt"},  {2, "coin prompt"}, {3, "友情点不足"},   {4, "通过挑战"}, {5, "贡献不足"},
        {6, "试练勋章不足"}, {7, "月之币不足"},  {8, "巅峰勋章不足"}, {101, "传送石"},
    };
    for (auto [type, complaint] : cases) {
        EXPECT_TRUE(check_cost(type, type));
        EXPECT_TRUE(opened.empty() && shownText().empty());
        EXPECT_FALSE(check_cost(type, type + 1));
        // Cash and coins open a prompt while the others show a text, so whichever of the two
        // appeared is examined.
        EXPECT_THAT(opened.empty() ? shownText() : takeOpened()[0], HasSubstr(complaint));
        MScreenManager::closeAllPopups();
    }
    // Type 9 has no balance to compare with and passes at any amount.
    EXPECT_TRUE(check_cost(9, 1000));

    // Five badges are asked for with four in hand. Only one of the two buttons may lead on to the
    // arena.
    for (const char* button : {"btn1", "btn2"}) {
        check_badge(5, BADGE_ALERT_OFFERS_ARENA);
        answer(button);
    }
    EXPECT_THAT(opened, ElementsAre("switch 40"));
}

TEST_F(Purchases, AnItemIsCheckedConfirmedSentAndAnnounced) {
    player.cash(49);
    buy_item(item, true);
    EXPECT_THAT(takeOpened(), ElementsAre("cash prompt"));
    EXPECT_EQ(shownText(), "");

    player.cash(50);
    item->validFrom().tm_year = item->validUntil().tm_year = 123;
    buy_item(item, true);
    // The flag is up while the question waits for an answer. Refusing has to take it down again
    // and send nothing.
    EXPECT_TRUE(memory.isShopChestBuying());
    answer("btn1");
    EXPECT_FALSE(memory.isShopChestBuying());
    EXPECT_THAT(takeRequests(), IsEmpty());

    unsigned announcedItem = 0, coins = 0;
    memory.addEventListener(events::ITEM_BOUGHT, [&](mlib::MEvent* event) {
        // The item id travels in the event's buffer and the rewards in its context array, here 12
        // and one reward of 300.
        announcedItem = event->buffer().seekBegin().next<unsigned>();
        for (auto* reward : event->contextArray<LReward>()) coins += reward->value();
    });
    // This shelf adds a second event, which comes after the purchase itself is announced.
    item->shelf(LShopConfigSpec::SHELF_DREAMLAND);
    buy_item(item, true);
    answer("btn2");
    EXPECT_THAT(takeRequests(), ElementsAre(PLAIN_PURCHASE));
    EXPECT_THAT(heard, ElementsAre(events::ITEM_BOUGHT, events::DREAMLAND_MOON_REFRESH));
    EXPECT_EQ(std::pair(announcedItem, coins), std::pair(ITEM, 300u));
}

TEST_F(Purchases, ACouponIsOfferedBesideThePrice) {
    addRow<LPropSpec>()->prop_id(SILVER);
    memory.setPropAmount(SILVER, 1);
    EXPECT_FALSE(check_coupon(ITEM, 1, GOLD));
    // With a coupon in hand the buttons change their meaning: btn1 pays the price and btn2 uses
    // the coupon, whereas in the plain question btn1 declines. Closing the dialog is now the way
    // to buy nothing.
    const std::pair<const char*, Texts> cases[] = {
        {"btnClose", {}},
        {"btn1", {PLAIN_PURCHASE}},
        {"btn2", {"shop.buy amount=1 isNewBie=0 isUsedCoupon=1 item=12"}},
    };
    for (const auto& [button, requests] : cases) {
        buy_item(item, true);
        EXPECT_THAT(shownText(), HasSubstr("花费50金币进行一次抽卡"));
        answer(button);
        EXPECT_EQ(takeRequests(), requests);
    }
    item->type(4);
    buy_item(item, true);
    EXPECT_THAT(opened, ElementsAre("chest"));
}

TEST_F(Purchases, ABagThatIsPaidForIsNotBoughtAgain) {
    // The bag already holds rewards for item 12, so they are announced at once and no second
    // purchase is sent.
    player.parseCardBag(json(R"({"info": {"12": [[{"type": 12, "value": 1}, false, 0]]}})"));
    buy_item(item, true);
    EXPECT_THAT(heard, ElementsAre(events::ITEM_BOUGHT));
    EXPECT_THAT(takeRequests(), IsEmpty());
}

TEST_F(Purchases, TheTutorialBuysUnaskedAndHandlesItsOwnErrors) {
    memory.achievements()->newbieFlag(0);
    reply = R"({"rc": 60003})";
    buy_item_s(item);
    // The purchase may have gone through all the same, so the account is loaded again.
    EXPECT_THAT(takeRequests(),
                ElementsAre("shop.buy amount=1 isNewBie=1 isUsedCoupon=0 item=12", "user.get_all_infos"));
    EXPECT_THAT(heard, ElementsAre(events::NETWORK_ERROR));
    EXPECT_EQ(shownText(), "");

    reply = R"({"rc": 21601})";
    buy_item(item, false);
    takeRequests();
    answer("btn1");
    EXPECT_THAT(opened, ElementsAre("boot"));
}

TEST_F(Purchases, ACardPackIsRevealedInPlaceOfTheMainScene) {
    mainScene = engine::Node::create();
    EXPECT_FALSE(showBuySucessView(item, {}));
    // The card view appears with effect 2 but not with 1. During the tutorial conversation 14
    // opens on top of it.
    item->show_effect(2);
    memory.achievements()->newbieFlag(0);
    EXPECT_TRUE(showBuySucessView(item, {}));
    EXPECT_THAT(opened, ElementsAre("lucky card", "conversation 14"));
    EXPECT_FALSE(mainScene->isVisible());
    MScreenManager::closePopup(lastView);
    EXPECT_TRUE(mainScene->isVisible());
}

TEST_F(Purchases, ACountedPurchaseChecksThePriceOfTheMomentOfConsent) {
    config.invExpandCost(50);
    expand_main_capacity();
    // The price rises while the question is open. With 50 in cash the old price would pass, so the
    // prompt proves that the cost is read again on consent.
    config.invExpandCost(51);
    answer("btn2");
    EXPECT_THAT(opened, ElementsAre("cash prompt"));

    player.cash(51);
    expand_main_capacity();
    answer("btn2");
    EXPECT_THAT(takeRequests(), ElementsAre("inventory.expand_card_cap"));
    EXPECT_THAT(heard, ElementsAre(events::MAIN_CAPACITY_EXPANDED));
}

TEST_F(Purchases, OnlyTheMissingMaterialsAreBought) {
    for (unsigned id : {31, 32}) {
        auto* row = addRow<LPropSpec>();
        row->prop_id(id), row->cash(25);
        memory.setPropAmount(id, 1);
    }
    const Ref<LUserEquipCard> sword = LUserEquipCard::create(addRow<LEquipSpec>());
    // Three of prop 31 and one of 32 are needed and one of each is owned. Two of 31 are missing,
    // at 25 each, which makes 50.
    sword->cardSpec()->evolve_cost("p31,3;p32,1");

    player.cash(49);
    buy_equip_material(sword.get());
    EXPECT_THAT(shownText(), HasSubstr("使用50金币"));
    // The first press accepts the price and meets the shortage of one; the second accepts the
    // offer to go to the deposit screen.
    answer("btn2");
    answer("btn2");
    EXPECT_THAT(heard, ElementsAre(events::TAB_SAVE_CONTEXT, events::TAB_RETAIN_CONTEXT));
    EXPECT_THAT(opened, ElementsAre("deposit 99"));

    player.cash(50);
    buy_equip_material(sword.get());
    answer("btn2");
    EXPECT_THAT(takeRequests(), ElementsAre("shop.buy_material m=p31,2"));

    // With three of prop 31 nothing is missing any more, so no question may appear.
    memory.setPropAmount(31, 3);
    buy_equip_material(sword.get());
    EXPECT_EQ(shownText(), "");
}

}  // namespace
