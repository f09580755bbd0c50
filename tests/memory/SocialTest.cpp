/*
 * Checks the social side of the client state: mail, ticker messages, guild chat, guild events and
 * applications, the shrine and arena records. Tests load records the way a server answer would, as
 * JSON, and then ask memory which lists to show and which entries should be marked as new. What
 * counts as new depends on ids or times the player has already seen, so several tests raise that
 * mark and ask again. Guild data is matched against guild 4, which the fixture joins first.
 */
#include "Classes/module/LBattleRecord.h"
#include "Classes/module/LBroadcastMessage.h"
#include "Classes/module/LGuildApplication.h"
#include "Classes/module/LGuildBossStatus.h"
#include "Classes/module/LGuildChatInfo.h"
#include "Classes/module/LGuildEvent.h"
#include "Classes/module/LMail.h"
#include "Classes/module/LOtherUser.h"
#include "Classes/module/LUserGuildBossNotify.h"
#include "Classes/module/LUserGuildInfo.h"
#include "tests/memory/Outbox.h"
#include "tests/support/ClientStateTest.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Social : public support::ClientStateTest {
protected:
    Social() { memory.guildInfo(parse<LUserGuildInfo>(R"({"guild_id": 4})")); }

    // Takes an age, not a time, so a larger number means an older mail; by default it is addressed
    // to the player.
    void addMail(unsigned id, unsigned type, long age, unsigned from = 0, unsigned to = PLAYER) {
        memory.mails().add(parse<LMail>(
            mlib::format_text(R"({"mail_id": %u, "type": %u, "timestamp": %d, "from_id": %u, "user_id": %u})", id, type,
                              NOW - age, from, to)));
    }
    // The id doubles as the timestamp, so order by id and order by time agree.
    static Json::Value chatLine(unsigned id, unsigned guild = 4, unsigned writer = 8) {
        return json(mlib::format_text(R"({"chat_id": %u, "timestamp": %u, "guild_id": %u, "user_id": %u})", id, id,
                                      guild, writer));
    }

    Outbox& outbox = Outbox::emptied();
};

TEST_F(Social, MailIsSplitIntoNoticesAndThreads) {
    addMail(1, LMail::ARENA_LOST, 0);
    addMail(2, LMail::ARENA_LOST, 8 * DAY);
    addMail(3, LMail::FREE_TEXT, 10);
    addMail(4, LMail::FRIEND_MESSAGE, 20, PLAYER, 8);
    addMail(5, LMail::FRIEND_MESSAGE, 30, 8);
    memory.sendMessagefriends(parseAll<LOtherUser>(R"([{"user_id": 8}, {"user_id": 9}])"));

    // Mail 2 has the same type as mail 1 but is eight days old, too old for a notice.
    EXPECT_THAT(each(memory.getNoticeMails(), &LMail::mailId), ElementsAre(1));
    // The thread joins both directions, sent and received, with the oldest first.
    EXPECT_THAT(each(memory.getFriendMessages(8), &LMail::mailId), ElementsAre(5, 4));
    // A thread is represented by its newest mail, so 4 is listed and 5 is not.
    EXPECT_THAT(each(memory.getGeneralMails(), &LMail::mailId), ElementsAre(4, 3));
    // The player wrote mail 4, so the other user is its receiver, and it is the very object from
    // the friends list.
    EXPECT_EQ(memory.getMail(4)->otherUser(), memory.sendMessagefriends()[0]);

    EXPECT_TRUE(memory.hasNewNoticeMail() && memory.hasNewGeneralMail());
    for (unsigned id : {1, 3}) memory.getMail(id)->status(LMail::STATUS_READ);
    // Mails 2, 4 and 5 were never marked read, yet none of them counts: 2 is too old, 4 is the
    // player's own and 5 is hidden behind it.
    EXPECT_FALSE(memory.hasNewMail());
}

TEST_F(Social, TheTickerPollsWhenItRunsDryAndFillsTheGapWithATip) {
    // The tips are static and outlive the fixture, so they are put back at the end for later
    // tests.
    const auto earlierTips = std::exchange(LMemory::g_tips, {"tip"});
    memory.broadcasts().add(LBroadcastMessage::createWithString("server"));
    memory.addLocalBroadcastMessage(LBroadcastMessage::createWithString("local"));

    // A local message goes ahead of the server's, though it was added later. One message is still
    // waiting, so there is no poll yet.
    EXPECT_EQ(memory.getNextBroadcastMessage()->getMessage(), "local");
    EXPECT_THAT(outbox.calls, IsEmpty());
    EXPECT_EQ(memory.getNextBroadcastMessage()->getMessage(), "server");
    EXPECT_EQ(memory.getNextBroadcastMessage()->getMessage(), "tip");
    LMemory::g_tips.clear();
    EXPECT_FALSE(memory.getNextBroadcastMessage());
    // One poll came with taking the last message and one with each of the two calls that found
    // nothing waiting.
    EXPECT_THAT(outbox.calls, ElementsAre("poll", "poll", "poll"));
    LMemory::g_tips = earlierTips;
}

TEST_F(Social, TheChatKeepsTheGuildsThirtyNewestLines) {
    Json::Value lines;
    // Newest first on purpose: the chat has to sort them. Of 45 lines the newest 30 remain, from
    // 16 to 45.
    for (unsigned id = 45; id > 0; --id) lines.append(chatLine(id));
    lines.append(chatLine(50, 5));
    memory.parseGuildChatMessages(lines);

    ASSERT_EQ(memory.guildChatMessages().size(), 30u);
    EXPECT_EQ(memory.guildChatMessages().first()->chatId(), 16u);
    EXPECT_EQ(memory.getMemoryField(0, "maxChatId").asUInt(), 50u);
    EXPECT_TRUE(memory.hasGuildChatNotify());

    memory.maxChatIdRead(45);
    lines.clear();
    lines.append(chatLine(49));
    lines.append(chatLine(51, 4, PLAYER));
    memory.parseGuildChatMessages(lines);
    EXPECT_EQ(memory.guildChatMessages().last()->chatId(), 51u);
    EXPECT_FALSE(memory.hasGuildChatNotify());
}

TEST_F(Social, AGuildEventIsReadOnlyByItsWholeId) {
    LGuildEvent::updateDatas(json(R"([{"record_id": 12}, {"record_id": 3}])"));
    // The text "112,30" contains the digits of 12 and 3 but neither id, so a plain substring
    // search would fail here. Both ids must be listed; their order and the extra 5 do not matter.
    for (const auto& [read, hasNew] : {std::pair{"112,30", true}, {"12", true}, {"", true}, {"3,5,12", false}}) {
        memory.guildInfo()->readEvents(read);
        EXPECT_EQ(memory.hasGuildNewEventsNotify(), hasNew) << read;
    }
}

TEST_F(Social, OnlyOfficersAreToldOfApplications) {
    LGuildApplication::updateDatas(json(R"([{"record_id": 5}, {"record_id": 9, "status": 1}])"));
    memory.guildInfo()->role(GUILD_ROLE_ELITE);
    EXPECT_FALSE(memory.hasGuildAppNotify());
    memory.guildInfo()->role(GUILD_ROLE_CONSULTANT);
    EXPECT_TRUE(memory.hasGuildAppNotify());
    memory.maxAppIdRead(5);
    // Application 9 is above the mark of 5, but its status of 1 keeps it from counting.
    EXPECT_FALSE(memory.hasGuildAppNotify());
}

TEST_F(Social, TheShrineOpensOnItsMostUrgentAltar) {
    EXPECT_EQ(memory.updateGuildShrineDefaultAltar(), 1u);
    // With no status at all the answer is altar 1. Altar 2 with status 1 goes before it, and altar
    // 3 with status 2 later goes before both.
    LGuildBossStatus::updateDatas(json(R"([{"altar": 1, "guild_id": 4}, {"altar": 2, "status": 1}])"));
    EXPECT_EQ(memory.updateGuildShrineDefaultAltar(), 2u);
    EXPECT_FALSE(memory.hasGuildBossNotify());
    LUserGuildBossNotify::updateItemData(json(R"({"altar": 2, "active": 1})"));
    EXPECT_TRUE(memory.hasGuildBossNotify());
    LGuildBossStatus::updateItemData(json(R"({"altar": 3, "status": 2, "hp_left": 1, "end_time": 2000000000})"));
    EXPECT_EQ(memory.updateGuildShrineDefaultAltar(), 3u);

    // Altar 1 has a record but no status, so a substitute object is returned, and the next line
    // shows that it is the same one each time. Altar 2 gives its real record.
    EXPECT_NE(memory.getGuildBossWithFake(1), memory.getGuildBoss(1));
    EXPECT_EQ(memory.getGuildBossWithFake(1), memory.getGuildBossWithFake(1));
    EXPECT_EQ(memory.getGuildBossWithFake(2), memory.getGuildBoss(2));
}

TEST_F(Social, OnlyADefenceThatCostRankLightsTheArenaEntry) {
    memory.battleRecords(parseAll<LBattleRecord>(R"([{"time_stamp": 40, "is_attacker": true, "rank_to": 9},
        {"time_stamp": 30}, {"time_stamp": 20, "rank_from": 5, "rank_to": 9}])"));
    // Only records later than the seen time count. At 10 the defence at 20, a fall from rank 5 to
    // 9, lights both marks. At 20 just the one at 30 is new, and it cost no rank. At 30 only the
    // player's own attack is left.
    for (const auto& [seen, view, entry] : {std::tuple{10, true, true}, {20, true, false}, {30, false, false}}) {
        memory.lastEnterArenaRecord(seen);
        EXPECT_EQ(memory.hasArenaBattleRecordNotify(), view) << seen;
        EXPECT_EQ(memory.hasArenaEntryBattleRecordNotify(), entry) << seen;
    }
    EXPECT_FALSE(memory.hasPeakArenaBattleRecordNotify());
}

}  // namespace
