/*
 * Plays canned server replies to requests made through `center`, then checks the lists and records
 * they leave in `memory`: missions, rankings, activities, searches, guilds, friends, mail and
 * broadcasts. `succeed` answers a request with a normal reply holding the given members, `fail`
 * with an error code. The steps of a test share one state, so their order matters: a later reply
 * is merged into what an earlier one left. Ids are read out in list order, which lets the checks
 * cover sorting and duplicates as well.
 */
#include "tests/network/NetworkTest.h"

#include "Classes/module/LBroadcastMessage.h"
#include "Classes/module/LCompetitions.h"
#include "Classes/module/LGuild.h"
#include "Classes/module/LGuildApplication.h"
#include "Classes/module/LGuildBossStatus.h"
#include "Classes/module/LGuildMember.h"
#include "Classes/module/LMail.h"
#include "Classes/module/LMissions.h"
#include "Classes/module/LOtherUser.h"
#include "Classes/module/LUserActivity.h"
#include "Classes/module/LUserCard.h"

namespace {

class SocialRepliesTest : public NetworkTest {
protected:
    // Works for friends, guild members, applications and search results alike, since it needs
    // nothing but `userId()`. Duplicates are kept.
    template <class T>
    static std::vector<unsigned> userIds(const Array<T>& users) {
        std::vector<unsigned> ids;
        for (T* user : users) ids.push_back(user->userId());
        return ids;
    }
    std::vector<unsigned> mailIds() {
        std::vector<unsigned> ids;
        for (auto* mail : memory.mails()) ids.push_back(mail->mailId());
        return ids;
    }
};

TEST_F(SocialRepliesTest, AMissionKeepsItsTeamThroughAFailedStart) {
    LUserCard* card = memory.getUserCard(2);
    const auto team = Array<LUserCard>::create({card});
    // The formation is set locally before the request. The refused start must not yet mark card 2
    // as busy; the accepted one does.
    memory.missions()->updateFormation(31, 2, 0, 0);
    fail(center.startMission(31, team), RC_NOT_ENOUGH_COIN);
    EXPECT_FALSE(card->inMission());
    succeed(center.startMission(31, team), "'missions': [{'record_id': 31, 'status': 2, 'formation': [2]}]");
    EXPECT_TRUE(card->inMission());

    // The cost is taken off the player's cash: 100 - 30 = 70.
    succeed(center.boostMission(31), "'cost': 30, 'missions': [{'record_id': 31, 'status': 2, 'formation': [2]}]");
    EXPECT_EQ(player()->cash(), 70);
    fail(center.getMissionReward(31), RC_NOT_ENOUGH_COIN);
    // An empty mission list still has to free the card and reset the three slots of mission 31, as
    // the mission is no longer in the reply to do so.
    succeed(center.getMissionReward(31), "'missions': []");
    EXPECT_FALSE(card->inMission());
    EXPECT_THAT(memory.missions()->getFormation(31), ElementsAre(0, 0, 0));
}

TEST_F(SocialRepliesTest, AnEmptyRankingClearsTheOwnEntryOfSomeCompetitionsOnly) {
    memory.competitions(LCompetitions::create());
    // All five kinds get the same empty reply, so a difference between the own entries afterwards
    // comes from the kind alone.
    for (unsigned kind = 1; kind <= 5; ++kind)
        succeed(center.getCompetitionRanklist(kind), "'self_info': {}, 'rank_info': []");
    LCompetitions* all = memory.competitions();
    EXPECT_FALSE(all->campaignRankUser() || all->levelupRankUser());
    EXPECT_TRUE(all->badgeRankUser() && all->depositRankUser());

    // Here the own entry is an empty list instead of an empty object, and that does clear the
    // badge entry. The two empty rank rows still count.
    succeed(center.getCompetitionRanklist(2), "'self_info': [], 'rank_info': [{}, {}]");
    succeed(center.getAllUserActivities());
    EXPECT_EQ(memory.competitions(), all);
    EXPECT_FALSE(all->badgeRankUser());
    EXPECT_EQ(all->badgeRanklist().size(), 2u);
}

TEST_F(SocialRepliesTest, AnActivityReplacesThePlayersRecordOfItsType) {
    succeed(center.getAllUserActivities(), "'user_activities': [{'type': 12}, {'type': 2}], 'user_welfare': {}");
    EXPECT_FALSE(memory.userWelfare());
    succeed(center.getOperationalActivities(ACTIVITY_DAILY_SPENDING),
            "'activities': [{}], 'user_activity': {'type': 12}");
    // The new record of type 12 takes the place of the old one and goes to the end: [12, 2]
    // becomes [2, 12], not three records.
    EXPECT_EQ(memory.userActivities().size(), 2u);
    EXPECT_EQ(memory.userActivities().last(), memory.getUserActByType(12));
    EXPECT_TRUE(memory.doubleBossdropActivities().empty());
    succeed(center.getOperationalActivities(ACTIVITY_DOUBLE_BOSS_DROP), "'activities': [{}]");
    EXPECT_EQ(memory.doubleBossdropActivities().size(), 1u);
}

TEST_F(SocialRepliesTest, SearchesPutTheExactMatchBeforeTheHighestLevel) {
    // "aNN" equals "Ann" when case is ignored, so user 3 leads with level 7. The others follow by
    // falling level, 40 before 12.
    succeed(center.fuzzyLookupUser("aNN"), R"('users': [{'user_id': 1, 'nickname': 'bob', 'level': 12},
        {'user_id': 2, 'nickname': 'anna', 'level': 40}, {'user_id': 3, 'nickname': 'Ann', 'level': 7}])");
    EXPECT_THAT(userIds(memory.lookupFound()), ElementsAre(3, 2, 1));
    succeed(center.fuzzyLookupGuild("abc"),
            "'guilds': [{'name': 'xyz', 'level': 5}, {'name': 'abcd', 'level': 9}, {'name': 'ABC', 'level': 3}]");
    EXPECT_EQ(memory.randomGuilds().first()->name(), "ABC");
    EXPECT_EQ(memory.randomGuilds().last()->name(), "xyz");
}

TEST_F(SocialRepliesTest, TheMemberListFollowsTheLeadersDecisions) {
    memory.guild(LGuild::create());
    memory.guild()->founder(7);
    memory.guild()->memberSize(3);
    succeed(center.getGuildMembers(), "'members': [{'user_id': 7, 'role': 10}, {'user_id': 8}, {'user_id': 9}]");
    succeed(center.getGuildBadgeStates(), "'badge_states': []");
    // Player 99 is not in the list, so the count must stay at 3. Only then does removing player 9
    // bring it to 2.
    succeed(center.kickGuildMember(99));
    succeed(center.kickGuildMember(9));
    EXPECT_THAT(userIds(memory.guildMembers()), ElementsAre(7, 8));
    EXPECT_EQ(memory.guild()->memberSize(), 2u);

    succeed(center.appoint(8, 11), "'appointedMember': {'user_id': 8, 'role': 11}");
    EXPECT_EQ(memory.getGuildMemberById(8)->role(), 11u);
    // The reply names just the new founder, yet both members must change their answer.
    succeed(center.guildTransfer(8), "'guild': {'founder': 8}");
    EXPECT_TRUE(memory.getGuildMemberById(8)->isFounder());
    EXPECT_FALSE(memory.getGuildMemberById(7)->isFounder());
}

TEST_F(SocialRepliesTest, ADecisionSettlesAllOfAnApplicantsApplications) {
    // User 1 applied twice and loses both entries by one decision. User 3, whose status is already
    // 1, must not be listed either.
    succeed(center.getGuildApplications(),
            "'applications': [{'user_id': 1}, {'user_id': 2}, {'user_id': 1}, {'user_id': 3, 'status': 1}]");
    // The last argument is the applicant's user id. It is not sent, but tells which entries to
    // drop from the local list.
    succeed(center.processGuildApplication(7, LMessageCenter::APPROVE, 1));
    EXPECT_THAT(userIds(memory.guildApplications()), ElementsAre(2));
}

TEST_F(SocialRepliesTest, AMaterialFilledByAnotherMemberIsExplainedAndStillPosted) {
    std::vector<unsigned> payload;
    memory.addEventListener(LMemory::EVENT_GUILD_BOSS_MATERIAL_FILLED, [&](mlib::MEvent* event) {
        EXPECT_TRUE(event->context<LGuildBossStatus>());
        // Rewinds the buffer so that reading starts at the first value. The braces below guarantee
        // that the two reads run from left to right.
        event->buffer().seekBegin();
        payload = {event->buffer().next<unsigned>(), event->buffer().next<unsigned>()};
    });
    succeed(center.guildBossMaterialFill(2, 3), "'filled': 2, 'boss': {'altar': 2}");
    EXPECT_THAT(payload, ElementsAre(3, 2));
    // Three outcomes add two alerts to the one from the material, so one outcome is silent.
    for (const char* outcome : {"0", "1", "2"})
        succeed(center.guildBossActive(1, 1, 1), std::string("'actived': ") + outcome);
    EXPECT_THAT(shown, ElementsAre("alert 该材料已经被其他玩家填入了。", "alert 祭坛已经被其他玩家开启了。",
                                   "alert 您所选择的Gorrath已经出现在其他祭坛中了。"));
}

TEST_F(SocialRepliesTest, AnApprovedPlayerBecomesAFriendEvenBeforeTheListIsFetched) {
    succeed(center.getFriendRequests(false),
            "'requests': [{'user_id': 1, 'energy': 1}, {'user_id': 2}, {'user_id': 3}]");
    // The friend list has not been fetched at this point; the new friend comes from the request,
    // with the energy that is claimed below.
    succeed(center.approveFriendRequest(1));
    succeed(center.ignoreFriendRequest(3), "'request_read_num': 1");
    EXPECT_THAT(userIds(memory.friends()), ElementsAre(1));
    EXPECT_THAT(userIds(memory.friendRequests()), ElementsAre(2));
    EXPECT_EQ(memory.friend_request_read_num(), 1u);

    succeed(center.claimEnergy(1), "'energy': 44");
    EXPECT_EQ(player()->energy(), 44u);
    EXPECT_EQ(memory.friends().first()->energy(), 0u);
    succeed(center.deleteFriend(1));
    EXPECT_TRUE(memory.friends().empty());
}

TEST_F(SocialRepliesTest, NewMailIsMergedInAnyOrderAndOnlyOnce) {
    memory.maxMailId(57);
    succeed(center.sendFriendMessage(1, "hi"), "'mail': {'mail_id': 60, 'timestamp': 9}");
    // Mail 57 is not above the known maximum and 60 is already held, so both are skipped. Sending
    // 60 must not make 58 and 59 look old. The result is sorted by timestamp: 2, 3, 9.
    succeed(center.getMails(0), R"('mails': [{'mail_id': 57}, {'mail_id': 58, 'timestamp': 3},
        {'mail_id': 60, 'timestamp': 9}, {'mail_id': 59, 'timestamp': 2}])");
    EXPECT_THAT(mailIds(), ElementsAre(59, 58, 60));
    EXPECT_EQ(memory.maxMailId(), 60u);
}

TEST_F(SocialRepliesTest, ClearingKeepsMailUntilItsAttachmentsAreClaimed) {
    const std::string gift = "'type': 23, 'attachments': [{'type': 12, 'value': 5}]";
    succeed(center.getMails(0),
            "'mails': [{'mail_id': 1}, {'mail_id': 2, " + gift + "}, {'mail_id': 3, " + gift + "}]");
    // The claimed mails come as an object keyed by id, not as a list. The reward adds 5 to the
    // 1000 coins.
    succeed(center.claimAllNotice(),
            "'rewards': [{'type': 12, 'value': 5}], 'mails': {'2': {'mail_id': 2, 'claimed': true}}");
    EXPECT_EQ(player()->coin(), 1005);
    auto all = Set<LMail>::create();
    for (auto* mail : memory.mails()) all.add(mail);
    // The whole mailbox is passed in. Mail 1 has no attachments and 2 is claimed, so both go,
    // while 3 still holds its gift.
    succeed(center.clearAllMail(all));
    EXPECT_THAT(mailIds(), ElementsAre(3));
}

TEST_F(SocialRepliesTest, BroadcastsQueueUpInReplyOrder) {
    succeed(center.listen(0), "'broadcasts': [{'record_id': 121}, {'record_id': 125}, {'record_id': 123}]");
    EXPECT_EQ(memory.broadcasts().last()->recordId(), 123u);
    // The maximum is 125 although 123 came last, so it cannot be taken from the end of the queue.
    EXPECT_EQ(memory.maxBroadcastId(), 125u);
}

}  // namespace
