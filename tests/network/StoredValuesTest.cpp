/*
 * Sends a request, answers it with numbers that have not been used before, and checks that each
 * number turns up in the right place in the state. The STORES macro joins the three parts: a call
 * on `center`, the members of the reply with "#" for each number, and the expressions that read
 * the state back. `expectStored` fills in the numbers and compares them in order, so the readers
 * must be listed in the order of the "#" marks. Steps within a test share one state and one
 * running counter, and some need a record put in place first.
 */
#include "tests/network/NetworkTest.h"

#include "Classes/module/LActivity.h"
#include "Classes/module/LActivityExchange.h"
#include "Classes/module/LBattleRecord.h"
#include "Classes/module/LEvents.h"
#include "Classes/module/LGUserCampaignRating.h"
#include "Classes/module/LGuild.h"
#include "Classes/module/LGuildBossKilledMaxLevel.h"
#include "Classes/module/LGuildBossStatus.h"
#include "Classes/module/LGuildChatInfo.h"
#include "Classes/module/LGuildEvent.h"
#include "Classes/module/LLegendRank.h"
#include "Classes/module/LLegendRecord.h"
#include "Classes/module/LMissions.h"
#include "Classes/module/LNews.h"
#include "Classes/module/LOtherUser.h"
#include "Classes/module/LPVPSignUp.h"
#include "Classes/module/LSignInConfig.h"
#include "Classes/module/LStageRecord.h"
#include "Classes/module/LUserAchievements.h"
#include "Classes/module/LUserActivity.h"
#include "Classes/module/LUserBraveArena.h"
#include "Classes/module/LUserCard.h"
#include "Classes/module/LUserCardsDuel.h"
#include "Classes/module/LUserCustomGiftPack.h"
#include "Classes/module/LUserDailyActive.h"
#include "Classes/module/LUserDailyInfo.h"
#include "Classes/module/LUserDailyShop.h"
#include "Classes/module/LUserDreamland.h"
#include "Classes/module/LUserEquipCard.h"
#include "Classes/module/LUserFairyland.h"
#include "Classes/module/LUserFormation.h"
#include "Classes/module/LUserGrowthFund.h"
#include "Classes/module/LUserGuildBossNotify.h"
#include "Classes/module/LUserGuildInfo.h"
#include "Classes/module/LUserGuildTech.h"
#include "Classes/module/LUserMount.h"
#include "Classes/module/LUserPartner.h"
#include "Classes/module/LUserPeakArena.h"
#include "Classes/module/LUserProp.h"
#include "Classes/module/LUserSpirit.h"
#include "Classes/module/LUserWelfare.h"
#include "Classes/module/LUserWorldBossStatus.h"
#include "Classes/specs/LCampaignConfigSpec.h"

// The handlers that only copy keys into the state. The protocol names one thing in many ways ("daily", "dailyinfo",
// "daily_info", "userDailyInfo"), and a wrong key reads as 0 without a word, so each is shown to arrive.

namespace {

class StoredValuesTest : public NetworkTest {
protected:
    /// Answers the request with these members, each "#" standing for a number not used before, and expects `read` to
    /// find those numbers in their order.
    void expectStored(LHttpRequest* request, std::string members, const std::function<std::vector<long long>()>& read) {
        // Takes the text from left to right. With the counter at 2000, "'cash': #, 'cap': #"
        // becomes "'cash': 2001, 'cap': 2002" and the marks are {2001, 2002}. The search can start
        // over each time because a number never contains another "#".
        std::vector<long long> marks;
        for (auto at = members.find('#'); at != members.npos; at = members.find('#')) {
            marks.push_back(++lastMark);
            members.replace(at, 1, std::to_string(lastMark));
        }
        // A failed ASSERT leaves this helper but not the test that called it, so the remaining
        // STORES lines still run. The members are printed with their numbers filled in, which
        // shows the line that failed.
        ASSERT_TRUE(succeed(request, members).succeeded) << members;
        // The state is read here, after the reply has been handled, and not when the readers are
        // written down.
        EXPECT_EQ(read(), marks) << members;
    }

    /// A field of a record that may not have been stored.
    template <class T, class Field>
    static long long of(T* record, Field field) {
        // A missing record gives -1, which no mark can equal, so the test reports a mismatch
        // instead of crashing on a null pointer.
        return record ? static_cast<long long>((record->*field)()) : -1;
    }
    template <class T, class Field>
    static long long of(const Array<T>& list, Field field) {
        // Looks at the last record, so it does not matter whether a reply replaced the list with
        // its one record or added that record to the end.
        return of(list.last(), field);
    }

    // These shorthands look the record up anew on each call, so they still read the right one
    // after a reply has put a new object in its place. Those that go through `of` also allow for a
    // missing record; the others expect it to exist.
    long long coin() { return player()->coin(); }
    long long cash() { return player()->cash(); }
    long long levies() { return memory.dailyInfo()->levyCount(); }
    long long logins() { return memory.achievements()->continuousLogin(); }
    long long floor() { return memory.userFairyland()->floor(); }
    long long duelRound() { return memory.userCardsDuel()->curRound(); }
    long long partner() { return of(memory.partners(), &LUserPartner::exp); }
    long long guildWealth() { return of(memory.guild(), &LGuild::wealth); }
    long long contribution() { return memory.guildInfo()->contribution(); }
    long long bossHp() { return of(memory.guildBosses(), &LGuildBossStatus::hpLeft); }

private:
    // The first mark is 2001, well clear of the 1000 coins and 100 cash the player starts with.
    // The counter keeps rising through a test, so a value left by an earlier step cannot pass for
    // a later one. Each test has its own fixture and starts over.
    long long lastMark = 2000;
};

// The readers are wrapped in a lambda, as they must run after the reply. They may be any number of
// expressions, one for each "#". The braces of the vector refuse a narrowing conversion, so a
// reader whose type does not fit into a long long fails to compile.
#define STORES(call, members, ...) \
    expectStored(center.call, members, [&] { return std::vector<long long>{__VA_ARGS__}; })

// These are macros and not constants because neighbouring string literals are joined by the
// compiler: USER ", " DAILY is one literal. Each holds exactly one "#", so each one used needs one
// reader, at the matching position.
#define USER "'user': {'user_id': 7, 'coin': #}"
#define DAILY "'daily': {'levy_count': #}"
#define ACHIEVEMENTS "'achievements': {'continuous_login': #}"
#define PARTNERS "'partners': [{'exp': #}]"
#define FAIRYLAND "'fairyland': {'floor': #}"
#define GUILD "'guild': {'guild_id': 9, 'wealth': #}"
#define MEMBERSHIP "'info': {'guild_id': 9, 'contribution': #}"

// clang-format off

TEST_F(StoredValuesTest, DailyRecordsAndClaims) {
    // The daily record is named "info" here, but "daily_info", "dailyinfo" and "daily" in the next
    // steps. `levies()` reads the same place every time.
    STORES(loadDailyInfo(), "'info': {'levy_count': #}, 'active': {'progress': #}",
           levies(), memory.dailyActive()->progress());
    STORES(loadDataRelyOnDateChange(), "'daily_info': {'levy_count': #}", levies());
    STORES(completeQuest(1), USER ", " ACHIEVEMENTS ", 'dailyinfo': {'levy_count': #}", coin(), logins(), levies());
    STORES(dailyActiveReceiveTaskReward(1), "'daily_active': {'progress': #}, " USER,
           memory.dailyActive()->progress(), coin());
    STORES(dailyLevy(), "'flag_crit': #, " USER ", " DAILY, memory.flagCrit(), coin(), levies());
    STORES(signIn(), DAILY, levies());
    STORES(getSignInConfigs(), "'config': [{'day': #}]", of(memory.signInConfigs(), &LSignInConfig::day));
    STORES(applyCampRewards(3, true), ACHIEVEMENTS ", " USER, logins(), coin());
    // The key "3-4" joins campaign and stage, and the key below it is the third argument: '3-4'
    // with '1' is read back by getRating(3, 4, 1).
    STORES(getCampaignRatings(), "'ratings': {'rating': {'3-4': {'1': #}}}", memory.capaignRating()->getRating(3, 4, 1));

    // Kept over both requests below, so the replies have to update this object rather than replace
    // it.
    LUserAchievements* boxes = memory.achievements();
    // The same request fills a count, a selection and a list. The list has one entry, read at
    // index 0.
    STORES(openDiamondBox(1), "'counts': #, 'select': #, 'boxes_cash': [#]",
           boxes->diamondBoxCounts(), boxes->diamondBoxSelect(), boxes->diamondBoxes().at(0));
    STORES(buyDiamondBox(), "'cash': #, 'boxes_cash': [#], 'box_types': [#], 'select': #",
           cash(), boxes->diamondBoxes().at(0), boxes->diamondBoxTypes().at(0), boxes->diamondBoxSelect());
}

TEST_F(StoredValuesTest, Purchases) {
    STORES(buyEnergy(), "'energy': #, 'energy_tick': #, 'cash': #, " DAILY,
           player()->energy(), player()->energyTick(), cash(), levies());
    STORES(buyPeakArenaAttack(), "'cash': #, " DAILY, cash(), levies());
    STORES(expandCardCap(), "'cap': #, 'cash': #", player()->extraBagCap(), cash());
    STORES(bossBuy(), "'cash': #, 'worldBossStatus': {'fight_left': #}", cash(), memory.worldBossStatus()->fightLeft());
    STORES(refreshArenaShop(), USER ", 'daily_shop': {'arena_refresh_count': #}",
           coin(), memory.dailyShop()->arena_refresh_count());
    // Amounts in a reply are totals and not differences. The mark itself must come back from
    // amountOf(RESIN), whatever the player held before. That goes for goods bought, sold, opened
    // and consumed alike.
    STORES(buyEquipMaterial({}), "'goods': [{'prop_id': 411, 'amount': #}], 'cash': #", amountOf(RESIN), cash());
    STORES(sellProp(RESIN, 1), "'coin': #, 'amount': #", coin(), amountOf(RESIN));
    STORES(openProp(RESIN, 1), "'amount': #", amountOf(RESIN));
    STORES(drawCard(2, 1, true), USER ", 'consumed_props': [{'prop_id': 411, 'amount': #}]", coin(), amountOf(RESIN));
    STORES(buyStageAdmission(3, 4, 1), "'cash': #, 'dailyinfo': {'levy_count': #}", cash(), levies());
}

TEST_F(StoredValuesTest, EquipmentMountsAndSpirits) {
    // The three records are fetched once and read after several replies, which works as long as
    // the handlers change them in place.
    LUserEquipCard* weapon = memory.getEquipCard(21);
    LUserMount* elk = memory.getEquipMountCard(61);
    LUserSpirit* wisp = memory.spirits().first();
    // The reply does not say which card it means. The new level belongs to the card that was
    // passed to the call, so the handler has to remember it until the answer arrives.
    STORES(equipUpgrade(weapon, false), "'card': {'level': #}, 'coin': #", weapon->level(), coin());
    STORES(mount(weapon, memory.getProp(RUBY), 1), "'gem': {'prop_id': 211, 'amount': #}, 'equip': {'level': #}",
           amountOf(RUBY), weapon->level());
    STORES(unmount(weapon, 1), "'equip': {'level': #}, 'coin': #, 'gem': {'prop_id': 211, 'amount': #}",
           weapon->level(), coin(), amountOf(RUBY));
    // Two props change in one reply, and each amount must find its own prop by "prop_id": 211 for
    // the old gem and 212 for the new one.
    STORES(gemTransform(RUBY, BIG_RUBY, 1),
           "'oldUserProp': {'prop_id': 211, 'amount': #}, 'newUserProp': {'prop_id': 212, 'amount': #}",
           amountOf(RUBY), amountOf(BIG_RUBY));
    // What is used up comes as a list and what is made as a single object, but both end in the
    // same store of props.
    STORES(fuseMaterial(memory.getProp(RESIN), 0, 1),
           "'coin': #, 'consumed': [{'prop_id': 211, 'amount': #}], 'outcome': {'prop_id': 411, 'amount': #}",
           coin(), amountOf(RUBY), amountOf(RESIN));
    STORES(equipEvolve(weapon, {}), USER ", 'card': {'level': #}", coin(), weapon->level());
    STORES(mountTrain(elk, 0), "'user_mount': {'speed': #}, 'user_prop': {'prop_id': 601, 'amount': #}",
           elk->speed(), amountOf(MOUNT_STONE));
    STORES(spiritBattlecryRefresh(wisp), "'spirit': {'level': #}, " USER ", " DAILY, wisp->level(), coin(), levies());
    // The mark is a record id here, so it is looked for through the list. The spirit that was last
    // until now is the one being devoured.
    STORES(devourSpirit(wisp, memory.spirits().last()), "'devourer': {'record_id': #}",
           of(memory.spirits(), &LUserSpirit::recordId));
    // Card 1 is looked up again after the reply, by the same id that the reply names.
    STORES(useInfluence(memory.getUserCard(1)), USER ", 'user_main': {'record_id': 1, 'influence': #}",
           coin(), memory.getUserCard(1)->influence());
}

TEST_F(StoredValuesTest, Arenas) {
    STORES(getArenaOpponent(1), "'opponent': {'level': #}", of(memory.opponent(), &LOtherUser::level));
    // "rank" goes to the ladder's place in this reply, while the peak arena's replies further down
    // put the same key into a place of their own.
    STORES(challengeArenaOpponent(), USER ", 'rank': #, " DAILY ", " PARTNERS, coin(), memory.rank(), levies(), partner());
    STORES(initUserArena(), "'defence_formation': {'formation': {'captain': #}}, 'ability': #",
           memory.defenceFormation()->captain(), memory.defenceAbility());
    STORES(getDefenceRecordDetail(1, {2}), "'record_details': [{'record_id': #}]",
           of(memory.battleRecordDetails(), &LBattleRecordDetail::recordId));
    // Nothing in the reply names the campaign. Both records are filed under the 3 that was passed
    // to the call.
    STORES(getStageRanks(3), "'ranks': [{'user_id': #}], 'self_record': {'user_id': #}",
           of(memory.getStageRanks(3), &LStageRecord::userId), of(memory.getStageRecord(3), &LUserStageRecord::userId));
    STORES(getPeakArenaOpponents(), "'userPeakArena': {'ability': #}, 'rank': #",
           of(memory.userPeakArena(), &LUserPeakArena::ability), memory.peakArenaRank());
    STORES(challengePeakArenaOpponent(), "'rank': #, " USER ", " DAILY, memory.peakArenaRank(), coin(), levies());
    STORES(changePVPFormation(), "'signup': {'level': #}", of(memory.userSignUp(), &LPVPSignUp::level));
    // Cards and opponents are read as lists, but skills are found by "record_id", guild techs by
    // "type", and the captain's card by user and stage together. The ids 1 and 7 in the reply are
    // therefore the ones the readers ask for.
    STORES(braveArenaGenerateData(),
           "'daily_info': {'levy_count': #}, 'self': {'ability': #}, 'self_cards': [{'hp_max': #}], "
           "'self_card_skills': [{'record_id': 1, 'level': #}], 'self_guild_techs': [{'type': 1, 'level': #}], "
           "'opponents': [{'level': #}], 'oppos_captain_card': [{'user_id': 7, 'stage': 1, 'hp_max': #}]",
           levies(), memory.braveArenaSelf()->ability(),
           of(memory.braveArenaSelfCards(), &LUserBraveArenaSelfCard::hp_max),
           of(memory.braveArenaSelfCardSkills().get(1), &LUserBraveArenaCardSkill::level),
           of(memory.braveArenaSelfGuildTechs().get(1), &LUserBraveArenaGuildTech::level),
           of(memory.braveArenaOpponents(), &LUserBraveArenaOpponent::level),
           of(memory.getBraveArenaOpponentStageCards(7, 1), &LUserBraveArenaOpponentCard::hp_max));
}

// A peak match's place is the peak arena's own: the ladder's place, which the ladder's quests measure, stays.
TEST_F(StoredValuesTest, APeakMatchLeavesTheLadderPlaceAsItWas) {
    // Plain numbers are used here because a mark can show that a value arrived, not that another
    // one was left alone. With 40 set beforehand, a 7 in the wrong place would be noticed.
    memory.rank(40);
    ASSERT_TRUE(succeed(center.challengePeakArenaOpponent(), "'rank': 7").succeeded);
    EXPECT_EQ(memory.rank(), 40u);
    EXPECT_EQ(memory.peakArenaRank(), 7u);
}

TEST_F(StoredValuesTest, OtherModes) {
    // Has to come first: the next reply names no campaign, and its captain and ability are filed
    // under the current one, 600.
    memory.curDreamlandCampaignSpec(LCampaignConfigSpec::getCampaignById(600));
    STORES(getDreamlandFormation(), "'formation': {'captain': #}, 'ability': #",
           memory.dreamland()->formation().get(600)->captain(), memory.dreamland()->ability()[600]);
    // This reply does name the campaign, as a text key '600' that has to end up as the number 600.
    STORES(generateDreamlandData(), "'dreamland': {'ability': {'600': #}}, 'userDailyInfo': {'levy_count': #}",
           memory.dreamland()->ability()[600], levies());
    STORES(getDreamlandOpenCampaigns(), "'campaigns': [{'end_time': #}]",
           of(memory.dreamlandOpenCampaigns(), &LActivity::endTime));
    // The amount comes without a prop id; it belongs to prop 603.
    STORES(enterFairyLand(), "'amount': #, " FAIRYLAND, amountOf(603), floor());
    STORES(fightFairyland(), FAIRYLAND, floor());
    // The duel count sits beside the duel in the reply but is kept in the daily record.
    STORES(startCardsDuel(), "'cards_duel': {'cur_round': #}, 'duel_count': #, 'user_cash': #",
           duelRound(), memory.dailyInfo()->duelCount(), cash());
    STORES(commitDuelResult(), "'user_cash': #, 'cards_duel': {'cur_round': #}", cash(), duelRound());
    STORES(duel(1, 2), "'duel': {'cur_round': #}", duelRound());
    STORES(setProtectTina(), DAILY ", " ACHIEVEMENTS, levies(), logins());
    STORES(startDriftEnemy(1), PARTNERS ", " DAILY, partner(), levies());
    // The boss record arrives as "self_worldboss" here, as "world_boss_status" in the next step
    // and as "worldBossStatus" when an attack is bought.
    STORES(fightWorldBoss(7), "'self_worldboss': {'hp_left': #}, " PARTNERS, memory.worldBossStatus()->hpLeft(), partner());
    STORES(getWorldBossStatus(), "'world_boss_status': {'hp_max': #}", memory.worldBossStatus()->hpMax());
    STORES(getLegendStatus(), "'status': #, 'end_time': #, 'cRank': {'cheers': #}",
           memory.legendStatus(), memory.legendEndTime(), of(memory.challengerRank(), &LLegendRank::cheers));
    STORES(getLegendRecords(), "'records': [{'cheers': #}]", of(memory.legendRecords(), &LLegendRecord::cheers));
    // The coins are filed under mission 31, which is known from the call and not from the reply.
    STORES(getMissionExpectCoin(31, {}), "'coin': #", memory.missions()->getCoin(31));
}

TEST_F(StoredValuesTest, Guild) {
    STORES(createGuild("a", LMessageCenter::PAY_CASH), MEMBERSHIP ", " GUILD ", 'cash': #, 'coin': #",
           contribution(), guildWealth(), cash(), coin());
    STORES(donate(1, LMessageCenter::PAY_COIN), GUILD ", " USER ", " MEMBERSHIP, guildWealth(), coin(), contribution());
    // Both numbers stand side by side in the reply but part ways: contribution goes to the
    // player's guild membership, renown to the player.
    STORES(guildTechLearn(1), "'contribution': #, 'renown': #, 'guild_tech': {'type': 1, 'level': #}",
           contribution(), player()->renown(), of(memory.getGuildTech(1), &LUserGuildTech::level));
    // One reply fills seven places. Techs are found by type, kill levels by family and notices by
    // altar, so those keys are fixed at 1 and the marks go into the other fields.
    STORES(loadGuildInfo(),
           "'user_techs': [{'type': 1, 'level': #}], " MEMBERSHIP ", " GUILD ", 'events': [{'record_id': #}], "
           "'bosses': [{'hp_left': #}], 'killed_mxlvs': [{'family': 1, 'level': #}], "
           "'user_boss_notify': [{'altar': 1, 'active': #}]",
           of(memory.getGuildTech(1), &LUserGuildTech::level), contribution(), guildWealth(),
           of(memory.guildEvents(), &LGuildEvent::recordId), bossHp(),
           of(memory.getGuildBossKilledMaxLevel(1), &LGuildBossKilledMaxLevel::level),
           of(memory.getUserGuildBossNotify(1), &LUserGuildBossNotify::active));
    // The same kill levels and notices as in the step before, under longer keys.
    STORES(getGuildBossesStatus(9),
           "'bosses': [{'hp_left': #}], 'guild_boss_kill_mxlvs': [{'family': 1, 'level': #}], "
           "'user_guild_boss_notify': [{'altar': 1, 'active': #}]",
           bossHp(), of(memory.getGuildBossKilledMaxLevel(1), &LGuildBossKilledMaxLevel::level),
           of(memory.getUserGuildBossNotify(1), &LUserGuildBossNotify::active));
    // "cur_boss" must become the selected boss and "bosses" the list; with different marks a
    // mix-up of the two shows. The kill level is a single object this time.
    STORES(fightGuildBoss(1),
           "'boss_kill_mxlv': {'family': 1, 'level': #}, 'cur_boss': {'hp_left': #}, 'bosses': [{'hp_left': #}], "
           PARTNERS ", " USER,
           of(memory.getGuildBossKilledMaxLevel(1), &LGuildBossKilledMaxLevel::level),
           of(memory.selectGuildBoss(), &LGuildBossStatus::hpLeft), bossHp(), partner(), coin());
    STORES(getGuildChatMessages(0), "'guildchatmessages': [{'guild_id': 9, 'chat_id': #}]",
           of(memory.guildChatMessages(), &LGuildChatInfo::chatId));
    STORES(upgradeGuild(1), GUILD, guildWealth());
}

TEST_F(StoredValuesTest, FriendsMediaAndOffers) {
    STORES(receiveEnergy(), "'energy': #, 'tick': #, " DAILY ", 'friends': [{'level': #}]",
           player()->energy(), player()->energyTick(), levies(), of(memory.friends(), &LOtherUser::level));
    STORES(refreshFriends(), "'refresh_friends_time': #", player()->refreshFriendsTime());
    STORES(lookupUser("a"), "'user': {'level': #}", of(memory.lookupFound(), &LOtherUser::level));
    // The key says "mails", but the records are news and must go to the news list.
    STORES(getNews(), "'mails': [{'news_id': #}]", of(memory.news(), &LNews::newsId));
    STORES(getEvents(), "'events': [{'rank': #}]", of(memory.events(), &LEvents::rank));
    // The end of an activity is "end_time" in the general list and "end_timestamp" in the player's
    // own records, which are found by type.
    STORES(getActivities(), "'activities': [{'end_time': #}], 'operation_act': {'type': 22, 'end_timestamp': #}",
           of(memory.activities(), &LActivity::endTime), of(memory.getUserActByType(22), &LUserActivity::endTime));
    STORES(getContinueDailyDepositActivities(),
           "'daily_deposit': {'user_activity': {'type': 3, 'end_timestamp': #}}, "
           "'continue_deposit': {'user_activity': {'type': 4, 'end_timestamp': #}}",
           of(memory.getUserActByType(3), &LUserActivity::endTime), of(memory.getUserActByType(4), &LUserActivity::endTime));
    STORES(itemExchange(7, 1), "'activity_exchange': [{'limit': #}]",
           of(memory.activityExchange(), &LActivityExchange::limit));
    STORES(receiveGrowthFundRewards(1, 1, 10), "'user_growth_fund': [{'record_id': #}]",
           of(memory.userGrowthFunds(), &LUserGrowthFund::record_id));
    // The state's keys are built as "id" and a number, so 'id1' answers stateOf(1).
    STORES(rcvWelfareActivityreRewards(1), "'user_welfare': {'state': {'id1': #}}", memory.userWelfare()->stateOf(1));
    // Put in place beforehand, as the reader below uses the gift pack without checking for null.
    memory.userCustomGiftPack(LUserCustomGiftPack::create());
    STORES(customGiftPackReceive(), "'custom_gift_pack': {'buy_time': #}", memory.userCustomGiftPack()->buy_time());
}

// clang-format on

}  // namespace
