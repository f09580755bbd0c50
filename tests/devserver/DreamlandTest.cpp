#include "tests/devserver/ServerTest.h"

namespace server {
namespace {

class Dreamland : public ServerTest {
protected:
    Dreamland() { logIn("veteran"); }

    static std::vector<int> openIds(const Value& campaigns) {
        std::vector<int> ids;
        for (const Value& window : campaigns) ids.push_back(window["campaign_id"].asInt());
        return ids;
    }
    int professionOf(int recordId) {
        int profession = 0;
        withPlayer([&](Player& player) {
            profession = tables::card(player.cards().at(recordId)["card_id"].asInt())["profession"];
        });
        return profession;
    }
};

TEST_F(Dreamland, EachDayOpensItsOwnDreamlandsForTheWholeDay) {
    const std::pair<Time, std::vector<int>> days[] = {
        {NOON, {401, 403}}, {NOON + DAY, {402, 404}}, {NOON + 4 * DAY, {401, 402, 403, 404}}};
    for (const auto& [time, ids] : days) {
        stopClock(time);
        const Value campaigns = send("campaign.get_dreamland_campaigns")["campaigns"];
        EXPECT_EQ(openIds(campaigns), ids) << time;
        EXPECT_EQ(campaigns[0]["start_time"].asInt64(), startOfDay(time));
        EXPECT_EQ(campaigns[0]["end_time"].asInt64(), startOfDay(time) + DAY - 1);
    }
    EXPECT_EQ(openIds(send("user.get_all_infos")["campaigns"]), (std::vector<int>{401, 402, 403, 404}));
}

TEST_F(Dreamland, TheFirstTeamsKeepOutTheBarredProfessionAndStay) {
    EXPECT_EQ(send("user.get_all_infos")["dreamland"].size(), 0u);
    const Value dreamland = send("user.generate_dreamland_data")["dreamland"];
    ASSERT_EQ(dreamland["formation"].size(), 4u);
    const std::pair<const char*, int> barred[] = {{"401", 4}, {"402", 1}, {"403", 8}, {"404", 2}};
    for (const auto& [campaign, profession] : barred) {
        const Value& team = dreamland["formation"][campaign];
        int members = 0;
        for (int slot = 1; slot <= 6; ++slot) {
            const int recordId = team["slot" + std::to_string(slot)].asInt();
            if (recordId == 0) continue;
            ++members;
            EXPECT_EQ(professionOf(recordId) & profession, 0) << campaign;
        }
        EXPECT_GT(members, 0) << campaign;
        EXPECT_NE(team["captain"].asInt(), 0) << campaign;
        EXPECT_GT(dreamland["ability"][campaign].asInt(), 0) << campaign;
    }
    // Asking again changes nothing, and the load hands the same teams out.
    EXPECT_EQ(send("user.generate_dreamland_data")["dreamland"], dreamland);
    EXPECT_EQ(send("user.get_all_infos")["dreamland"], dreamland);
}

TEST_F(Dreamland, AMopUpPaysAPassedStageOnOneOfTheDaysAttempts) {
    const Value stage2 = object({{"campaign", 401}, {"stage", 2}, {"type", 6}});
    EXPECT_EQ(codeOf("campaign.dreamland_mopup", stage2), Code::NotAllowed);
    api::control("dreamland_progress", object({{"c", 401}, {"s", 2}}));
    EXPECT_EQ(codeOf("campaign.dreamland_mopup", object({{"campaign", 401}, {"stage", 2}, {"type", 1}})),
              Code::BadRequest);
    EXPECT_EQ(codeOf("campaign.dreamland_mopup", object({{"campaign", 401}, {"stage", 3}, {"type", 6}})),
              Code::NotAllowed);

    const int moon = profile()["moon"].asInt();
    const Value reply = send("campaign.dreamland_mopup", stage2);
    ASSERT_EQ(reply["rc"], 0);
    EXPECT_EQ(reply["rewards"][0]["type"].asInt(), 22);
    EXPECT_EQ(reply["user"]["moon"].asInt(), moon + 35);
    EXPECT_EQ(reply["daily"]["dreamland_count"]["401"].asInt(), 1);
    ASSERT_EQ(send("campaign.dreamland_mopup", stage2)["rc"], 0);
    // The limit of the day is spent, and a refusal changes nothing.
    EXPECT_EQ(codeOf("campaign.dreamland_mopup", stage2), Code::NotAllowed);
    EXPECT_EQ(profile()["moon"].asInt(), moon + 70);
}

}  // namespace
}  // namespace server
