/*
 * Plays campaign stages through the server's requests and checks what a run costs, what it pays
 * and when it may begin. The server keeps the run between requests, so a win takes them in order:
 * start, next(1), next(2), commit. The helpers wrap these requests and add the player's current
 * team to those that need it. Where play would reach a state too slowly, a case writes it into the
 * player with withPlayer or moves the clock with stopClock, then reads the effect from a reply or
 * a fresh profile.
 */
#include "devserver/game/Formation.h"
#include "tests/devserver/ServerTest.h"

namespace server {
namespace {

class CampaignTest : public ServerTest {
protected:
    CampaignTest() { logIn("veteran"); }

    // Asks for the formation anew on each call, so a changed team is picked up. The record keys
    // are joined with a comma after each one, the last included.
    Value withTeam(Value parameters) {
        std::string band;
        for (const int recordId : slotsOf(send("user.get_formation")["formation"])) band += key(recordId) + ",";
        merge(parameters, object({{"band", band}, {"fpos", 0}}));
        return parameters;
    }
    // The type comes from the stage's own row, so a caller names only the campaign and the stage
    // and the request agrees with the tables.
    Value start(int campaign, int stage) {
        const int type = tables::stage(campaign, stage)["type"];
        return send("campaign.start", withTeam(object({{"c", campaign}, {"s", stage}, {"t", type}, {"f", 0}})));
    }
    Value next(int wave) { return send("campaign.next", withTeam(object({{"e", wave}}))); }
    Value commit(bool quits = false) { return send("campaign.commit", object({{"isManualQuit", quits ? 1 : 0}})); }
    // The replies to start and next are dropped: only the commit's comes back, and the caller has
    // to check its code.
    Value win(int campaign, int stage) {
        start(campaign, stage);
        next(1);
        next(2);
        return commit();
    }
    static Code code(const Value& reply) { return Code{reply["rc"].asInt()}; }
};

TEST_F(CampaignTest, RequestsSentTwiceCostAndPayOnce) {
    const Value before = profile();
    const Value opening = start(2, 1);
    EXPECT_EQ(start(2, 1)["battle"], opening["battle"]);
    const Value second = next(1);
    EXPECT_EQ(next(1)["battle"], second["battle"]);
    next(2);
    const Value paid = commit();
    EXPECT_FALSE(paid["rewards"].empty());
    EXPECT_EQ(commit()["rewards"], paid["rewards"]);

    const Row& stage = tables::stage(2, 1);
    // The start, the first wave and the commit were each sent twice by now. A repeat that was
    // charged or paid again would show here as double the stage's amount.
    EXPECT_EQ(profile()["energy"].asInt(), before["energy"].asInt() - stage["energy"]);
    EXPECT_EQ(profile()["coin"].asInt(), before["coin"].asInt() + stage["coin"]);
    EXPECT_EQ(profile()["exp"].asInt(), before["exp"].asInt() + stage["exp"]);
}

// The home screen shows the legend's entry by a bit of the guide's flags that only the server sets: once the ladder
// opens, as the legend's challenger is the one with the most of its badges.
TEST_F(CampaignTest, TheLegendOpensWithTheLadder) {
    constexpr int LEGEND = 0x80;
    const auto flags = [this] {
        int bits = 0;
        withPlayer([&](Player& player) { bits = player.achievements()["newbie_flag"].asInt(); });
        return bits;
    };
    // Sets the 31 low bits except the legend's, which gives 0x7FFFFF7F. The bit can then only come
    // from the server, and no other missing flag plays a part.
    withPlayer([](Player& player) { player.achievements()["newbie_flag"] = 0x7FFFFFFF & ~LEGEND; });
    api::control("campaign_progress", object({{"user_id", userId}, {"c", 2}, {"s", 2}}));
    ASSERT_EQ(code(win(2, 2)), Code::Ok);
    EXPECT_EQ(flags() & LEGEND, 0);
    // The win at 2-2 left the bit clear and this one sets it, which pins the stage that opens the
    // ladder. The commit's update must carry the bit as well as the stored player.
    const Value opening = win(2, 3);
    ASSERT_EQ(code(opening), Code::Ok);
    EXPECT_EQ(flags() & LEGEND, LEGEND);
    EXPECT_EQ(opening["update"]["achievement"]["newbie_flag"].asInt() & LEGEND, LEGEND);
}

// The client empties its list when a commit does not bring one.
TEST_F(CampaignTest, ACommitRepeatsThePlayersBonds) {
    const Value bonds = send("user.get_all_infos")["partners"];
    ASSERT_FALSE(bonds.empty());
    start(2, 1);
    // Even a run that is quit, and so pays nothing, has to bring the whole list.
    EXPECT_EQ(commit(true)["partners"], bonds);
}

// A victory grows the bonds that the team gathers, a VIP's twice as fast, up to the experience of their last level.
TEST_F(CampaignTest, AVictoryGrowsTheBondsItsTeamGathersUpToTheirLastLevel) {
    const auto experience = [this](int bond) {
        const Value all = send("user.get_all_infos");
        for (const Value& entry : all["partners"])
            if (entry["partner_id"].asInt() == bond) return entry["exp"].asInt();
        // A bond missing from the list counts as one without experience.
        return 0;
    };
    const auto setVipUntil = [this](Time end) {
        withPlayer([end](Player& player) { player.profile()["vip_time"] = static_cast<Json::Int64>(end); });
    };
    // The team holds families 101, 102 and 103, all of "Three sparks" (1), and 101 of "Tag" (2), which also needs 105.
    setVipUntil(0);
    const int before = experience(1);
    start(2, 1);
    commit(true);
    EXPECT_EQ(experience(1), before);
    win(2, 1);
    EXPECT_EQ(experience(1), before + 1);
    setVipUntil(NOON + DAY);
    win(2, 1);
    // The plain win gave 1 and the VIP's win 2, so 3 in all. Bond 2 gets nothing, as the team
    // lacks one of its families.
    EXPECT_EQ(experience(1), before + 3);
    EXPECT_EQ(experience(2), 0);

    // Its four stars give it four levels, the last of which asks 150.
    withPlayer([](Player& player) { player.state("partners")["1"] = 149; });
    // The VIP time still runs, so one win from 149 would reach 151. The cap holds it at 150, and
    // the second win must not move it.
    win(2, 1);
    win(2, 1);
    EXPECT_EQ(experience(1), config::number("partner.lv4_exp"));
}

TEST_F(CampaignTest, OnlyAWholeRunThatIsNotQuitPays) {
    const int coins = profile()["coin"].asInt();
    start(2, 1);
    // Skipping the first wave is refused, and the run then pays nothing although the commit does
    // not say it was quit.
    EXPECT_EQ(code(next(2)), Code::BadRequest);
    EXPECT_TRUE(commit()["rewards"].empty());

    start(2, 1);
    next(1);
    next(2);
    EXPECT_EQ(code(next(3)), Code::BadRequest);
    // Both waves were fought this time, so the quit flag alone withholds the rewards.
    EXPECT_TRUE(commit(true)["rewards"].empty());
    EXPECT_EQ(profile()["coin"].asInt(), coins);
    EXPECT_EQ(send("campaign.get_ongoing")["campaign"], object());
}

TEST_F(CampaignTest, StagesOpenByProgressTimeAndEnergy) {
    // Only the first pair is spelled out: the braces after it have no type of their own for the
    // loop to deduce.
    for (const auto& [campaign, stage] : {std::pair{8, 5}, {104, 1}, {302, 3}, {204, 1}, {206, 1}, {401, 1}, {99, 1}})
        EXPECT_EQ(code(start(campaign, stage)), Code::NotAllowed) << campaign << "-" << stage;
    // Nothing but the clock changes between the refusal of 204-1 above and its start here.
    stopClock(NOON + DAY);
    EXPECT_EQ(code(start(204, 1)), Code::Ok);

    withPlayer([](Player& player) { player.changeEnergy(-player.profile()["energy"].asInt()); });
    EXPECT_EQ(code(start(2, 1)), Code::NotEnoughEnergy);
}

TEST_F(CampaignTest, WinsUseUpTheDailyLimit) {
    start(201, 1);
    commit(true);
    win(201, 1);
    // One entry stands for each win. The run that was quit left none, so it did not count towards
    // the limit of two.
    EXPECT_EQ(win(201, 1)["daily"]["elite_stages"], "201-1-3,201-1-3");
    EXPECT_EQ(code(start(201, 1)), Code::NotAllowed);
    stopClock(NOON + DAY);
    EXPECT_EQ(code(start(201, 1)), Code::Ok);
}

TEST_F(CampaignTest, TheFallenStayOutUntilRevivedAtARisingPrice) {
    const int captain = send("user.get_formation")["formation"]["captain"].asInt();
    const auto fell = [&] {
        // The largest wound there is puts the captain out whatever his health.
        withPlayer([&](Player& player) { player.state("run")["condition"]["wounds"][key(captain)] = INT_MAX; });
    };
    const auto revive = [&] { return send("campaign.resurrect", object({{"r", captain}}))["coin"].asInt(); };
    const int coins = profile()["coin"].asInt();
    const unsigned teamSize = start(2, 1)["battle"]["attacker"]["units"].size();

    fell();
    EXPECT_EQ(next(1)["battle"]["attacker"]["units"].size(), teamSize - 1);
    // The first revival costs 20. Asking again while he stands is free, and after the second fall
    // the price is 40, so 60 in all.
    EXPECT_EQ(revive(), coins - 20);
    EXPECT_EQ(revive(), coins - 20);
    fell();
    EXPECT_EQ(revive(), coins - 60);
    EXPECT_EQ(next(2)["battle"]["attacker"]["units"].size(), teamSize);
}

}  // namespace
}  // namespace server
