/*
 * Loads the player's account into the client's state with one request. loadAllInfos prepares the
 * "user"/"get_all_infos" call, and its reply handler hands the JSON to the read functions one
 * after another; they take their own keys and put new records into the LMemory singleton through
 * its setters. A step can rely on what an earlier one has stored there: readGuild tests the
 * membership it has just set, skipGuide changes the achievements from readProgress, and
 * reportLogin reads the level and nickname from the profile.
 */
#include "Classes/network/LMessageCenter.h"

#include "Classes/android/JavaBridge.h"
#include "Classes/android/ReyunTracker.h"
#include "Classes/module/LActivityDrop.h"
#include "Classes/module/LActivityExchange.h"
#include "Classes/module/LBattleRecord.h"
#include "Classes/module/LEvents.h"
#include "Classes/module/LGUserCampaignRating.h"
#include "Classes/module/LGuild.h"
#include "Classes/module/LGuildApplication.h"
#include "Classes/module/LGuildBossKilledMaxLevel.h"
#include "Classes/module/LGuildBossStatus.h"
#include "Classes/module/LGuildEvent.h"
#include "Classes/module/LLegendRecord.h"
#include "Classes/module/LMissions.h"
#include "Classes/module/LNotices.h"
#include "Classes/module/LServerInfo.h"
#include "Classes/module/LSignInConfig.h"
#include "Classes/module/LUserAchievements.h"
#include "Classes/module/LUserActivity.h"
#include "Classes/module/LUserBraveArena.h"
#include "Classes/module/LUserCard.h"
#include "Classes/module/LUserCardsDuel.h"
#include "Classes/module/LUserCustomGiftPack.h"
#include "Classes/module/LUserDailyActive.h"
#include "Classes/module/LUserDailyInfo.h"
#include "Classes/module/LUserDailyShop.h"
#include "Classes/module/LUserDailyStageAdmission.h"
#include "Classes/module/LUserDreamland.h"
#include "Classes/module/LUserEquipCard.h"
#include "Classes/module/LUserFairyland.h"
#include "Classes/module/LUserFormation.h"
#include "Classes/module/LUserGrowthFund.h"
#include "Classes/module/LUserGuildBossNotify.h"
#include "Classes/module/LUserGuildInfo.h"
#include "Classes/module/LUserGuildTech.h"
#include "Classes/module/LUserMount.h"
#include "Classes/module/LUserOngoingCampaign.h"
#include "Classes/module/LUserPartner.h"
#include "Classes/module/LUserPeakArena.h"
#include "Classes/module/LUserProp.h"
#include "Classes/module/LUserShop.h"
#include "Classes/module/LUserSkill.h"
#include "Classes/module/LUserSpirit.h"
#include "Classes/module/LUserWorldBossStatus.h"
#include "Classes/network/Replies.h"

using namespace replies;

namespace {

// Until the profile is stored, player() answers a blank record, so steps that ask for the level or
// nickname must come later.
void readPlayer(JsonView all) {
    memory().hostProfile(LUser::createWithJson(all["profile"]));
    memory().rank(all["rank"].asUInt());
    memory().dailyInfo(LUserDailyInfo::createWithJson(all["dinfo"]));
    memory().dailyActive(LUserDailyActive::createWithJson(all["daily_active"]));
    memory().userCardsDuel(LUserCardsDuel::createWithJson(all["cards_duel"]));
    memory().userFairyland(LUserFairyland::createWithJson(all["fairyland"]));
}

// The setters receive newly built lists, so nothing of the former ones is merged in. The caller
// passes the card kind because it follows from the key: "mcards" are characters, "ecards"
// equipment.
void readHoldings(JsonView all) {
    memory().mainCards(all["mcards"].objects<LUserCard>(LUserCard::CharacterKind));
    memory().equipments(all["ecards"].objects<LUserEquipCard>(LUserCard::EquipKind));
    memory().props(all["props"].objects<LUserProp>());
    memory().spirits(all["spirits"].objects<LUserSpirit>());
    memory().mounts(all["mounts"].objects<LUserMount>());
    memory().formation(LUserFormation::createWithJson(all["formation"]));
    // The defence formation sits one level deeper than the main one, as the member "formation" of
    // a wrapper.
    memory().defenceFormation(LUserFormation::createWithJson(all["defence_formation"]["formation"]));
}

// The achievements must be stored before skipGuide runs, since it dereferences them without a
// test.
void readProgress(JsonView all) {
    memory().achievements(LUserAchievements::createWithJson(all["achievements"]));
    memory().capaignRating(LGUserCampaignRating::createWithJson(all["ratings"]));
    memory().ongoingCampaign(LUserOngoingCampaign::createWithJson(all["campaign"]));
}

void readGuild(JsonView all) {
    memory().guildInfo(LUserGuildInfo::createWithJson(all["ginfo"]));
    // The id comes from the membership stored just above. With id 0 the player has no guild, and
    // the guild keys below are not read.
    if (memory().guildInfo()->guildId() == 0) return;
    memory().guild(LGuild::createWithJson(all["guild"]));
    LGuildApplication::updateDatas(all["guild_app"]);
    LGuildEvent::updateDatas(all["guild_events"]);
    LGuildBossStatus::updateDatas(all["guild_bosses"]);
    LGuildBossKilledMaxLevel::updateDatas(all["guild_boss_kill_mxlvs"]);
    LUserGuildBossNotify::updateDatas(all["user_guild_boss_notify"]);
    LUserGuildTech::updateDatas(all["user_guild_techs"]);
}

void readWorld(JsonView all) {
    memory().worldBossStatus(LUserWorldBossStatus::createWithJson(all["worldBossStatus"]));
    // Must follow the player's own boss status: the filter behind readFriendBosses compares user
    // ids with it to leave the player's own boss out.
    readFriendBosses(all["worldBossOfFriends"]);
    memory().events(all["events"].objects<LEvents>());
    memory().partners(all["partners"].objects<LUserPartner>());
    memory().legendRecords(all["legend_records"].objects<LLegendRecord>());
    readLegendStatus(all["legend_status"]);
}

void readActivities(JsonView all) {
    memory().userActivities(all["operaActivities"].objects<LUserActivity>());
    memory().activityDrop(all["activityDrop"].objects<LActivityDrop>());
    memory().activityExchange(all["activityExchange"].objects<LActivityExchange>());
    memory().userGrowthFunds(all["growthFund"].objects<LUserGrowthFund>());
}

// The peak arena, gift pack and shop are replaced only when their value in the reply tests true;
// otherwise the records held before stay.
void readModesAndShops(JsonView all) {
    memory().dailyShop(LUserDailyShop::createWithJson(all["daily_shop"]));
    memory().braveArenaSelf(LUserBraveArenaSelf::createWithJson(all["brave_arena_self"]));
    memory().dreamland(LUserDreamland::createWithJson(all["dreamland"]));
    if (auto arena = all["userPeakArena"]) memory().userPeakArena(LUserPeakArena::createWithJson(arena));
    memory().notices(all["notices"].objects<LNotices>());
    memory().stageAdmissions(all["stage_admission"].objects<LUserDailyStageAdmission>());
    if (auto pack = all["custom_gift_pack"]) memory().userCustomGiftPack(LUserCustomGiftPack::createWithJson(pack));
    if (auto shop = all["user_shop"]) memory().userShop(LUserShop::createWithJson(shop));
    readDreamlandCampaigns(all["campaigns"]);
}

void readRecords(JsonView all) {
    memory().userSkills(all["user_skills"].objects<LUserSkill>());
    memory().missions(LMissions::createWithJson(all["missions"]));
    memory().battleRecords(all["battle_records"].objects<LBattleRecord>());
    memory().peakBattleRecords(all["peak_battle_records"].objects<LBattleRecord>());
    memory().signInConfigs(all["sign_in_configs"].objects<LSignInConfig>());
}

// The flag is changed before the request is created, as the call itself passes no value.
void skipGuide() {
    // All 32 bits are set, so a test of any single bit finds it set.
    constexpr unsigned EVERY_STEP = 0xffffffff;
    memory().achievements()->newbieFlag(EVERY_STEP);
    LMessageCenter::SharedInstance()->setNewbieFlag()->sendInBackground();
}

void reportLogin() {
    ReyunTracker::sharedInstance()->setLogin(player()->level(), std::to_string(memory().lastServerId()));
    // Without a current server, only the tracker hears of the login.
    if (const LServerInfo* server = memory().getCurServer())
        lutils::pexa_login(server->serverId(), server->serverName(), player()->nickname(), player()->userId());
}

}  // namespace

// Returns the request unsent, so the caller chooses how to send it and can add callbacks. The
// handler builds new records instead of refilling the old ones, so a pointer taken from the state
// before the reply may afterwards denote a record that the state no longer holds.
LHttpRequest* LMessageCenter::loadAllInfos() {
    return createRequest("user", "get_all_infos")->onReply([](Reply& reply) {
        // In this order: later records, and listeners of the setters, read the earlier ones.
        const JsonView all = reply.json();
        readPlayer(all);
        readHoldings(all);
        readProgress(all);
        readGuild(all);
        readWorld(all);
        readActivities(all);
        if (memory().shouldSkipNewbie()) skipGuide();
        readModesAndShops(all);
        readRecords(all);
        reportLogin();
    });
}
