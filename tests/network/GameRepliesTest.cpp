/*
 * Feeds canned replies to gameplay requests of `center`, from fights and upgrades to purchases,
 * arenas and tournaments, and checks how `memory` changes. Cards, items and mounts point at each
 * other by record id: a card's weapon, armor or mount on one side, the `main` of the worn record
 * on the other. Many tests therefore check that both ends are cleared when one record goes. Side
 * effects are read through takeReceived() for requests sent, broadcastLines() for the ticker,
 * `shown` for texts and `heard` for events.
 */
#include "tests/network/NetworkTest.h"

#include <algorithm>

#include "Classes/module/LBattleReport.h"
#include "Classes/module/LComplexReward.h"
#include "Classes/module/LGUserCampaignRating.h"
#include "Classes/module/LLegendRank.h"
#include "Classes/module/LOtherUser.h"
#include "Classes/module/LReward.h"
#include "Classes/module/LUserBraveArena.h"
#include "Classes/module/LUserCard.h"
#include "Classes/module/LUserEquipCard.h"
#include "Classes/module/LUserFormation.h"
#include "Classes/module/LUserMount.h"
#include "Classes/module/LUserOngoingCampaign.h"
#include "Classes/module/LUserProp.h"
#include "Classes/module/LUserSpirit.h"
#include "Classes/module/LUserWorldBossStatus.h"
#include "Classes/specs/LCampaignConfigSpec.h"
#include "Classes/specs/LMainSpec.h"
#include "Classes/specs/LPropSpec.h"

namespace {

class GameRepliesTest : public NetworkTest {
protected:
    // Looks the record up at each call, so an expectation after a reply sees the current state; a
    // card that is gone comes back as null, which EXPECT_FALSE(card(1)) relies on.
    LUserCard* card(unsigned recordId) { return memory.getUserCard(recordId); }
    LUserEquipCard* item(unsigned recordId) { return memory.getEquipCard(recordId); }
    /// Whether a gem is still shown in a slot of the item.
    bool holdsGems(unsigned recordId) {
        // The item must exist, as it is dereferenced unchecked. An empty slot list gives false,
        // since any_of finds nothing in an empty range.
        const auto& slots = item(recordId)->gemSet();
        return std::any_of(slots.begin(), slots.end(), LUserEquipCard::isGemSlotMounted);
    }
    template <class T>
    static std::vector<unsigned> ids(const Array<T>& records) {
        // Ids keep the order of the list, so ElementsAre on the result checks order as well as
        // content.
        std::vector<unsigned> result;
        for (T* record : records) result.push_back(record->recordId());
        return result;
    }

    // Members without outer braces, to be joined to others by commas. Campaign 3, stage 4 is the
    // place the player already fights at, so a commit answered with it opens no new campaign.
    const std::string ANN = "'user': {'user_id': 7, 'nickname': 'Ann', 'campaign': 3, 'stage': 4}";
    /// One card above the broadcast level and one just below.
    const std::string FOXES = "'rewards': [{'type': 1, 'value': 11}, {'type': 1, 'value': 10}]";
};

TEST_F(GameRepliesTest, AFightLeavesItsTroopsAndItsReport) {
    // One reply feeds several places: 'battle' becomes the report handed back as context,
    // 'campaign' updates the ongoing campaign and 'worldboss' the boss status. Six attacking
    // troops are there although the reply lists none.
    const Outcome outcome =
        succeed(center.doNextFight(), "'campaign': {'enemy': 3}, 'battle': {'log': {}}, 'worldboss': {'user_id': 9}");
    EXPECT_TRUE(cast<LBattleReport>(outcome.context.get()));
    EXPECT_EQ(memory.atkTroops().size(), 6u);
    EXPECT_EQ(memory.ongoingCampaign()->enemy(), 3u);
    EXPECT_EQ(memory.worldBossStatus()->userId(), 9u);
}

TEST_F(GameRepliesTest, AClosedDreamlandLeadsBackToItsEntry) {
    // When the campaign is closed, the empty 'campaign' beside the flag must not replace the
    // ongoing one, which stays at 3, and no context is handed back.
    EXPECT_FALSE(succeed(center.startDreamlandCampaign(), "'campaign_open': false, 'campaign': {}").context);
    EXPECT_EQ(memory.ongoingCampaign()->campaign(), 3u);
    EXPECT_THAT(shown, ElementsAre("dreamland entry"));
}

TEST_F(GameRepliesTest, ACommitThatOpensACampaignTurnsTheMap) {
    memory.currentCampaignSpec(LCampaignConfigSpec::getCampaignById(3));
    // The player moves from campaign 3 to 4, which is what triggers the effect and the page turn
    // checked below.
    succeed(center.commitCampaign(false), FOXES + R"(, 'user': {'nickname': 'Ann', 'campaign': 4, 'stage': 1},
        'rating': 2, 'stage_ranks': [{}], 'friend': {'user_id': 88}, 'card_to_del': 3)");
    EXPECT_TRUE(memory.isStageFirstPass());
    EXPECT_TRUE(memory.isShowCampaignEffect());
    EXPECT_EQ(memory.campEffType(), CAMPAIGN_NORMAL);
    EXPECT_TRUE(memory.isCampaignAutoPage());
    EXPECT_EQ(memory.autoCampaignPage(), 1u);
    EXPECT_EQ(memory.currentCampaignPage(), 1u);
    EXPECT_EQ(memory.campaignAllPage(), 2u);
    // The rating belongs to the stage just fought, 3/4, not to 4/1 where the reply puts the
    // player. The stage ranks are filed under campaign 3 for the same reason.
    EXPECT_EQ(memory.capaignRating()->getRating(3, 4, 1), 2u);
    EXPECT_EQ(memory.getStageRanks(3).size(), 1u);
    // The friend in the reply becomes the last candidate, while the formation lets go of its own
    // friend.
    EXPECT_EQ(memory.lastCandidate()->userId(), 88u);
    EXPECT_EQ(memory.formation()->friendUserId(), 0u);
    EXPECT_FALSE(card(3));
    // Two foxes were won but one line appears: card 11, Old Fox, has level 5, and card 10 with
    // level 4 stays below the limit.
    EXPECT_THAT(broadcastLines(), ElementsAre("5 Ann|Glade|Old Fox|5|"));
}

TEST_F(GameRepliesTest, ACommitWithinACampaignLeavesTheMapStill) {
    // Both flags start raised, so finding them down proves that the commit resets them and does
    // not merely leave a default.
    memory.isShowCampaignEffect(true);
    memory.isCampaignAutoPage(true);
    succeed(center.commitCampaign(false), ANN);
    EXPECT_FALSE(memory.isShowCampaignEffect());
    EXPECT_FALSE(memory.isCampaignAutoPage());
}

TEST_F(GameRepliesTest, ALegendChallengeBooksNoRating) {
    memory.ongoingCampaign(parse<LUserOngoingCampaign>(R"({"campaign": 50, "stage": 1})"));
    // The commit marks this object as over, so it has to exist before the request.
    memory.challengerRank(LLegendRank::create());
    succeed(center.commitCampaign(false), FOXES + ", 'rating': 2, " + ANN);
    EXPECT_TRUE(memory.challengerRank()->isChallengeOver());
    // The reply's rating of 2 is ignored here, unlike in a normal campaign. The ticker line also
    // has another number and an empty campaign field.
    EXPECT_EQ(memory.capaignRating()->getRating(50, 1, 5), 0u);
    EXPECT_THAT(broadcastLines(), ElementsAre("24 Ann||Old Fox|5|"));
}

TEST_F(GameRepliesTest, ADreamlandCommitShowsTheEffectOnlyForProgress) {
    player()->dreamland({{600, 2}});
    // The order counts. Reaching 2 equals the progress set above, so no effect shows and the
    // progress stays 2; reaching 3 is then a step forward. With 3 first, its reply would already
    // have raised the progress.
    for (const unsigned reached : {2, 3}) {
        memory.ongoingCampaign(parse<LUserOngoingCampaign>(R"({"campaign": 600, "stage": 2})"));
        succeed(center.commitDreamlandCampaign(false), engine::format("'user': {'dreamland': {'600': %u}}", reached));
        EXPECT_EQ(memory.isShowCampaignEffect(), reached == 3);
    }
}

TEST_F(GameRepliesTest, EnhancingConsumesTheMaterialsAndFetchesTheirGems) {
    memory.enhanceMaterialCards(Array<LUserCard>::create({card(1), card(2)}));
    succeed(center.enhanceCard(card(3), memory.enhanceMaterialCards(), false),
            "'card': {'record_id': 3, 'card_id': 12, 'level': 5}");
    EXPECT_THAT(ids(memory.mainCards()), ElementsAre(3));
    EXPECT_EQ(card(3)->level(), 5u);
    // The ids are unsigned, so a sum of 0 means that neither item is worn any more.
    EXPECT_EQ(item(21)->main() + item(22)->main(), 0u);
    EXPECT_FALSE(holdsGems(21));
    EXPECT_EQ(memory.getEquipMountCard(61)->main(), 0u);
    // The gems leave the slots without being counted locally, so the bag is fetched to learn the
    // new amounts.
    EXPECT_THAT(takeReceived(), ElementsAre("card.upgrade", "inventory.get_props"));
}

TEST_F(GameRepliesTest, EnhancingEquipmentReachesTheItemBehindTheCard) {
    // asCard() presents the item as a card to the request, and the reply's 'card' with record 23
    // must still update the item itself.
    succeed(center.enhanceCard(item(23)->asCard(), {}, false), "'card': {'record_id': 23, 'card_id': 440, 'level': 5}");
    EXPECT_EQ(item(23)->level(), 5u);
}

TEST_F(GameRepliesTest, EvolvingSpendsItsMaterialsAndReloadsWhenTheyFallShort) {
    const auto evolveFox = [&](Array<engine::Object> materials) {
        // Sets the card back to Fox, because the first evolution turned it into card 11 and the
        // second round needs the same start.
        card(1)->cardSpec(LMainSpec::getCardById(10));
        succeed(center.evolve(card(1), materials, false), "'card': {'record_id': 1, 'card_id': 11}, " + ANN);
    };
    evolveFox(Array<engine::Object>::create({card(2), memory.getProp(RESIN)}));
    EXPECT_THAT(ids(memory.mainCards()), ElementsAre(1, 3));
    EXPECT_EQ(item(22)->main(), 0u);
    EXPECT_EQ(amountOf(RESIN), 0);
    // Name and level from before the evolution appear beside the new ones, so they have to be read
    // before the reply's card is applied.
    EXPECT_THAT(broadcastLines(), ElementsAre("6 Ann|Fox|Old Fox|4|5"));
    EXPECT_THAT(takeReceived(), ElementsAre("card.evolve"));

    // The first round used up the resin, so this material cannot be paid from the local bag. That
    // shortfall is what brings the extra fetch.
    evolveFox(Array<engine::Object>::create({memory.getProp(RESIN)}));
    EXPECT_THAT(takeReceived(), ElementsAre("card.evolve", "inventory.get_props"));
}

// The reply names no spent materials: the bag is fetched again, once, and the evolution's end is told after that
// fetch has gone out, so the bag ends as the server counts it.
TEST_F(GameRepliesTest, EvolvingEquipmentFetchesTheBagOnceAndEndsWithTheServersCounts) {
    const int resinBefore = amountOf(RESIN);
    // Prepared ahead, because the fetch goes out while the evolution's reply is being handled.
    answer("inventory.get_props",
           envelope(0, "'props': [{'prop_id': 411, 'amount': 0}, {'prop_id': 211, 'amount': 5}]"));
    std::vector<int> resinAtFinish;
    // The count is recorded at the moment of the event; reading it after the request would show
    // the fetched amount instead.
    memory.addEventListener(LMessageCenter::EVENT_EVOLVE_FINISH,
                            [&](mlib::MEvent*) { resinAtFinish.push_back(amountOf(RESIN)); });
    succeed(center.equipEvolve(item(21), Array<LUserProp>::create({memory.getProp(RESIN)})),
            "'card': {'record_id': 21, 'card_id': 240, 'level': 1}, " + ANN);
    EXPECT_THAT(takeReceived(), ElementsAre("equip.evolve", "inventory.get_props"));
    // Told once, before the fetched bag replaced the local one.
    EXPECT_THAT(resinAtFinish, ElementsAre(resinBefore));
    EXPECT_EQ(amountOf(RESIN), 0);
    EXPECT_EQ(amountOf(RUBY), 5);
    EXPECT_EQ(item(21)->level(), 1u);
}

TEST_F(GameRepliesTest, BreakingDownACharacterKeepsItsEquipmentAndGemsInTheBag) {
    // The magicprop amount is a stock, not a gain to be counted elsewhere: the prop itself is
    // handed back as context and the bag shows 4.
    const Outcome outcome = succeed(center.cardbreakdown(card(1)), "'magicprop': {'prop_id': 641, 'amount': 4}");
    EXPECT_TRUE(cast<LUserProp>(outcome.context.get()));
    EXPECT_EQ(amountOf(641), 4);
    // The 7 includes the ruby that sat in item 21, returned without asking the server.
    EXPECT_EQ(amountOf(RUBY), 7);
    EXPECT_FALSE(card(1));
    EXPECT_EQ(item(21)->main(), 0u);
    EXPECT_FALSE(holdsGems(21));
    EXPECT_EQ(memory.getEquipMountCard(61)->main(), 0u);
}

TEST_F(GameRepliesTest, AHeroSpentInAnExchangeLeavesHisEquipmentGemsAndMountToThePlayer) {
    // Entries are split by semicolons, kind before number. 'm,1' spends hero 1, while 'm,99' names
    // a hero the player does not have and must not disturb the others.
    succeed(center.itemExchange(7, 1), "'consumeItems': 'm,1;coin,10;m,99', 'rewards': [], 'activity_exchange': []");
    EXPECT_EQ(item(21)->main(), 0u);
    EXPECT_FALSE(holdsGems(21));
    EXPECT_EQ(amountOf(RUBY), 7);
    EXPECT_EQ(memory.getEquipMountCard(61)->main(), 0u);
    EXPECT_EQ(item(22)->main(), 2u);  // another hero's gear stays on him
}

TEST_F(GameRepliesTest, BreakingDownEquipmentTakesItOffAndReturnsItsGems) {
    succeed(center.cardbreakdown(item(21)->asCard()), "'magicprop': {'prop_id': 651, 'amount': 4}");
    EXPECT_THAT(ids(memory.equipments()), ElementsAre(22, 23));
    // The wearer's side is cleared as well, otherwise card 1 would point at an item that no longer
    // exists.
    EXPECT_EQ(card(1)->weapon(), 0u);
    EXPECT_EQ(amountOf(RUBY), 7);
}

TEST_F(GameRepliesTest, SellingTakesWornEquipmentAlongButNotGemsOrMounts) {
    // Card 1 takes item 21, which it wears, along into the sale, and item 22 is sold on its own
    // through its card view. Only item 23 remains, and card 2 loses its armor.
    succeed(center.sellCards(Array<LUserCard>::create({card(1), item(22)->asCard()})), "'coin': 1500");
    EXPECT_THAT(ids(memory.mainCards()), ElementsAre(2, 3));
    EXPECT_THAT(ids(memory.equipments()), ElementsAre(23));
    EXPECT_EQ(card(2)->armor(), 0u);
    EXPECT_EQ(memory.getEquipMountCard(61)->main(), 0u);
    EXPECT_EQ(amountOf(RUBY), 7);
    // The 1500 is the new balance, not a price added to the coins the player had.
    EXPECT_EQ(player()->coin(), 1500);
}

TEST_F(GameRepliesTest, ALegendOfSpiritsIsASpirit) {
    const auto materials = Array<LReward>::create(
        {LReward::create(LReward::Card, 0, card(3)), LReward::create(LReward::Spirit, 0, memory.spirits()[0])});
    // The reply names no kind for record 53. It has to land among the spirits and not among the
    // main cards, while card 3 and the first spirit are spent.
    succeed(center.summonLegend(1, materials), "'legend': {'record_id': 53}");
    EXPECT_THAT(ids(memory.mainCards()), ElementsAre(1, 2));
    EXPECT_THAT(ids(memory.spirits()), ElementsAre(52, 53));
    EXPECT_THAT(broadcastLines(), ElementsAre("19 Ann||||"));
}

TEST_F(GameRepliesTest, AMountSwapPartsBothFormerPairs) {
    LUserMount* hare = memory.getEquipMountCard(62);
    // Both ends of the pair are set by hand, so that mount 62 starts out with card 2 while card 1
    // has mount 61.
    hare->main(2);
    card(2)->mount(62);
    // The reply describes just the new pair. Card 2 and mount 61, the former partners, are not in
    // it and must be parted locally.
    succeed(center.equipMount(card(1), hare),
            "'main': {'record_id': 1, 'card_id': 10, 'mount': 62}, 'mount': {'record_id': 62, 'main': 1}");
    EXPECT_EQ(card(1)->mount(), 62u);
    EXPECT_EQ(card(2)->mount(), 0u);
    EXPECT_EQ(memory.getEquipMountCard(61)->main(), 0u);
}

TEST_F(GameRepliesTest, AHighGemIsAnnouncedAloneOrAsABatch) {
    const auto fuse = [&](int batch, unsigned count, unsigned outcome) {
        succeed(center.fuse(memory.getProp(RUBY), batch, count),
                engine::format("'material': {'prop_id': 211, 'amount': 2}, 'outcome': {'prop_id': %u, 'amount': 8}",
                               outcome));
    };
    fuse(0, 1, RUBY);
    fuse(1, 1, BIG_RUBY);
    fuse(1, 3, BIG_RUBY);
    fuse(2, 3, BIG_RUBY);
    // Four fusions leave two lines: one with the count 3 and one without a count. The fusion that
    // yields a plain ruby is not announced.
    EXPECT_THAT(broadcastLines(), ElementsAre("26 Ann|Big ruby|2|3|", "25 Ann|Big ruby|2||"));
    EXPECT_EQ(amountOf(RUBY), 2);
    // The reply's amounts are totals: several fusions each report 8 big rubies, and the bag still
    // holds 8.
    EXPECT_EQ(amountOf(BIG_RUBY), 8);
}

TEST_F(GameRepliesTest, AHandlerOutlivesTheListsItsObjectsCameFrom) {
    const Weak<LUserProp> drill = memory.getProp(RESIN);
    // The request is created but not answered yet; from here on it has to keep the prop alive by
    // itself.
    LHttpRequest* request = center.drill(item(21), drill, 1);
    succeed(center.loadProps());
    // Loading the props replaced the list, and draining drops leftover autoreleased references.
    // Without this step the next check could pass through one of those.
    engine::drainAutoreleasePool();
    EXPECT_TRUE(drill.get());
    succeed(request);
    // Once the reply is handled the request lets go, so the weak reference turns null and nothing
    // is leaked.
    EXPECT_FALSE(drill.get());
}

TEST_F(GameRepliesTest, FusedEquipmentJoinsTheEquipmentAndIsShownAsCards) {
    const Outcome outcome =
        succeed(center.fragmentFuse(LPropSpec::getPropById(341), false, 1),
                "'cards': [{'record_id': 24, 'card_id': 240}], 'fragment_count': 2, 'stone_count': 5");
    // Record 24 is filed as equipment, yet the context lists it as a card for display.
    EXPECT_THAT(ids(memory.equipments()), ElementsAre(21, 22, 23, 24));
    EXPECT_THAT(ids(Array<LUserCard>::from(outcome.context)), ElementsAre(24));
    // The two counts become the stocks of the fragment 341 and of the stone 651.
    EXPECT_EQ(amountOf(341), 2);
    EXPECT_EQ(amountOf(651), 5);
}

TEST_F(GameRepliesTest, BrokenMountsYieldStonesEvenToAPlayerWithoutAny) {
    auto mounts = Set<LUserMount>::create();
    mounts.add(memory.getEquipMountCard(62));
    succeed(center.mountBreakDown(mounts), "'user_prop': {'prop_id': 601, 'amount': 12}");
    EXPECT_THAT(ids(memory.mounts()), ElementsAre(61));
    EXPECT_EQ(amountOf(MOUNT_STONE), 12);
}

TEST_F(GameRepliesTest, ExploringPaysAtOnceAndRefundsOnlyWhatItTook) {
    succeed(center.explore());
    EXPECT_EQ(player()->coin(), 700);
    // The price is taken when the request is made, so a refusal has to give it back: 700 before
    // and after.
    fail(center.explore(), RC_NOT_ENOUGH_COIN);
    EXPECT_EQ(player()->coin(), 700);
    // With 299 coins there is too little to pay, so nothing was taken and nothing may be refunded;
    // a blind refund would end above 299.
    player()->coin(299);
    fail(center.explore(), RC_NOT_ENOUGH_COIN);
    EXPECT_EQ(player()->coin(), 299);
}

TEST_F(GameRepliesTest, FusingSpiritsNeverLeavesANegativeStack) {
    auto stacks = Set<LUserProp>::create();
    for (auto* stack : memory.props()) stacks.add(stack);
    succeed(center.spiritFuse(stacks, 51, 1, false), "'batch_count': 4, 'rewards': []");
    // The reply counts 4 batches. A stack they use up leaves the list instead of staying at zero
    // or below, and the ruby stack remains with 2.
    ASSERT_EQ(memory.props().size(), 1u);
    EXPECT_EQ(amountOf(RUBY), 2);
}

TEST_F(GameRepliesTest, APurchaseIsDeliveredAsItsItemSays) {
    Outcome outcome = succeed(center.buyItem(1, 1, false, true),
                              FOXES + ", 'consumed_props': [{'prop_id': 411, 'amount': 2}], " + ANN);
    EXPECT_EQ(Array<LComplexReward>::from(outcome.context).size(), 2u);
    // The 2 in 'consumed_props' is what is left of the resin, not what was spent.
    EXPECT_EQ(amountOf(RESIN), 2);
    EXPECT_THAT(broadcastLines(), ElementsAre("32 Ann|8|Old Fox|5|"));

    outcome = succeed(center.buyItem(2, 1, false, false),
                      FOXES + ", 'user': {'card_bag': {'info': {'2': [[{'type': 1}, false, 0]]}}}");
    // The context holds the single entry from 'card_bag', not the two foxes of 'rewards'.
    EXPECT_EQ(Array<LReward>::from(outcome.context).size(), 1u);
    // Three cards at the start plus two: of the two purchases so far, just one pair of foxes was
    // added to the cards.
    EXPECT_EQ(memory.mainCards().size(), 5u);
    EXPECT_EQ(broadcastLines().size(), 1u);

    outcome = succeed(center.buyItem(3, 1, false, false), FOXES + ", 'user_shop': {}");
    EXPECT_EQ(Array<LReward>::from(outcome.context).size(), 2u);
    EXPECT_TRUE(memory.userShop());
}

TEST_F(GameRepliesTest, APendingPurchaseStaysUntilTheServerAcceptsOrRejectsIt) {
    // Two entries share "a", so that accepting one deposit can be told from clearing both.
    memory.pendingTransactions({{"1", "", "a"}, {"2", "", "a"}, {"3", "", "b"}});
    listenTo({LMemory::EVENT_IAP_COMPLETED});
    // A 503 settles nothing, so the whole list stays for another try.
    exchange(center.depositAppStore("a"), {"", 503});
    EXPECT_EQ(memory.pendingTransactions().size(), 3u);
    succeed(center.depositAppStore("a"));
    // A rejection is final and removes the entry like an acceptance does, without showing a text.
    fail(center.depositAppStore("b"), RC_RECEIPT_REJECTED);
    EXPECT_THAT(shown, IsEmpty());
    EXPECT_EQ(heard.size(), 1u);

    restart();
    // The basic load alone must bring the list back. Entry "2" is left: "1" went with the accepted
    // deposit and "3" with the rejected one.
    memory.loadBasic();
    ASSERT_EQ(memory.pendingTransactions().size(), 1u);
    EXPECT_EQ(memory.pendingTransactions()[0].p, "2");
}

TEST_F(GameRepliesTest, DefenceRecordsGoToTheirOwnArenaAndOnlyWhenComplete) {
    EXPECT_TRUE(succeed(center.getDefenceRecords(11), "'records': [{}], 'opponents': []").context);
    // Without 'opponents' the reply is incomplete, so no context is returned and its record is not
    // stored.
    EXPECT_FALSE(succeed(center.getDefenceRecords(2), "'records': [{}]").context);
    EXPECT_EQ(memory.peakBattleRecords().size(), 1u);
    EXPECT_TRUE(memory.battleRecords().empty());
}

TEST_F(GameRepliesTest, AnOutdatedOpponentIsAnnounced) {
    listenTo({LMessageCenter::EVENT_PEAK_ARENA_OPPONENT_OUTDATE});
    // A reply with 'rank' raises no event, while the empty reply to the peak arena fight below
    // does.
    succeed(center.confirmArenaFight(1, 2), "'rank': true");
    EXPECT_THAT(heard, IsEmpty());
    succeed(center.confirmPeakArenaFight(1, 2));
    EXPECT_EQ(heard.size(), 1u);
}

TEST_F(GameRepliesTest, ABraveRewardOpensTheNextStage) {
    succeed(center.braveArenaGetData(),
            "'opponents': [{'user_id': 7, 'stage': 1}, {'user_id': 7, 'stage': 2, 'status': 1}]");
    // Both opponents have user_id 7 and the reply's 'opponent' carries none, so the stage tells
    // them apart. Stage 2 goes from status 1 to 2, which isReady() accepts.
    succeed(center.braveArenaRewardReceive(memory.braveArenaOpponents()[0]),
            "'opponent': {'stage': 1, 'reward_received': 1}, 'next_opponent': {'user_id': 7, 'stage': 2, 'status': 2}");
    EXPECT_TRUE(memory.braveArenaOpponents()[0]->isRewardReceived());
    EXPECT_TRUE(memory.braveArenaOpponents()[1]->isReady());
}

TEST_F(GameRepliesTest, ReadTournamentRecordsLastAsLongAsTheirTournament) {
    memory.curPVPBegin(100);
    memory.pvpHasPresent(true);
    // The first element spells out std::pair and so fixes the type for the two in bare braces. The
    // rounds build on each other: the same start 100 keeps the records, 200 drops them, and a
    // reply without a start drops them too.
    for (const auto& [members, kept] : {std::pair("'cur_pvp_begin': 100", 1u),
                                        {"'cur_pvp_begin': 200", 0},
                                        {"'context': {'has_champion': true}", 0}}) {
        // Filled again in each round, because a round that drops the records would leave the next
        // with nothing to lose.
        memory.readPVPRecords({5});
        succeed(center.getPVPStatus(), members);
        EXPECT_EQ(memory.readPVPRecords().size(), kept) << members;
    }
    // The last reply named no start and no present, so both keep their former values.
    EXPECT_EQ(memory.curPVPBegin(), 200u);
    EXPECT_TRUE(memory.pvpHasPresent());
    EXPECT_TRUE(memory.hasChampion());
}

}  // namespace
