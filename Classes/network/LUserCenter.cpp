/*
 * Sends the "user" requests and turns their replies into changes of the player's profile, daily
 * record, achievements, guild, formations, fairyland, protect event, duel and world boss data. The
 * small readers at the top each apply one part of a reply, and the methods below combine them, so
 * the same key is handled alike wherever it appears. Some readers parse into the object already
 * held, others replace it, which matters to code that keeps a pointer. Where a reply both grants
 * rewards and carries the user, the order of the two steps decides which balance remains.
 */
#include "Classes/network/LMessageCenter.h"

#include "Classes/android/ReyunTracker.h"
#include "Classes/module/LBroadcastMessage.h"
#include "Classes/module/LComplexReward.h"
#include "Classes/module/LGUserCampaignRating.h"
#include "Classes/module/LGuild.h"
#include "Classes/module/LGuildApplication.h"
#include "Classes/module/LGuildBossKilledMaxLevel.h"
#include "Classes/module/LGuildBossStatus.h"
#include "Classes/module/LGuildEvent.h"
#include "Classes/module/LOtherUser.h"
#include "Classes/module/LReward.h"
#include "Classes/module/LUserAchievements.h"
#include "Classes/module/LUserCard.h"
#include "Classes/module/LUserCardsDuel.h"
#include "Classes/module/LUserDailyActive.h"
#include "Classes/module/LUserDailyInfo.h"
#include "Classes/module/LUserDailyShop.h"
#include "Classes/module/LUserDreamland.h"
#include "Classes/module/LUserFairyland.h"
#include "Classes/module/LUserFormation.h"
#include "Classes/module/LUserGuildBossNotify.h"
#include "Classes/module/LUserGuildInfo.h"
#include "Classes/module/LUserGuildTech.h"
#include "Classes/module/LUserProp.h"
#include "Classes/module/LUserWorldBossStatus.h"
#include "Classes/network/Replies.h"
#include "Classes/specs/LCampaignConfigSpec.h"
#include "Classes/specs/LConfig.h"

using namespace replies;

namespace {

LUserAchievements* achievements() {
    return orBlank(memory().achievements());
}

// Parses into the record that is held, so pointers to it stay good. Compare replaceAchievements,
// which puts a new object in its place.
void refillAchievements(Reply& reply) {
    achievements()->parseJson(reply["achievements"]);
}

// After this call a pointer taken from memory().achievements() earlier no longer leads to the
// current record, so fetch it again.
void replaceAchievements(Reply& reply) {
    memory().achievements(LUserAchievements::createWithJson(reply["achievements"]));
}

void readDailyAndUser(Reply& reply) {
    readDaily(reply);
    readUser(reply);
}

/// The profile comes last, so that its balances end as the server counts them.
void grantThenReadUser(Reply& reply) {
    grantComplexRewards(reply);
    readUser(reply);
}

// Activeness is updated only if its record has been loaded, by loadDailyInfo for example; the
// reward is granted in either case.
void readActivenessReward(Reply& reply) {
    if (LUserDailyActive* active = memory().dailyActive()) active->parseJson(reply["daily_active"], true);
    grantThenReadUser(reply);
}

void readGuildInfo(Reply& reply) {
    memory().guildInfo(LUserGuildInfo::createWithJson(reply["info"]));
    // The membership stored on the line above is read back here. A guild id of 0 means no guild,
    // so the guild itself, its applications, events, bosses and techs are read only for a member.
    if (memory().guildInfo()->guildId() != 0) {
        memory().guild(LGuild::createWithJson(reply["guild"]));
        LGuildApplication::updateDatas(reply["applications"]);
        LGuildEvent::updateDatas(reply["events"]);
        LGuildBossStatus::updateDatas(reply["bosses"]);
        LGuildBossKilledMaxLevel::updateDatas(reply["killed_mxlvs"]);
        LUserGuildBossNotify::updateDatas(reply["user_boss_notify"]);
        LUserGuildTech::updateDatas(reply["user_techs"]);
    }
    // Sent last and in both cases, so that listeners find all the guild data in place and also
    // hear of a player without a guild.
    memory().dispatchEvent(LMemory::EVENT_GUILD_DATA_UPDATED);
}

void readFormation(Reply& reply) {
    memory().formation(LUserFormation::createWithJson(reply["formation"]));
}

// Answers 0 when no dreamland campaign is current. The same id goes out as campaign_id and picks
// the local team and ability, so both sides speak of the same campaign.
unsigned currentDreamlandId() {
    const LCampaignConfigSpec* campaign = memory().curDreamlandCampaignSpec();
    return campaign ? campaign->campaign_id() : 0;
}

// Abilities are kept per campaign, so this writes only the entry of the current one.
void readDreamlandAbility(Reply& reply) {
    orBlank(memory().dreamland())->ability()[currentDreamlandId()] = reply["ability"].asUInt();
}

void readFairyland(Reply& reply) {
    orBlank(memory().userFairyland())->parseJson(reply["fairyland"]);
}

void readDuel(Reply& reply) {
    orBlank(memory().userCardsDuel())->parseJson(reply["cards_duel"]);
}

// Both requests that change or refresh the protect event end here. The achievements are refilled
// in place, while the award readers replace them.
void readProtectData(Reply& reply) {
    readDaily(reply);
    refillAchievements(reply);
}

/// Cuts the list down to its first entry and answers how many there were.
template <class T>
unsigned keepFirst(Array<T> list) {
    // The count has to be taken before the list is cut. A list of five answers 5 and keeps one
    // entry; an empty list answers 0 and stays empty.
    const auto count = static_cast<unsigned>(list.size());
    while (list.size() > 1) list.removeLast();
    return count;
}

/// The screen shows the award as one card, with a count, among decoys.
void readProtectAward(Reply& reply) {
    // The same "rewards" key is read twice, once as the plain award and once as complex previews
    // for display, while the decoys come from a key of their own. Both award lists are then cut to
    // one entry that carries the count, and the user is read last.
    readDaily(reply);
    replaceAchievements(reply);
    const auto awards = memory().handleRewards(reply["rewards"], false);
    memory().proTinaRewardArray(awards);
    memory().proTinaFakeRewardArray(memory().handleRewards(reply["fakeReards"], true));
    const auto previews = memory().handleComplexRewards(reply["rewards"], true);
    memory().proTinaFakeRewardComplexArray(previews);

    // Three equal awards, for example, end as one preview and a previewCount of 3.
    const unsigned previewCount = keepFirst(previews);
    LComplexReward* preview = previews.first();
    // Only a prop preview shows the number of entries as its amount; other kinds keep the amount
    // they were parsed with. The first two tests cover an empty list and an entry without a plain
    // reward.
    if (preview && preview->reward() && preview->reward()->type() == LReward::Prop) preview->amount(previewCount);
    const unsigned awardCount = keepFirst(awards);
    // Unlike the preview, the award takes the count whatever its type is. An empty list has no
    // first entry, so nothing is written.
    if (LReward* award = awards.first()) award->param(awardCount);
    readUser(reply);
}

}  // namespace

// ---- The player's data ----

LHttpRequest* LMessageCenter::loadDailyShop() {
    return createRequest("user", "get_dailyshop")->onReply([](Reply& reply) {
        memory().dailyShop(LUserDailyShop::createWithJson(reply["daily_shop"]));
    });
}

// The argument is not used: the request asks for the user id held in memory.
LHttpRequest* LMessageCenter::loadProfile(unsigned /*userId*/) {
    return createRequest("user", "get_profile")->with("uid", memory().userId())->onReply([](Reply& reply) {
        auto* profile = LUser::createWithJson(reply["profile"]);
        // The id is compared again when the reply arrives, because the user in memory may have
        // changed while it was under way. A profile of somebody else is dropped, and the rank with
        // it.
        if (profile->userId() != memory().userId()) return;
        memory().hostProfile(profile);
        memory().rank(reply["rank"].asUInt());
    });
}

LHttpRequest* LMessageCenter::loadDataRelyOnDateChange() {
    return createRequest("user", "get_data_rely_on_date_change")
        ->with("uid", memory().userId())
        ->onReply([](Reply& reply) {
            // A held record is refilled in place; only when there is none yet is a new one created
            // and stored.
            if (memory().dailyInfo())
                refillDaily(reply["daily_info"]);
            else
                memory().dailyInfo(LUserDailyInfo::createWithJson(reply["daily_info"]));
        });
}

LHttpRequest* LMessageCenter::getCampaignRatings() {
    return createRequest("user", "get_campaign_ratings")->onReply([](Reply& reply) {
        memory().capaignRating(LGUserCampaignRating::createWithJson(reply["ratings"]));
    });
}

LHttpRequest* LMessageCenter::loadAchievement() {
    return createRequest("user", "get_achievement")->onReply(replaceAchievements);
}

LHttpRequest* LMessageCenter::setNewbieFlag() {
    // Sends the flag as it stands in the local achievements when the request is built, so it must
    // be set before this call. No handler is attached, so the reply changes nothing here.
    return createRequest("user", "set_newbie_flag")->with("f", achievements()->newbieFlag());
}

LHttpRequest* LMessageCenter::loadDailyInfo() {
    return createRequest("user", "get_dailyinfo")->onReply([](Reply& reply) {
        // This reply names its parts "info" and "active", unlike other replies that use
        // "daily_info" and "daily_active". Both records are replaced, not refilled.
        memory().dailyInfo(LUserDailyInfo::createWithJson(reply["info"]));
        memory().dailyActive(LUserDailyActive::createWithJson(reply["active"]));
    });
}

LHttpRequest* LMessageCenter::loadGuildInfo() {
    return createRequest("user", "get_guildinfo")->onReply(readGuildInfo);
}

LHttpRequest* LMessageCenter::refreshInfluence() {
    return createRequest("user", "refresh_influence")->onReply([](Reply& reply) {
        readDailyAndUser(reply);
        // The cost comes from the reply, so what is reported is the amount the server charged.
        reportSpending("刷新队长技能", reply["cash_cost"].asUInt());
    });
}

LHttpRequest* LMessageCenter::useInfluence(LUserCard* card) {
    return createRequest("user", "use_influence")
        ->with("r", card->recordId())
        ->onReply([card = Ref(card)](Reply& reply) {
            // The reply holds the card under "user_main", and the kind is passed along so that it
            // is parsed as a character. The card the caller passed in is updated itself, so
            // screens that show it need no new pointer.
            card->parseJson(reply["user_main"], LUserCard::CharacterKind);
            readUser(reply);
        });
}

LHttpRequest* LMessageCenter::setNickname(const std::string& name) {
    // The reply is not read, so the name is copied into the handler and set from there once the
    // request has succeeded. The name has to be in place before the player is announced as having
    // joined.
    return createRequest("user", "set_nickname")->with("n", name)->onReply([name](Reply&) {
        player()->nickname(name);
        announce(LBroadcastMessage::JOINED_GAME);
    });
}

LHttpRequest* LMessageCenter::changeNickname(const std::string& name) {
    // Nothing is set from the argument here, unlike in setNickname; what changes is what readUser
    // takes from the reply.
    return createRequest("user", "change_nickname")->with("n", name)->onReply(readUser);
}

LHttpRequest* LMessageCenter::changeNicknameByCash(const std::string& name) {
    return createRequest("user", "change_nickname_by_cash")->with("n", name)->onReply(readUser);
}

LHttpRequest* LMessageCenter::checkNameAvailable(const std::string& name) {
    return createRequest("user", "check_name_available")->with("n", name)->onReply([](Reply& reply) {
        // The context holds the reply's "exist" value unchanged, so true means that the name
        // exists already, the opposite of what the method's name suggests.
        reply.context(engine::Bool::create(reply["exist"].asBool()));
    });
}

LHttpRequest* LMessageCenter::getCandidates() {
    return createRequest("user", "get_candidates")->onReply(listAsContext<LOtherUser>("candidates"));
}

LHttpRequest* LMessageCenter::refreshFriends() {
    return createRequest("user", "refresh_friends")->onReply([](Reply& reply) {
        // The refresh time goes into the player, while the candidates are left only in the context
        // for the caller.
        player()->refreshFriendsTime(reply["refresh_friends_time"].asUInt());
        reply.context(reply["candidates"].objects<LOtherUser>());
    });
}

// ---- Claims ----

LHttpRequest* LMessageCenter::receiveSevenDayPack(unsigned day, unsigned rewardId) {
    return createRequest("user", "receive_seven_day_pack")
        ->with("day", day)
        ->with("rewardId", rewardId)
        ->onReply(grantThenReadUser);
}

LHttpRequest* LMessageCenter::receiveUpgradePrize(unsigned prizeId) {
    // Only the rewards are applied; unlike the gift packs, this claim does not read the user
    // afterwards.
    return createRequest("user", "receive_upgrade")->with("id", prizeId)->onReply(grantComplexRewards);
}

LHttpRequest* LMessageCenter::receivDepositGiftPack(unsigned giftPackId, unsigned rewardId) {
    return createRequest("user", "receive_deposit_giftpack")
        ->with("giftpack", giftPackId)
        ->with("rewardId", rewardId)
        ->onReply(grantThenReadUser);
}

LHttpRequest* LMessageCenter::recvInviteGiftPack(unsigned tier, unsigned rewardId) {
    return createRequest("user", "receive_invite_giftpack")
        ->with("i", tier)
        ->with("r", rewardId)
        ->onReply(grantThenReadUser);
}

LHttpRequest* LMessageCenter::receiveShareRewards() {
    return createRequest("user", "receive_share_rewards")->onReply(grantComplexRewards);
}

LHttpRequest* LMessageCenter::dailyActiveReceiveTaskReward(unsigned taskId) {
    return createRequest("user", "daily_active_receive_task_reward")
        ->with("task_id", taskId)
        ->onReply(readActivenessReward);
}

LHttpRequest* LMessageCenter::dailyActiveReceiveProgressReward(unsigned expect) {
    return createRequest("user", "daily_active_receive_progress_reward")
        ->with("expect", expect)
        ->onReply(readActivenessReward);
}

LHttpRequest* LMessageCenter::rcvMonthCardCash() {
    return createRequest("user", "receive_month_card_cash")->onReply([](Reply& reply) {
        grantComplexRewards(reply);
        // Records what the reply says about the claim, so a later look at the daily record agrees
        // with the server without loading it again.
        orBlank(memory().dailyInfo())->hasRcvCash(reply["has_received"].asBool());
    });
}

LHttpRequest* LMessageCenter::completeQuest(unsigned questId) {
    // Quests are refreshed last, so that this runs on the new user, achievements and daily data.
    // The daily record is spelled "dailyinfo" in this reply, so it is read directly instead of
    // through readDaily.
    return createRequest("user", "complete_quest")->with("q", questId)->onReply([](Reply& reply) {
        grantThenReadUser(reply);
        refillAchievements(reply);
        refillDaily(reply["dailyinfo"]);
        memory().refreshQuests();
    });
}

LHttpRequest* LMessageCenter::receiveUpgradeData() {
    // No handler is attached, so the reply changes nothing in memory by itself.
    return createRequest("user", "receive_upgrade_data")->with("uid", memory().userId());
}

LHttpRequest* LMessageCenter::receiveUpgradeState() {
    return createRequest("user", "receive_upgrade_state")->onReply(refillAchievements);
}

LHttpRequest* LMessageCenter::successShareToFacebook() {
    return createRequest("user", "success_share_facebook");
}

LHttpRequest* LMessageCenter::dailybounsReward(unsigned position, bool isFake) {
    return createRequest("user", "dailybounsReward")
        ->with("bFake", isFake)
        ->with("pos", position)
        ->onReply([isFake](Reply& reply) {
            // The slot is taken by reference, so the call on the next line stores the list in
            // memory. The same flag picks the slot and goes to handleComplexRewards, which keeps
            // decoys apart from real rewards.
            auto& list = isFake ? memory().dailyFakeRewards : memory().dailyRewards;
            list(memory().handleComplexRewards(reply["rewards"], isFake));
            readDaily(reply);
        });
}

LHttpRequest* LMessageCenter::applyCampRewards(unsigned campaignId, bool forRankS) {
    return createRequest("user", "apply_camp_rewards")
        ->with("c", campaignId)
        ->with("s", forRankS)
        ->onReply([=](Reply& reply) {
            readUser(reply);
            refillAchievements(reply);
            // The campaign is looked up only for a rank S claim, so a null here means either
            // another kind of claim or an unknown id; in both cases nothing goes to the tracker.
            const LCampaignConfigSpec* campaign = forRankS ? LCampaignConfigSpec::getCampaignById(campaignId) : nullptr;
            // The level is read after readUser, so the tracker gets the one from the fresh
            // profile.
            if (campaign) ReyunTracker::sharedInstance()->setFreePayment(campaign->reward_cash(), player()->level());
        });
}

LHttpRequest* LMessageCenter::openDiamondBox(unsigned boxNumber) {
    return createRequest("user", "open_diamond_box")->with("p", boxNumber)->onReply([](Reply& reply) {
        // Opening a box updates the counts, the cash in the boxes and the selection. The box types
        // and the flag for having bought all are written by buyDiamondBox alone.
        LUserAchievements* record = achievements();
        record->diamondBoxCounts(reply["counts"].asInt());
        record->diamondBoxes(reply["boxes_cash"].asUInts());
        record->diamondBoxSelect(reply["select"].asUInt());
    });
}

LHttpRequest* LMessageCenter::buyDiamondBox() {
    return createRequest("user", "buy_diamond_box")->onReply([](Reply& reply) {
        // The reply carries the new balance, not the price, so it is assigned and nothing is
        // subtracted.
        player()->cash(reply["cash"].asInt());
        LUserAchievements* record = achievements();
        record->hasBuyAllDmdBoxes(reply["has_buy_all"].asBool());
        record->diamondBoxSelect(reply["select"].asUInt());
        record->diamondBoxes(reply["boxes_cash"].asUInts());
        record->diamondBoxTypes(reply["box_types"].asUInts());
    });
}

LHttpRequest* LMessageCenter::dailyLevy() {
    return createRequest("user", "daily_levy")->onReply([](Reply& reply) {
        // The levy's crit flag is stored in memory on its own, since it is not part of the daily
        // or user data read here.
        readDailyAndUser(reply);
        memory().flagCrit(reply["flag_crit"].asUInt());
        reportSpending("征收", reply["cash_cost"].asUInt());
    });
}

LHttpRequest* LMessageCenter::setBlessValue() {
    return createRequest("user", "set_bless")->onReply(readDailyAndUser);
}

// ---- Formations ----

LHttpRequest* LMessageCenter::getFormation() {
    return createRequest("user", "get_formation")->onReply(readFormation);
}

LHttpRequest* LMessageCenter::setFormation(bool isNewBie) {
    // The band and friend position are read from the local team while the request is built, so
    // changes to the team must be made before this call. The reply then replaces the whole
    // formation, and pointers to the old one must be fetched again.
    const LUserFormation* team = mainFormation();
    return createRequest("user", "set_formation")
        ->with("band", team->getBandParam())
        ->with("isNewBie", isNewBie)
        ->with("fpos", team->friendPos())
        ->onReply(readFormation);
}

LHttpRequest* LMessageCenter::setCaptain(unsigned recordId) {
    return createRequest("user", "set_captain")->with("c", recordId)->onReply([recordId](Reply&) {
        // The captain changes locally only after the request has succeeded, with the id that was
        // sent, as the reply is not read. The event follows the change, so listeners see the new
        // captain.
        mainFormation()->captain(recordId);
        memory().dispatchEvent(EVENT_BAND_CHANGED);
    });
}

LHttpRequest* LMessageCenter::getDreamlandFormation() {
    return createRequest("user", "get_dreamland_formation")
        ->with("campaign_id", currentDreamlandId())
        ->onReply([](Reply& reply) {
            // Only the team of the current campaign is parsed, into the dreamland record that is
            // held.
            orBlank(memory().dreamland())->parseFormation(currentDreamlandId(), reply["formation"]);
            readDreamlandAbility(reply);
        });
}

LHttpRequest* LMessageCenter::setDreamlandFormation() {
    // As in setFormation, the team is read when the request is built. The reply, however, brings
    // the whole dreamland record, which replaces the teams and abilities of the other campaigns
    // too.
    const LUserFormation* team = dreamlandFormation(currentDreamlandId());
    return createRequest("user", "set_dreamland_formation")
        ->with("campaign_id", currentDreamlandId())
        ->with("band", team->getBandParam())
        ->with("fpos", team->friendPos())
        ->onReply([](Reply& reply) { memory().dreamland(LUserDreamland::createWithJson(reply["dreamland"])); });
}

LHttpRequest* LMessageCenter::setDreamlandCaptain(unsigned recordId) {
    return createRequest("user", "set_dreamland_captain")
        ->with("campaign_id", currentDreamlandId())
        ->with("captain", recordId)
        ->onReply([recordId](Reply& reply) {
            // The reply brings the ability that goes with the new captain, while the captain
            // itself is set from the id that was sent.
            readDreamlandAbility(reply);
            dreamlandFormation(currentDreamlandId())->captain(recordId);
        });
}

LHttpRequest* LMessageCenter::generateDreamlandData() {
    return createRequest("user", "generate_dreamland_data")->onReply([](Reply& reply) {
        // The accessor itself is passed, not its value, so that the helper can refill the held
        // record or store a new one.
        refillOrStore(memory().dreamland, reply["dreamland"]);
        refillDaily(reply["userDailyInfo"]);
    });
}

// ---- Fairyland ----

LHttpRequest* LMessageCenter::enterFairyLand() {
    return createRequest("user", "enter_fairy_land")->onReply([](Reply& reply) {
        const unsigned stoneId = LConfig::sharedInstance()->idPropFairylandTransferStoneID();
        // The reply tells how many transfer stones are left, so the amount is assigned; a reply of
        // 4 leaves 4, whatever was held before.
        memory().getProp(stoneId)->amount(reply["amount"].asInt());
        readFairyland(reply);
    });
}

LHttpRequest* LMessageCenter::exitFairyLand() {
    return createRequest("user", "exit_fairy_land")->onReply(readFairyland);
}

LHttpRequest* LMessageCenter::searchFairyland() {
    return createRequest("user", "search_fairyland")->onReply([](Reply& reply) {
        // The fairyland state is brought up to date before the finds are granted.
        readFairyland(reply);
        grantComplexRewards(reply);
    });
}

LHttpRequest* LMessageCenter::getNextFloor() {
    return createRequest("user", "get_next_floor")->onReply(readFairyland);
}

// ---- The protect event ----

LHttpRequest* LMessageCenter::setProtectTina() {
    return createRequest("user", "protect_tina")->onReply(readProtectData);
}

LHttpRequest* LMessageCenter::refreshProtectTinaData() {
    return createRequest("user", "refresh_protect_data")->onReply(readProtectData);
}

LHttpRequest* LMessageCenter::getProtectAward() {
    return createRequest("user", "protect_award")->onReply(readProtectAward);
}

LHttpRequest* LMessageCenter::getFakeProtectAward(unsigned rewardId) {
    return createRequest("user", "fake_protect_award")->with("rewardId", rewardId)->onReply([](Reply& reply) {
        // Grants the chosen reward directly, without filling the award and decoy lists in memory
        // that readProtectAward prepares.
        readDaily(reply);
        replaceAchievements(reply);
        grantComplexRewards(reply);
    });
}

LHttpRequest* LMessageCenter::setDriftEnemy() {
    return createRequest("user", "drift_enemy")->onReply(readDaily);
}

LHttpRequest* LMessageCenter::getRewardAfterDriftEnemy() {
    return createRequest("user", "receive_gift_enemy")->onReply([](Reply& reply) {
        // The same order as in grantThenReadUser, with the daily record read in between, so the
        // user's balances from the reply are the last to be written.
        grantComplexRewards(reply);
        readDailyAndUser(reply);
    });
}

// ---- The cards duel ----

LHttpRequest* LMessageCenter::startCardsDuel() {
    return createRequest("user", "start_cards_duel")->onReply([](Reply& reply) {
        readDuel(reply);
        // Both the duel count and the cash are new totals from the reply, so repeating them does
        // no harm.
        orBlank(memory().dailyInfo())->duelCount(reply["duel_count"].asInt());
        player()->cash(reply["user_cash"].asInt());
    });
}

LHttpRequest* LMessageCenter::commitDuelResult() {
    return createRequest("user", "commit_duel_result")->onReply([](Reply& reply) {
        readDuel(reply);
        // The cash is set before the rewards are applied, so whatever these add comes on top of
        // it.
        player()->cash(reply["user_cash"].asInt());
        grantRewards(reply);
    });
}

LHttpRequest* LMessageCenter::leaveDuel() {
    return createRequest("user", "leave_duel")->onReply([](Reply& reply) {
        // Leaving can still bring rewards, but this reply is not read for a cash balance, unlike
        // that of commitDuelResult.
        readDuel(reply);
        grantRewards(reply);
    });
}

LHttpRequest* LMessageCenter::getDuelFrags() {
    return createRequest("user", "get_duel_frags");
}

// Sends the position together with the reward's type, value and amount. No handler is attached, so
// this request grants nothing locally.
LHttpRequest* LMessageCenter::rcvDuelReward(unsigned position, unsigned type, unsigned value, unsigned amount) {
    return createRequest("user", "receive_duel_reward")
        ->with("p", position)
        ->with("t", type)
        ->with("v", value)
        ->with("a", amount);
}

// ---- Friends' world bosses ----

LHttpRequest* LMessageCenter::refreshAttackRecord() {
    return createRequest("user", "refresh_attack_record")->onReply([](Reply& reply) {
        // One reply serves both lists: the friends' bosses are read first, then the friend list is
        // replaced as a whole.
        readFriendBosses(reply["worldBossStatus"]);
        memory().friends(reply["friends"].objects<LOtherUser>());
    });
}

LHttpRequest* LMessageCenter::refreshWorldBossStatusById(unsigned ownerId) {
    return createRequest("user", "get_boss_status_by_user_id")
        ->with("user_id", ownerId)
        ->onReply([ownerId](Reply& reply) {
            // With an own record of user 7, a request for 7 fills the own slot and one for 9 the
            // friend slot. If no own record is held, the reply goes to the friend slot, whoever
            // the owner is.
            const LUserWorldBossStatus* own = memory().worldBossStatus();
            auto& slot = own && own->userId() == ownerId ? memory().worldBossStatus : memory().friendWorldBossStatus;
            // The reference makes this call write to the chosen slot in memory. Only that slot
            // changes.
            slot(LUserWorldBossStatus::createWithJson(reply["worldBossStatus"]));
        });
}
