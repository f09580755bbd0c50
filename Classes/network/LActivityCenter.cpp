/*
 * Builds the requests for the world boss, the legend, competitions, the sign-in and missions.
 * Results travel two ways: lasting state goes into the shared memory, while lists for a single
 * screen are handed over as the reply's context. Mission handlers follow a common order: clear the
 * local teams where needed, read the missions, apply costs or rewards, then announce the change.
 * Competition rankings need `getShownCompetitions` first, as they are stored inside the object
 * that it creates.
 */
#include "Classes/network/LMessageCenter.h"

#include "Classes/memory/Lookup.h"
#include "Classes/module/LCompetitionRankList.h"
#include "Classes/module/LCompetitions.h"
#include "Classes/module/LLegendRanksHistory.h"
#include "Classes/module/LLegendRanksLastInfo.h"
#include "Classes/module/LLegendRanksList.h"
#include "Classes/module/LLegendRanksStatus.h"
#include "Classes/module/LLegendRecord.h"
#include "Classes/module/LMissions.h"
#include "Classes/module/LOtherUser.h"
#include "Classes/module/LSignInConfig.h"
#include "Classes/module/LUserCard.h"
#include "Classes/module/LUserDailyInfo.h"
#include "Classes/module/LUserFormation.h"
#include "Classes/module/LUserWorldBossStatus.h"
#include "Classes/module/LWorldBossRank.h"
#include "Classes/network/Replies.h"

#include <algorithm>
#include <climits>

using namespace replies;

namespace {

/// Where one competition's ranking is kept.
struct Ranking {
    // Compared with the kind that `getCompetitionRanklist` is asked for.
    unsigned kind;
    // Pointers to members let one reading function fill the fields of every competition.
    Property<Ref<LCompetitionRankList>> LCompetitions::*ownEntry;
    Property<Array<LCompetitionRankList>> LCompetitions::*list;
    /// Whether the player counts as ranked while the list is empty.
    bool isRankedAlone;
};

// A kind without a row here is still requested, but its reply is not stored.
constexpr Ranking RANKINGS[] = {
    {LCompetitions::CAMPAIGN, &LCompetitions::campaignRankUser, &LCompetitions::campaignRanklist, false},
    {LCompetitions::BADGE, &LCompetitions::badgeRankUser, &LCompetitions::badgeRanklist, true},
    {LCompetitions::LEVEL_UP, &LCompetitions::levelupRankUser, &LCompetitions::levelupRanklist, false},
    {LCompetitions::DEPOSIT, &LCompetitions::depositRankUser, &LCompetitions::depositRanklist, true},
};

// The player's own entry becomes null when unranked. With an empty `rank_info` and an object in
// `self_info`, a badge ranking keeps the entry, while a campaign ranking drops it.
void readRanking(const Reply& reply, LCompetitions& competitions, const Ranking& ranking) {
    // The server sends an empty array for a player who has no entry.
    const bool isRanked = !reply["self_info"].isArray() && (ranking.isRankedAlone || !reply["rank_info"].empty());
    (competitions.*ranking.ownEntry)(isRanked ? LCompetitions::parseJsonRankList(reply["self_info"]) : nullptr);

    // Taken by reference so that a list created below lands in the competitions object and not in
    // a local copy.
    Array<LCompetitionRankList>& list = (competitions.*ranking.list)();
    if (!list) list = Array<LCompetitionRankList>::create();
    // Without this, asking for the same ranking again would append its entries to the old ones.
    list.clear();
    for (auto entry : reply["rank_info"]) list.add(LCompetitions::parseJsonRankList(entry));
}

// Callers use the result without a null check.
LMissions* missions() {
    return orBlank(memory().missions());
}

void readMissions(const Reply& reply) {
    missions()->parseUserMissions(reply["missions"]);
}

/// Before the missions are read, since a started one brings its team with it.
void forgetTeam(unsigned recordId) {
    missions()->updateFormation(recordId, 0, 0, 0);
}

// Changes only the main cards whose record ids are in the team; the others keep their flag.
void setInMission(const std::vector<unsigned>& team, bool inMission) {
    for (auto* card : memory().mainCards()) {
        if (contains(team, card->recordId())) card->inMission(inMission);
    }
}

// The subtraction runs in 64 bits because the cost is unsigned and can exceed an int. With cash 0
// and a cost of 3000000000 the balance is -3000000000, which is raised to INT_MIN before the cast.
// No upper limit is needed, since a cost cannot raise the balance.
void payCost(const Reply& reply) {
    const long long balance = static_cast<long long>(player()->cash()) - reply["cost"].asUInt();
    player()->cash(static_cast<int>(std::max<long long>(balance, INT_MIN)));
}

void postMissionChange() {
    memory().dispatchEvent(LMessageCenter::EVENT_MISSION_CHANGED);
}

}  // namespace

// ---- The world boss ----

LHttpRequest* LMessageCenter::getWorldBossRanks() {
    return createRequest("activity", "get_world_boss_ranks")->onReply(listAsContext<LWorldBossRank>("ranks"));
}

// The team is read when the request is built, so later changes to the formation do not affect this
// fight.
LHttpRequest* LMessageCenter::fightWorldBoss(unsigned ownerId) {
    const LUserFormation* team = mainFormation();
    return createRequest("activity", "fight_world_boss")
        ->with("u", ownerId)
        ->with("f", team->friendUserId())
        ->with("fpos", team->friendPos())
        ->with("band", team->getBandParam())
        ->onReply([](Reply& reply) {
            readBattle(reply);
            // The kept status is replaced from `self_worldboss`, whichever owner's boss was
            // fought.
            memory().worldBossStatus(LUserWorldBossStatus::createWithJson(reply["self_worldboss"]));
            readPartners(reply);
        });
}

LHttpRequest* LMessageCenter::getWorldBossStatus() {
    return createRequest("activity", "get_world_boss_status")->onReply([](Reply& reply) {
        memory().worldBossStatus(LUserWorldBossStatus::createWithJson(reply["world_boss_status"]));
    });
}

// ---- The legend ----

LHttpRequest* LMessageCenter::getLegendRanksStatus() {
    // Goes to the requester through the context only; the memory keeps no copy.
    return createRequest("activity", "get_legend_ranks_status")->onReply([](Reply& reply) {
        reply.context(LLegendRanksStatus::createWithJson(reply["legend_ranks_status"]));
    });
}

LHttpRequest* LMessageCenter::encourage() {
    return createRequest("activity", "legend_ranks_encourage");
}

LHttpRequest* LMessageCenter::getLegendRanksList(unsigned userId) {
    return createRequest("activity", "get_legend_ranks_list")
        ->with("u", userId)
        ->onReply(listAsContext<LLegendRanksList>("ranks"));
}

LHttpRequest* LMessageCenter::getLegendRanksHistory() {
    // The reply has two parts: the last result is kept in the memory, while the history list goes
    // only to the requester.
    return createRequest("activity", "get_legend_ranks_history")->onReply([](Reply& reply) {
        memory().legendRanksLastInfo(LLegendRanksLastInfo::createWithJson(reply["last_info"]));
        reply.context(reply["list"].objects<LLegendRanksHistory>());
    });
}

LHttpRequest* LMessageCenter::getLegendStatus() {
    return createRequest("activity", "get_legend_status")->onReply([](Reply& reply) {
        readLegendStatus(reply.json());
    });
}

LHttpRequest* LMessageCenter::cheerForChallenger() {
    // Set when the reply comes, not when the request is made.
    return createRequest("activity", "cheer_for_legend_challenger")->onReply([](Reply&) { memory().hasCheered(true); });
}

LHttpRequest* LMessageCenter::getLegendRanks() {
    return createRequest("activity", "get_legend_ranks")->onReply(listAsContext<LOtherUser>("ranks"));
}

LHttpRequest* LMessageCenter::getLegendRecords() {
    return createRequest("activity", "get_legend_records")->onReply([](Reply& reply) {
        // The records are both kept in the memory and handed to the requester.
        memory().legendRecords(reply["records"].objects<LLegendRecord>());
        reply.context(memory().legendRecords());
    });
}

// ---- Competitions and the sign-in ----

LHttpRequest* LMessageCenter::getShownCompetitions() {
    return createRequest("activity", "get_competition_reward")->onReply([](Reply& reply) {
        // Replaces the whole object, so rankings read into the earlier one are no longer reachable
        // from the memory and have to be requested again.
        memory().competitions(LCompetitions::createWithJson(reply.json()));
    });
}

LHttpRequest* LMessageCenter::getCompetitionRanklist(unsigned kind) {
    return createRequest("activity", "competition_rank")->with("type", kind)->onReply([kind](Reply& reply) {
        for (const Ranking& ranking : RANKINGS) {
            // Without a competitions object there is nowhere to put the ranking, so the reply is
            // ignored.
            if (ranking.kind == kind && memory().competitions()) readRanking(reply, *memory().competitions(), ranking);
        }
    });
}

LHttpRequest* LMessageCenter::signIn() {
    return createRequest("activity", "sign_in")->onReply([](Reply& reply) {
        // The rewards are granted here, and what `handleComplexRewards` returns becomes the
        // context for the requester.
        reply.context(memory().handleComplexRewards(reply["reward"], false));
        memory().dailyInfo(LUserDailyInfo::createWithJson(reply["daily"]));
    });
}

LHttpRequest* LMessageCenter::getSignInConfigs() {
    return createRequest("activity", "get_sign_in_page")->onReply([](Reply& reply) {
        // A reply without `config` keeps the days that are already known.
        if (auto days = reply["config"]) memory().signInConfigs(days.objects<LSignInConfig>());
    });
}

// ---- Missions ----

LHttpRequest* LMessageCenter::getMissions() {
    return createRequest("activity", "get_missions")->onReply([](Reply& reply) {
        // Builds a new missions object, whereas the other mission replies are read into the
        // existing one.
        memory().missions(LMissions::createWithJson(reply.json()));
        postMissionChange();
    });
}

// `cards` only tells the server who goes. The cards marked as busy afterwards come from the
// formation that the missions object holds for this record.
LHttpRequest* LMessageCenter::startMission(unsigned recordId, Array<LUserCard> cards) {
    return createRequest("activity", "start_mission")
        ->with("r", recordId)
        ->with("f", recordIds(cards))
        ->onReply([recordId, team = missions()->getFormation(recordId)](Reply& reply) {
            forgetTeam(recordId);
            readMissions(reply);
            postMissionChange();
            setInMission(team, true);
        });
}

LHttpRequest* LMessageCenter::boostMission(unsigned recordId) {
    return createRequest("activity", "boost_mission")->with("r", recordId)->onReply([](Reply& reply) {
        readMissions(reply);
        // The price comes from the reply, so the cash drops only once the server has answered.
        payCost(reply);
        postMissionChange();
    });
}

// The counterpart of `startMission`: the team is again copied up front, and its cards are released
// once the reward has been granted.
LHttpRequest* LMessageCenter::getMissionReward(unsigned recordId) {
    return createRequest("activity", "get_mission_reward")
        ->with("r", recordId)
        ->onReply([recordId, team = missions()->getFormation(recordId)](Reply& reply) {
            // Cleared before the missions are read, so that a team arriving with the reply is not
            // wiped.
            forgetTeam(recordId);
            readMissions(reply);
            grantComplexRewards(reply);
            postMissionChange();
            setInMission(team, false);
        });
}

LHttpRequest* LMessageCenter::refreshMissions() {
    return createRequest("activity", "refresh_mission")->onReply([](Reply& reply) {
        // Dropped before the new missions are read, so no assignment made for the old ones is left
        // over.
        missions()->clearPendingAssignments();
        readMissions(reply);
        payCost(reply);
        // The daily info is optional in this reply; without it the current one stays.
        if (auto daily = reply["dailyinfo"]) memory().dailyInfo(LUserDailyInfo::createWithJson(daily));
        postMissionChange();
    });
}

// The server is asked by mission id, but the expected coins are stored under the record id.
// Nothing is announced here, unlike in the handlers that change a mission.
LHttpRequest* LMessageCenter::getMissionExpectCoin(unsigned recordId, Array<LUserCard> cards) {
    return createRequest("activity", "get_mission_expected_coin")
        ->with("m", orBlank(missions()->getMission(recordId))->mission_id())
        ->with("f", recordIds(cards))
        ->onReply([recordId](Reply& reply) { missions()->updateCoin(recordId, reply["coin"].asUInt()); });
}
