/*
 * Drives the server's dreamland actions as whole requests from a logged-in account and checks both
 * the replies and what the player's record holds afterwards. Requests go through send, or codeOf
 * where only the return code matters, while withPlayer looks straight into the stored player and
 * api::control sets up progress without playing for it. The steps of a test build on each other:
 * attempts spent, stages passed and teams saved by one request decide how the next is answered, so
 * their order is part of what is tested.
 */
#include "tests/devserver/ServerTest.h"

namespace server {
namespace {

class Dreamland : public ServerTest {
protected:
    Dreamland() { logIn("veteran"); }

    // Keeps the order of the reply, so a comparison with the result checks the order of the
    // windows as well as their ids.
    static std::vector<int> openIds(const Value& campaigns) {
        std::vector<int> ids;
        for (const Value& window : campaigns) ids.push_back(window["campaign_id"].asInt());
        return ids;
    }
    // Goes from the player's record id to the card id and from there to the card's table row. The
    // number is a set of bits, which is why callers test it with & and not with ==.
    int professionOf(int recordId) {
        int profession = 0;
        withPlayer([&](Player& player) {
            profession = tables::card(player.cards().at(recordId)["card_id"].asInt())["profession"];
        });
        return profession;
    }
};

TEST_F(Dreamland, EachDayOpensItsOwnDreamlandsForTheWholeDay) {
    // The first day opens 401 and 403, the next 402 and 404, and the day four days after the first
    // opens all of them.
    const std::pair<Time, std::vector<int>> days[] = {
        {NOON, {401, 403}}, {NOON + DAY, {402, 404}}, {NOON + 4 * DAY, {401, 402, 403, 404}}};
    for (const auto& [time, ids] : days) {
        stopClock(time);
        const Value campaigns = send("campaign.get_dreamland_campaigns")["campaigns"];
        EXPECT_EQ(openIds(campaigns), ids) << time;
        // A window starts with the day and ends one before the next day's start, so the end itself
        // still belongs to the day. Noon lies inside it, which shows that the times come from the
        // day and not from the moment of asking.
        EXPECT_EQ(campaigns[0]["start_time"].asInt64(), startOfDay(time));
        EXPECT_EQ(campaigns[0]["end_time"].asInt64(), startOfDay(time) + DAY - 1);
    }
    // The clock still stands at the last of the days above, so the load has to list all four ids.
    EXPECT_EQ(openIds(send("user.get_all_infos")["campaigns"]), (std::vector<int>{401, 402, 403, 404}));
}

TEST_F(Dreamland, TheFirstTeamsKeepOutTheBarredProfessionAndStay) {
    // Logging in makes no teams: the member is empty until they are asked for, which makes the
    // next request the one that creates them.
    EXPECT_EQ(send("user.get_all_infos")["dreamland"].size(), 0u);
    const Value dreamland = send("user.generate_dreamland_data")["dreamland"];
    ASSERT_EQ(dreamland["formation"].size(), 4u);
    // Each dreamland is paired with the profession bit it bars. For 402 that is 1: a card of
    // profession 1 gives 1 & 1 = 1 and fails the check below, while one of profession 4 gives 4 &
    // 1 = 0 and passes.
    const std::pair<const char*, int> barred[] = {{"401", 4}, {"402", 1}, {"403", 8}, {"404", 2}};
    for (const auto& [campaign, profession] : barred) {
        const Value& team = dreamland["formation"][campaign];
        int members = 0;
        for (int slot = 1; slot <= 6; ++slot) {
            const int recordId = team["slot" + std::to_string(slot)].asInt();
            // Zero marks an empty slot, and there is no card to look up for it.
            if (recordId == 0) continue;
            ++members;
            EXPECT_EQ(professionOf(recordId) & profession, 0) << campaign;
        }
        // A team with nobody in it would pass the loop above without a single check.
        EXPECT_GT(members, 0) << campaign;
        EXPECT_NE(team["captain"].asInt(), 0) << campaign;
        EXPECT_GT(dreamland["ability"][campaign].asInt(), 0) << campaign;
    }
    // Asking again changes nothing, and the load hands the same teams out.
    EXPECT_EQ(send("user.generate_dreamland_data")["dreamland"], dreamland);
    EXPECT_EQ(send("user.get_all_infos")["dreamland"], dreamland);
}

TEST_F(Dreamland, AMopUpPaysAPassedStageOnOneOfTheDaysAttempts) {
    // Sent four times in this test with different answers: refused before the stage is passed,
    // paid twice, then refused again.
    const Value stage2 = object({{"campaign", 401}, {"stage", 2}, {"type", 6}});
    EXPECT_EQ(codeOf("campaign.dreamland_mopup", stage2), Code::NotAllowed);
    // Progress of 2 is what lets stage 2 be mopped up, while stage 3 is still refused below.
    api::control("dreamland_progress", object({{"c", 401}, {"s", 2}}));
    EXPECT_EQ(codeOf("campaign.dreamland_mopup", object({{"campaign", 401}, {"stage", 2}, {"type", 1}})),
              Code::BadRequest);
    EXPECT_EQ(codeOf("campaign.dreamland_mopup", object({{"campaign", 401}, {"stage", 3}, {"type", 6}})),
              Code::NotAllowed);

    // Read after the refusals and before the first paid mop-up, so both later sums count from
    // here.
    const int moon = profile()["moon"].asInt();
    const Value reply = send("campaign.dreamland_mopup", stage2);
    ASSERT_EQ(reply["rc"], 0);
    EXPECT_EQ(reply["rewards"][0]["type"].asInt(), 22);
    EXPECT_EQ(reply["user"]["moon"].asInt(), moon + 35);
    // Attempts are counted for each dreamland under its own id.
    EXPECT_EQ(reply["daily"]["dreamland_count"]["401"].asInt(), 1);
    ASSERT_EQ(send("campaign.dreamland_mopup", stage2)["rc"], 0);
    // The limit of the day is spent, and a refusal changes nothing.
    EXPECT_EQ(codeOf("campaign.dreamland_mopup", stage2), Code::NotAllowed);
    // Two paid mop-ups at 35 each make 70; the refused third adds nothing.
    EXPECT_EQ(profile()["moon"].asInt(), moon + 70);
}

TEST_F(Dreamland, ATeamTakesNoBarredCardAndKeepsItsCaptainInIt) {
    // No request to generate the teams comes first, so asking for one formation must be enough to
    // get a team with an ability.
    const Value first = send("user.get_dreamland_formation", object({{"campaign_id", 402}}));
    ASSERT_EQ(first["rc"], 0);
    EXPECT_GT(first["ability"].asInt(), 0);
    EXPECT_EQ(codeOf("user.get_dreamland_formation", object({{"campaign_id", 7}})), Code::BadRequest);

    int barred = 0, allowed = 0;
    withPlayer([&](Player& player) {
        for (const Value& card : player.cards()) {
            // Bit 1 is the profession that 402 bars. Each find overwrites the one before, so the
            // last card of either sort is used, and 0 is left if there is none.
            const bool isBarred = (tables::card(card["card_id"].asInt())["profession"] & 1) != 0;
            (isBarred ? barred : allowed) = card["record_id"].asInt();
        }
    });
    ASSERT_NE(barred, 0);
    ASSERT_NE(allowed, 0);
    // A band is six record ids separated by commas, with 0 for an empty slot: band(12) gives
    // "12,0,0,0,0,0".
    const auto band = [](int recordId) { return std::to_string(recordId) + ",0,0,0,0,0"; };
    EXPECT_EQ(codeOf("user.set_dreamland_formation", object({{"campaign_id", 402}, {"band", band(barred)}})),
              Code::NotAllowed);
    const Value set =
        send("user.set_dreamland_formation", object({{"campaign_id", 402}, {"band", band(allowed)}, {"fpos", 3}}));
    ASSERT_EQ(set["rc"], 0);
    const Value& team = set["dreamland"]["formation"]["402"];
    EXPECT_EQ(team["slot1"].asInt(), allowed);
    // The request names no captain, so the place must go to the only card in the team.
    EXPECT_EQ(team["captain"].asInt(), allowed);
    // The request sent fpos 3, yet the saved position is 0.
    EXPECT_EQ(team["friend_pos"].asInt(), 0);

    // The barred card was refused above and so is not in the team, and only a member can be
    // captain.
    EXPECT_EQ(codeOf("user.set_dreamland_captain", object({{"campaign_id", 402}, {"captain", barred}})),
              Code::BadRequest);
    const Value captain = send("user.set_dreamland_captain", object({{"campaign_id", 402}, {"captain", allowed}}));
    // Naming the captain who already leads leaves the ability as it was when the band was set.
    EXPECT_EQ(captain["ability"], set["dreamland"]["ability"]["402"]);
}

// A hero broken down while he stands in a dreamland's team leaves it, and the dreamland's next fight goes ahead without
// him; his place as captain passes to the first card left.
TEST_F(Dreamland, AHeroWhoIsGoneLeavesTheDreamlandsTeams) {
    const std::string kept =
        send("user.get_dreamland_formation", object({{"campaign_id", 401}}))["formation"]["slot1"].asString();
    // Cards in use are left out, since the chosen one has to be broken down later.
    std::vector<int> free;
    withPlayer([&](Player& player) {
        for (const Value& card : player.cards())
            if (!isCardInUse(player, card)) free.push_back(card["record_id"].asInt());
    });
    int gone = 0;
    // A free card may still be refused, for example when its profession is barred from 401, so
    // they are tried in turn until the server accepts one beside the kept card.
    for (const int recordId : free) {
        const Value set = send("user.set_dreamland_formation",
                               object({{"campaign_id", 401}, {"band", key(recordId) + "," + kept + ",0,0,0,0"}}));
        if (set["rc"].asInt() == 0) {
            gone = recordId;
            break;
        }
    }
    ASSERT_NE(gone, 0);
    // Makes the card that will go the captain, so that its loss has to hand the captaincy on.
    ASSERT_EQ(send("user.set_dreamland_captain", object({{"campaign_id", 401}, {"captain", gone}}))["rc"], 0);
    const int ability = send("user.get_dreamland_formation", object({{"campaign_id", 401}}))["ability"].asInt();

    ASSERT_EQ(codeOf("card.card_breakdown", object({{"rid", gone}, {"type", 3}})), Code::Ok);
    const Value after = send("user.get_dreamland_formation", object({{"campaign_id", 401}}));
    // The slot is emptied and the others do not move up: the kept card stays in slot 2.
    EXPECT_EQ(after["formation"]["slot1"].asInt(), 0);
    EXPECT_EQ(after["formation"]["slot2"].asString(), kept);
    EXPECT_EQ(after["formation"]["captain"].asString(), kept);
    EXPECT_LT(after["ability"].asInt(), ability);
    const Value start = send("campaign.start_dreamland_campaign",
                             object({{"c", 401}, {"s", 1}, {"t", 6}, {"band", "0," + kept + ",0,0,0,0"}}));
    EXPECT_EQ(start["rc"], 0);
}

TEST_F(Dreamland, ARunFightsEachWaveAndAWinPassesTheStageForMoonCoins) {
    // Builds the parameters of a start in 401, where only the stage number differs.
    const auto stage = [](int number) { return object({{"c", 401}, {"s", number}, {"t", 6}}); };
    EXPECT_EQ(codeOf("campaign.start_dreamland_campaign", stage(2)), Code::NotAllowed);
    // There is no run to go on with yet.
    EXPECT_EQ(codeOf("campaign.next_dreamland_campaign", object({{"e", 1}, {"c", 401}})), Code::BadRequest);
    // A closed dreamland gives no battle and spends no attempt.
    const Value closed = send("campaign.start_dreamland_campaign", object({{"c", 402}, {"s", 1}, {"t", 7}}));
    ASSERT_EQ(closed["rc"], 0);
    EXPECT_FALSE(closed["campaign_open"].asBool());
    EXPECT_FALSE(closed.isMember("battle"));

    // Only the card in slot 1 of the saved team is sent to fight; the other five places stay
    // empty.
    const std::string band =
        send("user.get_dreamland_formation", object({{"campaign_id", 401}}))["formation"].get("slot1", 0).asString() +
        ",0,0,0,0,0";
    Value params = stage(1);
    params["band"] = band;
    Value reply = send("campaign.start_dreamland_campaign", params);
    ASSERT_EQ(reply["rc"], 0);
    EXPECT_TRUE(reply["campaign_open"].asBool());
    EXPECT_TRUE(reply["battle"].isMember("log"));
    EXPECT_EQ(reply["daily"]["dreamland_count"]["401"].asInt(), 1);
    // Sent twice, it answers the same and spends nothing more.
    EXPECT_EQ(send("campaign.start_dreamland_campaign", params)["daily"]["dreamland_count"]["401"].asInt(), 1);
    // The run stays listed as ongoing until it is committed; after the commit the same request
    // returns an empty campaign.
    EXPECT_EQ(send("campaign.get_ongoing")["campaign"]["campaign"].asInt(), 401);

    // The start has already fought the first wave, so this asks for waves 1 and 2 and makes three
    // fights in all. A defeat ends the loop early and is caught by the check after it.
    for (int wave = 1; wave < 3 && reply["campaign"]["is_lost"].asInt() == 0; ++wave) {
        reply = send("campaign.next_dreamland_campaign", object({{"e", wave}, {"c", 401}, {"band", band}}));
        ASSERT_EQ(reply["rc"], 0);
        EXPECT_EQ(reply["campaign"]["enemy"].asInt(), wave);
    }
    ASSERT_EQ(reply["campaign"]["is_lost"].asInt(), 0) << "the veteran wins the first stage";
    // Read just before the commit, so the 20 coins can only come from it.
    const int moon = profile()["moon"].asInt();
    const Value commit = send("campaign.dreamland_campaign_commit", object({{"isManualQuit", 0}}));
    ASSERT_EQ(commit["rc"], 0);
    EXPECT_EQ(commit["rewards"][0]["type"].asInt(), 22);
    EXPECT_EQ(commit["user"]["moon"].asInt(), moon + 20);
    EXPECT_EQ(commit["user"]["dreamland"]["401"].asInt(), 1);
    EXPECT_EQ(send("user.get_all_infos")["achievements"]["dreamland"]["401"].asInt(), 1);
    // A repeated commit pays nothing more, and the next stage is open now.
    EXPECT_EQ(send("campaign.dreamland_campaign_commit", object({{"isManualQuit", 0}}))["user"]["moon"].asInt(),
              moon + 20);
    EXPECT_EQ(send("campaign.get_ongoing")["campaign"].size(), 0u);
    params["s"] = 2;
    EXPECT_EQ(send("campaign.start_dreamland_campaign", params)["rc"], 0);
    // A quit pays nothing; the two attempts of the day are spent.
    EXPECT_EQ(send("campaign.dreamland_campaign_commit", object({{"isManualQuit", 1}}))["rewards"].size(), 0u);
    // The wins and repeats above used two attempts, one for stage 1 and one for stage 2; neither
    // the repeated start nor the closed dreamland counted.
    EXPECT_EQ(codeOf("campaign.start_dreamland_campaign", params), Code::NotAllowed);
}

}  // namespace
}  // namespace server
