/*
 * Tests how a player's account changes: rewards, prices, energy, experience, daily records,
 * stages, formations, cards and purchases. Most tests log in as a preset account, change it inside
 * withPlayer, which runs a lambda on the player and returns the code it ended with, and read the
 * result back there or through a request. Stored state and replies are thus checked against each
 * other. Tests that depend on time move the clock with stopClock. The expected figures rest on the
 * preset accounts and the game's tables, so a change to either shifts them.
 */
#include "devserver/game/Formation.h"
#include "tests/devserver/ServerTest.h"

namespace server {
namespace {

using PlayerTest = ServerTest;

// Semicolons part the rewards and commas the fields of one. The kind may be a word, a letter, a
// number (3 for a prop, 12 for coins) or a prefix joined to the value, as in p4101. For a card or
// a prop the next field is an id and the one after it a count; for coins, cash or moon the next
// field is the amount itself. A closing semicolon adds no empty reward.
TEST_F(PlayerTest, EverySpellingOfARewardIsRead) {
    const std::pair<const char*, Rewards> cases[] = {
        {"m,10130,2;cash,50;", {{Reward::Card, 10130, 2}, Reward::cash(50)}},
        {"3,4101;12,500", {Reward::prop(4101), Reward::coin(500)}},
        {"p4101,3;mo8001;moon50", {Reward::prop(4101, 3), {Reward::Mount, 8001}, {Reward::Moon, 50}}},
        {"spirit,7001,10;spirit_soul,5;month_card,30",
         {{Reward::Spirit, 7001}, {Reward::SpiritSoul, 5}, {Reward::MonthCardDays, 30}}},
    };
    for (const auto& [text, rewards] : cases) EXPECT_EQ(parseRewards(text), rewards) << text;

    // A random reward is drawn while the text is parsed, so the parsed value is already a real id
    // and only the drawn row's star or property can be checked. The at() calls throw if fewer than
    // four rewards come back.
    const Rewards drawn = parseRewards("rm,4;m,random5;re,3;rg,2");
    EXPECT_EQ(tables::card(drawn.at(0).value)["star"], 4);
    EXPECT_EQ(tables::card(drawn.at(1).value)["star"], 5);
    EXPECT_EQ(tables::equip(drawn.at(2).value)["star"], 3);
    EXPECT_EQ(tables::prop(drawn.at(3).value)["property"], 2);
}

// Runs over the tables' own data, so a reward text added there in a spelling that cannot be
// granted fails here with that text in the message.
TEST_F(PlayerTest, EveryPackAndDropOfTheWorldCanBeGranted) {
    logIn("fresh");
    // A refusal inside the lambda ends it early and would skip the remaining rows, so the code is
    // kept and checked afterwards.
    const Code code = withPlayer([](Player& player) {
        // UNION drops repeated texts, so a reward shared by packs and drops is granted once.
        for (const Row& row : tables::rows("SELECT reward FROM reward_packs UNION SELECT reward FROM stage_drops"))
            EXPECT_FALSE(grant(player, row.text("reward")).empty()) << row.text("reward");
    });
    EXPECT_EQ(code, Code::Ok);
}

// Each price that is too dear lies one above what the novice holds after the grant: 5000 coins
// plus 100 against 5101, 50 cash against 51, 120 energy against 121, two of prop 108 against
// three. Negative prices are a bad request, since charging them would add to the account.
TEST_F(PlayerTest, ARefusalUndoesTheWholeActionAndTheRestOutlivesARestart) {
    logIn("novice");
    const std::pair<Reward, Code> tooDear[] = {
        {Reward::coin(5101), Code::NotEnoughCoin},    {Reward::cash(51), Code::NotEnoughCash},
        {Reward::energy(121), Code::NotEnoughEnergy}, {Reward::prop(108, 3), Code::NotEnough},
        {{Reward::Moon, 1}, Code::NotEnough},         {Reward::coin(-1), Code::BadRequest},
        {Reward::prop(108, -1), Code::BadRequest}};
    for (const auto& [price, code] : tooDear) {
        // The grant and the ledger are written before the charge is refused, so there is something
        // to undo. If a round left its 100 coins behind, the next would start richer and the final
        // count of 1000 would be off.
        const auto buy = [price](Player& player) {
            grant(player, "coin,100;p,108,2;m,10230");
            store::document("ledger", 1)["sold"] = true;
            charge(player, price);
        };
        EXPECT_EQ(withPlayer(buy), code);
    }
    // A successful action for contrast. It takes 4000 of the 5000 coins and both pieces of prop
    // 108, and leaves one prop 101.
    withPlayer([](Player& player) {
        grant(player, "p,108,2;p,101");
        charge(player, {Reward::coin(4000), Reward::prop(108, 2)});
    });

    // Opening the server again is the restart of the test's name: what follows must come from the
    // store. One card means that no refused grant of 10230 survived, the used up prop 108 is not
    // listed with an amount of 0, and the ledger that the refused actions created does not exist.
    api::open();
    const Value all = send("user.get_all_infos");
    EXPECT_EQ(all["profile"]["coin"].asInt(), 1000);
    EXPECT_EQ(all["mcards"].size(), 1u);
    EXPECT_EQ(toText(all["props"]), R"([{"amount":1,"prop_id":101}])");
    EXPECT_EQ(store::find("ledger", 1), nullptr);
}

// The game reads each of these from the account's load and keeps what it is given, an empty record for a missing one,
// until the screen that asks again is opened; a guild's records come only to a member.
TEST_F(PlayerTest, TheAccountsLoadCarriesEveryRecordThatTheGameReadsThere) {
    // Only the presence of each key is checked, so an empty record passes and a missing one fails
    // under its own name.
    logIn("veteran");
    const Value all = send("user.get_all_infos");
    for (const char* key : {"profile",
                            "rank",
                            "dinfo",
                            "daily_active",
                            "cards_duel",
                            "fairyland",
                            "mcards",
                            "ecards",
                            "props",
                            "spirits",
                            "mounts",
                            "formation",
                            "defence_formation",
                            "achievements",
                            "ratings",
                            "campaign",
                            "ginfo",
                            "worldBossStatus",
                            "worldBossOfFriends",
                            "events",
                            "partners",
                            "legend_records",
                            "legend_status",
                            "activityExchange",
                            "growthFund",
                            "daily_shop",
                            "brave_arena_self",
                            "dreamland",
                            "notices",
                            "stage_admission",
                            "campaigns",
                            "user_skills",
                            "missions",
                            "battle_records",
                            "peak_battle_records",
                            "sign_in_configs"})
        EXPECT_TRUE(all.isMember(key)) << key;
}

// One point returns every 300 seconds. From 100, 299 seconds give nothing, 450 give one point and
// 600 give two; a whole day stops at the limit of 120.
TEST_F(PlayerTest, EnergyReturnsWithTimeUpToItsLimit) {
    logIn("novice");
    // Each reading may settle the energy, so the order of the calls matters: the 150 seconds left
    // over at 450 must survive that reading, or 600 would show 101 instead of 102.
    const auto energyAt = [&](Time time) {
        stopClock(time);
        return profile()["energy"].asInt();
    };
    // The hour at a full bar must not count.
    const Time spent = NOON + HOUR;
    // An hour is worth 12 points. If the time before the spending were credited, the first reading
    // would show 112 rather than 100.
    stopClock(spent);
    withPlayer([](Player& player) { charge(player, Reward::energy(20)); });
    EXPECT_EQ(energyAt(spent + 299), 100);
    EXPECT_EQ(energyAt(spent + 450), 101);
    EXPECT_EQ(energyAt(spent + 600), 102);
    EXPECT_EQ(energyAt(spent + DAY), 120);
}

// The gain covers the gaps of levels 1 and 2 with 3 to spare, so the player ends at level 3 with 3
// experience. The bonuses are added on top of the full 120, beyond what returning energy can
// reach.
TEST_F(PlayerTest, ExperienceRaisesLevelsWhichGiveEnergy) {
    logIn("novice");
    const Row &first = tables::level(1), &second = tables::level(2);
    withPlayer([&](Player& player) { player.gainExp(first["exp_gap"] + second["exp_gap"] + 3); });
    EXPECT_EQ(profile()["level"].asInt(), 3);
    EXPECT_EQ(profile()["exp"].asInt(), 3);
    EXPECT_EQ(profile()["energy"].asInt(), 120 + first["energy_bonus"] + second["energy_bonus"]);
    // Added to the 3 already held, this exceeds the range of an int, and the level must still end
    // at the configured maximum.
    withPlayer([](Player& player) { player.gainExp(INT_MAX); });
    EXPECT_EQ(profile()["level"].asInt(), config::number("user.max_level"));
}

TEST_F(PlayerTest, MidnightEmptiesTheDailyRecordsAndCountsALogin) {
    logIn("novice");
    withPlayer([](Player& player) {
        player.daily()["levy_count"] = 2;
        player.countTask(Task::HeroStage);
    });
    // The first reply shows the counted task. The next request on the same day has nothing left to
    // push, so the update seen after midnight comes from the change of day.
    EXPECT_EQ(send("user.get_dailyinfo")["active"]["t_camp_hero"].asInt(), 1);
    EXPECT_FALSE(send("user.get_profile").isMember("update"));

    // The first second of the new day is already enough. The reply to an ordinary request then
    // carries the emptied records, and the login run grows from 1 to 2.
    stopClock(startOfDay() + DAY);
    const Value pushed = send("user.get_profile")["update"];
    EXPECT_EQ(pushed["daily_info"]["last_update"].asInt(), today());
    EXPECT_EQ(pushed["daily_info"]["levy_count"].asInt(), 0);
    EXPECT_EQ(pushed["daily_active"]["t_camp_hero"].asInt(), 0);
    EXPECT_EQ(pushed["achievement"]["continuous_login"].asInt(), 2);

    // Two days on, a whole day has passed without a login, so the run starts again at 1.
    stopClock(now() + 2 * DAY);
    EXPECT_EQ(send("user.get_achievement")["achievements"]["continuous_login"].asInt(), 1);
}

TEST_F(PlayerTest, StagesAreClearedInOrderAndKeepTheirBestRating) {
    logIn("novice");
    withPlayer([](Player& player) {
        // Clears the third stage before the first. This must not open the stages before it, and
        // the loop below expects even 1-3 itself to be uncleared until its turn comes.
        player.clearStage(1, 3, 1);
        EXPECT_FALSE(player.hasCleared(1, 1));
        // The order of the query is the order of play. Without it a stage could be cleared ahead
        // of its predecessor and the check after clearStage would fail.
        for (const Row& stage : tables::rows("stage_configs WHERE type = 1 ORDER BY campaign, stage")) {
            EXPECT_FALSE(player.hasCleared(stage["campaign"], stage["stage"]));
            player.clearStage(stage["campaign"], stage["stage"], 2);
            EXPECT_TRUE(player.hasCleared(stage["campaign"], stage["stage"]));
        }
        // The loop cleared 1-3 again with 2, yet the entry still reads 1: a worse result does not
        // replace a better one.
        EXPECT_EQ(player.ratings()["1-3"]["1"].asInt(), 1);
        EXPECT_EQ(player.achievements()["campaign"].asInt(), 8);
        // Clearing the whole chain of type 1 must not make a campaign outside it count as cleared,
        // although its number is higher.
        EXPECT_FALSE(player.hasCleared(101, 1));
    });
}

TEST_F(PlayerTest, AFormationHoldsOnlyThePlayersOwnCardsWithinTheSupply) {
    logIn("novice");
    // The ids are collected first because the requests below are sent outside withPlayer. The
    // foreign card is the captain of player 1.
    int first = 0, second = 0, great = 0, greater = 0, foreign = 0;
    withPlayer([&](Player& player) {
        first = player.formation()["captain"].asInt();
        second = addCard(player, 10230)["record_id"].asInt();
        great = addCard(player, 21860)["record_id"].asInt();
        greater = addCard(player, 10160)["record_id"].asInt();
        foreign = Player::withId(1).formation()["captain"].asInt();
    });
    const auto set = [&](const std::vector<int>& band) {
        return send("user.set_formation", object({{"band", joinNumbers(band)}, {"fpos", 0}, {"isNewBie", 0}}));
    };
    // In order: no card at all, one slot instead of six, the same card twice, another player's
    // card, and two cards that together exceed the supply. The last accepted band shows that one
    // of those two fits beside a smaller card.
    for (const std::vector<int>& band : std::vector<std::vector<int>>{{0, 0, 0, 0, 0, 0},
                                                                      {first},
                                                                      {first, first, 0, 0, 0, 0},
                                                                      {foreign, 0, 0, 0, 0, 0},
                                                                      {great, greater, 0, 0, 0, 0}})
        EXPECT_NE(set(band)["rc"].asInt(), 0) << joinNumbers(band);

    // Empty slots may come first; the first card in the band becomes the captain. The card left
    // out of the band can then no longer be made captain.
    const Value reply = set({0, 0, second, great, 0, 0});
    EXPECT_EQ(reply["formation"]["captain"].asInt(), second);
    EXPECT_EQ(reply["update"]["battle_ability"], profile()["ability"]);
    EXPECT_EQ(codeOf("user.set_captain", object({{"c", first}})), Code::BadRequest);
}

TEST_F(PlayerTest, ARemovedCardGivesBackItsGemsAndItsMount) {
    logIn("veteran");
    int captain = 0;
    withPlayer([&](Player& player) { captain = player.formation()["captain"].asInt(); });
    EXPECT_EQ(withPlayer([&](Player& player) { removeCard(player, captain); }), Code::NotAllowed);

    // The expectations inside the lambda are skipped if removeCard refuses, so the code is checked
    // after it.
    const Code code = withPlayer([&](Player& player) {
        // A copy, because the record is gone after removeCard while its mount and its id are still
        // needed for the checks.
        const Value card = player.cards().at(captain);
        const int gems = player.propCount(2504);
        // The card is in use in three places: the formation, the arena defence and its own
        // in_defence mark. All are cleared before the removal, which was refused above while the
        // captain was still in the formation.
        setSlots(player.formation(), {});
        setSlots(player.state("arena_defence"), {});
        player.cards().at(captain)["in_defence"] = false;
        removeCard(player, captain);
        EXPECT_EQ(player.propCount(2504), gems + 1);
        EXPECT_EQ(player.mounts().at(card["mount"].asInt())["main"].asInt(), 0);
        EXPECT_TRUE(wornBy(player, card).empty() && skillsOf(player, card).empty());
    });
    EXPECT_EQ(code, Code::Ok);
}

// A hero broken down or fed to another leaves its equipment to the player, worn by nobody and without its gems, which
// are back in the bag; a hero sold takes its equipment with it.
TEST_F(PlayerTest, AUsedUpHeroLeavesItsEquipmentAndASoldOneTakesIt) {
    struct Way {
        const char* action;
        bool keepsEquipment;
    };
    // Each way uses up the hero, so each starts from a new login.
    for (const Way way : {Way{"card.card_breakdown", true}, Way{"card.upgrade", true}, Way{"inventory.sell", false}}) {
        logIn("veteran");
        int captain = 0, fed = 0;
        Value worn;
        std::map<int, int> gems;
        withPlayer([&](Player& player) {
            captain = player.formation()["captain"].asInt();
            // Finds a card for the upgrade to strengthen: below its maximum level and not in use.
            // If several qualify, the last one stays.
            for (const Value& card : player.cards())
                if (card["level"].asInt() < tables::card(card["card_id"].asInt())["max_level"] &&
                    !isCardInUse(player, card))
                    fed = card["record_id"].asInt();
            const Value card = player.cards().at(captain);
            // Copied before the action, since a sale deletes the records that the checks compare
            // against.
            worn = wornBy(player, card);
            for (const Value& equip : worn)
                for (const Value& slot : equip["gem_info"])
                    if (slot["status"].asInt() == GEM_SLOT_MOUNTED) {
                        const int gem = gemPropId(slot["type"].asInt(), slot["level"].asInt());
                        // The count expected after the action: what the bag holds now and the one
                        // gem that comes back.
                        gems[gem] = player.propCount(gem) + 1;
                    }
            setSlots(player.formation(), {});
            setSlots(player.state("arena_defence"), {});
            player.cards().at(captain)["in_defence"] = false;
        });
        // Without equipment or gems the loops below would have nothing to check and the test would
        // pass emptily.
        ASSERT_EQ(worn.size(), 3u);
        ASSERT_FALSE(gems.empty());
        const std::string action = way.action;
        // The three actions name the hero differently: a sale takes a text with m before the id,
        // the upgrade takes the growing card as r and the hero as m, and the breakdown takes rid.
        const Value parameters = action == "inventory.sell" ? object({{"rids", "m" + key(captain)}})
                                 : action == "card.upgrade" ? object({{"r", fed}, {"m", captain}, {"t", 3}})
                                                            : object({{"rid", captain}, {"type", 3}});
        EXPECT_EQ(codeOf(action, parameters), Code::Ok) << action;

        withPlayer([&](Player& player) {
            EXPECT_EQ(player.cards().find(captain), nullptr) << action;
            // This holds for the sale too: the gems return to the bag even where the equipment
            // goes with the hero.
            for (const auto& [gem, count] : gems) EXPECT_EQ(player.propCount(gem), count) << action;
            for (const Value& equip : worn) {
                const Value* kept = player.equips().find(equip["record_id"].asInt());
                ASSERT_EQ(kept != nullptr, way.keepsEquipment) << action;
                if (!kept) continue;
                EXPECT_EQ((*kept)["main"].asInt(), 0) << action;
                for (const Value& slot : (*kept)["gem_info"]) EXPECT_NE(slot["status"].asInt(), GEM_SLOT_MOUNTED);
            }
        });
    }
}

// The VIP product is bought twice and must extend the time: 30 and 30 days from noon make 60. The
// purchases arrive through api::control, so the player learns of them from the update in the next
// reply, whatever its action.
TEST_F(PlayerTest, APurchaseIsCreditedAndPushed) {
    logIn("novice");
    for (const char* product : {"cardbattle.cash300.ru", "cardbattle.vip30.ru", "cardbattle.vip30.ru"})
        api::control("purchase", object({{"user_id", userId}, {"product_id", product}}));
    const Value user = send("user.get_formation")["update"]["user"];
    EXPECT_GE(user["cash"].asInt(), 50 + 330);
    EXPECT_EQ(user["vip_time"].asInt64(), NOON + 60 * DAY);
    // A refused control call throws, whereas a refused request answers with a code.
    EXPECT_THROW(api::control("purchase", object({{"product_id", "nothing"}})), Refusal);
}

}  // namespace
}  // namespace server
