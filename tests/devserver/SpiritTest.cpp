/*
 * Takes spirits through their whole life: finding scroll pieces, fusing them, upgrading, leading
 * the team, breaking down, devouring and redrawing battle cries. The tests look a spirit up in the
 * player's full data, pass its record id to an action, and then compare the reply with the stored
 * state. A looked-up spirit is a snapshot that does not follow later changes, so the tests look it
 * up again where its fate matters. Scarce coins, pieces or places are set up in transactions
 * before the request that should meet them.
 */
#include "devserver/game/Stats.h"
#include "tests/devserver/ServerTest.h"

namespace server {
namespace {

class Spirits : public ServerTest {
protected:
    Spirits() { logIn("veteran"); }

    Value spirits() { return send("user.get_all_infos")["spirits"]; }
    /// The veteran's spirit of that kind and level, or null.
    Value spiritOf(int spiritId, int level = 0) {
        // Level 0 matches a spirit of any level, and the first match in the list wins. A null
        // answer is also how the tests see that a spirit is gone.
        for (const Value& spirit : spirits())
            if (spirit["spirit_id"].asInt() == spiritId && (level == 0 || spirit["level"].asInt() == level))
                return spirit;
        return Value();
    }
    int captain() { return send("user.get_all_infos")["formation"]["spirit_captain"].asInt(); }
    int propCount(int propId) {
        int count = 0;
        withPlayer([&](Player& player) { count = player.propCount(propId); });
        return count;
    }
    // Joins the record ids with commas for a request that takes several spirits, so records 12 and
    // 15 become "12,15".
    static Value ids(std::initializer_list<Value> spirits) {
        std::string joined;
        for (const Value& spirit : spirits) joined += (joined.empty() ? "" : ",") + spirit["record_id"].asString();
        return object({{"m", joined}});
    }
    // The parameter name is passed in because the actions differ: an upgrade reads the id from
    // `rid`, the choice of captain from `c`.
    static Value record(const char* name, const Value& spirit) { return object({{name, spirit["record_id"]}}); }
};

TEST_F(Spirits, AnExplorationCostsCoinsAndFindsAScrollPiece) {
    const int coins = profile()["coin"].asInt();
    const Value reply = send("spirit.explore");
    ASSERT_EQ(reply["rc"], 0);
    ASSERT_EQ(reply["rewards"].size(), 1u);
    // A piece's id without its last digit is the scroll's type, as 511 and 512 belong to 51, so
    // the range covers scrolls 51 to 53.
    const int piece = reply["rewards"][0]["value"].asInt();
    EXPECT_GE(piece / 10, 51);
    EXPECT_LE(piece / 10, 53);
    EXPECT_EQ(profile()["coin"].asInt(), coins - 1000);

    // One coin less than the price of 1000, which makes this the nearest sum that must be refused.
    withPlayer([](Player& player) { player.profile()["coin"] = 999; });
    EXPECT_EQ(codeOf("spirit.explore"), Code::NotEnoughCoin);
    // While the guide teaches it, exploring is free and completes the two-piece scroll.
    withPlayer([](Player& player) {
        // Sets the flag's 32 bits except one. The cleared bit is what marks the lesson as not yet
        // done.
        player.achievements()["newbie_flag"] = 0xFFFFFFFF & ~0x4000u;
        // Both pieces start from none, so the counts of 1 below can only come from the lesson's
        // two rewards.
        player.state("props")["511"] = 0;
        player.state("props")["512"] = 0;
    });
    const Value lessonReply = send("spirit.explore");
    // The client took the price as it asked, and is told the coins that are left.
    EXPECT_EQ(lessonReply["update"]["user"]["coin"].asInt(), 999);
    const Value& lesson = lessonReply["rewards"];
    ASSERT_EQ(lesson.size(), 2u);
    EXPECT_EQ(propCount(511), 1);
    EXPECT_EQ(propCount(512), 1);
    EXPECT_EQ(profile()["coin"].asInt(), 999);
}

TEST_F(Spirits, AFuseTakesOneOfEachPieceOrAllCompleteSets) {
    // The count before any fuse. One spirit from the single fuse and three from the batch make the
    // four more that are expected below.
    const int spiritCount = static_cast<int>(spirits().size());
    const Value one = send("spirit.spirit_fuse", object({{"propids", "511,512"}, {"type", 51}, {"batch", 0}}));
    ASSERT_EQ(one["rc"], 0);
    EXPECT_EQ(one["batch_count"], 1);
    EXPECT_EQ(one["rewards"].size(), 1u);
    EXPECT_EQ(propCount(511), 39);

    // The scarcest piece sets the size of a batch. With 3 of piece 532 the batch makes three sets,
    // which uses up that piece and leaves 9 of the 12 pieces 531.
    withPlayer([](Player& player) { player.state("props")["532"] = 3; });
    const Value all =
        send("spirit.spirit_fuse", object({{"propids", "531,532,533,534,535,536"}, {"type", 53}, {"batch", 1}}));
    ASSERT_EQ(all["rc"], 0);
    EXPECT_EQ(all["batch_count"], 3);
    EXPECT_EQ(all["rewards"].size(), 3u);
    EXPECT_EQ(propCount(531), 12 - 3);
    EXPECT_EQ(propCount(532), 0);
    EXPECT_EQ(static_cast<int>(spirits().size()), spiritCount + 4);

    // A piece short, or pieces of another scroll.
    EXPECT_EQ(
        codeOf("spirit.spirit_fuse", object({{"propids", "531,532,533,534,535,536"}, {"type", 53}, {"batch", 0}})),
        Code::NotAllowed);
    EXPECT_EQ(codeOf("spirit.spirit_fuse", object({{"propids", "511,512"}, {"type", 52}, {"batch", 0}})),
              Code::BadRequest);

    // Two places left: a batch of many sets summons two and leaves the other pieces; a full list takes none, with a
    // code the client explains rather than one that it answers by reloading the game.
    withPlayer([](Player& player) {
        while (player.spirits().size() < 48) addSpirit(player, 7001);
    });
    // More than two pieces must be on hand, or the batch would stop at two for lack of pieces and
    // would prove nothing about the limit of 50 spirits.
    const int twoPieces = propCount(511);
    ASSERT_GE(twoPieces, 3);
    const Value squeezed = send("spirit.spirit_fuse", object({{"propids", "511,512"}, {"type", 51}, {"batch", 1}}));
    ASSERT_EQ(squeezed["rc"], 0);
    EXPECT_EQ(squeezed["batch_count"], 2);
    EXPECT_EQ(squeezed["rewards"].size(), 2u);
    EXPECT_EQ(propCount(511), twoPieces - 2);
    EXPECT_EQ(static_cast<int>(spirits().size()), 50);
    // The full list refuses a single fuse and a batch alike, and the count after the loop shows
    // that neither took a piece.
    for (const int batch : {0, 1})
        EXPECT_EQ(codeOf("spirit.spirit_fuse", object({{"propids", "511,512"}, {"type", 51}, {"batch", batch}})),
                  Code::NotAllowed)
            << batch;
    EXPECT_EQ(propCount(511), twoPieces - 2);
}

TEST_F(Spirits, AnUpgradeCostsSpiritSoulUpToTheTopLevel) {
    const Value spirit = spiritOf(7011);  // level 12 of 40
    // Read before the upgrade, since the reply is checked by the difference: the step from level
    // 12 to 13 costs 120.
    const int soul = profile()["spirit_soul"].asInt();
    const Value reply = send("spirit.spirit_upgrade", record("rid", spirit));
    ASSERT_EQ(reply["rc"], 0);
    EXPECT_EQ(reply["spirit"]["level"], 13);
    EXPECT_EQ(reply["user"]["spirit_soul"].asInt(), soul - 120);

    EXPECT_EQ(codeOf("spirit.spirit_upgrade", record("rid", spiritOf(7010))), Code::NotAllowed);  // capped
    // The spirit is below its top level, so only the 10 spirit soul, less than the next step
    // costs, can cause this refusal. The old snapshot still serves, because just its record id is
    // sent.
    withPlayer([](Player& player) { player.profile()["spirit_soul"] = 10; });
    EXPECT_EQ(codeOf("spirit.spirit_upgrade", record("rid", spirit)), Code::NotAllowed);
}

TEST_F(Spirits, TheCaptainLeadsAndCannotBeBrokenDownOrDevoured) {
    const Value spirit = spiritOf(7011);
    ASSERT_EQ(send("spirit.set_spirit_captain", record("c", spirit))["rc"], 0);
    EXPECT_EQ(captain(), spirit["record_id"].asInt());
    // The spirit was made captain just above and is the only one in the list, so its post is what
    // stops the break-down.
    EXPECT_EQ(codeOf("spirit.spirit_break_down", ids({spirit})), Code::NotAllowed);
    EXPECT_EQ(codeOf("spirit.set_spirit_captain", object({{"c", 999999}})), Code::BadRequest);
}

TEST_F(Spirits, ANewCaptainAlsoLeadsTheDreamlandTeamsAlreadyMade) {
    // The dreamland teams are made from the main team, spirit captain and all, and the game sets the new captain on
    // each of them as the choice is answered: a team the server keeps must not bring the old captain back.
    const Value dreamland = send("user.generate_dreamland_data")["dreamland"];
    ASSERT_FALSE(dreamland["formation"].getMemberNames().empty());
    const Value spirit = spiritOf(7011);
    // Had this spirit been captain already, the change below would alter nothing and the checks
    // would pass without testing it.
    ASSERT_NE(captain(), spirit["record_id"].asInt());
    // This answer is kept to compare its ability with the one after the change.
    const Value before = send("user.get_dreamland_formation", object({{"campaign_id", 402}}));
    ASSERT_EQ(before["rc"], 0);
    ASSERT_NE(before["formation"]["spirit_captain"], spirit["record_id"]);

    ASSERT_EQ(send("spirit.set_spirit_captain", record("c", spirit))["rc"], 0);
    const Value after = send("user.generate_dreamland_data")["dreamland"];
    for (const std::string& id : after["formation"].getMemberNames()) {
        EXPECT_EQ(after["formation"][id]["spirit_captain"], spirit["record_id"]) << "dreamland " << id;
        // The ability is worked out anew from the returned team and must equal the one sent with
        // it. A server that changed the captain but kept the old number would fail here.
        int ability = 0;
        withPlayer([&](Player& player) { ability = abilityOf(player, after["formation"][id]); });
        EXPECT_EQ(after["ability"][id].asInt(), ability) << "dreamland " << id;
    }
    EXPECT_NE(send("user.get_dreamland_formation", object({{"campaign_id", 402}}))["ability"], before["ability"]);
}

TEST_F(Spirits, ABreakDownGivesBackWhatTheKindsAndLevelsAreWorth) {
    const Value plain = spiritOf(7001);   // 2 stars, level 1: 20
    const Value grown = spiritOf(1, 10);  // 2 stars, level 10: 20 + 360
    const int soul = profile()["spirit_soul"].asInt();
    const Value reply = send("spirit.spirit_break_down", ids({plain, grown}));
    ASSERT_EQ(reply["rc"], 0);
    // The two spirits return 20 and 380, which makes 400.
    EXPECT_EQ(reply["user"]["spirit_soul"].asInt(), soul + 400);
    EXPECT_TRUE(spiritOf(1, 10).isNull());
    // The plain spirit went with the first request, so its record id no longer names anything the
    // player owns.
    EXPECT_EQ(codeOf("spirit.spirit_break_down", ids({plain})), Code::BadRequest);
}

TEST_F(Spirits, ACappedFiveStarDevoursEachOfTheNineKindsOnce) {
    const Value devourer = spiritOf(7010);  // five stars, capped at 40
    const Value kindOne = spiritOf(1, 10);
    // `m` is the spirit that devours and stays, `s` the one that is used up.
    const Value devour = object({{"m", devourer["record_id"]}, {"s", kindOne["record_id"]}});
    const Value reply = send("spirit.spirit_devour", devour);
    ASSERT_EQ(reply["rc"], 0);
    EXPECT_EQ(reply["devourer"]["devoured_spirits"], array({1}));
    EXPECT_TRUE(spiritOf(1, 10).isNull());

    int second = 0;
    // A fresh spirit of kind 1 at level 10 matches the one just devoured, so the refusal below can
    // only come from the kind being on the list already.
    withPlayer([&](Player& player) { second = addSpirit(player, 1, 10)["record_id"].asInt(); });
    const std::pair<Value, Code> refusals[] = {
        {object({{"m", devourer["record_id"]}, {"s", second}}), Code::NotAllowed},  // kind 1 again
        {object({{"m", spiritOf(7011)["record_id"]}, {"s", spiritOf(4)["record_id"]}}),
         Code::NotAllowed},                                                                              // not capped
        {object({{"m", devourer["record_id"]}, {"s", spiritOf(7002)["record_id"]}}), Code::NotAllowed},  // level 1
        {object({{"m", devourer["record_id"]}, {"s", devourer["record_id"]}}), Code::BadRequest},
    };
    for (const auto& [parameters, code] : refusals) EXPECT_EQ(codeOf("spirit.spirit_devour", parameters), code);
}

TEST_F(Spirits, TheFirstRefreshOfTheDayIsFreeAndAnUpdateTakesTheCandidates) {
    const Value spirit = spiritOf(7011);
    // Read before the free refresh, so the 10 missing after the second one shows both that the
    // first cost nothing and what the second cost.
    const int cash = profile()["cash"].asInt();
    const Value first = send("spirit.spirit_refresh", record("rid", spirit));
    ASSERT_EQ(first["rc"], 0);
    EXPECT_EQ(first["cash_cost"], 0);
    EXPECT_EQ(first["daily"]["battlecry_refreshed_count"], 1);
    EXPECT_EQ(first["spirit"]["battlecries_refreshed"].size(), spirit["battlecries"].size());
    const Value second = send("spirit.spirit_refresh", record("rid", spirit));
    EXPECT_EQ(second["user"]["cash"].asInt(), cash - 10);

    const Value updated = send("spirit.spirit_update", record("rid", spirit));
    ASSERT_EQ(updated["rc"], 0);
    // The candidates come from the second refresh, which replaced those of the first. Taking them
    // empties the list, and so a further update has nothing to take and is refused.
    EXPECT_EQ(updated["spirit"]["battlecries"], second["spirit"]["battlecries_refreshed"]);
    EXPECT_EQ(updated["spirit"]["battlecry_fixed"], second["spirit"]["battlecry_fixed_refreshed"]);
    EXPECT_TRUE(updated["spirit"]["battlecries_refreshed"].empty());
    EXPECT_EQ(codeOf("spirit.spirit_update", record("rid", spirit)), Code::NotAllowed);

    // The day's free refresh is used up, and 5 is less than the price of 10.
    withPlayer([](Player& player) { player.profile()["cash"] = 5; });
    EXPECT_EQ(codeOf("spirit.spirit_refresh", record("rid", spirit)), Code::NotEnoughCash);
}

}  // namespace
}  // namespace server
