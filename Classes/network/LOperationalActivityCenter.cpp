/*
 * Builds the requests of the "operationalactivity" module and writes their replies into the shared
 * memory. Each method returns a request with its parameters and reply handler attached, and the
 * memory changes only when that handler runs. The welfare reader serves both the full load and the
 * narrower welfare request, so both leave the same state behind.
 */
#include "Classes/network/LMessageCenter.h"

#include "Classes/module/LActivityExchange.h"
#include "Classes/module/LCompetitions.h"
#include "Classes/module/LOperationalActivity.h"
#include "Classes/module/LUserActivity.h"
#include "Classes/module/LUserWelfare.h"
#include "Classes/module/LWelfareActivity.h"
#include "Classes/network/Replies.h"

using namespace replies;

namespace {

constexpr const char* MODULE = "operationalactivity";

// The two records are set or cleared as a pair: with no activities the list becomes null, and so
// does the user's welfare, even if the reply carries a user_welfare entry.
void readWelfare(Reply& reply) {
    const auto activities = reply["activities"].objects<LWelfareActivity>();
    memory().welfareActivities(activities.empty() ? nullptr : activities);
    memory().userWelfare(activities.empty() ? nullptr : LUserWelfare::createWithJson(reply["user_welfare"]));
}

/// The rankings already fetched stay.
void readCompetitions(JsonView descriptions) {
    // A held object is parsed into, not swapped, so pointers to it stay good; only when none is
    // held is a new one created.
    if (LCompetitions* held = memory().competitions())
        held->parseInfoJson(descriptions);
    else
        memory().competitions(LCompetitions::createWithJson(descriptions));
}

}  // namespace

LHttpRequest* LMessageCenter::getOpenSpecifiedInstanceZones() {
    return createRequest(MODULE, "get_open_specified_instance_zones")
        ->onReply(listInto<LOperationalActivity>(&LMemory::openSpecifiedInstanceZones, "activities"));
}

LHttpRequest* LMessageCenter::getOperationalActivities(ActivityType_t type) {
    return createRequest(MODULE, "get_operational_activities")->with("t", type)->onReply([type](Reply& reply) {
        const auto activities = reply["activities"].objects<LOperationalActivity>();
        // Only the double boss drop list is also stored here; for other types the caller finds the
        // list in the reply's context.
        if (type == ACTIVITY_DOUBLE_BOSS_DROP) memory().doubleBossdropActivities(activities);
        reply.context(activities);
        replaceUserActivity(type, reply["user_activity"]);
    });
}

LHttpRequest* LMessageCenter::getContinueDailyDepositActivities() {
    return createRequest(MODULE, "get_continue_daily_deposit_activities")->onReply([](Reply& reply) {
        // One reply carries two activity records, each nested under its own key, and each replaces
        // the record of its own type.
        replaceUserActivity(ACTIVITY_DAILY_DEPOSIT, reply["daily_deposit"]["user_activity"]);
        replaceUserActivity(ACTIVITY_CONTINUOUS_DEPOSIT, reply["continue_deposit"]["user_activity"]);
    });
}

LHttpRequest* LMessageCenter::rcvActivityRewards(unsigned type, unsigned expect) {
    return createRequest(MODULE, "receive_activity_rewards")
        ->with("t", type)
        ->with("e", expect)
        ->onReply(grantComplexRewards);
}

LHttpRequest* LMessageCenter::rcvWelfareActivityreRewards(unsigned recordId) {
    return createRequest(MODULE, "receive_welfare_rewards")->with("i", recordId)->onReply([](Reply& reply) {
        grantComplexRewards(reply);
        memory().userWelfare(LUserWelfare::createWithJson(reply["user_welfare"]));
    });
}

LHttpRequest* LMessageCenter::getAllUserActivities() {
    return createRequest(MODULE, "get_all_user_activities")->onReply([](Reply& reply) {
        memory().userActivities(reply["user_activities"].objects<LUserActivity>());
        readWelfare(reply);
        readCompetitions(reply["competitions"]);
        memory().activityExchange(reply["activity_exchange"].objects<LActivityExchange>());
    });
}

LHttpRequest* LMessageCenter::getWelfareActivitiesAndUserWelfare() {
    return createRequest(MODULE, "get_welfare_activities_and_user_welfare")->onReply(readWelfare);
}
