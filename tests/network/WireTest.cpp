/*
 * Checks the requests themselves and how their handlers stand up to poor answers. One table lists
 * the calls on `center` with the text each should send, and the tests go through it in different
 * ways: comparing the text without sending, answering each request with a refusal, with no keys,
 * or with values of the wrong type, and building each one from an empty state. The constructor
 * fills `memory` with the values that many requests read, so the numbers there and those in the
 * table belong together: a change on one side needs the same change on the other.
 */
#include "tests/network/NetworkTest.h"

#include "Classes/module/LGuildEvent.h"
#include "Classes/module/LMail.h"
#include "Classes/module/LOtherUser.h"
#include "Classes/module/LReward.h"
#include "Classes/module/LUserAchievements.h"
#include "Classes/module/LUserBraveArena.h"
#include "Classes/module/LUserCard.h"
#include "Classes/module/LUserCardsDuel.h"
#include "Classes/module/LUserEquipCard.h"
#include "Classes/module/LUserFormation.h"
#include "Classes/module/LUserMount.h"
#include "Classes/module/LUserPeakArena.h"
#include "Classes/module/LUserProp.h"
#include "Classes/module/LUserSkill.h"
#include "Classes/module/LUserSpirit.h"
#include "Classes/specs/LCampaignConfigSpec.h"
#include "Classes/specs/LPropSpec.h"
#include "Classes/specs/LStageConfigSpec.h"
#include "mlib/c++/mlib_utils.h"

namespace {

// One call with the request it should make. The request is built when a test asks for it and not
// when the table is, so it reflects the state at that moment.
struct Row {
    // The call as written in the source, used to name the row when a check fails.
    const char* call;
    std::function<LHttpRequest*()> build;
    /// The "_msg", the flags that differ from the usual, and the request's own parameters in order.
    const char* wire;
};

// `#call` turns the call into text, so the name of a row cannot differ from what it runs. The
// lambda captures `this`, which limits the macro to members of the fixture and the rows to the
// fixture's lifetime.
#define ROW(call, wire)                             \
    Row {                                           \
#call, [this] { return center.call; }, wire \
    }

// Brings a request into the short form used in the table: the action, then the flags, then the
// parameters in the order sent. "_msg=shop.give_up", "item=1" and a "_sig" field become
// "shop.give_up item=1"; without the "_sig" field it would be "shop.give_up unsigned item=1".
std::string describe(const LHttpRequest& request) {
    std::string action;
    std::string parameters;
    bool isSigned = false;
    // Drops the first character, then splits before decoding. An "&" inside a value is still
    // encoded at this point and so does not break the value in two. The text must not be empty, or
    // substr(1) would throw.
    for (const std::string& field : mlib::split_string(request.parameters().substr(1), "&")) {
        // The `false` leaves a plus sign as it is instead of turning it into a space.
        const std::string text = httplib::detail::decode_url(field, false);
        // "_msg=" is five characters long, hence the substr(5). The signature is noted but its
        // value is left out, and "_spec" is left out altogether, so the table does not depend on
        // either value.
        if (text.starts_with("_msg="))
            action = text.substr(5);
        else if (text.starts_with("_sig="))
            isSigned = true;
        else if (!text.starts_with("_spec="))
            parameters += " " + text;
    }
    // The usual request is signed and not in the background, so only a departure from that is
    // written out.
    return action + (isSigned ? "" : " unsigned") + (request.isBackground() ? " background" : "") + parameters;
}

// Adds to the common fixture the state that requests read and the objects that are passed to the
// calls.
class WireTest : public NetworkTest {
protected:
    // The members declared below are initialized before this body runs, which is why `brave` and
    // `skill` can be filled in at its end. They in turn read cards and props from `memory`, so the
    // base class must have loaded those already.
    WireTest() {
        // Sent as "c=3 s=4" when a campaign starts.
        memory.curStage(LStageConfigSpec::getStage(3, 4));
        // The dreamland keeps a stage and a campaign of its own. They are sent as "c=600 s=2", and
        // the campaign alone as "campaign_id=600".
        memory.curDreamlandStageSpec(LStageConfigSpec::getStage(600, 2));
        memory.curDreamlandCampaignSpec(LCampaignConfigSpec::getCampaignById(600));
        memory.achievements()->newbieFlag(35);
        memory.userCardsDuel()->curRound(4);
        // The rank decides how a challenge names its opponent: with 12 it sends "r=12", and with 0
        // it sends the user id instead, as a test below shows.
        memory.opponent(parse<LOtherUser>(R"({"user_id": 30, "rank": 12})"));
        memory.peakArenaOpponent(parse<LOtherUser>(R"({"peak_arena_rank": 8})"));
        // The player's own place goes out as "rs=19" when a peak fight is confirmed; the
        // opponent's 8 is the "rank" of the challenge.
        memory.peakArenaRank(19);
        // The index counts from 0 but the server's ids count from 1, so index 1 is sent as
        // "formation_id=2". The formation must be stored at this index too, as it is two lines
        // below.
        memory.peakArenaSelectFormationIndex(1);
        memory.userPeakArena(LUserPeakArena::create());
        // Slot 2 holds card 3 and the other slots are empty, which is sent as "band=0,3,0,0,0,0".
        // A band has six places, with 0 for an empty one.
        memory.userPeakArena()->formations[1] = parse<LUserFormation>(R"({"slot2": 3})");
        // Fills the last slot, so the band of the brave arena ends in the card: "0,0,0,0,0,2".
        memory.braveArenaSelf()->formation(parse<LUserFormation>(R"({"slot6": 2})"));
        memory.isPVPChampionBattle(true);
        // Sent as "c=1" with a guild boss fight. Flags travel as 1 or 0.
        memory.isAtkGuildBossByCash(true);
        // The highest ids known so far are sent when mail or broadcasts are asked for with 0:
        // "max=57" and "max=120". Any other argument in the table is sent as given, such as 60 and
        // 130.
        memory.maxMailId(57);
        memory.maxBroadcastId(120);
        // Marking the events as read sends the ids of this list, joined by commas: "rs=12,15".
        memory.guildEvents(parseAll<LGuildEvent>(R"([{"record_id": 12}, {"record_id": 15}])"));
        brave->stage(6);
        skill->recordId(71);
    }

    // Builds the sets that some calls take. The type comes from the first argument, and the others
    // must be of the same one, because the braces in the loop need pointers of a single type.
    template <class T, class... More>
    static Set<T> setOf(const Ref<T>& first, const More&... more) {
        auto set = Set<T>::create();
        for (T* item : {first.get(), more.get()...}) set.add(item);
        return set;
    }

    // Builds the whole table anew on each call. No request exists until a row's `build` is run.
    std::vector<Row> table();
    /// Answers every request alike.
    void answerAll(const Canned& reply, const std::function<void(const Outcome&)>& check) {
        for (const Row& row : table()) {
            // Adds the call to the message of a failure inside `check`, which does not know the
            // row.
            SCOPED_TRACE(row.call);
            // Set for each row, so that no row depends on what an earlier reply did to the token's
            // end.
            memory.tokenExpireAt(NOW + DAY);
            check(exchange(row.build(), reply));
            // A request that puts up the busy overlay must take it down again, whether it
            // succeeded or not.
            EXPECT_EQ(busyOverlays, 0);
            // Lets go of the objects the row left to the pool. An object that was stored without
            // being retained goes away here and shows up near the row to blame, instead of at the
            // end of the test.
            engine::drainAutoreleasePool();
        }
    }

    // These are owning references and not plain pointers, because some replies take cards, props
    // or mail out of the state. The later rows still pass the same objects to their calls.
    Ref<LUserCard> fox = memory.getUserCard(1);
    Ref<LUserCard> toad = memory.getUserCard(2);
    Ref<LUserCard> spare = memory.getUserCard(3);
    // Equipment has its own type in requests: as a card it is sent with type 28 where `toad` is
    // sent with 3. A sale marks the difference by a letter instead, as in "m2,e23".
    Ref<LUserEquipCard> weapon = memory.getEquipCard(21);
    Ref<LUserEquipCard> armor = memory.getEquipCard(22);
    Ref<LUserEquipCard> necklace = memory.getEquipCard(23);
    // A prop is sent by its prop id, 211 here and 411 for the next one. In lists that may mix
    // kinds it gets a "p" in front: "p211;p411".
    Ref<LUserProp> ruby = memory.getProp(RUBY);
    Ref<LUserProp> resin = memory.getProp(RESIN);
    // When a mount passes its progress on, the giver is named first in the request: with `elk` as
    // the first argument and `hare` as the second, "inheritrecordId" is 62 and "inheritedrecordId"
    // is 61.
    Ref<LUserMount> elk = memory.getEquipMountCard(61);
    Ref<LUserMount> hare = memory.getEquipMountCard(62);
    Ref<LUserSpirit> wisp = memory.spirits()[0];
    Ref<LUserSpirit> shade = memory.spirits()[1];
    // Gets its id 71 in the constructor, which is what the skill upgrade sends as "r".
    Ref<LUserSkill> skill = make<LUserSkill>();
    Ref<LUserBraveArenaOpponent> brave = LUserBraveArenaOpponent::create();
    // The owner matters as well as the id, since clearing mail sends both as a pair:
    // "mids=12,7;15,7".
    Ref<LMail> letter = parse<LMail>(R"({"mail_id": 12, "user_id": 7})");
    Ref<LMail> parcel = parse<LMail>(R"({"mail_id": 15, "user_id": 7})");
    // Must stay below `toad` and `spare`, as members are initialized in the order they are
    // declared. As material the two are sent as "2,3".
    Array<LUserCard> toads = Array<LUserCard>::create({toad, spare});
    Array<LUserProp> props = Array<LUserProp>::create({ruby, resin});
};

// Each row holds the call and the text `describe` should give for it. Some arguments are left out
// or replaced: loadProfile(99) sends the player's own id 7, auth without an email sends the
// account id 70, and the last argument of processGuildApplication is for local use. Taking off
// equipment sends 4, 8, 16 and 64 for the kinds instead of record ids, and 0 for a null item. In
// evolve a prop leaves an empty place, so that ruby, toad, resin and spare become "2;;3". A new
// request needs a new row, or the tests below pass it by.
std::vector<Row> WireTest::table() {
    // clang-format off
    return {
        ROW(playAsGuest(), "account.guest unsigned"),
        ROW(sendNewUserMessage(5, "h", 10), "account.new_user unsigned id=5 pass=h card=10 did="),
        ROW(auth("h", "", false), "account.auth unsigned id=70 pass=h check=0"),
        ROW(auth("h", "a@b.c", true), "account.auth unsigned email=a@b.c pass=h check=1"),
        ROW(regAccount(5, "h", "e", "pw"), "account.reg id=5 pass=h email=e new_pass=hash(pw)"),
        ROW(modifyPwd("h", "e", "pw"), "account.modifyPwd pass=h email=e new_pass=hash(pw)"),
        ROW(forgetPwd("u", "e", "s", "l", "t"), "account.forgetPwd server=u email=e mailSubject=s mailMsg=l textMsg=t"),
        ROW(UseInviteCode(5), "account.use_invite_code inviter_account=5"),
        ROW(ppLogin("t", "n"), "account.pp_login unsigned token=t name=n"),
        ROW(pexaLogin("t", "u"), "account.pexa_login unsigned token=t uid=u sp=1"),
        ROW(setFacebookInfo(5, "n", "i"), "account.facebook facebook_name=n facebook_id=i id=5 token="),
        ROW(setSinaInfo(5, "n", "i"), "account.sina sing_user_name=n sina_account=i id=5 token="),
        ROW(setQQInfo(5, "n", "i"), "account.qq qq_name=n qq_id=i id=5 token="),
        ROW(recoverFacebookData(5, "i"), "account.facebook_data unsigned old_account=5 facebook_id=i token="),
        ROW(recoverQQData(5, "i"), "account.qq_data unsigned old_account=5 qq_id=i token="),
        ROW(recoverSinaInfo(5, "i"), "account.sina_data unsigned old_sina_account=5 sina_account=i token="),

        ROW(loadAllInfos(), "user.get_all_infos"),
        ROW(loadDailyShop(), "user.get_dailyshop"),
        ROW(loadProfile(99), "user.get_profile uid=7"),
        ROW(loadDataRelyOnDateChange(), "user.get_data_rely_on_date_change uid=7"),
        ROW(getCampaignRatings(), "user.get_campaign_ratings"),
        ROW(loadAchievement(), "user.get_achievement"),
        ROW(setNewbieFlag(), "user.set_newbie_flag f=35"),
        ROW(loadDailyInfo(), "user.get_dailyinfo"),
        ROW(loadGuildInfo(), "user.get_guildinfo"),
        ROW(refreshInfluence(), "user.refresh_influence"),
        ROW(useInfluence(fox), "user.use_influence r=1"),
        ROW(receiveSevenDayPack(1, 2), "user.receive_seven_day_pack day=1 rewardId=2"),
        ROW(receiveUpgradeData(), "user.receive_upgrade_data uid=7"),
        ROW(receiveUpgradePrize(1), "user.receive_upgrade id=1"),
        ROW(receivDepositGiftPack(1, 2), "user.receive_deposit_giftpack giftpack=1 rewardId=2"),
        ROW(recvInviteGiftPack(1, 2), "user.receive_invite_giftpack i=1 r=2"),
        ROW(receiveShareRewards(), "user.receive_share_rewards"),
        ROW(successShareToFacebook(), "user.success_share_facebook"),
        ROW(dailybounsReward(3, true), "user.dailybounsReward bFake=1 pos=3"),
        ROW(applyCampRewards(3, true), "user.apply_camp_rewards c=3 s=1"),
        ROW(dailyActiveReceiveTaskReward(1), "user.daily_active_receive_task_reward task_id=1"),
        ROW(dailyActiveReceiveProgressReward(1), "user.daily_active_receive_progress_reward expect=1"),
        ROW(openDiamondBox(1), "user.open_diamond_box p=1"),
        ROW(buyDiamondBox(), "user.buy_diamond_box"),
        ROW(rcvMonthCardCash(), "user.receive_month_card_cash"),
        ROW(getFormation(), "user.get_formation"),
        ROW(setFormation(true), "user.set_formation band=1,0,3,0,0,0 isNewBie=1 fpos=2"),
        ROW(setCaptain(3), "user.set_captain c=3"),
        ROW(getDreamlandFormation(), "user.get_dreamland_formation campaign_id=600"),
        ROW(setDreamlandFormation(), "user.set_dreamland_formation campaign_id=600 band=2,0,0,0,0,0 fpos=0"),
        ROW(generateDreamlandData(), "user.generate_dreamland_data"),
        ROW(searchFairyland(), "user.search_fairyland"),
        ROW(getNextFloor(), "user.get_next_floor"),
        ROW(setProtectTina(), "user.protect_tina"),
        ROW(refreshProtectTinaData(), "user.refresh_protect_data"),
        ROW(getProtectAward(), "user.protect_award"),
        ROW(getFakeProtectAward(1), "user.fake_protect_award rewardId=1"),
        ROW(setDriftEnemy(), "user.drift_enemy"),
        ROW(getRewardAfterDriftEnemy(), "user.receive_gift_enemy"),
        ROW(refreshAttackRecord(), "user.refresh_attack_record"),
        ROW(refreshWorldBossStatusById(1), "user.get_boss_status_by_user_id user_id=1"),
        ROW(dailyLevy(), "user.daily_levy"),
        ROW(setBlessValue(), "user.set_bless"),
        ROW(startCardsDuel(), "user.start_cards_duel"),
        ROW(commitDuelResult(), "user.commit_duel_result"),
        ROW(leaveDuel(), "user.leave_duel"),
        ROW(getDuelFrags(), "user.get_duel_frags"),
        ROW(rcvDuelReward(2, 3, 1001, 5), "user.receive_duel_reward p=2 t=3 v=1001 a=5"),
        ROW(enterFairyLand(), "user.enter_fairy_land"),
        ROW(exitFairyLand(), "user.exit_fairy_land"),
        ROW(setNickname("a"), "user.set_nickname n=a"),
        ROW(changeNickname("a"), "user.change_nickname n=a"),
        ROW(checkNameAvailable("a"), "user.check_name_available n=a"),
        ROW(changeNicknameByCash("a"), "user.change_nickname_by_cash n=a"),
        ROW(getCandidates(), "user.get_candidates"),
        ROW(refreshFriends(), "user.refresh_friends"),
        ROW(completeQuest(1), "user.complete_quest q=1"),
        ROW(receiveUpgradeState(), "user.receive_upgrade_state"),
        ROW(setDreamlandCaptain(2), "user.set_dreamland_captain campaign_id=600 captain=2"),

        ROW(getOngoingCampaign(), "campaign.get_ongoing"),
        ROW(startCampaign(), "campaign.start c=3 s=4 t=1 f=88 fpos=2 band=1,0,3,0,0,0"),
        ROW(doNextFight(), "campaign.next e=2 fpos=2 band=1,0,3,0,0,0"),
        ROW(startDreamlandCampaign(), "campaign.start_dreamland_campaign c=600 s=2 t=6 fpos=0 band=2,0,0,0,0,0"),
        ROW(doDreamlandNextFight(), "campaign.next_dreamland_campaign e=2 c=600 fpos=0 band=2,0,0,0,0,0"),
        ROW(resurrect(1), "campaign.resurrect r=1"),
        ROW(dreamlandResurrect(2), "campaign.resurrect r=2"),
        ROW(commitCampaign(true), "campaign.commit isManualQuit=1"),
        ROW(commitDreamlandCampaign(false), "campaign.dreamland_campaign_commit isManualQuit=0"),
        ROW(mopUp(1, 2, 3), "campaign.mopup campaign=1 stage=2 type=3"),
        ROW(dreamlandMopUp(1, 2, 3), "campaign.dreamland_mopup campaign=1 stage=2 type=3"),
        ROW(getActivities(), "campaign.get_activities"),
        ROW(getDreamlandOpenCampaigns(), "campaign.get_dreamland_campaigns"),
        ROW(buyStageAdmission(1, 2, 3), "campaign.buy_stage_admission c=1 s=2 t=3"),

        ROW(enhanceCard(fox, toads, true), "card.upgrade r=1 m=2,3 t=3 isNewBie=1"),
        ROW(enhanceCard(weapon->asCard(), {}, false), "card.upgrade r=21 m= t=28 isNewBie=0"),
        ROW(cardbreakdown(toad), "card.card_breakdown rid=2 type=3"),
        ROW(cardbreakdown(armor->asCard()), "card.card_breakdown rid=22 type=28"),
        ROW(spiritSummon(fox), "card.spirit_summon"),
        ROW(evolve(fox, Array<engine::Object>::create({ruby.get(), toad.get(), resin.get(), spare.get()}), false),
            "card.evolve r=1 mrecs=2;;3 isNewBie=0"),
        ROW(summonLegend(4, Array<LReward>::create({LReward::create(1, 0, toad), LReward::create(16, 0, wisp)})),
            "card.summon_legend t=4 m=2;51"),
        ROW(skillUpgrade(skill, true), "skill.upgrade r=71 m=1"),

        ROW(equip(fox, armor), "equip.equip r=1 e=22"),
        ROW(equipMount(fox, hare), "equip.equip_mount r=1 m=62"),
        ROW(takeoff(fox, weapon, armor, necklace, elk), "equip.takeoff r=1 w=4 a=8 n=16 m=64"),
        ROW(takeoff(toad, nullptr, armor, nullptr, nullptr), "equip.takeoff r=2 w=0 a=8 n=0 m=0"),
        ROW(takeOffMount(fox, elk), "equip.takeoffmount r=1 m=64"),
        ROW(fuse(ruby, -1, 3), "equip.fuse p=211 b=-1 c=3"),
        ROW(drill(weapon, resin, 2), "equip.drill e=21 p=411 pos=2"),
        ROW(mount(weapon, ruby, 2), "equip.mount e=21 p=211 pos=2"),
        ROW(unmount(weapon, 2), "equip.unmount e=21 pos=2"),
        ROW(fuseMaterial(resin, 0, 1), "equip.material_fuse m=411 b=0 c=1"),
        ROW(equipUpgrade(weapon, true), "equip.upgrade r=21 m=1"),
        ROW(equipEvolve(weapon, props), "equip.evolve r=21 m=p211;p411"),
        ROW(gemTransform(1, 2, 3), "equip.gemTransform oldGemId=1 newGemId=2 num=3"),

        ROW(startDriftEnemy(5), "battle.drift_enemy legion_id=5 band=1,0,3,0,0,0"),
        ROW(getFisrtBattleLog(), "battle.first_battle_log unsigned"),
        ROW(simulateBattle(), "battle.simulate unsigned"),
        ROW(getArenaOpponent(1), "battle.get_opponent o=1"),
        ROW(getArenaOpponents(), "battle.get_opponents"),
        ROW(challengeArenaOpponent(), "battle.challenge r=12 band=1,0,3,0,0,0"),
        ROW(confirmArenaFight(1, 2), "battle.confirm_arena_fight o=1 r=2 rs=15"),
        ROW(getRankingList(), "battle.get_ranking_list"),
        ROW(getArenaReward(), "battle.arena_reward"),
        ROW(getStageRanks(1), "battle.get_stage_ranks c=1"),
        ROW(getDefenceRecords(11), "battle.get_defence_records t=11"),
        ROW(getDefenceRecordDetail(1, {7, 9}), "battle.get_defence_record_detail r=7,9 dr=1"),
        ROW(replayBattleRecord(1, 2), "battle.replay_battle_record r=2 dr=1"),
        ROW(setArenaDefenceBand("1,2", 3), "battle.set_arena_defence_band b=1,2 c=3"),
        ROW(setArenaDefenceCaptain(1), "battle.set_arena_defence_captain c=1"),
        ROW(initUserArena(), "battle.init_user_arena"),
        ROW(braveArenaGenerateData(), "battle.brave_arena_generate_data"),
        ROW(braveArenaGetData(), "battle.brave_arena_get_data"),
        ROW(braveArenaGetOpponentCard(brave), "battle.brave_arena_get_opponent_card stage=6"),
        ROW(braveArenaUpdateFormation(), "battle.brave_arena_update_formation band=0,0,0,0,0,2"),
        ROW(braveArenaSetCaptain(2), "battle.brave_arena_set_captain card_record_id=2 band=0,0,0,0,0,2"),
        ROW(braveArenaFight(brave), "battle.brave_arena_fight stage=6 band=0,0,0,0,0,2"),
        ROW(braveArenaRewardReceive(brave), "battle.brave_arena_reward_receive stage=6"),
        ROW(generateUserPeakArena(), "battle.generate_user_peak_arena"),
        ROW(getUserPeakArena(), "battle.get_user_peak_arena"),
        ROW(recoverUserPeakArena(), "battle.recover_user_peak_arena_band"),
        ROW(setPeakArenaFormation(), "battle.set_peak_arena_formation formation_id=2 band=0,3,0,0,0,0"),
        ROW(syncPeakArenaFormation(), "battle.sync_peak_arena_formation"),
        ROW(setPeakArenaCaptain(3), "battle.set_peak_arena_captain formation_id=2 captain_id=3"),
        ROW(getPeakArenaOpponents(), "battle.get_peak_arena_opponents"),
        ROW(getPeakArenaRankingList(), "battle.get_peak_arena_ranking_list"),
        ROW(swapPeakArenaFormation(), "battle.swap_peak_arena_formation"),
        ROW(confirmPeakArenaFight(1, 2), "battle.confirm_peak_arena_fight o=1 r=2 rs=19"),
        ROW(challengePeakArenaOpponent(), "battle.challenge_peak_arena_opponent rank=8"),
        ROW(getPeakArenaAccumulatedBadge(), "battle.get_peak_arena_accumulated_badge"),
        ROW(duel(1, 2), "battle.duel a=1 d=2 r=4"),
        ROW(fightCrossPVP(5), "battle.fight_cross_pvp r=5 is_champion=1"),
        ROW(simulateMountBattle(1), "battle.simulate_mount_battle w=1"),
        ROW(fightFairyland(), "battle.fight_fairyland band=1,0,3,0,0,0"),

        ROW(getPVPStatus(), "crosspvp.get_pvp_status"),
        ROW(signUpCrossPVP(), "crosspvp.sign_up_cross_server_pvp s=Oakwood"),
        ROW(changePVPFormation(), "crosspvp.change_formation s=Oakwood"),
        ROW(presentFlower(), "crosspvp.present_flower"),
        ROW(getPVPRecords(), "crosspvp.get_pvp_records"),
        ROW(getGuildBossesStatus(1), "guildboss.get_guild_bosses_status g=1"),
        ROW(fightGuildBoss(4), "guildboss.fight_guild_boss a=4 f=88 fpos=2 band=1,0,3,0,0,0 c=1"),
        ROW(buyGuildBossAtk(1), "guildboss.buy_attack a=1"),
        ROW(getGuildBossRanks(1, 2), "guildboss.get_guild_boss_ranks g=1 a=2"),

        ROW(loadCards(28), "inventory.get_cards type=28"),
        ROW(loadProps(), "inventory.get_props"),
        ROW(lockCard(toad, true), "inventory.lock rid=2 lock=1 type=3"),
        ROW(sellCards(Array<LUserCard>::create({toad, necklace->asCard()})), "inventory.sell rids=m2,e23"),
        ROW(sellProp(1, 2), "inventory.sell_prop pid=1 amount=2"),
        ROW(openProp(1, 2), "inventory.open_prop pid=1 amount=2"),
        ROW(fragmentFuse(LPropSpec::getPropById(331), true, 2),
            "inventory.fragment_fuse pid=331 isUseStoneFirst=1 fuse_quantity=2"),
        ROW(expandCardCap(), "inventory.expand_card_cap"),
        ROW(bossBuy(), "inventory.boss_buy"),

        ROW(mountTrain(elk, 0), "mount.mount_train rid=61 batch_count=0"),
        ROW(mountBreakthrough(elk), "mount.mount_breakthrough rid=61"),
        ROW(mountBreakDown(setOf(elk, hare)), "mount.mount_break_down m=61,62"),
        ROW(mountInherit(elk, hare, 5), "mount.mount_inherit inheritrecordId=62 inheritedrecordId=61 level=4 cost=5"),
        ROW(inheritMount(), "mount.inherit_mount"),

        ROW(buyItem(1, 2, true, false), "shop.buy item=1 amount=2 isNewBie=1 isUsedCoupon=0"),
        ROW(cardBagPos(1, "2"), "shop.card_bag_pos item=1 pos=2"),
        ROW(giveUp(1), "shop.give_up item=1"),
        ROW(drawCard(3, 2, true), "shop.draw_card item=3 pos=2 isUsedCoupon=1"),
        ROW(buyEnergy(), "shop.buy_energy"),
        ROW(buyArenaAttack(), "shop.buy_arena_attack"),
        ROW(buyPeakArenaAttack(), "shop.buy_peak_arena_attack"),
        ROW(claimDailyCash(), "shop.claim_cash"),
        ROW(depositAppStore("x"), "shop.deposit_appstore r=x"),
        ROW(refreshBraveArenaStore(), "shop.refresh_store"),
        ROW(refreshArenaShop(), "shop.refresh_arena_shop"),
        ROW(refreshDreamlandShop(), "shop.refresh_dreamland_shop"),
        ROW(refreshPeakArenaShop(), "shop.refresh_peak_arena_shop"),
        ROW(buyEquipMaterial(props), "shop.buy_material m=p211,6;p411,3"),
        ROW(getShopSwitch(), "shop.get_shop_switch"),

        ROW(explore(), "spirit.explore"),
        ROW(spiritFuse(setOf(ruby, resin), 51, 1, false),
            "spirit.spirit_fuse propids=211,411 type=51 batch=1 isNewBie=0"),
        ROW(spiritBattlecryRefresh(wisp), "spirit.spirit_refresh rid=51"),
        ROW(spiritUpdate(wisp), "spirit.spirit_update rid=51"),
        ROW(spiritUpgrade(wisp), "spirit.spirit_upgrade rid=51"),
        ROW(setSpiritCaptain(51), "spirit.set_spirit_captain c=51"),
        ROW(spiritBreakDown(setOf(wisp, shade)), "spirit.spirit_break_down m=51,52"),
        ROW(devourSpirit(wisp, shade), "spirit.spirit_devour m=51 s=52"),

        ROW(getWorldBossRanks(), "activity.get_world_boss_ranks"),
        ROW(fightWorldBoss(5), "activity.fight_world_boss u=5 f=88 fpos=2 band=1,0,3,0,0,0"),
        ROW(getWorldBossStatus(), "activity.get_world_boss_status"),
        ROW(getLegendRanksStatus(), "activity.get_legend_ranks_status"),
        ROW(encourage(), "activity.legend_ranks_encourage"),
        ROW(getLegendRanksList(1), "activity.get_legend_ranks_list u=1"),
        ROW(getLegendRanksHistory(), "activity.get_legend_ranks_history"),
        ROW(getLegendStatus(), "activity.get_legend_status"),
        ROW(cheerForChallenger(), "activity.cheer_for_legend_challenger"),
        ROW(getLegendRanks(), "activity.get_legend_ranks"),
        ROW(getLegendRecords(), "activity.get_legend_records"),
        ROW(getShownCompetitions(), "activity.get_competition_reward"),
        ROW(getCompetitionRanklist(1), "activity.competition_rank type=1"),
        ROW(signIn(), "activity.sign_in"),
        ROW(getSignInConfigs(), "activity.get_sign_in_page"),
        ROW(getMissions(), "activity.get_missions"),
        ROW(startMission(31, toads), "activity.start_mission r=31 f=2,3"),
        ROW(boostMission(31), "activity.boost_mission r=31"),
        ROW(getMissionReward(31), "activity.get_mission_reward r=31"),
        ROW(refreshMissions(), "activity.refresh_mission"),
        ROW(getMissionExpectCoin(31, toads), "activity.get_mission_expected_coin m=9 f=2,3"),

        ROW(getActivityExchange(), "activityexchange.get_activity_exchange"),
        ROW(getActivityDrop(), "activityexchange.get_activity_drop"),
        ROW(itemExchange(1, 2), "activityexchange.item_exchange user_id=1 activity_id=2"),
        ROW(customGiftPackReceive(), "custom_gift_pack.custom_gift_pack_receive"),
        ROW(getUserGrowthFundByType(1), "growthfund.get_user_growth_fund t=1"),
        ROW(receiveGrowthFundRewards(1, 2, 3), "growthfund.receive_growth_fund_rewards record_id=1 t=2 e=3"),
        ROW(getGrowthServerBuyNums(), "growthfund.get_user_growth_funds"),

        ROW(createGuild("a", 1), "guild.create n=a t=1"),
        ROW(getGuild(1), "guild.get_guild"),
        ROW(getGuildChatMessages(1), "guild.get_guild_chat_messages maxId=1"),
        ROW(sendGuildChatMessage("a", 1), "guild.send_guild_chat_messages text=a maxId=1"),
        ROW(lookupGuild("a"), "guild.lookup n=a"),
        ROW(fuzzyLookupGuild("Ab"), "guild.fuzzy_lookup n=Ab"),
        ROW(getRandomGuilds(), "guild.get_random_guilds"),
        ROW(getGuildMembers(), "guild.get_members"),
        ROW(getGuildApplications(), "guild.get_applications"),
        ROW(getGuildEvents(), "guild.get_events"),
        ROW(readGuildEvents(), "guild.read_events rs=12,15"),
        ROW(applyToJoinGuild(1), "guild.apply g=1"),
        ROW(processGuildApplication(7, 1, 3001), "guild.process_application r=7 s=1"),
        ROW(quitGuild(), "guild.quit"),
        ROW(guildTransfer(1), "guild.transfer tuid=1"),
        ROW(checkin(), "guild.checkin"),
        ROW(appoint(1, 2), "guild.appoint m=1 r=2"),
        ROW(kickGuildMember(1), "guild.kick k=1"),
        ROW(isJoinGuild(), "guild.is_join k=7"),
        ROW(updateBulletin("a"), "guild.broadcast b=a"),
        ROW(updateIntroduction("a"), "guild.update_introduction i=a"),
        ROW(getGuildRanks(), "guild.get_guild_ranks"),
        ROW(changeGuildName("a"), "guild.change_guild_name n=a"),
        ROW(getGuildBadgeIds(), "guild.get_badge_ids"),
        ROW(buyGUildBadge(1, 2, "a", "b", 3), "guild.buy_badge bid=1 cost=2 badgeName=a userName=b memberAdd=3"),
        ROW(useGuildBadgeById(1), "guild.use_badge id=1"),
        ROW(getGuildBadgeStates(), "guild.badge_states"),
        ROW(upgradeGuild(1), "guild.upgrade t=1"),
        ROW(donate(5, 1), "guild.donate a=5 t=1"),
        ROW(guildTechLearn(1), "guild.guild_tech_learn t=1"),
        ROW(guildBossActive(1, 2, 3), "guild.guild_boss_active a=1 f=2 l=3"),
        ROW(guildBossMaterialFill(1, 2), "guild.guild_boss_material_fill a=1 s=2"),
        ROW(guildBossSummon(1), "guild.guild_boss_summon a=1"),
        ROW(guildBossActiveNotifyIgnore(1), "guild.guild_boss_active_notify_ignore a=1"),

        ROW(lookupUser("a"), "friend.lookup n=a"),
        ROW(fuzzyLookupUser("Ab"), "friend.fuzzy_lookup n=Ab"),
        ROW(getFriends(), "friend.get_list"),
        ROW(getFriendRequests(true), "friend.get_requests is_by_user=1"),
        ROW(clearFriendRequests(), "friend.clear_friend_requests"),
        ROW(requestToAddFriend(1), "friend.request f=1"),
        ROW(approveFriendRequest(1), "friend.approve f=1"),
        ROW(ignoreFriendRequest(1), "friend.ignore f=1"),
        ROW(deleteFriend(1), "friend.delete f=1"),
        ROW(giveEnergyToFriend(1), "friend.give_energy f=1"),
        ROW(claimEnergy(1), "friend.claim_energy f=1"),
        ROW(recVsGiveEnergy(), "friend.recvsgive_energy"),
        ROW(receiveEnergy(), "friend.receive_all_energy"),
        ROW(giveEnergy(), "friend.give_all_energy"),

        ROW(getMails(0), "mail.get_mails background max=57"),
        ROW(getMails(60), "mail.get_mails background max=60"),
        ROW(getMail(letter), "mail.get_mail m=12"),
        ROW(deleteMail(letter), "mail.delete_mail m=12"),
        ROW(deleteFriendMails(1), "mail.delete_friend_mails friendId=1"),
        ROW(sendFriendMessage(1, "a"), "mail.friend_send_message uid=1 message=a"),
        ROW(clearAllMail(setOf(letter, parcel)), "mail.clear_mail mids=12,7;15,7"),
        ROW(claimMail(letter), "mail.claim_mail m=12"),
        ROW(claimAllNotice(), "mail.claim_all_notice"),
        ROW(getNotices(), "media.get_notices"),
        ROW(getEvents(), "media.get_events"),
        ROW(getNews(), "media.get_news"),
        ROW(listen(0), "media.listen background max=120"),
        ROW(listen(130), "media.listen background max=130"),

        ROW(getOpenSpecifiedInstanceZones(), "operationalactivity.get_open_specified_instance_zones"),
        ROW(getOperationalActivities(ACTIVITY_DOUBLE_BOSS_DROP), "operationalactivity.get_operational_activities t=25"),
        ROW(getContinueDailyDepositActivities(), "operationalactivity.get_continue_daily_deposit_activities"),
        ROW(rcvActivityRewards(11, 5000), "operationalactivity.receive_activity_rewards t=11 e=5000"),
        ROW(rcvWelfareActivityreRewards(1), "operationalactivity.receive_welfare_rewards i=1"),
        ROW(getAllUserActivities(), "operationalactivity.get_all_user_activities"),
        ROW(getWelfareActivitiesAndUserWelfare(), "operationalactivity.get_welfare_activities_and_user_welfare"),
    };
    // clang-format on
}

// For a request that is looked at but not sent. The text is taken first, because the request is
// gone after Delete and the caller must not use it again.
std::string wireOf(LHttpRequest* request) {
    const std::string wire = describe(*request);
    mlib::MHttpRequest* unsent = request;
    mlib::MHttpRequest::Delete(unsent);
    return wire;
}

TEST_F(WireTest, EveryRequestSendsItsActionAndParametersInOrder) {
    // Does not stop at the first difference, so one run shows every row that is wrong. The rows
    // share one state, and a call that changed the state while building its request would show in
    // the rows after it.
    for (const Row& row : table()) EXPECT_EQ(wireOf(row.build()), row.wire) << row.call;
}

TEST_F(WireTest, SomeParametersDependOnTheState) {
    // Without a rank the opponent is named by user id, "o=30" instead of "r=12".
    memory.opponent()->rank(0);
    EXPECT_EQ(wireOf(center.challengeArenaOpponent()), "battle.challenge o=30 band=1,0,3,0,0,0");
    // With no peak arena record loaded, the player's own place "rs" is left out rather than sent
    // as 0.
    memory.userPeakArena(nullptr);
    EXPECT_EQ(wireOf(center.confirmPeakArenaFight(1, 2)), "battle.confirm_peak_arena_fight o=1 r=2");
}

TEST_F(WireTest, ARefusedRequestChangesNothing) {
    // Holding a reference keeps the first profile alive, so the comparison below would notice a
    // new object, which could not have been given the same address.
    Ref<LUser> profile = player();
    // Watches for the events that would tell the rest of the game of a change. None may be sent
    // for a refused request.
    listenTo(
        {LMessageCenter::EVENT_BAND_CHANGED, LMessageCenter::EVENT_MISSION_CHANGED, LMemory::EVENT_PROP_AMOUNT_UPDATE});
    // The refusal carries values that would do harm if they were read: a handler that ignored the
    // code would set coins and cash to 1.
    answerAll(envelope(RC_NOT_ENOUGH_COIN, "'user': {'coin': 1}, 'coin': 1, 'cash': 1"), [&](const Outcome& outcome) {
        EXPECT_TRUE(outcome.failed);
        // A refused request must not hand an object to its caller either.
        EXPECT_FALSE(outcome.context);
        EXPECT_EQ(player(), profile.get());
        // The amounts the player started with, checked after every row, so that the first handler
        // to touch them is the one reported.
        EXPECT_EQ(profile->coin(), 1000);
        EXPECT_EQ(profile->cash(), 100);
        // The three cards are still there, in their order, although some rows sell, break down or
        // use up cards 2 and 3.
        EXPECT_THAT(each(memory.mainCards(), &LUserCard::cardId), ElementsAre(10, 12, 12));
        EXPECT_EQ(memory.accountId(), 70u);
    });
    // Looked at once after the loop, as `heard` collects the events of all rows.
    EXPECT_THAT(heard, IsEmpty());
}

TEST_F(WireTest, EveryHandlerBearsAReplyWithoutItsKeys) {
    // The code 0 means success, so each handler runs, but finds none of the members it looks for.
    // It has to take a missing key as nothing to do and still report success.
    answerAll(envelope(0), [](const Outcome& outcome) { EXPECT_TRUE(outcome.succeeded); });
}

TEST_F(WireTest, EveryHandlerBearsKeysOfTheWrongShape) {
    // The keys whose values a handler walks, looks up, or counts with.
    const auto keys = mlib::split_string(
        "account infos battle rewards reward fakeReards card cards main mount legend magicprop outcome material gem "
        "consumed consumed_props goods batch_count cost amount rating card_to_del friend formation campaign "
        "campaign_open user self self_cards opponent opponents opponent_cards oppos_captain_card next_opponent records "
        "record_details pvp_rids context cur_pvp_begin info guild boss badge_ids guildchatmessages appointedMember mail "
        "mails broadcasts missions self_info rank_info competitions worldBossStatus boxes_cash update",
        " ");
    // A number, a text and a list stand in for the expected values. The list mixes a null, a
    // number and an object with few fields, so a handler must check each entry and not just the
    // list. The position 1e30 lies far beyond the largest 64-bit integer, about 9.2e18, and C++
    // leaves the conversion of such a number undefined.
    for (const char* shape : {"-1", "'x'", "[null, -1, {'type': 3, 'value': 404, 'position': 1e30}]"}) {
        std::string members;
        // Puts all keys into one reply with the same shape: "'account': -1, 'infos': -1" and so
        // on. Each handler picks out its own keys, so a single reply serves the whole table.
        for (const std::string& key : keys) members += (members.empty() ? "'" : ", '") + key + "': " + shape;
        // The code is still 0, so the request has to count as succeeded even though its values are
        // of no use.
        answerAll(envelope(0, members), [](const Outcome& outcome) { EXPECT_TRUE(outcome.succeeded); });
    }
}

TEST_F(WireTest, EveryRequestBearsAStateThatWasNeverLoaded) {
    // The table is built once, before the first restart, and lives until the loop ends. Its rows
    // look up `center` and `memory` only when they are run, while the cards and props they pass
    // are kept alive by the fixture.
    for (const Row& row : table()) {
        // Comes before `build`, so that the request is put together from the empty state as well,
        // and not just answered in it. Doing it for each row also keeps one reply from filling in
        // what the next row should find missing.
        restart();
        // Has to follow the restart, which would otherwise undo it.
        memory.tokenExpireAt(NOW + DAY);
        EXPECT_TRUE(succeed(row.build(), "'campaign_open': true").succeeded) << row.call;
    }
}

}  // namespace
