#include "tests/devserver/ServerTest.h"

namespace server {
namespace {

class Equip : public ServerTest {
protected:
    Equip() { logIn("veteran"); }

    /// The first of the player's heroes of that family.
    int heroOf(int family) {
        int recordId = 0;
        withPlayer([&](Player& player) {
            for (const Value& card : player.cards())
                if (!recordId && card["card_id"].asInt() / 100 == family) recordId = card["record_id"].asInt();
        });
        return recordId;
    }
    Value card(int recordId) {
        Value copy;
        withPlayer([&](Player& player) { copy = player.cards().at(recordId); });
        return copy;
    }
    Value piece(int recordId) {
        Value copy;
        withPlayer([&](Player& player) { copy = player.equips().at(recordId); });
        return copy;
    }
    /// A piece of that kind that nobody wears, at a level and with coins to spend.
    int sparePiece(int cardId, int level) {
        int recordId = 0;
        withPlayer([&](Player& player) {
            Value& equip = addEquip(player, cardId, level);
            recordId = equip["record_id"].asInt();
        });
        return recordId;
    }
    void setCoin(int coin) {
        withPlayer([&](Player& player) { player.profile()["coin"] = coin; });
    }
    int props(int propId) {
        int count = 0;
        withPlayer([&](Player& player) { count = player.propCount(propId); });
        return count;
    }
    static Value levelUp(int recordId, bool toMax) { return object({{"r", recordId}, {"m", +toMax}}); }
};

TEST_F(Equip, LevellingChargesEachLevelAndToMaxStopsWhereTheCoinsDo) {
    // A two-star blade climbs from level 1 for 20 + 12 × level coins a level.
    const int blade = sparePiece(60120, 1);
    setCoin(1000);
    Value reply = send("equip.upgrade", levelUp(blade, false));
    EXPECT_EQ(reply["card"]["level"], 2);
    EXPECT_EQ(reply["coin"], 1000 - 32);

    setCoin(44 + 56 + 10);  // levels 3 and 4, and not 5
    reply = send("equip.upgrade", levelUp(blade, true));
    EXPECT_EQ(reply["card"]["level"], 4);
    EXPECT_EQ(reply["coin"], 10);
    EXPECT_EQ(codeOf("equip.upgrade", levelUp(blade, true)), Code::NotEnoughCoin);
    EXPECT_EQ(piece(blade)["level"], 4);

    const int top = sparePiece(60120, 15);
    setCoin(100000);
    EXPECT_EQ(codeOf("equip.upgrade", levelUp(top, false)), Code::NotAllowed);
    EXPECT_EQ(codeOf("equip.upgrade", levelUp(999999, false)), Code{21602});
}

TEST_F(Equip, EvolvingTakesTheRecipeAndKeepsTheLevel) {
    const int blade = sparePiece(60120, 14);  // its top level is 15
    setCoin(100000);
    EXPECT_EQ(codeOf("equip.evolve", object({{"r", blade}})), Code::NotAllowed);  // below its top level
    send("equip.upgrade", levelUp(blade, false));

    const int ore = props(4105);
    const Value reply = send("equip.evolve", object({{"r", blade}, {"m", "p4105"}}));
    EXPECT_EQ(reply["card"]["card_id"], 60130);
    EXPECT_EQ(reply["card"]["level"], 15);
    EXPECT_EQ(props(4105), ore - 1);
    EXPECT_EQ(reply["user"]["coin"], 100000 - (20 + 12 * 14) - 300);
    EXPECT_EQ(codeOf("equip.evolve", object({{"r", 999999}})), Code{21603});
}

// Gems are closed for a new player until a piece of equipment evolves into one with a gem slot (each evolution leads
// to three stars or more) while he already has one: the very first evolution is the forge's lesson, which has its say
// alone. The opening comes with a drill and a gem for the gem lesson, and only once. The veteran has them open from
// the start.
TEST_F(Equip, TheEvolutionAfterTheFirstGemSlotOpensGemsOnce) {
    const auto evolveToTop = [&](int cardId, int level) {
        const int piece = sparePiece(cardId, level);
        withPlayer([](Player& player) { grant(player, "p,4105,5;coin,100000"); });
        return send("equip.evolve", object({{"r", piece}, {"m", "p4105"}}));
    };
    EXPECT_FALSE(evolveToTop(60120, 15).isMember("gem_open_reward"));

    logIn("novice");
    // The forge opens with stage 1-8.
    api::control("campaign_progress", object({{"user_id", userId}, {"c", 1}, {"s", 9}}));
    ASSERT_EQ(profile()["gem_open_time"].asInt(), 0);
    const int drills = props(101);
    const Value lesson = evolveToTop(60120, 15);
    ASSERT_EQ(lesson["rc"].asInt(), 0);
    EXPECT_EQ(lesson["card"]["gem_info"][0]["status"].asInt(), GEM_SLOT_CLOSED);
    EXPECT_FALSE(lesson.isMember("gem_open_reward"));
    EXPECT_EQ(profile()["gem_open_time"].asInt(), 0);
    EXPECT_EQ(props(101), drills);

    const Value opening = evolveToTop(60120, 15);
    ASSERT_EQ(opening["rc"].asInt(), 0);
    EXPECT_EQ(opening["card"]["card_id"], 60130);
    ASSERT_TRUE(opening["gem_open_reward"].isArray());
    EXPECT_EQ(opening["user"]["gem_open_time"].asInt64(), now());
    EXPECT_EQ(props(101), drills + 1);
    EXPECT_EQ(props(2101), 1);

    EXPECT_FALSE(evolveToTop(60120, 15).isMember("gem_open_reward"));
    EXPECT_EQ(props(101), drills + 1);
}

TEST_F(Equip, APieceStopsEvolvingWhenItHasCaughtUpWithItsWearer) {
    // The hare line starts at two stars; its blade at two stars and form 0 has caught up with it.
    int hare = 0;
    int blade = 0;
    withPlayer([&](Player& player) {
        Value& card = addCard(player, 10520);
        hare = card["record_id"].asInt();
        blade = card["weapon"].asInt();
        player.equips().at(blade)["level"] = 15;
    });
    EXPECT_EQ(codeOf("equip.evolve", object({{"r", blade}})), Code::NotAllowed);
    EXPECT_EQ(piece(blade)["card_id"], 60120);
    EXPECT_EQ(card(hare)["weapon"], blade);
}

TEST_F(Equip, APieceChangesHandsAndTheGiverWearsWhatItCameWith) {
    const int fox = heroOf(101);
    const int tiger = heroOf(106);  // a fighter as well
    const int foxBlade = card(fox)["weapon"].asInt();
    const int tigerBlade = card(tiger)["weapon"].asInt();

    const Value reply = send("equip.equip", object({{"r", tiger}, {"e", foxBlade}}));
    EXPECT_EQ(reply["main"]["weapon"], foxBlade);
    EXPECT_EQ(reply["equip"]["main"], tiger);
    EXPECT_EQ(reply["former"]["record_id"], tigerBlade);
    EXPECT_EQ(piece(tigerBlade)["main"], 0);
    const int issued = reply["other"]["weapon"].asInt();
    EXPECT_EQ(piece(issued)["card_id"], 60120);
    EXPECT_EQ(piece(issued)["main"], fox);
    EXPECT_EQ(codeOf("equip.equip", object({{"r", tiger}, {"e", foxBlade}})), Code::NotAllowed);

    // A defender's hammer does not suit a fighter.
    const int hammer = sparePiece(60230, 1);
    EXPECT_EQ(codeOf("equip.equip", object({{"r", fox}, {"e", hammer}})), Code::NotAllowed);
    EXPECT_EQ(piece(hammer)["main"], 0);

    const Value off = send("equip.takeoff", object({{"r", tiger}, {"w", 4}, {"a", 0}, {"n", 0}, {"m", 0}}));
    EXPECT_EQ(piece(foxBlade)["main"], 0);
    EXPECT_NE(off["main"]["weapon"], foxBlade);
    EXPECT_EQ(piece(off["main"]["weapon"].asInt())["main"], tiger);
}

TEST_F(Equip, AMountMovesFromItsRiderAndComesOff) {
    const int captain = heroOf(101);
    const int bear = heroOf(102);
    const int mount = card(captain)["mount"].asInt();
    ASSERT_NE(mount, 0);

    const Value reply = send("equip.equip_mount", object({{"r", bear}, {"m", mount}}));
    EXPECT_EQ(reply["main"]["mount"], mount);
    EXPECT_EQ(reply["mount"]["main"], bear);
    EXPECT_EQ(card(captain)["mount"], 0);

    EXPECT_EQ(codeOf("equip.takeoffmount", object({{"r", bear}, {"m", 4}})), Code::BadRequest);
    EXPECT_EQ(send("equip.takeoffmount", object({{"r", bear}, {"m", 64}}))["main"]["mount"], 0);
    withPlayer([&](Player& player) { EXPECT_EQ(player.mounts().at(mount)["main"], 0); });
}

TEST_F(Equip, CraftingAMaterialUsesItsRecipe) {
    setCoin(600);
    const int clover = props(4101);
    const int oak = props(4106);
    const int elixir = props(4111);
    const Value reply = send("equip.material_fuse", object({{"m", 4111}, {"b", 0}, {"c", 1}}));
    EXPECT_EQ(reply["coin"], 100);
    EXPECT_EQ(reply["outcome"]["amount"], elixir + 1);
    EXPECT_EQ(props(4101), clover - 3);
    EXPECT_EQ(props(4106), oak - 1);
    EXPECT_EQ(reply["consumed"].size(), 2u);

    EXPECT_EQ(codeOf("equip.material_fuse", object({{"m", 4111}, {"b", 0}, {"c", 1}})), Code::NotEnoughCoin);
    EXPECT_EQ(codeOf("equip.material_fuse", object({{"m", 4105}, {"b", 0}, {"c", 1}})), Code::NotAllowed);
    EXPECT_EQ(props(4111), elixir + 1);
}

}  // namespace
}  // namespace server
