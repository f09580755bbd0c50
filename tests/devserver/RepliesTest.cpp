/*
 * Sends each action of a table as the veteran and checks that its reply succeeds and holds the
 * listed members. Only their presence is tested, not their contents. To cover another reply, add a
 * row to the table.
 */
#include "tests/devserver/ServerTest.h"

namespace server {
namespace {

using RepliesTest = ServerTest;

// One row of the table: the action, the members that its reply must have, and the parameters to
// send.
struct Expected {
    const char* action;
    std::vector<const char*> members;
    // Stands last with a default, so that rows for actions without parameters can leave it out.
    Value parameters = object();
};

// What the game reads from each of these replies for the veteran; a member that the server stops sending leaves a
// screen, a red dot or a figure without it, silently.
const Expected REPLIES[] = {
    {"operationalactivity.get_all_user_activities",
     {"user_activities", "activities", "user_welfare", "competitions", "activity_exchange"}},
    {"user.get_dailyinfo", {"info", "active"}},
    {"user.get_profile", {"profile", "rank"}},
    {"user.get_dailyshop", {"daily_shop"}},
    {"user.get_campaign_ratings", {"ratings"}},
    {"user.get_candidates", {"candidates"}},
    {"mail.get_mails", {"mails", "sendmessagefriends"}},
    {"campaign.get_activities", {"activities"}},
    {"campaign.get_dreamland_campaigns", {"campaigns"}},
    {"battle.get_opponents", {"opponents", "rank"}},
    {"battle.get_ranking_list", {"users"}},
    {"battle.get_defence_records", {"records", "opponents"}, object({{"t", 0}})},
    {"guild.get_random_guilds", {"guilds"}},
    {"guild.get_guild_ranks", {"ranks"}},
    {"media.get_events", {"events"}},
    {"media.get_notices", {"notices"}},
    {"activity.get_world_boss_ranks", {"ranks"}},
    {"activity.get_legend_ranks", {"ranks"}},
    {"activity.get_legend_records", {"records"}},
    {"activity.get_sign_in_page", {"config"}},
};

TEST_F(RepliesTest, EachReplyCarriesWhatTheGameReadsFromIt) {
    logIn("veteran");
    for (const Expected& expected : REPLIES) {
        const Value reply = send(expected.action, expected.parameters);
        // A refused reply ends the test here, since its missing members would say nothing more.
        // Missing members of a successful reply are all reported.
        ASSERT_EQ(reply["rc"].asInt(), 0) << expected.action;
        for (const char* member : expected.members)
            EXPECT_TRUE(reply.isMember(member)) << expected.action << " " << member;
    }
}

}  // namespace
}  // namespace server
