/*
 * Plays the brave arena through the server's requests and compares each reply with earlier
 * replies, the profile and the next battle. A stage goes from closed to ready to beaten, and
 * claiming its chest readies the next one, so fights and claims must alternate. Wounds and deaths
 * stay with the cards of both sides until a new run begins. Situations that ordinary play would
 * rarely reach are set up by editing the stored run between requests.
 */
#include "devserver/game/Formation.h"
#include "tests/devserver/ServerTest.h"

namespace server {
namespace {

using testing::Each;
using testing::Ge;

// The constructor starts the first run of the day, so a test begins with healthy cards and stage 1
// ready. Asking for another run within a test is already a reset.
class BraveArenaTest : public ServerTest {
protected:
    BraveArenaTest() {
        logIn("veteran");
        run = send("battle.brave_arena_generate_data");
    }

    // Empty slots stay in as zeros, since a card's place in the list is its position. Slots 12, 0
    // and 7 become "12,0,7,", with a comma at the end that the server accepts.
    static std::string bandOf(const Value& self) {
        std::string band;
        for (const int recordId : slotsOf(self["formation"])) band += key(recordId) + ",";
        return band;
    }
    // Without a band, the formation from the start of the run is sent, even if some of its cards
    // have fallen since.
    Value fight(int stage, const std::string& band = "") {
        return send("battle.brave_arena_fight",
                    object({{"stage", stage}, {"band", band.empty() ? bandOf(run["self"]) : band}}));
    }
    Value claim(int stage) { return send("battle.brave_arena_reward_receive", object({{"stage", stage}})); }
    static Code code(const Value& reply) { return Code{reply["rc"].asInt()}; }

    /// Changes the stored run.
    void alter(const std::function<void(Value&)>& change) {
        // The change works on the stored state itself, so the next request sees it, while replies
        // already received stay as they were.
        withPlayer([&](Player& player) { change(player.state("brave_arena")); });
    }

    /// Hit points that each unit of a side brings into a fight, by card record id.
    static std::map<int, int> broughtIn(const Value& battle, const char* side) {
        std::map<int, int> hp;
        for (const Value& unit : battle[side]["units"])
            hp[unit["record_id"].asInt()] = unit["brave_arena_for_hp_init"].asInt();
        return hp;
    }

    // The reply that started the run. Later requests don't update it, which makes it the record of
    // the untouched state.
    Value run;
};

TEST_F(BraveArenaTest, ARunFreezesGrownCardsAndLaysOutTheLadder) {
    ASSERT_EQ(code(run), Code::Ok);
    EXPECT_EQ(run["self"]["status"].asInt(), 1);
    EXPECT_EQ(run["self"]["nickname"].asString(), profile()["nickname"].asString());
    EXPECT_GT(run["self"]["ability"].asInt(), 0);
    EXPECT_NE(run["self"]["formation"]["captain"].asInt(), 0);
    // The captain has to be one of the cards in the slots, not just any card of the run.
    EXPECT_TRUE(isInFormation(run["self"]["formation"], run["self"]["formation"]["captain"].asInt()));

    ASSERT_FALSE(run["self_cards"].empty());
    std::vector<int> levels;
    for (const Value& card : run["self_cards"]) {
        levels.push_back(card["card"]["level"].asInt());
        EXPECT_EQ(card["hp_loss"].asInt(), 0);
        EXPECT_GT(card["hp_max"].asInt(), 0);
    }
    // Cards below the configured arena level are raised to it for the run; higher ones may keep
    // their level.
    EXPECT_THAT(levels, Each(Ge(config::number("brave_arena_level"))));
    EXPECT_FALSE(run["self_card_skills"].empty());

    const Value& opponents = run["opponents"];
    ASSERT_EQ(opponents.size(), tables::rows("brave_arena").size());
    // For an opponent, 2 means ready to fight and 1 still closed. A beaten one becomes 3.
    EXPECT_EQ(opponents[0]["status"].asInt(), 2);
    EXPECT_EQ(opponents[1]["status"].asInt(), 1);
    // Compares the first stage with the fifteenth, so the strength in between need not rise at
    // every step.
    EXPECT_LT(opponents[0]["battle_ability"].asInt(), opponents[14]["battle_ability"].asInt());
    EXPECT_EQ(run["oppos_captain_card"].size(), opponents.size());
    for (const Value& captain : run["oppos_captain_card"]) EXPECT_EQ(captain["user_id"].asInt(), userId);

    const Value loaded = send("battle.brave_arena_get_data");
    // The player's own half of the run comes with user.get_all_infos instead, as the check below
    // shows.
    EXPECT_FALSE(loaded.isMember("self"));
    EXPECT_EQ(loaded["opponents"], opponents);
    EXPECT_EQ(send("user.get_all_infos")["brave_arena_self"], run["self"]);
    const Value cards = send("battle.brave_arena_get_opponent_card", object({{"stage", 3}}))["opponent_cards"];
    // Stages count from 1 and the list from 0, so stage 3 is entry 2. Empty slots hold 0 and have
    // no card in the reply.
    const auto slots = slotsOf(opponents[2]["formation"]);
    EXPECT_EQ(std::ssize(cards), std::count_if(slots.begin(), slots.end(), [](int recordId) { return recordId != 0; }));
    EXPECT_EQ(code(send("battle.brave_arena_get_opponent_card", object({{"stage", 16}}))), Code::BadRequest);
}

/// What each card of a fight's reply has left, by record id; nothing for the fallen.
std::map<int, int> healthLeft(const Value& cards) {
    std::map<int, int> left;
    // Cards with status 2 are dropped instead of listed with zero, because a battle leaves them
    // out too. That lets the result be compared directly with broughtIn().
    for (const Value& card : cards)
        if (card["status"].asInt() != 2)
            left[card["card_record_id"].asInt()] = card["hp_max"].asInt() - card["hp_loss"].asInt();
    return left;
}

TEST_F(BraveArenaTest, WoundsCarryFromFightToFightAndAChestOpensTheNextStage) {
    // Stage 2 is closed until the first chest is claimed, and that chest is closed until the first
    // fight is won.
    EXPECT_EQ(code(fight(2)), Code::NotAllowed);
    EXPECT_EQ(code(claim(1)), Code::NotAllowed);

    const Value first = fight(1);
    ASSERT_EQ(code(first), Code::Ok);
    ASSERT_EQ(first["battle"]["log"]["result"].asString(), "win");
    EXPECT_EQ(first["opponent"]["status"].asInt(), 3);
    std::map<int, int> whole = healthLeft(run["self_cards"]);
    // The run also holds cards in reserve, which don't enter the battle and have to go before the
    // comparison.
    std::erase_if(whole, [&](const auto& entry) { return !isInFormation(run["self"]["formation"], entry.first); });
    EXPECT_EQ(broughtIn(first["battle"], "attacker"), whole);
    EXPECT_EQ(code(fight(1)), Code::NotAllowed);
    // A win alone doesn't open the next stage; the chest has to be claimed in between.
    EXPECT_EQ(code(fight(2)), Code::NotAllowed);

    const int badges = profile()["brave_badge"].asInt();
    const Value chest = claim(1);
    ASSERT_EQ(code(chest), Code::Ok);
    EXPECT_FALSE(chest["rewards"].empty());
    EXPECT_EQ(chest["opponent"]["reward_received"].asInt(), 1);
    EXPECT_EQ(chest["next_opponent"]["stage"].asInt(), 2);
    EXPECT_EQ(chest["next_opponent"]["status"].asInt(), 2);
    // The badges are compared with the amount before the claim, since the veteran may already own
    // some. The second claim below is refused, so they are paid once.
    EXPECT_EQ(profile()["brave_badge"].asInt(), badges + 7);
    EXPECT_EQ(code(claim(1)), Code::NotAllowed);

    const Value second = fight(2);
    ASSERT_EQ(second["battle"]["log"]["result"].asString(), "win");
    const std::map<int, int> left = healthLeft(second["self_cards"]);
    // Without at least one wound the comparison below would also hold for a server that heals
    // between fights.
    ASSERT_TRUE(std::any_of(second["self_cards"].begin(), second["self_cards"].end(),
                            [](const Value& card) { return card["hp_loss"].asInt() > 0; }));
    claim(2);
    // A fight's reply lists the cards that fought, so these need no filtering by formation as the
    // whole run's cards did.
    EXPECT_EQ(broughtIn(fight(3)["battle"], "attacker"), left);
}

// A defeat keeps the stage at ready, so it can be tried again with other cards, but the fallen
// can't fight again.
TEST_F(BraveArenaTest, ALostFightLeavesTheOpponentWoundedAndReady) {
    alter([](Value& state) {
        // A hundredfold damage makes the first opponent win for certain.
        for (Value& unit : state["teams"]["1"]["fighters"]) unit["damage"] = unit["damage"].asInt() * 100;
    });
    const Value lost = fight(1);
    ASSERT_EQ(code(lost), Code::Ok);
    EXPECT_EQ(lost["battle"]["log"]["result"].asString(), "lose");
    EXPECT_EQ(lost["opponent"]["status"].asInt(), 2);
    for (const Value& card : lost["self_cards"]) EXPECT_EQ(card["status"].asInt(), 2);
    EXPECT_EQ(code(fight(1)), Code::NotAllowed);

    // Fresh cards meet the opponent as the last fight left it.
    const auto fresh = std::find_if(run["self_cards"].begin(), run["self_cards"].end(), [&](const Value& card) {
        return !isInFormation(run["self"]["formation"], card["card_record_id"].asInt());
    });
    ASSERT_NE(fresh, run["self_cards"].end());
    const std::string band = key((*fresh)["card_record_id"].asInt()) + ",0,0,0,0,0";
    // Both maps leave out fallen opponents, so this checks the survivors' wounds and also that the
    // dead stay away.
    EXPECT_EQ(broughtIn(fight(1, band)["battle"], "defender"), healthLeft(lost["opponent_cards"]));
}

TEST_F(BraveArenaTest, ANewRunHealsEverybodyAsOftenAsTheDayAllows) {
    alter([](Value& state) {
        // For a card, 1 means fit and 2 fallen. With all of them fallen, the only way on is a new
        // run.
        for (Value& card : state["cards"]) card["status"] = 2;
    });
    EXPECT_EQ(code(fight(1)), Code::NotAllowed);
    const Value again = send("battle.brave_arena_generate_data");
    ASSERT_EQ(code(again), Code::Ok);
    // The run started by the fixture isn't counted as a reset. This one is the first, the next is
    // refused, and a day later it is allowed again.
    EXPECT_EQ(again["daily_info"]["brave_arena_reset_count"].asInt(), 1);
    for (const Value& card : again["self_cards"]) EXPECT_EQ(card["status"].asInt(), 1);
    EXPECT_EQ(code(send("battle.brave_arena_generate_data")), Code::NotAllowed);
    stopClock(NOON + DAY);
    EXPECT_EQ(code(send("battle.brave_arena_generate_data")), Code::Ok);
}

// Neither side can kill the other, so the round limit ends the fight. It counts as lost, and both
// sides lose all who took part.
TEST_F(BraveArenaTest, AFightThatRunsOutOfRoundsCostsBothSidesEveryFighter) {
    alter([](Value& state) {
        for (Value& unit : state["teams"]["1"]["fighters"]) {
            unit["hp_max"] = 100000000;
            unit["damage"] = 1;
        }
        // The opponent's health is stored with its fighters and with its cards, so both have to be
        // raised to stay in agreement.
        for (Value& card : state["opponent_cards"]["1"]) card["hp_max"] = 100000000;
    });
    const Value drawn = fight(1);
    ASSERT_EQ(code(drawn), Code::Ok);
    EXPECT_EQ(drawn["battle"]["log"]["result"].asString(), "lose");
    for (const Value& card : drawn["self_cards"]) EXPECT_EQ(card["status"].asInt(), 2);
    for (const Value& card : drawn["opponent_cards"]) EXPECT_EQ(card["status"].asInt(), 2);
}

TEST_F(BraveArenaTest, ABandHoldsOnlyTheRunsOwnCardsWithinTheSupplyCap) {
    const auto slots = slotsOf(run["self"]["formation"]);
    const std::string own = key(run["self_cards"][0]["card_record_id"].asInt());
    // A band needs six slots, with no card twice and none from outside the run. Leaving all slots
    // empty is allowed here.
    const struct {
        std::string band;
        Code code;
    } cases[] = {
        {"0,0,0,0,0," + key(999999), Code::BadRequest},
        {own + "," + own + ",0,0,0,0", Code::BadRequest},
        {"0,0,0,0", Code::BadRequest},
        {own + ",0,0,0,0,0", Code::Ok},
        {"0,0,0,0,0,0", Code::Ok},
    };
    for (const auto& [band, expected] : cases)
        EXPECT_EQ(code(send("battle.brave_arena_update_formation", object({{"band", band}}))), expected) << band;
    // An empty band can be stored but not taken into a fight.
    EXPECT_EQ(code(fight(1, "0,0,0,0,0,0")), Code::NotAllowed);

    // The cap is that of the level at which the run began.
    alter([](Value& state) { state["self"]["level"] = 1; });
    EXPECT_EQ(code(send("battle.brave_arena_update_formation", object({{"band", bandOf(run["self"])}}))),
              Code::NotAllowed);
    // Puts the level back, or the cap would refuse the same band in the steps below.
    alter([&](Value& state) { state["self"]["level"] = run["self"]["level"]; });

    const Value arranged = send("battle.brave_arena_update_formation", object({{"band", bandOf(run["self"])}}));
    EXPECT_EQ(slotsOf(arranged["self"]["formation"]), slots);
    int other = 0;
    // Ends with the last card in the slots that isn't captain, to have someone to hand the
    // captaincy to.
    for (const int recordId : slots)
        if (recordId != 0 && recordId != arranged["self"]["formation"]["captain"].asInt()) other = recordId;
    ASSERT_NE(other, 0);
    const Value led =
        send("battle.brave_arena_set_captain", object({{"card_record_id", other}, {"band", bandOf(run["self"])}}));
    EXPECT_EQ(led["self"]["formation"]["captain"].asInt(), other);
    EXPECT_EQ(code(send("battle.brave_arena_set_captain",
                        object({{"card_record_id", 999999}, {"band", bandOf(run["self"])}}))),
              Code::BadRequest);
}

TEST_F(BraveArenaTest, TheFallenLeaveTheFormationAndTheCaptaincyPassesOn) {
    const Value& formation = run["self"]["formation"];
    const int captain = formation["captain"].asInt();
    alter([&](Value& state) {
        for (Value& card : state["cards"])
            if (card["card_record_id"].asInt() == captain) card["status"] = 2;
    });
    // The band still names the fallen captain. The server accepts it, drops that card and appoints
    // another from the slots.
    const Value arranged = send("battle.brave_arena_update_formation", object({{"band", bandOf(run["self"])}}));
    ASSERT_EQ(code(arranged), Code::Ok);
    const Value& after = arranged["self"]["formation"];
    EXPECT_FALSE(isInFormation(after, captain));
    EXPECT_NE(after["captain"].asInt(), 0);
    EXPECT_TRUE(isInFormation(after, after["captain"].asInt()));

    // A fight that nobody survives leaves an empty formation without a captain.
    alter([](Value& state) {
        for (Value& unit : state["teams"]["1"]["fighters"]) unit["damage"] = unit["damage"].asInt() * 100;
    });
    // The band comes from the rearranged formation, so the cards sent are those still standing.
    const Value lost = fight(1, bandOf(arranged["self"]));
    ASSERT_EQ(code(lost), Code::Ok);
    EXPECT_THAT(slotsOf(lost["self"]["formation"]), Each(0));
    EXPECT_EQ(lost["self"]["formation"]["captain"].asInt(), 0);
}

TEST_F(BraveArenaTest, TheLastChestOpensNoFurtherStage) {
    alter([](Value& state) {
        for (Value& opponent : state["opponents"]) opponent["status"] = 3;
    });
    // Marking every stage as beaten allows the last chest to be claimed without the ones before
    // it. With no stage 16 to open, the next opponent is null.
    const Value chest = claim(15);
    ASSERT_EQ(code(chest), Code::Ok);
    EXPECT_TRUE(chest["next_opponent"].isNull());
    EXPECT_EQ(code(claim(16)), Code::BadRequest);
}

}  // namespace
}  // namespace server
