/*
 * Plays the veteran's arena fights through the battle actions and checks ranks, badges, the
 * defence team, the fight records and the bonds. Teams travel as a band, the text of card record
 * ids by slot, which bandOf builds from what slotsOf reads out of a formation. The player starts
 * at rank 25, and a won challenge against a higher place moves him up to it. Where a test needs a
 * loss, api::control arranges it for a number of fights beforehand.
 */
#include <map>

#include "devserver/game/Formation.h"
#include "tests/devserver/ServerTest.h"

namespace server {
namespace {

class ArenaTest : public ServerTest {
protected:
    // GoogleTest builds a new fixture for each test, so each one starts with its own login as the
    // veteran.
    ArenaTest() { logIn("veteran"); }

    static std::string bandOf(const std::vector<int>& slots) {
        std::string band;
        // Empty slots stay in as zeros, because the position is the slot: 5, 0 and 7 give "5,0,7".
        for (const int recordId : slots) band += (band.empty() ? "" : ",") + key(recordId);
        return band;
    }
    // captainSlot counts from 1; 0 names no slot and keeps the captain.
    Value setDefence(const std::vector<int>& slots, int captainSlot) {
        return send("battle.set_arena_defence_band", object({{"b", bandOf(slots)}, {"c", captainSlot}}));
    }
    // Type 2 selects the ladder's records; the peak arena's are asked for with 11.
    Value records() { return send("battle.get_defence_records", object({{"t", 2}})); }
    static Code code(const Value& reply) { return Code{reply["rc"].asInt()}; }
};

TEST_F(ArenaTest, TheLadderShowsThePlayerAmongTheRanksAboveHim) {
    const Value entered = send("battle.init_user_arena");
    ASSERT_EQ(code(entered), Code::Ok);
    const Value listed = send("battle.get_opponents");
    const int rank = listed["rank"].asInt();
    EXPECT_EQ(rank, 25);
    std::vector<int> ranks;
    for (const Value& other : listed["opponents"]) ranks.push_back(other["rank"].asInt());
    // Six places above the player, and his own row last.
    EXPECT_EQ(ranks, (std::vector<int>{19, 20, 21, 22, 23, 24, 25}));
    EXPECT_EQ(listed["opponents"][6]["user_id"].asInt(), userId);

    const Value ranking = send("battle.get_ranking_list")["users"];
    ASSERT_EQ(ranking.size(), 25u);
    for (Json::ArrayIndex i = 0; i < ranking.size(); ++i) EXPECT_EQ(ranking[i]["rank"].asInt(), int(i) + 1);
}

TEST_F(ArenaTest, EachRowOffersWhatAVictoryPaysAndAHigherPlacePaysMore) {
    send("battle.init_user_arena");
    const auto offers = [this] {
        std::map<int, int> badges;
        const Value listed = send("battle.get_opponents");
        for (const Value& other : listed["opponents"]) badges[other["rank"].asInt()] = other["badge"].asInt();
        return badges;
    };
    // The player's own row, at 25, offers what a victory pays there; a player above, what his place pays.
    EXPECT_EQ(offers(), (std::map<int, int>{{19, 40}, {20, 40}, {21, 20}, {22, 20}, {23, 20}, {24, 20}, {25, 20}}));

    const std::string band = bandOf(slotsOf(send("user.get_all_infos")["formation"]));
    const auto challenge = [&](int rank) { return send("battle.challenge", object({{"r", rank}, {"band", band}})); };
    const auto badges = [this] { return profile()["badge"].asInt(); };
    api::control("lose", object({{"user_id", userId}, {"fights", 1}}));
    int before = badges();
    // A lost challenge pays 5, not the 40 that the row offers, and leaves the player where he was.
    EXPECT_EQ(challenge(19)["badge"].asInt(), 5);
    EXPECT_EQ(badges(), before + 5);

    before = badges();
    const Value won = challenge(19);
    ASSERT_EQ(won["battle"]["log"]["result"].asString(), "win");
    EXPECT_EQ(won["badge"].asInt(), 40);
    // The win moves the player from 25 to 19, and the place he wins sets the pay: 40, not the 20
    // of his old one.
    EXPECT_EQ(badges(), before + 40);
    // Now at 19, beating a player below keeps that place and pays what it pays.
    EXPECT_EQ(offers(), (std::map<int, int>{
                            {13, 40}, {14, 40}, {15, 40}, {16, 40}, {17, 40}, {18, 40}, {19, 40}, {20, 40}, {21, 40}}));
}

TEST_F(ArenaTest, TheDefenceStartsAsTheMainTeamAndKeepsItsCaptainUnlessASlotIsNamed) {
    const Value entered = send("battle.init_user_arena");
    const Value defence = entered["defence_formation"]["formation"];
    const std::vector<int> main = slotsOf(send("user.get_all_infos")["formation"]);
    EXPECT_EQ(slotsOf(defence), main);
    EXPECT_GT(entered["ability"].asInt(), 0);
    const int captain = defence["captain"].asInt();

    std::vector<int> swapped = main;
    // Reversing the slots moves the cards, so an unchanged captain shows that he is kept as a card
    // and not as a slot.
    std::reverse(swapped.begin(), swapped.end());
    const Value kept = setDefence(swapped, 0);
    ASSERT_EQ(code(kept), Code::Ok);
    EXPECT_EQ(slotsOf(kept["defence_formation"]["formation"]), swapped);
    EXPECT_EQ(kept["defence_formation"]["formation"]["captain"].asInt(), captain);

    int other = 0;
    int otherSlot = 0;
    // Picks the last filled slot whose card is not the captain; otherSlot is one more than the
    // index because captain slots count from 1.
    for (int slot = 0; slot < SLOT_COUNT; ++slot)
        if (swapped[slot] != 0 && swapped[slot] != captain) other = swapped[slot], otherSlot = slot + 1;
    ASSERT_NE(other, 0);
    EXPECT_EQ(setDefence(swapped, otherSlot)["defence_formation"]["formation"]["captain"].asInt(), other);

    // Refusals change nothing.
    const struct {
        std::vector<int> slots;
        int captainSlot;
        Code code;
    } refused[] = {
        {{999999, 0, 0, 0, 0, 0}, 0, Code::BadRequest},
        {{0, 0, 0, 0, 0, 0}, 0, Code::BadRequest},
        {{main[0], main[0], 0, 0, 0, 0}, 0, Code::BadRequest},
        {swapped, 7, Code::BadRequest},
    };
    // The rows are a card the player does not own, an empty team, the same card twice, and a
    // captain slot past the sixth.
    for (const auto& [slots, captainSlot, expected] : refused)
        EXPECT_EQ(code(setDefence(slots, captainSlot)), expected) << bandOf(slots) << " " << captainSlot;
    // Entering the arena again reads the stored defence; it does not put the main team back.
    const Value after = send("battle.init_user_arena")["defence_formation"]["formation"];
    EXPECT_EQ(slotsOf(after), swapped);
    EXPECT_EQ(after["captain"].asInt(), other);
}

TEST_F(ArenaTest, TheDefenceComesWithTheAccountAndItsCardsCannotBeSold) {
    const Value all = send("user.get_all_infos");
    const std::vector<int> main = slotsOf(all["formation"]);
    // The veteran was challenged before he set a defence of his own: his main team stood in for it, and stays.
    EXPECT_EQ(slotsOf(all["defence_formation"]["formation"]), main);
    std::vector<int> spare;
    for (const Value& card : all["mcards"]) {
        const int recordId = card["record_id"].asInt();
        // Only cards outside the main team and not locked will do, so that the defence is the one
        // reason left for a refused sale.
        if (std::find(main.begin(), main.end(), recordId) == main.end() && !card["locked"].asBool())
            spare.push_back(recordId);
    }
    ASSERT_GE(spare.size(), 2u);
    std::vector<int> defence = main;
    *std::find_if(defence.begin(), defence.end(), [](int id) { return id != 0; }) = spare[0];
    ASSERT_EQ(code(setDefence(defence, 0)), Code::Ok);

    EXPECT_EQ(slotsOf(send("user.get_all_infos")["defence_formation"]["formation"]), defence);
    const auto sell = [this](int recordId) {
        // In rids a card of mcards is written as m and its record id.
        return code(send("inventory.sell", object({{"rids", "m" + key(recordId)}})));
    };
    EXPECT_EQ(sell(spare[0]), Code::NotAllowed);
    EXPECT_EQ(sell(spare[1]), Code::Ok);
    std::vector<int> owned;
    const Value after = send("user.get_all_infos");
    for (const Value& card : after["mcards"]) owned.push_back(card["record_id"].asInt());
    EXPECT_NE(std::find(owned.begin(), owned.end(), spare[0]), owned.end());
    EXPECT_EQ(std::find(owned.begin(), owned.end(), spare[1]), owned.end());
}

TEST_F(ArenaTest, AFightIsRecordedForBothSidesAndReadOnceReplayed) {
    // The veteran comes with three records of fights in which he was the challenged side, none of
    // them read, the newest first.
    const Value before = records();
    ASSERT_EQ(before["records"].size(), 3u);
    ASSERT_EQ(before["opponents"].size(), 3u);
    for (const Value& record : before["records"]) {
        EXPECT_FALSE(record["is_attacker"].asBool());
        EXPECT_FALSE(record["is_read"].asBool());
        EXPECT_EQ(record["rank_to"].asInt(), 0);
    }
    EXPECT_GT(before["records"][0]["time_stamp"].asInt(), before["records"][1]["time_stamp"].asInt());
    // The account's load brings them too, for the red dots of a place lost meanwhile.
    const Value loaded = send("user.get_all_infos");
    EXPECT_EQ(loaded["battle_records"], before["records"]);
    EXPECT_EQ(loaded["peak_battle_records"], send("battle.get_defence_records", object({{"t", 11}}))["records"]);

    // The list starts six places above the player, so its first row is the holder of rank 19,
    // challenged next.
    const int defender = send("battle.get_opponents")["opponents"][0]["user_id"].asInt();
    const Value fought = send("battle.challenge",
                              object({{"r", 19}, {"band", bandOf(slotsOf(send("user.get_all_infos")["formation"]))}}));
    ASSERT_EQ(code(fought), Code::Ok);
    // The outcome is taken from the reply, and the record must agree with it: a win moves the
    // player from 25 to 19, a loss leaves him at 25.
    const bool won = fought["battle"]["log"]["result"].asString() == "win";

    const Value newest = records()["records"][0];
    EXPECT_TRUE(newest["is_attacker"].asBool());
    EXPECT_EQ(newest["won"].asBool(), won);
    EXPECT_EQ(newest["rank_from"].asInt(), 25);
    EXPECT_EQ(newest["rank_to"].asInt(), won ? 19 : 25);
    EXPECT_EQ(records()["opponents"][0]["user_id"].asInt(), defender);
    const int id = newest["record_id"].asInt();
    // The record lists the ids of its fights, here just its own; such an id is sent as dr next to
    // the record's r.
    ASSERT_EQ(newest["records"], array({id}));

    const Value detail =
        send("battle.get_defence_record_detail", object({{"r", key(id)}, {"dr", id}}))["record_details"];
    ASSERT_EQ(detail.size(), 1u);
    EXPECT_EQ(detail[0]["player1"].asInt(), userId);
    EXPECT_EQ(detail[0]["won"].asInt(), won ? 2 : 0);
    EXPECT_FALSE(detail[0]["legion1"]["units"].empty());
    EXPECT_EQ(code(send("battle.get_defence_record_detail", object({{"r", "999999"}, {"dr", 1}}))), Code::BadRequest);

    // Replaying marks this record as read and leaves its neighbour unread.
    EXPECT_EQ(code(send("battle.replay_battle_record", object({{"r", id}, {"dr", id}}))), Code::Ok);
    EXPECT_TRUE(records()["records"][0]["is_read"].asBool());
    EXPECT_FALSE(records()["records"][1]["is_read"].asBool());

    // A replay ends as the record says, for the attacker and for the defender alike, with his own team below.
    const auto replay = [&](const Value& record) {
        return send("battle.replay_battle_record", object({{"r", record["record_id"]}, {"dr", record["record_id"]}}));
    };
    // His own units from this fight are the measure: each replay must show them under the same
    // key, also when he was the one challenged.
    const Value own = replay(newest)["battle"]["attacker"]["units"];
    const Value all = records()["records"];
    ASSERT_GT(all.size(), 1u);
    for (const Value& record : all) {
        SCOPED_TRACE(record["record_id"].asInt());
        const Value battle = replay(record)["battle"];
        EXPECT_EQ(battle["log"]["result"].asString(), record["won"].asBool() ? "win" : "lose");
        EXPECT_EQ(battle["attacker"]["units"], own);
    }
}

TEST_F(ArenaTest, ALossArrangedByControlCostsOnlyTheFightsItNames) {
    send("battle.init_user_arena");
    send("battle.get_opponents");
    const std::string band = bandOf(slotsOf(send("user.get_all_infos")["formation"]));
    const auto challenge = [&](int rank) {
        const Value fought = send("battle.challenge", object({{"r", rank}, {"band", band}}));
        EXPECT_EQ(code(fought), Code::Ok);
        return fought["battle"]["log"]["result"].asString() == "win";
    };
    // Two losses are arranged, so the first two challenges fail and keep rank 25; the third is
    // fought without that and takes 24.
    api::control("lose", object({{"user_id", userId}, {"fights", 2}}));
    EXPECT_FALSE(challenge(24));
    EXPECT_FALSE(challenge(24));
    EXPECT_EQ(send("battle.get_opponents")["rank"].asInt(), 25);
    EXPECT_TRUE(challenge(24));
    EXPECT_EQ(send("battle.get_opponents")["rank"].asInt(), 24);
}

TEST_F(ArenaTest, OnlyAWonFightGrowsTheBondsItsTeamGathers) {
    send("battle.init_user_arena");
    // vip_time is set to zero before the bond is measured, so the gain of 1 checked below is that
    // of a player without it.
    withPlayer([](Player& player) { player.profile()["vip_time"] = 0; });
    // Finds the exp of partner 1 in a reply; a bond that is not listed counts as 0.
    const auto threeSparks = [](const Value& reply) {
        for (const Value& entry : reply["partners"])
            if (entry["partner_id"].asInt() == 1) return entry["exp"].asInt();
        return 0;
    };
    const Value all = send("user.get_all_infos");
    const std::string band = bandOf(slotsOf(all["formation"]));
    send("battle.get_opponents");
    api::control("lose", object({{"user_id", userId}, {"fights", 1}}));
    const Value lost = send("battle.challenge", object({{"r", 24}, {"band", band}}));
    // The total was read before both fights: the loss must leave it as it was, the win add exactly
    // 1.
    EXPECT_EQ(threeSparks(lost), threeSparks(all));
    const Value won = send("battle.challenge", object({{"r", 24}, {"band", band}}));
    ASSERT_EQ(won["battle"]["log"]["result"].asString(), "win");
    EXPECT_EQ(threeSparks(won), threeSparks(all) + 1);
}

TEST_F(ArenaTest, FightsForgottenGiveBackThePlacesAndRecordsOfTheMark) {
    send("battle.init_user_arena");
    send("battle.generate_user_peak_arena");
    // The pair holds the ladder first and the peak arena second, so one comparison covers both.
    const auto ranks = [this] {
        return std::pair(send("battle.get_opponents")["rank"].asInt(),
                         send("battle.get_peak_arena_opponents")["rank"].asInt());
    };
    const auto recordCounts = [this] {
        return std::pair(records()["records"].size(),
                         send("battle.get_defence_records", object({{"t", 11}}))["records"].size());
    };
    const auto placesBefore = ranks();
    const auto recordsBefore = recordCounts();
    // With six rows above the player, index 5 is the one just above him, whose place the ladder
    // fight takes.
    const int holder = send("battle.get_opponents")["opponents"][5]["user_id"].asInt();
    // The mark has to be set before the fights, since fights_forget goes back to it.
    api::control("fights_mark", object({{"user_id", userId}}));

    const Value ladder = send(
        "battle.challenge",
        object({{"r", placesBefore.first - 1}, {"band", bandOf(slotsOf(send("user.get_all_infos")["formation"]))}}));
    ASSERT_EQ(code(ladder), Code::Ok);
    // Row 4 is the rival one place above the player, as the rank check below confirms.
    const Value rival = send("battle.get_peak_arena_opponents")["opponents"][4];
    ASSERT_EQ(code(send("battle.challenge_peak_arena_opponent", object({{"rank", rival["peak_arena_rank"]}}))),
              Code::Ok);
    // Both were won, so that there is a place to give back.
    ASSERT_EQ(ranks(), std::pair(placesBefore.first - 1, placesBefore.second - 1));
    ASSERT_NE(recordCounts(), recordsBefore);

    api::control("fights_forget", object({{"user_id", userId}}));
    EXPECT_EQ(ranks(), placesBefore);
    EXPECT_EQ(recordCounts(), recordsBefore);
    // The beaten opponent must get his place back too, not just the player.
    EXPECT_EQ(send("battle.get_opponents")["opponents"][5]["user_id"].asInt(), holder);
}

}  // namespace
}  // namespace server
