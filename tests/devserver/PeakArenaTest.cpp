#include "tests/devserver/ServerTest.h"

namespace server {
namespace {

class PeakArenaTest : public ServerTest {
protected:
    PeakArenaTest() { logIn("veteran"); }
    static Code code(const Value& reply) { return Code{reply["rc"].asInt()}; }
};

TEST_F(PeakArenaTest, ANewcomerStandsAtTheFootAndIsOfferedThoseJustAboveHim) {
    const Value record = send("battle.generate_user_peak_arena")["userPeakArena"];
    ASSERT_TRUE(record.isMember("formation_3"));
    const Value listed = send("battle.get_peak_arena_opponents");
    ASSERT_EQ(code(listed), Code::Ok);
    const int rank = listed["rank"].asInt();
    EXPECT_EQ(rank, 25);
    std::vector<int> ranks;
    for (const Value& other : listed["opponents"]) {
        ranks.push_back(other["peak_arena_rank"].asInt());
        EXPECT_GT(other["peak_arena_badge"].asInt(), 0);
        EXPECT_NE(other["user_id"].asInt(), userId);
    }
    EXPECT_EQ(ranks, (std::vector<int>{20, 21, 22, 23, 24}));
    // The record comes along, paying what the foot of the ladder pays.
    EXPECT_EQ(listed["userPeakArena"]["reward"].asInt(), 80);
    EXPECT_EQ(listed["userPeakArena"]["formation_1"], record["formation_1"]);
}

TEST_F(PeakArenaTest, TheRankingRunsFromTheFirstPlaceAndPaysLessFurtherDown) {
    send("battle.generate_user_peak_arena");
    const Value ranking = send("battle.get_peak_arena_ranking_list")["rank_list"];
    ASSERT_EQ(ranking.size(), 25u);
    for (Json::ArrayIndex i = 0; i < ranking.size(); ++i) {
        EXPECT_EQ(ranking[i]["peak_arena_rank"].asInt(), int(i) + 1);
        if (i > 0) {
            EXPECT_LT(ranking[i]["peak_arena_badge"].asInt(), ranking[i - 1]["peak_arena_badge"].asInt());
        }
    }
    EXPECT_EQ(ranking[0]["peak_arena_badge"].asInt(), 200);
}

TEST_F(PeakArenaTest, OpponentsNeedTheArenaOpenAndTheWeeksBadgesStartAtNone) {
    EXPECT_EQ(send("battle.get_peak_arena_accumulated_badge")["reward_count"].asInt(), 0);
    send("battle.generate_user_peak_arena");
    EXPECT_EQ(send("battle.get_peak_arena_accumulated_badge")["reward_count"].asInt(), 0);

    logIn("novice");
    EXPECT_NE(code(send("battle.get_peak_arena_opponents")), Code::Ok);
    EXPECT_NE(code(send("battle.generate_user_peak_arena")), Code::Ok);
}

TEST_F(PeakArenaTest, ASwapExchangesWholeTeamsAndOneForTheFightAloneKeepsTheSavedOrder) {
    send("battle.generate_user_peak_arena");
    // Tell the teams apart by their abilities.
    withPlayer([](Player& player) {
        for (int team = 1; team <= 3; ++team) player.state("peak_arena")["ability_" + key(team)] = team * 100;
    });
    const auto abilities = [](const Value& record) {
        return std::vector<int>{record["ability_1"].asInt(), record["ability_2"].asInt(), record["ability_3"].asInt()};
    };

    const Value forFight =
        send("battle.swap_peak_arena_formation", object({{"tmpFormation", 1}, {"src", 1}, {"des", 2}}));
    EXPECT_EQ(abilities(forFight["userPeakArena"]), (std::vector<int>{200, 100, 300}));
    EXPECT_EQ(abilities(send("user.get_all_infos")["userPeakArena"]), (std::vector<int>{100, 200, 300}));

    const Value saved = send("battle.swap_peak_arena_formation", object({{"tmpFormation", 0}, {"src", 2}, {"des", 3}}));
    EXPECT_EQ(abilities(saved["userPeakArena"]), (std::vector<int>{100, 300, 200}));
    EXPECT_EQ(abilities(send("user.get_all_infos")["userPeakArena"]), (std::vector<int>{100, 300, 200}));

    EXPECT_NE(code(send("battle.swap_peak_arena_formation", object({{"src", 0}, {"des", 4}}))), Code::Ok);
}

}  // namespace
}  // namespace server
