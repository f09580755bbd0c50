/*
 * Checks the models behind the client's offers: activity drops, event tiers, competitions, the
 * daily shop, timed sales and a pushed gift pack. A test fills config tables where it needs them,
 * parses a reply and asks the model, which may consult those tables and the shared memory as it
 * answers. The shop and sale dates are read on the server's clock, so their tests set the time
 * zone offset first. The gift pack test also listens for events, and there the order of the pushes
 * matters.
 */
#include "Classes/module/LActivityDrop.h"
#include "Classes/module/LCompetitionInfo.h"
#include "Classes/module/LCompetitionRankList.h"
#include "Classes/module/LCompetitions.h"
#include "Classes/module/LEvents.h"
#include "Classes/module/LOperationalActivity.h"
#include "Classes/module/LReward.h"
#include "Classes/module/LShopSwitch.h"
#include "Classes/module/LUserActivity.h"
#include "Classes/module/LUserCustomGiftPack.h"
#include "Classes/module/LUserDailyShop.h"
#include "Classes/module/LUserGrowthFund.h"
#include "Classes/specs/LEquipSpec.h"
#include "Classes/specs/LMainSpec.h"
#include "Classes/specs/LMountSpec.h"
#include "Classes/specs/LPropSpec.h"
#include "Classes/specs/LShopConfigSpec.h"
#include "mlib/c++/mlib_utils.h"
#include "tests/support/ClientStateTest.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class OfferData : public support::ClientStateTest {
protected:
    // The cost text lists one price per purchase, and its length is also the purchase limit:
    // "5,10" is used up after two.
    void addShopItem(unsigned id, const std::string& cost) {
        auto* row = addRow<LShopConfigSpec>();
        row->item_id(id);
        row->shelf(LShopConfigSpec::SHELF_VIP);
        row->cost(cost);
    }
};

TEST_F(OfferData, ExtraDropsComeFromTheFirstRangeThatCoversTheStage) {
    addRow<LMainSpec>()->cardId(12);
    addRow<LMountSpec>()->id(12);
    addRow<LEquipSpec>()->card_id(12);
    addRow<LPropSpec>()->prop_id(12);
    // The prefix picks the kind, m for a card, mo for a mount and e for equipment, and the number
    // must exist in that kind's table. The empty entry and e404 therefore give no reward. The
    // second range has no start, so it also covers stages before 3-5.
    memory.activityDrop(parseAll<LActivityDrop>(R"([
        {"start_campaign": 3, "start_stage": 5, "end_campaign": 5, "end_stage": 2, "reward_desc": "m12;;mo12;e404;e12;x12"},
        {"end_campaign": 5, "end_stage": 2, "reward_desc": "p12"}])"));

    EXPECT_THAT(each(LActivityDrop::getActivityDropReward(4, 99), &LReward::type),
                ElementsAre(LReward::Card, LReward::Mount, LReward::Equip, LReward::Prop));
    // The campaign is compared before the stage, which puts 4-99 inside 3-5 to 5-2. Both ends
    // belong to the range; 3-4 lies in the second range alone, and 5-3 is past the end of both.
    for (const auto& [campaign, stage, count] : {std::tuple{3, 5, 4u}, {5, 2, 4u}, {3, 4, 1u}, {5, 3, 0u}}) {
        EXPECT_EQ(LActivityDrop::getActivityDropReward(campaign, stage).size(), count) << campaign << '-' << stage;
    }
}

TEST_F(OfferData, TiersAndProgress) {
    EXPECT_EQ(parse<LOperationalActivity>(R"({"type": 2, "reward": "cash,5;coin,6"})")->rewards().size(), 2u);
    // A reward of plain 0 gives null instead of an empty list, so callers must check before
    // counting.
    EXPECT_FALSE(parse<LOperationalActivity>(R"({"type": 2, "reward": "0"})")->rewards());
    EXPECT_EQ(parse<LOperationalActivity>(R"({"type": 25, "reward": "1,2"})")->expectString(), "1,2");
    EXPECT_THAT(parse<LEvents>(R"({"forward_page": "3,12"})")->forward_page(), ElementsAre(3, 12));

    const Json::Value record = json(R"({"received": [3, 5], "canReceive": true, "context": {"total_deposit": 8}})");
    auto* activity = LUserActivity::createWithJson(record);
    auto* fund = LUserGrowthFund::createWithJson(record);
    // Parsing the same record again must replace the received list, not extend it to four entries.
    activity->parseJson(record);
    fund->parseJson(record);
    EXPECT_THAT(activity->received(), ElementsAre(3, 5));
    EXPECT_THAT(fund->received(), ElementsAre(3, 5));
    EXPECT_TRUE(activity->canReceive() && fund->canReceive());
    EXPECT_EQ(activity->context()["total_deposit"].asInt(), 8);
}

TEST_F(OfferData, ARefreshKeepsTheOtherCompetitions) {
    auto* competitions = parse<LCompetitions>(R"({"1": {"rewards": [{"rank": "1,1", "reward": "cash,1"},
        {"rank": "2,5", "reward": ""}, {"rank": "1,1", "reward": "cash,9"}]}})");
    competitions->badgeRanklist().add(LCompetitions::parseJsonRankList(json("{}")));
    // Key 2 brings the badge competition. The campaign one, read from key 1, and the rank entry
    // added by hand must both survive this.
    competitions->parseInfoJson(json(R"({"2": {}})"));

    ASSERT_TRUE(competitions->campaignCmptInfo() && competitions->badgeCmptInfo());
    EXPECT_FALSE(competitions->depositCmptInfo());
    EXPECT_EQ(competitions->badgeRanklist().first()->nickname(), "zu");
    const auto& bands = competitions->campaignCmptInfo()->rewards();
    // Three reward rows leave two bands, with the later "1,1" row, worth 9, in last place.
    ASSERT_EQ(bands.size(), 2u);
    EXPECT_EQ(bands.back().rewards.first()->value(), 9u);
}

TEST_F(OfferData, TheDailyShop) {
    addShopItem(101, "5,10,20");
    addShopItem(102, "5,10");
    memory.timeZoneOffset(8 * HOUR);
    auto* shop = parse<LUserDailyShop>(R"({"last_update": 20231115, "arena_items": "5,7,9", "arena_hasbuys": "17",
        "vip_hasbuys": "{\"101\": 2, \"102\": 2, \"404\": 1}", "guild_hasbuys": "12,3;15"})");
    memory.dailyShop(shop);

    // NOW is noon UTC on 15 November 2023, which is 20:00 at an offset of eight hours. The
    // server's day thus began 20 hours ago and ends in 4.
    EXPECT_EQ(shop->last_update_time_stamp(), NOW - 20 * HOUR);
    EXPECT_EQ(shop->getDayEndStamp(), NOW + 4 * HOUR);
    EXPECT_THAT(shop->getDailyShopIds(2), ElementsAre("5", "7", "9"));
    EXPECT_THAT(shop->getDailyShopIds(256), IsEmpty());
    // Two purchases use up both prices of 102, so it counts as bought. Item 101 still has a third
    // price, and 404 has no config row yet.
    EXPECT_TRUE(shop->hasBuy(2, 17) && shop->hasBuy(64, 102));
    EXPECT_FALSE(shop->hasBuy(2, 7) || shop->hasBuy(64, 101) || shop->hasBuy(64, 404) || shop->hasBuyFree(64));
    EXPECT_EQ(shop->getGuildShopItemBuyCount(12), 3u);
    // Once a row prices it at 0, the purchase of 404 already on record counts as the free one.
    addShopItem(404, "0");
    EXPECT_TRUE(shop->hasBuyFree(64));

    // Text that cannot be parsed counts as no purchases and is reported in the log.
    shop->vip_hasbuys("{broken");
    EXPECT_EQ(shop->hasBuyTimes(101), 0);
    EXPECT_THAT(log.text(), HasSubstr("vip has buy解析失败"));
}

TEST_F(OfferData, ASaleRunsOnTheServersClock) {
    memory.timeZoneOffset(-3 * HOUR);
    // At this offset NOW is 09:00 on the server's clock. The start minute belongs to the sale, the
    // end minute does not, and "0" leaves that side open.
    const std::tuple<const char*, const char*, bool> cases[] = {
        {"202311150900", "202311152100", true}, {"202311150901", "202311152100", false},
        {"0", "202311150900", false},           {"0", "202311150901", true},
        {"202311150900", "0", false},           {"0", "0", true}};
    for (const auto& [start, end, isOn] : cases) {
        auto* sale = parse<LShopSwitch>(mlib::format_text(R"({"start_time": "%s", "end_time": "%s"})", start, end));
        EXPECT_EQ(sale->isOnSale(), isOn) << start << " to " << end;
    }
}

TEST_F(OfferData, APushedGiftPackTellsWhatHappenedToIt) {
    listenTo({LMemory::EVENT_CUSTOM_GIFT_PACK_TRIGGERED, LMemory::EVENT_CUSTOM_GIFT_PACK_UPDATED,
              LMemory::EVENT_CUSTOM_GIFT_PACK_BOUGHT});
    // The pushes build on one another. A time that becomes set is announced as triggered or
    // bought, and a push that repeats it is a mere update.
    const std::tuple<long, int, const char*> pushes[] = {
        {0, 0, "updated"}, {NOW, 0, "triggered"}, {NOW, 0, "updated"}, {NOW, 1, "bought"}, {NOW, 1, "updated"}};
    for (const auto& [triggered, bought, event] : pushes) {
        heard.clear();
        auto* pack = LUserCustomGiftPack::UpdateWithJson(
            json(mlib::format_text(R"({"trigger_time": %d, "buy_time": %d})", triggered, bought)));
        EXPECT_THAT(heard, ElementsAre(std::string("event_custom_gift_pack_") + event));
        EXPECT_EQ(pack->shouldOpenTriggerView(), event == std::string("triggered"));
    }

    config.customGiftPackTimeLimit(DAY);
    engine::clock::advance(DAY - 1);
    // The last trigger time was NOW, so a limit of one day has 1 second left after DAY - 1. Two
    // more seconds take it past the limit.
    EXPECT_EQ(memory.userCustomGiftPack()->getRemainVisibleTime(), 1u);
    engine::clock::advance(2);
    EXPECT_FALSE(memory.shouldShowCustomGiftPack());
}

}  // namespace
