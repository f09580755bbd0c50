/*
 * Covers the peak arena, where a player fields three teams and holds a place on a ladder of 25.
 * generate_user_peak_arena comes first in most tests, because the teams do not exist until it is
 * called. From then on there are two versions of them: the saved one, and a copy for the next
 * fight that requests with "tmpFormation" 1 change. Many tests compare the two through the full
 * load, which shows the saved teams. The others check the ladder, the badges paid as the clock
 * moves, and a challenge with its kept records.
 */
#include <set>

#include "devserver/core/Tables.h"
#include "tests/devserver/ServerTest.h"

namespace server {
namespace {

class PeakArenaTest : public ServerTest {
protected:
    PeakArenaTest() { logIn("veteran"); }
    // For a reply already in hand; codeOf would send the request itself.
    static Code code(const Value& reply) { return Code{reply["rc"].asInt()}; }
};

TEST_F(PeakArenaTest, ANewcomerStandsAtTheFootAndIsOfferedThoseJustAboveHim) {
    const Value record = send("battle.generate_user_peak_arena")["userPeakArena"];
    ASSERT_TRUE(record.isMember("formation_3"));
    const Value listed = send("battle.get_peak_arena_opponents");
    ASSERT_EQ(code(listed), Code::Ok);
    const int rank = listed["rank"].asInt();
    // The last of the 25 places on the ladder.
    EXPECT_EQ(rank, 25);
    std::vector<int> ranks;
    for (const Value& other : listed["opponents"]) {
        ranks.push_back(other["peak_arena_rank"].asInt());
        EXPECT_GT(other["peak_arena_badge"].asInt(), 0);
        EXPECT_NE(other["user_id"].asInt(), userId);
    }
    // The five places directly above 25, best first.
    EXPECT_EQ(ranks, (std::vector<int>{20, 21, 22, 23, 24}));
    // The record comes along, paying what the foot of the ladder pays.
    EXPECT_EQ(listed["userPeakArena"]["reward"].asInt(), 80);
    // The opponents' reply carries the stored teams and does not draw new ones.
    EXPECT_EQ(listed["userPeakArena"]["formation_1"], record["formation_1"]);
}

TEST_F(PeakArenaTest, TheRankingRunsFromTheFirstPlaceAndPaysLessFurtherDown) {
    send("battle.generate_user_peak_arena");
    const Value ranking = send("battle.get_peak_arena_ranking_list")["rank_list"];
    // The player counts among the 25. The size must hold before the entries are read by index.
    ASSERT_EQ(ranking.size(), 25u);
    for (Json::ArrayIndex i = 0; i < ranking.size(); ++i) {
        EXPECT_EQ(ranking[i]["peak_arena_rank"].asInt(), int(i) + 1);
        if (i > 0) {
            // Strictly less: no two places pay the same.
            EXPECT_LT(ranking[i]["peak_arena_badge"].asInt(), ranking[i - 1]["peak_arena_badge"].asInt());
        }
    }
    EXPECT_EQ(ranking[0]["peak_arena_badge"].asInt(), 200);
}

TEST_F(PeakArenaTest, OpponentsNeedTheArenaOpenAndTheWeeksBadgesStartAtNone) {
    // Asked before any teams exist, the count is 0 and not an error.
    EXPECT_EQ(send("battle.get_peak_arena_accumulated_badge")["reward_count"].asInt(), 0);
    send("battle.generate_user_peak_arena");
    EXPECT_EQ(send("battle.get_peak_arena_accumulated_badge")["reward_count"].asInt(), 0);

    // Requests after this act for the novice, to whom the arena is closed.
    logIn("novice");
    EXPECT_NE(code(send("battle.get_peak_arena_opponents")), Code::Ok);
    EXPECT_NE(code(send("battle.generate_user_peak_arena")), Code::Ok);
}

TEST_F(PeakArenaTest, ASwapExchangesWholeTeamsAndOneForTheFightAloneKeepsTheSavedOrder) {
    send("battle.generate_user_peak_arena");
    // Tell the teams apart by their abilities.
    withPlayer([](Player& player) {
        // Written straight into the stored state as 100, 200 and 300, so that the order of the
        // numbers tells which team stands where after a swap.
        for (int team = 1; team <= 3; ++team) player.state("peak_arena")["ability_" + key(team)] = team * 100;
    });
    const auto abilities = [](const Value& record) {
        return std::vector<int>{record["ability_1"].asInt(), record["ability_2"].asInt(), record["ability_3"].asInt()};
    };

    const Value forFight =
        send("battle.swap_peak_arena_formation", object({{"tmpFormation", 1}, {"src", 1}, {"des", 2}}));
    EXPECT_EQ(abilities(forFight["userPeakArena"]), (std::vector<int>{200, 100, 300}));
    // The load still gives the saved order, since the swap touched only the fight's copy.
    EXPECT_EQ(abilities(send("user.get_all_infos")["userPeakArena"]), (std::vector<int>{100, 200, 300}));

    const Value saved = send("battle.swap_peak_arena_formation", object({{"tmpFormation", 0}, {"src", 2}, {"des", 3}}));
    // The saved order 100, 200, 300 with teams 2 and 3 exchanged. Had the earlier swap leaked into
    // it, this would read 200, 300, 100.
    EXPECT_EQ(abilities(saved["userPeakArena"]), (std::vector<int>{100, 300, 200}));
    EXPECT_EQ(abilities(send("user.get_all_infos")["userPeakArena"]), (std::vector<int>{100, 300, 200}));

    // Teams are numbered 1 to 3, so both ends of this swap lie outside the range.
    EXPECT_NE(code(send("battle.swap_peak_arena_formation", object({{"src", 0}, {"des", 4}}))), Code::Ok);
}

TEST_F(PeakArenaTest, TeamsChangedForAFightNeverFoughtAreForgottenWhenTheGameStartsAgain) {
    send("battle.generate_user_peak_arena");
    withPlayer([](Player& player) {
        for (int team = 1; team <= 3; ++team) player.state("peak_arena")["ability_" + key(team)] = team * 100;
    });
    const auto abilities = [](const Value& reply) {
        const Value& record = reply["userPeakArena"];
        return std::vector<int>{record["ability_1"].asInt(), record["ability_2"].asInt(), record["ability_3"].asInt()};
    };
    // Leaves the fight's copy at 200, 100, 300 while the saved order stays 100, 200, 300.
    send("battle.swap_peak_arena_formation", object({{"tmpFormation", 1}, {"src", 1}, {"des", 2}}));

    // Closed and started again, the game knows of no order for a fight: the next fight's teams and a sync are the
    // saved ones, not the order left behind.
    send("user.get_all_infos");
    // Asks for the fight's teams; an order that outlived the load would show here as 200, 100,
    // 300.
    EXPECT_EQ(abilities(send("battle.get_user_peak_arena", object({{"tmpFormation", 1}}))),
              (std::vector<int>{100, 200, 300}));
    // A sync saves the fight's copy, so a forgotten order must not be written over the saved one
    // here.
    EXPECT_EQ(abilities(send("battle.sync_peak_arena_formation")), (std::vector<int>{100, 200, 300}));
}

TEST_F(PeakArenaTest, ThePlacePaysBadgesEveryEveningByMailAndTheWeeksBadgesPayGoldOnMondayMorning) {
    send("battle.generate_user_peak_arena");  // Wednesday noon, at the foot: place 25, 80 badges a day
    // The arena's own letters: the competitions that end meanwhile send theirs too.
    const auto box = [this] {
        Value arenas = array();
        const Value mails = send("mail.get_mails", object({{"max", 0}}))["mails"];
        // Type 63 is the evening's pay and type 64 the week's. Filtering keeps the counts below
        // free of other mails.
        for (const Value& mail : mails)
            if (mail["type"].asInt() == 63 || mail["type"].asInt() == 64) arenas.append(mail);
        return arenas;
    };
    const auto weekBadges = [this] { return send("battle.get_peak_arena_accumulated_badge")["reward_count"].asInt(); };
    // The body is JSON kept as text. One that cannot be parsed becomes a null value, so the
    // comparison fails instead of the test breaking off.
    const auto bodyOf = [](const Value& mail) { return parseJson(mail["body"].asString()).value_or(Value()); };

    // One second before 22:00: nothing may be paid or counted yet.
    stopClock(NOON + 10 * HOUR - 1);
    EXPECT_EQ(weekBadges(), 0);
    EXPECT_TRUE(box().empty());

    stopClock(NOON + 10 * HOUR);  // 22:00, "peak.arena_reward_time"
    // The week's count rises when the evening is settled, before the letter is claimed.
    EXPECT_EQ(weekBadges(), 80);
    Value mails = box();
    ASSERT_EQ(mails.size(), 1u);
    EXPECT_EQ(mails[0]["type"].asInt(), 63);
    // The hour is written as the number 2200, beside the place held at that time.
    EXPECT_EQ(bodyOf(mails[0]), object({{"time", 2200}, {"rank", 25}}));
    EXPECT_EQ(mails[0]["attachments"], array({object({{"type", 23}, {"value", 80}, {"amount", 1}})}));
    // The purse is separate from the week's count: it grows only when the letter is claimed, and
    // claiming does not raise the count again.
    const int badges = profile()["peak_badge"].asInt();
    send("mail.claim_mail", object({{"m", mails[0]["mail_id"]}}));
    EXPECT_EQ(profile()["peak_badge"].asInt(), badges + 80);
    EXPECT_EQ(weekBadges(), 80);  // paid once

    // Monday 5:00: four more evenings, then the week's 400 badges fall in the range 200-499, which pays 100 gold.
    stopClock(NOON + 4 * DAY + 17 * HOUR);
    // Wednesday noon plus 4 days and 17 hours is Monday 5:00. Five evenings at 80 make 400, and
    // settling them sets the count back to 0.
    EXPECT_EQ(weekBadges(), 0);
    mails = box();
    // Wednesday's letter, still in the box though claimed, four more evenings and the week's
    // letter.
    ASSERT_EQ(mails.size(), 6u);
    for (Json::ArrayIndex day = 1; day <= 4; ++day) EXPECT_EQ(mails[day]["type"].asInt(), 63) << day;
    EXPECT_EQ(mails[5]["type"].asInt(), 64);
    EXPECT_EQ(bodyOf(mails[5]), object({{"last_week_reward_count", 400}}));
    EXPECT_EQ(mails[5]["attachments"], array({object({{"type", 11}, {"value", 100}, {"amount", 1}})}));

    // Monday evening starts the new week's count.
    stopClock(NOON + 5 * DAY + 10 * HOUR);
    // Monday 22:00 adds one evening to a count that began again at 0, and one letter to the six.
    EXPECT_EQ(weekBadges(), 80);
    EXPECT_EQ(box().size(), 7u);
}

// Lists the cards by position and leaves out places holding 0, so two teams compare equal if their
// cards stand in the same order, wherever the gaps are.
std::vector<int> membersOf(const Value& team) {
    std::vector<int> members;
    for (int position = 1; position <= 6; ++position)
        if (const int id = team["slot" + key(position)].asInt(); id != 0) members.push_back(id);
    return members;
}

// Builds the "band" text for set_peak_arena_formation, always six numbers with 0 for an empty
// place: {7, 9} becomes "7,9,0,0,0,0". The list is taken by value because it is padded here.
std::string band(std::vector<int> members) {
    members.resize(6);
    std::string text;
    for (const int id : members) text += (text.empty() ? "" : ",") + std::to_string(id);
    return text;
}

TEST_F(PeakArenaTest, TheFirstTeamsShareNoCardAndKeepToFivePlacesAndTheSupplyCap) {
    const Value record = send("battle.generate_user_peak_arena")["userPeakArena"];
    // Kept across all three teams, so a card shared between two of them is found as well as one
    // repeated within a team.
    std::set<int> seen;
    for (int team = 1; team <= 3; ++team) {
        const Value& formation = record["formation_" + key(team)];
        const std::vector<int> members = membersOf(formation);
        ASSERT_FALSE(members.empty()) << team;
        // Of the six places, one is held free for a friend.
        EXPECT_LE(members.size(), 5u);
        int supply = 0;
        withPlayer([&](Player& player) {
            // The slots hold ids of the player's own cards; the supply belongs to the kind of
            // card, so each id is led through card_id to the table. The sum is limited per team,
            // by the player's level.
            for (const int id : members) supply += tables::card(player.cards().at(id)["card_id"].asInt())["supply"];
            EXPECT_LE(supply, tables::level(player.level())["supply_cap"]);
        });
        for (const int id : members) EXPECT_TRUE(seen.insert(id).second) << "card " << id << " stands twice";
        // The captain must be one of the team's own cards.
        EXPECT_NE(std::find(members.begin(), members.end(), formation["captain"].asInt()), members.end());
        // The free place holds no card.
        const int free = formation["friend_pos"].asInt();
        // Must hold before the number is used to name a slot.
        ASSERT_TRUE(free >= 1 && free <= 6);
        EXPECT_EQ(formation["slot" + key(free)].asInt(), 0);
    }
}

TEST_F(PeakArenaTest, TheOpponentsPageLeavesTheRecordToTheHallsDoor) {
    // Sent without generating the teams first, which is the point of this test: looking at
    // opponents must not draw them.
    const Value listed = send("battle.get_peak_arena_opponents");
    ASSERT_EQ(code(listed), Code::Ok);
    EXPECT_FALSE(listed.isMember("userPeakArena"));
    EXPECT_FALSE(send("user.get_all_infos").isMember("userPeakArena"));
    // Index 24 is place 25, the player himself. His entry may lack the cards or have an empty
    // list, but must not show a team that was never drawn.
    EXPECT_FALSE(send("battle.get_peak_arena_ranking_list")["rank_list"][24]["cards"][0].isArray() &&
                 send("battle.get_peak_arena_ranking_list")["rank_list"][24]["cards"][0].size() > 0);
    // There is no team yet whose captain could be set.
    EXPECT_NE(code(send("battle.set_peak_arena_captain",
                        object({{"formation_id", 1}, {"captain_id", 1}, {"tmpFormation", 0}}))),
              Code::Ok);
    EXPECT_TRUE(send("battle.generate_user_peak_arena")["userPeakArena"].isMember("formation_1"));
    // Others see the teams, captain first.
    const Value opponent = listed["opponents"][0];
    // One list of cards for each of the three teams.
    ASSERT_EQ(opponent["cards"].size(), 3u);
    EXPECT_GT(opponent["cards"][0].size(), 0u);
}

TEST_F(PeakArenaTest, ATeamTakesNoCardOfAnotherAndTheFightsCopyIsSyncedOrThrownAway) {
    const Value record = send("battle.generate_user_peak_arena")["userPeakArena"];
    const std::vector<int> first = membersOf(record["formation_1"]), second = membersOf(record["formation_2"]);
    // One card is dropped below, and the team must not become empty by it.
    ASSERT_GE(first.size(), 2u);
    // The second team with its last card replaced by one of the first team's. The size stays the
    // same, so the shared card is the fault that the request is refused for.
    std::vector<int> taken(second.begin(), second.end() - 1);
    taken.push_back(first.back());
    EXPECT_EQ(code(send("battle.set_peak_arena_formation",
                        object({{"formation_id", 2}, {"band", band(taken)}, {"tmpFormation", 0}}))),
              Code::BadRequest);

    // The fight's copy changes, the saved teams do not.
    const std::vector<int> fewer(first.begin(), first.end() - 1);
    // With "tmpFormation" 1 the reply shows the changed copy, while the load and the recovery
    // after it both give the full first team.
    const Value changed = send("battle.set_peak_arena_formation",
                               object({{"formation_id", 1}, {"band", band(fewer)}, {"tmpFormation", 1}}));
    EXPECT_EQ(membersOf(changed["userPeakArena"]["formation_1"]), fewer);
    EXPECT_EQ(membersOf(send("user.get_all_infos")["userPeakArena"]["formation_1"]), first);
    EXPECT_EQ(membersOf(send("battle.recover_user_peak_arena_band")["userPeakArena"]["formation_1"]), first);

    // Set once more, because the load and the recovery have dropped the copy, and the sync needs a
    // change to save.
    send("battle.set_peak_arena_formation", object({{"formation_id", 1}, {"band", band(fewer)}, {"tmpFormation", 1}}));
    send("battle.set_peak_arena_captain",
         object({{"formation_id", 1}, {"captain_id", fewer.back()}, {"tmpFormation", 1}}));
    const Value synced = send("battle.sync_peak_arena_formation")["userPeakArena"];
    EXPECT_EQ(membersOf(synced["formation_1"]), fewer);
    EXPECT_EQ(synced["formation_1"]["captain"].asInt(), fewer.back());
    // Recovering goes back to the saved teams. That it now gives the smaller team shows that the
    // sync really replaced them.
    EXPECT_EQ(membersOf(send("battle.recover_user_peak_arena_band")["userPeakArena"]["formation_1"]), fewer);
}

TEST_F(PeakArenaTest, AChallengeFightsItsRoundsInOneReplyUntilOneSideHasTwoAndIsKeptWithThem) {
    send("battle.generate_user_peak_arena");
    const Value listed = send("battle.get_peak_arena_opponents");
    // The last of the five offered, at place 24, just above the player's 25.
    const Value rival = listed["opponents"][4];
    // The reply answers two questions: "count" tells whether attacks are left, and "rank" whether
    // the places sent are still right. The second request names place 3 for a rival at 24, so its
    // "rank" is false.
    const Value confirmed = send("battle.confirm_peak_arena_fight",
                                 object({{"o", rival["user_id"]}, {"r", rival["peak_arena_rank"]}, {"rs", 25}}));
    EXPECT_TRUE(confirmed["count"].asBool());
    EXPECT_TRUE(confirmed["rank"].asBool());
    EXPECT_FALSE(
        send("battle.confirm_peak_arena_fight", object({{"o", rival["user_id"]}, {"r", 3}, {"rs", 25}}))["rank"]
            .asBool());

    const Value fight = send("battle.challenge_peak_arena_opponent", object({{"rank", rival["peak_arena_rank"]}}));
    ASSERT_EQ(code(fight), Code::Ok);
    const Json::ArrayIndex rounds = fight["battles"].size();
    // Two won rounds decide: a fight ends after 2 if one side takes both, otherwise after 3.
    ASSERT_TRUE(rounds == 2 || rounds == 3) << rounds;
    int won = 0;
    // Each comparison counts as 0 or 1, so this sums the rounds won.
    for (const Value& round : fight["battles"]) won += round["log"]["result"].asString() == "win";
    EXPECT_EQ(fight["won"].asBool(), won >= 2);
    // The last round decides.
    EXPECT_EQ(fight["battles"][rounds - 1]["log"]["result"].asString() == "win", fight["won"].asBool());
    // A win takes the rival's place 24; a defeat leaves the player at 25.
    EXPECT_EQ(fight["rank"].asInt(), fight["won"].asBool() ? 24 : 25);

    const Value kept = send("battle.get_defence_records", object({{"t", 11}}));
    ASSERT_EQ(kept["records"].size(), 1u);
    const Value& record = kept["records"][0];
    EXPECT_EQ(record["type"].asInt(), 11);
    // The whole challenge is kept as one record of type 11, whose own "records" hold an id for
    // each round.
    ASSERT_EQ(record["records"].size(), rounds);
    EXPECT_EQ(kept["opponents"][0]["user_id"], rival["user_id"]);
    // The rounds are not the ladder's.
    const Value ladder = send("battle.get_defence_records", object({{"t", 2}}))["records"];
    for (const Value& other : ladder) EXPECT_NE(other["record_id"], record["records"][0]);

    // A round is replayed by its own id in "r", together with the id of the challenge it belongs
    // to in "dr". Index 1 is there in any case, since no fight has fewer than two rounds.
    const Value replay =
        send("battle.replay_battle_record", object({{"r", record["records"][1]}, {"dr", record["record_id"]}}));
    EXPECT_EQ(replay["battle"], fight["battles"][1]);
    EXPECT_EQ(replay["opponent"]["user_id"], rival["user_id"]);
}

TEST_F(PeakArenaTest, WithoutAttacksLeftTheConfirmationSaysSoAndTheChallengeIsRefused) {
    send("battle.generate_user_peak_arena");
    // Uses up the day's attacks without fighting five times.
    withPlayer([](Player& player) { player.daily()["peak_arena_count"] = 5; });
    const Value rival = send("battle.get_peak_arena_opponents")["opponents"][0];
    EXPECT_FALSE(send("battle.confirm_peak_arena_fight",
                      object({{"o", rival["user_id"]}, {"r", rival["peak_arena_rank"]}}))["count"]
                     .asBool());
    // The challenge checks the attacks itself and does not rely on the player having asked for the
    // confirmation.
    EXPECT_EQ(code(send("battle.challenge_peak_arena_opponent", object({{"rank", rival["peak_arena_rank"]}}))),
              Code::NotAllowed);
}

}  // namespace
}  // namespace server
