/*
 * Tests guild life from founding to chat, donations, badges and technologies, as seen by a
 * logged-in player who acts by request. Other players are made or moved by control calls, and
 * their state is read back the same way. Membership begins in one of two ways, by founding a guild
 * or by an application that somebody accepts, and the tests check what each role may then do. The
 * last test compares the account's full load with the guild's own reply, which must carry the same
 * records.
 */
#include <set>

#include "devserver/modules/Guilds.h"
#include "tests/devserver/ServerTest.h"

namespace server {
namespace {

constexpr Code NOT_IN_GUILD{21505};
constexpr Code ALREADY_IN_GUILD{21502};
constexpr Code APPLICATION_GONE{21501};
// The residents' guilds, as they are founded.
constexpr int FULL_GUILD = 1;
// Has two members to begin with and takes applications, while FULL_GUILD refuses them.
constexpr int OPEN_GUILD = 2;

class Guild : public ServerTest {
protected:
    Guild() { logIn("veteran"); }

    // The reply holds two records: "info" is the player's own membership, with guild_id 0 for
    // none, and "guild" is the guild itself.
    Value info() { return send("user.get_guildinfo"); }
    int role() { return info()["info"]["role"].asInt(); }
    int guildId() { return info()["info"]["guild_id"].asInt(); }
    Value found(const std::string& name) { return send("guild.create", object({{"n", name}, {"t", 1}})); }

    /// Another player made the way the journeys make one, and its id.
    int secondAccount() {
        // The new player is found as the last of all players, so nothing else may add one between
        // the two steps. The session stays with the fixture's player.
        api::control("account", object({{"name", "veteran"}}));
        return Player::all().back().id();
    }
    // Applies in the applicant's name and accepts as the logged-in player, who must therefore be
    // allowed to answer for that guild. It takes the first application in the list, so no other
    // should be pending. The ASSERT leaves this helper and not the calling test.
    void letIn(int applicant, int guild) {
        api::control("guild_apply", object({{"user_id", applicant}, {"guild_id", guild}}));
        const Value applications = send("guild.get_applications")["applications"];
        ASSERT_FALSE(applications.empty());
        send("guild.process_application", object({{"r", applications[0]["record_id"]}, {"s", 1}}));
    }
    // The parameter hides the fixture's member of the same name, so this reads the role of the
    // given player and not that of the logged-in one.
    int roleOf(int userId) {
        return api::control("get", object({{"user_id", userId}, {"state", "guild_info"}}))["value"]["role"].asInt();
    }
};

TEST_F(Guild, FoundingChargesOnceAndRefusesATakenName) {
    const int cash = profile()["cash"].asInt();
    EXPECT_EQ(Code{found("Дубрава")["rc"].asInt()}, Code::NameTaken);
    // A name of nothing but spaces is no name, and a control character is not allowed in one. The
    // escape ends after 01, because the n that follows is not a hexadecimal digit.
    EXPECT_EQ(Code{found("  ")["rc"].asInt()}, Code::BadRequest);
    EXPECT_EQ(Code{found("bad\x01name")["rc"].asInt()}, Code::BadRequest);
    // None of the three refusals has cost anything. The successful founding below takes 200.
    EXPECT_EQ(profile()["cash"].asInt(), cash);

    const Value founded = found("Лисья нора");
    EXPECT_EQ(founded["guild"]["member_size"], 1);
    EXPECT_EQ(founded["info"]["role"], guilds::ROLE_LEADER);
    EXPECT_EQ(profile()["cash"].asInt(), cash - 200);
    EXPECT_EQ(Code{found("Другая")["rc"].asInt()}, ALREADY_IN_GUILD);
    EXPECT_EQ(send("user.get_all_infos")["guild"]["name"], "Лисья нора");
}

TEST_F(Guild, ANameIsFoundAndTakenWhateverTheCaseOfItsLetters) {
    // The residents founded "Дубрава".
    EXPECT_EQ(send("guild.fuzzy_lookup", object({{"n", "дубрава"}}))["guilds"].size(), 1u);
    // Part of a name is enough for the fuzzy search, while the exact lookup above and below wants
    // the whole name in any case.
    EXPECT_EQ(send("guild.fuzzy_lookup", object({{"n", "ДУБ"}}))["guilds"][0]["name"], "Дубрава");
    EXPECT_EQ(send("guild.lookup", object({{"n", "дУБРАВА"}}))["guild"]["name"], "Дубрава");
    // The case is ignored for the uniqueness of names too, so capitals do not make a new one.
    EXPECT_EQ(Code{found("ДУБРАВА")["rc"].asInt()}, Code::NameTaken);
    // Nothing matches before the guild is founded, which makes the later hit meaningful. The
    // letter ё is a case of its own: in Unicode it lies outside the run from а to я, and its
    // capital is at another distance than theirs.
    EXPECT_EQ(send("guild.fuzzy_lookup", object({{"n", "ёж"}}))["guilds"].size(), 0u);
    found("Ёжики");
    EXPECT_EQ(send("guild.fuzzy_lookup", object({{"n", "ёж"}}))["guilds"][0]["name"], "Ёжики");
}

TEST_F(Guild, TheFoundingControlLeadsAGuildOfThatLevelForNothing) {
    const int cash = profile()["cash"].asInt();
    // A taken name and a level out of range are refused without leaving half a guild behind, since
    // the founding that follows would otherwise fail for a player who already has one.
    EXPECT_THROW(api::control("guild_found", object({{"name", "Дубрава"}, {"level", 3}})), Refusal);
    EXPECT_THROW(api::control("guild_found", object({{"name", "Обезьянник"}, {"level", 99}})), Refusal);
    api::control("guild_found", object({{"name", "Обезьянник"}, {"level", 3}}));
    EXPECT_EQ(role(), guilds::ROLE_LEADER);
    EXPECT_EQ(send("user.get_all_infos")["guild"]["level"], 3);
    // At level 3 the shrine is open as well. A guild founded by request starts without it.
    EXPECT_GT(send("user.get_all_infos")["guild"]["shrine_level"].asInt(), 0);
    EXPECT_EQ(profile()["cash"].asInt(), cash);
    EXPECT_THROW(api::control("guild_found", object({{"name", "Другая"}, {"level", 1}})), Refusal);
}

TEST_F(Guild, TheFoundingControlTakesOnlyResidentsOfNoGuildAsMembers) {
    const auto guildOf = [](int user) {
        return api::control("get", object({{"user_id", user}, {"state", "guild_info"}}))["value"]["guild_id"].asInt();
    };
    // Asks for five members, but just the free residents are taken: two of them and the leader
    // make three, and the shortfall is no error.
    api::control("guild_found", object({{"name", "Обезьянник"}, {"level", 3}, {"members", 5}}));
    // Two residents of the sample world belong to no guild.
    EXPECT_EQ(info()["guild"]["member_size"], 3);
    const Value members = send("guild.get_members")["members"];
    ASSERT_EQ(members.size(), 3u);
    std::vector<int> joined;
    for (const Value& member : members) {
        // The leader is in the list too and is passed over, so that `joined` holds the two
        // residents alone.
        if (member["user_id"].asInt() == userId) continue;
        joined.push_back(member["user_id"].asInt());
        EXPECT_EQ(roleOf(joined.back()), guilds::ROLE_MEMBER);
    }
    // A resident who already had a guild has not been moved.
    EXPECT_EQ(guildOf(1), FULL_GUILD);

    // None is left for the next founder.
    const int second = secondAccount();
    // Founds for the second account by naming its id. With no free resident left it leads alone,
    // and the two who joined the first guild stay there.
    api::control("guild_found", object({{"user_id", second}, {"name", "Другая"}, {"level", 1}, {"members", 2}}));
    EXPECT_EQ(roleOf(second), guilds::ROLE_LEADER);
    for (const int member : joined) EXPECT_EQ(guildOf(member), guildId());
}

TEST_F(Guild, APlayerShortOfTheStageThatOpensGuildsNeitherFoundsNorApplies) {
    // Replaces the fixture's player by one who has not come far enough in the campaign.
    logIn("novice");
    const int cash = profile()["cash"].asInt();
    EXPECT_EQ(Code{found("Лисья нора")["rc"].asInt()}, Code::NotAllowed);
    EXPECT_EQ(codeOf("guild.apply", object({{"g", OPEN_GUILD}})), Code::NotAllowed);
    EXPECT_EQ(profile()["cash"].asInt(), cash);
    EXPECT_EQ(send("guild.get_random_guilds")["guilds"][0]["member_size"].asInt(), 2);

    // Nothing but the campaign progress changes, and the same application then passes, so the
    // stage alone was in the way.
    api::control("campaign_progress", object({{"user_id", userId}, {"c", 3}, {"s", 6}}));
    EXPECT_EQ(codeOf("guild.apply", object({{"g", OPEN_GUILD}})), Code::Ok);
}

TEST_F(Guild, AnApplicantWaitsForAnOfficerAndMayNotAnswerItself) {
    EXPECT_EQ(codeOf("guild.apply", object({{"g", FULL_GUILD}})), Code::NotAllowed);
    EXPECT_EQ(codeOf("guild.get_applications"), NOT_IN_GUILD);
    EXPECT_EQ(codeOf("guild.apply", object({{"g", OPEN_GUILD}})), Code::Ok);
    // An application by itself does not make a member. The player belongs to no guild until
    // somebody accepts it.
    EXPECT_EQ(guildId(), 0);
    EXPECT_EQ(codeOf("guild.process_application", object({{"r", 1}, {"s", 1}})), NOT_IN_GUILD);

    // Stands in for an officer of the other guild, which nobody in this test is logged in as. The
    // guild grows from two members to three.
    api::control("guild_accept", object({{"user_id", userId}}));
    EXPECT_EQ(guildId(), OPEN_GUILD);
    EXPECT_EQ(role(), guilds::ROLE_MEMBER);
    EXPECT_EQ(info()["guild"]["member_size"], 3);
    // The application was used up by the first acceptance, so there is none left to accept.
    EXPECT_THROW(api::control("guild_accept", object({{"user_id", userId}})), Refusal);

    // A plain member answers nothing and changes nothing of the others.
    const int applicant = secondAccount();
    api::control("guild_apply", object({{"user_id", applicant}, {"guild_id", OPEN_GUILD}}));
    EXPECT_EQ(codeOf("guild.get_applications"), Code::NotAllowed);
    EXPECT_EQ(codeOf("guild.process_application", object({{"r", 2}, {"s", 1}})), Code::NotAllowed);
    EXPECT_EQ(codeOf("guild.broadcast", object({{"b", "мой текст"}})), Code::NotAllowed);
    EXPECT_EQ(codeOf("guild.kick", object({{"k", 24}})), Code::NotAllowed);
    EXPECT_EQ(codeOf("guild.appoint", object({{"m", 24}, {"r", 11}})), Code::NotAllowed);
}

TEST_F(Guild, AnApplicantWhoJoinedElsewhereIsNoLongerLetIn) {
    found("Лисья нора");
    const int applicant = secondAccount();
    api::control("guild_apply", object({{"user_id", applicant}, {"guild_id", guildId()}}));
    // The same player applies to two guilds, and both applications may stand side by side.
    api::control("guild_apply", object({{"user_id", applicant}, {"guild_id", OPEN_GUILD}}));
    const Value pending = send("guild.get_applications")["applications"];
    ASSERT_EQ(pending.size(), 1u);
    // Lets the applicant into the other guild. The answer that follows uses the record number read
    // before, as a client would whose list is out of date.
    api::control("guild_accept", object({{"user_id", applicant}}));
    EXPECT_EQ(codeOf("guild.process_application", object({{"r", pending[0]["record_id"]}, {"s", 1}})),
              APPLICATION_GONE);
    // The leader is still alone, so the late acceptance has added nobody.
    EXPECT_EQ(info()["guild"]["member_size"], 1);
}

TEST_F(Guild, TheLeaderAppointsWithinTheLimitAndHandsOver) {
    found("Лисья нора");
    std::vector<int> members;
    // Three members are needed to go one beyond the limit of two consultants.
    for (int count = 0; count < 3; ++count) {
        members.push_back(secondAccount());
        letIn(members.back(), guildId());
    }
    EXPECT_EQ(info()["guild"]["member_size"], 4);
    const auto appoint = [&](int member, int role) {
        return codeOf("guild.appoint", object({{"m", member}, {"r", role}}));
    };
    EXPECT_EQ(appoint(members[0], guilds::ROLE_CONSULTANT), Code::Ok);
    EXPECT_EQ(appoint(members[1], guilds::ROLE_CONSULTANT), Code::Ok);
    EXPECT_EQ(appoint(members[2], guilds::ROLE_CONSULTANT), Code::NotAllowed);
    // Leadership is not a role to appoint, hence a bad request and not a refusal. It changes hands
    // by the transfer further down.
    EXPECT_EQ(appoint(members[2], guilds::ROLE_LEADER), Code::BadRequest);
    EXPECT_EQ(appoint(userId, guilds::ROLE_MEMBER), Code::NotAllowed);
    // The member who was refused as the third consultant is accepted in another role, which shows
    // that the limit belongs to the role.
    EXPECT_EQ(appoint(members[2], guilds::ROLE_ELITE), Code::Ok);
    EXPECT_EQ(roleOf(members[2]), guilds::ROLE_ELITE);

    // Somebody of no guild, as a member who left since the list was drawn: the leader is still in the guild.
    EXPECT_EQ(codeOf("guild.kick", object({{"k", 24}})), Code::NotAllowed);
    EXPECT_EQ(codeOf("guild.kick", object({{"k", members[2]}})), Code::Ok);
    // Four less the one who was kicked. The refused kick before it has removed nobody.
    EXPECT_EQ(info()["guild"]["member_size"], 3);

    // The old leader becomes a plain member, and the guild's founder field goes over to the new
    // leader as well. From then on the old leader has no right to a second transfer.
    EXPECT_EQ(codeOf("guild.transfer", object({{"tuid", members[0]}})), Code::Ok);
    EXPECT_EQ(role(), guilds::ROLE_MEMBER);
    EXPECT_EQ(roleOf(members[0]), guilds::ROLE_LEADER);
    EXPECT_EQ(info()["guild"]["founder"], members[0]);
    EXPECT_EQ(codeOf("guild.transfer", object({{"tuid", members[1]}})), Code::NotAllowed);
    EXPECT_EQ(codeOf("guild.quit"), Code::Ok);
    EXPECT_EQ(guildId(), 0);
}

TEST_F(Guild, ALeaderWhoQuitsLeavesTheGuildToTheNextAndTheLastOneClosesIt) {
    found("Лисья нора");
    const int member = secondAccount();
    letIn(member, guildId());
    // Kept because guildId() gives 0 once the player has left, and the id is needed for coming
    // back.
    const int id = guildId();
    EXPECT_EQ(codeOf("guild.quit"), Code::Ok);
    // The remaining member moves up to leader without any appointment.
    EXPECT_EQ(roleOf(member), guilds::ROLE_LEADER);
    EXPECT_EQ(send("guild.fuzzy_lookup", object({{"n", "Лисья"}}))["guilds"][0]["member_size"], 1);
    // The former leader comes back like anybody else, by an application that is accepted.
    api::control("guild_apply", object({{"user_id", userId}, {"guild_id", id}}));
    api::control("guild_accept", object({{"user_id", userId}}));
    EXPECT_EQ(guildId(), id);
}

TEST_F(Guild, ChatLinesAreTheGuildsOwnAndPlainText) {
    EXPECT_EQ(codeOf("guild.send_guild_chat_messages", object({{"text", "привет"}, {"maxId", 0}})), NOT_IN_GUILD);
    found("Лисья нора");
    const int member = secondAccount();
    letIn(member, guildId());
    api::control("guild_chat", object({{"user_id", member}, {"text", "Всем привет!"}}));
    // A line from outside this guild, which must not show up in the list read below.
    api::control("guild_chat", object({{"user_id", 24}, {"text", "чужая гильдия"}}));
    // An escape character, as terminals use for colours, is refused, and so is a text of 151
    // letters below.
    EXPECT_THROW(api::control("guild_chat", object({{"user_id", member}, {"text", "\x1b[31m"}})), Refusal);
    EXPECT_EQ(codeOf("guild.send_guild_chat_messages", object({{"text", std::string(151, 'a')}, {"maxId", 0}})),
              Code::BadRequest);

    // maxId is the newest line the client already has, so 0 asks for all of them. Two come back,
    // the member's and the player's own, oldest first. The refused lines and the outsider's are
    // missing.
    const Value lines = send("guild.send_guild_chat_messages", object({{"text", "и тебе"}, {"maxId", 0}}));
    ASSERT_EQ(lines["guildchatmessages"].size(), 2u);
    EXPECT_EQ(lines["guildchatmessages"][0]["message"], "Всем привет!");
    const int newest = lines["guildchatmessages"][1]["chat_id"].asInt();
    // Asking from the newest line on gives an empty list, since nothing was written after it.
    EXPECT_TRUE(send("guild.get_guild_chat_messages", object({{"maxId", newest}}))["guildchatmessages"].empty());
}

TEST_F(Guild, TheCheckInIsOnceADayAndGivesTwoRewards) {
    found("Лисья нора");
    const Value first = send("guild.checkin");
    ASSERT_EQ(first["rewards"].size(), 2u);
    EXPECT_EQ(first["daily"]["guild_is_checkined"], 1);
    // The second reward is the one of the day, and the daily record keeps a copy of it for the
    // client.
    EXPECT_EQ(first["daily"]["guild_checkined_reward"][0], first["rewards"][1]);
    EXPECT_EQ(codeOf("guild.checkin"), Code::ClaimedToday);
    stopClock(NOON + DAY);
    EXPECT_EQ(codeOf("guild.checkin"), Code::Ok);

    // Now and then the day's reward is an offering for the altar, which the altar names as a way to get one.
    std::set<int> offerings;
    // Starts at 2 because the first two days are checked in already, and a second check-in on one
    // day would be refused.
    for (int day = 2; day < 40; ++day) {
        stopClock(NOON + day * DAY);
        const Value reward = send("guild.checkin")["rewards"][1];
        // Rewards of other types are passed over. The set keeps each prop once, however often it
        // was drawn.
        if (reward["type"].asInt() == Reward::Prop) offerings.insert(reward["value"].asInt());
    }
    EXPECT_FALSE(offerings.empty());
    for (const int prop : offerings) EXPECT_TRUE(prop >= 801 && prop <= 805) << prop;
}

TEST_F(Guild, DonationsFillTheTreasuryThatUpgradesSpend) {
    EXPECT_EQ(codeOf("guild.donate", object({{"a", 1}, {"t", 1}})), NOT_IN_GUILD);
    found("Лисья нора");
    const int cash = profile()["cash"].asInt();
    // Each point of wealth costs 10 cash, so this would take a million.
    EXPECT_EQ(codeOf("guild.donate", object({{"a", 100000}, {"t", 1}})), Code::NotEnoughCash);
    const Value donated = send("guild.donate", object({{"a", 60}, {"t", 1}}));
    // The donation is credited twice: to the treasury, which upgrades spend, and to the giver's
    // own contribution.
    EXPECT_EQ(donated["guild"]["wealth"], 60);
    EXPECT_EQ(donated["info"]["contribution"], 60);
    EXPECT_EQ(profile()["cash"].asInt(), cash - 600);

    const auto upgrade = [&](int building) { return send("guild.upgrade", object({{"t", building}})); };
    EXPECT_EQ(Code{upgrade(1)["rc"].asInt()}, Code::NotAllowed);  // 500 are needed
    EXPECT_EQ(Code{upgrade(3)["rc"].asInt()}, Code::NotAllowed);  // the shrine is not open
    // Brings the treasury to 560. The upgrade takes 500 of it and leaves the 60 checked below.
    send("guild.donate", object({{"a", 500}, {"t", 1}}));
    const Value raised = upgrade(1);
    // The upgrade to level 2 opens building 3, the shrine, which was refused a moment ago and now
    // stands at level 1.
    EXPECT_EQ(raised["open_module"], 3);
    EXPECT_EQ(raised["guild"]["level"], 2);
    EXPECT_EQ(raised["guild"]["shrine_level"], 1);
    EXPECT_EQ(raised["guild"]["wealth"], 60);
    EXPECT_EQ(Code{upgrade(2)["rc"].asInt()}, Code::NotAllowed);  // the shop's step costs 400
}

TEST_F(Guild, ABadgeCostsWhatTheTableSaysWhateverTheRequestClaims) {
    found("Лисья нора");
    // The donation of 2500 costs 25000 cash at 10 a point, more than the test wants to leave to
    // the sample player's purse. It has to pay for the two upgrades to level 3.
    api::control("grant", object({{"reward", "cash,30000"}}));
    send("guild.donate", object({{"a", 2500}, {"t", 1}}));
    send("guild.upgrade", object({{"t", 1}}));
    send("guild.upgrade", object({{"t", 1}}));
    ASSERT_EQ(info()["guild"]["level"], 3);
    // The request claims a price, names and a bonus of its own. None of them may reach the guild:
    // the checks below expect the values of the server's table and the player's real nickname.
    const auto buy = [&](int badge) {
        return send("guild.buy_badge", object({{"bid", badge},
                                               {"cost", 0},
                                               {"badgeName", "<b>x</b>"},
                                               {"userName", "someone else"},
                                               {"memberAdd", 50}}));
    };
    EXPECT_EQ(Code{buy(5)["rc"].asInt()}, Code{21508});  // the badge needs level 4
    const int cash = profile()["cash"].asInt();
    const Value bought = buy(4);
    // Tells whether the guild had the badge before this purchase: false the first time, true when
    // it is bought again.
    EXPECT_FALSE(bought["badgeIsGotten"].asBool());
    EXPECT_EQ(profile()["cash"].asInt(), cash);  // a free badge
    EXPECT_TRUE(buy(4)["badgeIsGotten"].asBool());
    const Value guild = info()["guild"];
    // The table's bonus of 1 and not the 50 that the request claims.
    EXPECT_EQ(guild["member_increased_value"], 1);
    // Held in a variable, because the reference on the next line points into it and would not
    // survive a temporary reply.
    const Value events = info()["events"];
    const Value& last = events[events.size() - 1];
    EXPECT_EQ(last["param1"], "Клинки");
    EXPECT_EQ(last["param2"], profile()["nickname"]);
    // Only a badge the guild has bought can be worn, and number 7 is not among them.
    EXPECT_EQ(codeOf("guild.use_badge", object({{"id", 7}})), Code::NotAllowed);
    EXPECT_EQ(codeOf("guild.use_badge", object({{"id", 4}})), Code::Ok);
    EXPECT_EQ(info()["guild"]["used_badge_id"], 4);
}

TEST_F(Guild, ATechnologyWorksAsFarAsTheAcademyReachesAndOnlyInAGuild) {
    // Asks the server's player for the energy limit in force, with the effect of technologies
    // included, so that it can be compared before, during and after membership.
    const auto limit = [&] {
        int found = 0;
        withPlayer([&](Player& player) { found = player.energyRule().limit; });
        return found;
    };
    const int plain = limit();
    EXPECT_EQ(codeOf("guild.guild_tech_learn", object({{"t", 2}})), NOT_IN_GUILD);
    send("guild.apply", object({{"g", OPEN_GUILD}}));
    api::control("guild_accept", object({{"user_id", userId}}));
    EXPECT_EQ(codeOf("guild.guild_tech_learn", object({{"t", 2}})), Code::NotEnough);  // no contribution yet
    withPlayer([](Player& player) { player.state("guild_info")["contribution"] = 30; });
    // Costs 20 of the 30 contribution points, which leaves 10, and raises the energy limit by 3.
    const Value learnt = send("guild.guild_tech_learn", object({{"t", 2}}));
    EXPECT_EQ(learnt["guild_tech"]["level"], 1);
    EXPECT_EQ(learnt["contribution"], 10);
    EXPECT_EQ(limit(), plain + 3);
    EXPECT_EQ(codeOf("guild.guild_tech_learn", object({{"t", 2}})), Code::NotAllowed);  // the academy is level 1
    send("guild.quit");
    // Leaving the guild takes the bonus away at once, and the limit is back at its first value.
    EXPECT_EQ(limit(), plain);
}

// After a restart the game knows what the guild's own reply would tell it: the officers' applications, the events, the
// bosses and their notices, and the technologies that act on energy and cards at home.
TEST_F(Guild, TheAccountsLoadCarriesTheGuildsRecordsAsItsOwnReplyGivesThem) {
    const Value alone = send("user.get_all_infos");
    // The membership record is sent even without a guild, with id 0, while the guild's own records
    // are left out altogether instead of being sent empty.
    EXPECT_EQ(alone["ginfo"]["guild_id"], 0);
    for (const char* name : {"guild", "guild_events", "guild_bosses", "user_guild_techs"})
        EXPECT_FALSE(alone.isMember(name)) << name;

    ASSERT_EQ(codeOf("guild.create", object({{"n", "Лисья нора"}, {"t", 1}})), Code::Ok);
    const int mine = guildId();
    api::control("guild_apply", object({{"user_id", secondAccount()}, {"guild_id", mine}}));
    // Provides what the next two requests depend on: contribution to pay for the technology, an
    // academy that allows its first level, and a shrine high enough for a boss of level 2.
    withPlayer([](Player& player) {
        player.state("guild_info")["contribution"] = 30;
        guilds::requireGuild(player)["shrine_level"] = 3;
        guilds::requireGuild(player)["research_level"] = 1;
    });
    ASSERT_EQ(codeOf("guild.guild_tech_learn", object({{"t", 2}})), Code::Ok);
    ASSERT_EQ(codeOf("guild.guild_boss_active", object({{"a", 1}, {"f", 1}, {"l", 2}})), Code::Ok);

    const Value loaded = send("user.get_all_infos");
    const Value own = info();
    EXPECT_EQ(loaded["ginfo"], own["info"]);
    EXPECT_EQ(loaded["guild"], own["guild"]);
    // The same records go by other names in the two replies: the key in the full load comes first,
    // the key in the guild's reply second.
    const std::pair<const char*, const char*> names[] = {{"guild_app", "applications"},
                                                         {"guild_events", "events"},
                                                         {"guild_bosses", "bosses"},
                                                         {"guild_boss_kill_mxlvs", "killed_mxlvs"},
                                                         {"user_guild_boss_notify", "user_boss_notify"},
                                                         {"user_guild_techs", "user_techs"}};
    for (const auto& [inLoad, inInfo] : names) {
        // Must come before the comparison, since a key missing from both replies would give two
        // null values, which are equal.
        ASSERT_TRUE(loaded[inLoad].isArray()) << inLoad;
        EXPECT_EQ(loaded[inLoad], own[inInfo]) << inLoad;
    }
    // Equal lists could both be empty, so the ones that the set-up has filled are checked for
    // content. The list of kills is left out, because no boss was killed here.
    for (const char* name : {"guild_app", "guild_events", "guild_bosses", "user_guild_boss_notify", "user_guild_techs"})
        EXPECT_FALSE(loaded[name].empty()) << name;
    EXPECT_EQ(loaded["user_guild_techs"][0]["level"], 1);
}

}  // namespace
}  // namespace server
