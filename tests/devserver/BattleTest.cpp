/*
 * Fights battles on the server's simulator and checks them in two ways. A spectator replays the
 * finished report with the client's own report and troop classes and must arrive at the hit points
 * the simulator returned, while other tests count wins over a fixed run of seeds, so a result can
 * be repeated. The fixture turns the logged-in veteran and the residents into teams, which the
 * tests then copy, wound, scale or carry from wave to wave. Wounds travel between fights by taking
 * the condition of one team and restoring it onto another.
 */
#include "devserver/battle/Battle.h"

#include "Classes/module/LBattleReport.h"
#include "Classes/module/LTroop.h"
#include "devserver/accounts/Residents.h"
#include "tests/devserver/ServerTest.h"

namespace server::battle {
namespace {

/// Follows a report with the client's classes and by the rules of its playback, noting what it sees.
class Spectator {
public:
    // The constructor plays the whole log, so hp() gives the final state as soon as the object
    // exists. What happened on the way is added to the caller's set, and rule violations are
    // reported as test failures.
    Spectator(const Value& battle, std::set<std::string>& seen)
        : troops_{LTroop::createTeam(battle["attacker"]["units"]), LTroop::createTeam(battle["defender"]["units"])},
          seen_(seen) {
        for (auto* round : LBattleReport::createWithJson(battle["log"])->rounds()) {
            // Kinds 11 and 13 lose a round when a round begins, before anybody acts. The other
            // kinds run down through hits or log entries. countDown finds bearers that already
            // have an entry here, so the outer map gains no keys while it is being iterated.
            for (auto& [bearer, icons] : icons_)
                for (const int kind : {11, 13}) countDown(bearer, kind, 1);
            for (auto* turn : round->unitLogs()) watch(*turn);
        }
    }

    // Side 0 is the attacker and side 1 the defender. An empty position throws instead of
    // returning zero, so a missing unit can't pass for a dead one.
    int hp(int side, int position) { return troop({side, position}).leftHp(); }

private:
    using Place = std::pair<int, int>;

    // Positions count from 1 and the array from 0, hence the shift. The dead are still found here;
    // an empty slot is an error.
    LTroop& troop(Place place) {
        LTroop* found = troops_[place.first].at(place.second - 1);
        if (!found || found->isEmpty()) throw std::logic_error("nobody stands there");
        return *found;
    }

    // Takes one round off an icon and removes it at zero, returning whether it was there at all.
    // An icon added with 2 rounds yields true twice and then false, which is how an entry for an
    // expired buff shows up in watch().
    bool countDown(Place place, int kind, int index) {
        const auto icon = icons_[place].find({kind, index});
        if (icon == icons_[place].end()) return false;
        if (--icon->second == 0) icons_[place].erase(icon);
        return true;
    }

    // A hit also uses up one round of the bearer's kind 2 icon, if there is one, so a missing icon
    // is no error here. Death empties the bearer's icons, and a later revival starts without them.
    void hurt(Place place, int damage) {
        EXPECT_FALSE(troop(place).isDead());
        troop(place).damage(damage);
        countDown(place, 2, 1);
        if (troop(place).isDead()) icons_[place].clear();
    }

    // Applies a turn in the order of playback: effects on the actor before its skill, the skill
    // itself, what follows it, new buffs, then loot. New buffs come after the countdowns, so this
    // turn doesn't shorten the ones it puts on.
    void watch(LBattleUnitLog& turn) {
        // The negation turns the attacker flag into a side: true becomes 0, false becomes 1.
        const Place actor{!turn.isAttacker(), turn.position()};
        // Position 10 is a spirit, which has no troop to look up. It must pay for its turn with
        // fury instead.
        if (actor.second == 10) {
            seen_.insert("spirit");
            EXPECT_LT(turn.selfFuryDelta(), 0);
        } else {
            EXPECT_FALSE(troop(actor).isDead());
        }
        for (auto* before : turn.preSkillLogs()) {
            // Each entry has to match an icon the actor still wears. Its damage goes through
            // hurt(), so the actor can die here before its skill.
            EXPECT_TRUE(countDown(actor, before->extraEffect(), before->bufferIdx()));
            if (before->damage() > 0) hurt(actor, before->damage());
        }
        // A turn without a skill has no effects, and a turn with one has at least one.
        EXPECT_EQ(turn.skillId() == 0, turn.effects().empty());
        for (auto* effect : turn.effects()) watch(*effect, actor);
        for (auto* after : turn.postSkillLogs()) {
            // Kind 4 heals the actor by what it drained and has no icon to count down; the rest
            // must find theirs at index 1.
            if (after->extraEffect() == 4) {
                seen_.insert("drain");
                troop(actor).treat(after->suckHp());
            } else {
                EXPECT_TRUE(countDown(actor, after->extraEffect(), 1));
            }
        }
        for (auto* added : turn.addBufferLogs()) watch(*added, actor);
        for (auto* drop : turn.rewards()) {
            seen_.insert("drop");
            // Loot falls from defenders, and the one that drops it must already be dead once the
            // turn's effects are applied.
            EXPECT_TRUE(troop({1, drop->position()}).isDead());
        }
    }

    // The target's side decides the meaning of the number: damage across the field, healing within
    // the actor's own side. A miss changes nothing, whatever number it carries.
    void watch(LEffectLog& effect, Place actor) {
        const Place target{!effect.isAttacker(), effect.target()};
        EXPECT_FALSE(effect.dieAction());
        if (effect.isCritical()) seen_.insert("critical");
        if (effect.isMissed()) {
            seen_.insert("miss");
        } else if (target.first != actor.first) {
            hurt(target, effect.damage());
        } else if (effect.damage() > 0) {
            // The check for death has to come before treat(), which brings the target back to life
            // and would make a revival look like a heal.
            seen_.insert(troop(target).isDead() ? "revival" : "heal");
            troop(target).treat(effect.damage());
        }
    }

    void watch(LAddBufferLog& added, Place actor) {
        const int kind = added.extraEffect();
        // Kinds 2 and 11 go to the actor's own side and the others to the enemy. The log names the
        // side too, and both must agree.
        const int side = kind == 2 || kind == 11 ? actor.first : !actor.first;
        EXPECT_EQ(side, !added.isAttacker());
        seen_.insert("buff " + key(kind));
        for (std::size_t index = 0; index < added.targets().size(); ++index) {
            const Place bearer{side, added.targets()[index]};
            EXPECT_FALSE(troop(bearer).isDead());
            // Targets and indexes run in parallel, and at() throws if the indexes are fewer. A
            // buff of the same kind and index replaces the rounds left instead of adding to them.
            icons_[bearer][{kind, added.bufferIdxs().at(index)}] = added.lastingRound();
        }
    }

    Array<LTroop> troops_[2];
    /// Rounds left, by kind and index.
    std::map<Place, std::map<std::pair<int, int>, int>> icons_;
    // Belongs to the test and is shared by its spectators, so an event counts if it turned up in
    // any of the battles.
    std::set<std::string>& seen_;
};

class BattleTest : public ServerTest {
protected:
    BattleTest() {
        logIn("veteran");
        withPlayer([this](Player& player) {
            veteran = playerTeam(player);
            for (Player& resident : residents()) others.push_back(playerTeam(resident));
        });
    }

    // Each call uses the same seeds, 0 up to battles - 1, passed through Chance first, so two
    // calls with equal teams give equal counts.
    static int wins(const Team& attackers, const Team& defenders, int battles) {
        int count = 0;
        for (int seed = 0; seed < battles; ++seed)
            count += fight(attackers, defenders, {.seed = Chance(seed).next()}).won;
        return count;
    }

    /// Wave after wave, with the wounds carried over.
    static bool clears(Team team, int campaign, int stage, std::uint64_t seed) {
        // The team is a copy, so the wounds restored after each wave stay out of the caller's
        // team. Every wave is fought with the same seed, and the first defeat ends the stage.
        for (const int legion : tables::stage(campaign, stage).numbers("legions", ';')) {
            const Outcome outcome = fight(team, legionTeam(legion), {.seed = seed});
            if (!outcome.won) return false;
            restore(team, condition(outcome.attackers));
        }
        return true;
    }

    Team veteran;
    std::vector<Team> others;
};

// The lineup varies from battle to battle so that 150 reports together cover the events listed at
// the end; a single report need not contain them all.
TEST_F(BattleTest, PlayingAReportBackEndsWhereTheSimulationDid) {
    std::set<std::string> seen;
    Chance dice(3);
    for (int battle = 0; battle < 150; ++battle) {
        SCOPED_TRACE(battle);
        // Starts at 1 because the resident one rank below serves as defender.
        const int rank = dice.between(1, others.size() - 1);
        Team attackers = others[rank];
        // A draw of 1 makes the wounds equal to full health, so the first fighter enters dead; 2
        // and 3 leave it half or two thirds of its health.
        attackers.fighters.front().wounds = attackers.fighters.front().stats.hp / dice.between(1, 3);
        // Every third battle is against a legion. Rank 7, for example, gives 7 / 3 = 2 and so
        // legion 3103.
        Team defenders = battle % 3 ? others[rank - 1] : legionTeam(1103 + 1000 * (rank / 3));
        defenders.carry(parseRewards("coin,40;m,50110"));

        const auto type = battle % 2 ? Type::Arena : Type::BraveArena;
        const Outcome outcome = fight(attackers, defenders, {.type = type, .seed = dice.next()});
        Spectator spectator(outcome.battle, seen);
        for (const Fighter& fighter : outcome.attackers.fighters) {
            // Fighters dead before the start are in the outcome but not in the report, where
            // looking them up would throw.
            if (!attackers.at(fighter.position)->isAlive()) continue;
            EXPECT_EQ(spectator.hp(0, fighter.position), fighter.hp());
        }
        for (const Fighter& fighter : outcome.defenders.fighters)
            EXPECT_EQ(spectator.hp(1, fighter.position), fighter.hp());
        EXPECT_EQ(outcome.won, outcome.defenders.survivors() == 0);
        EXPECT_EQ(outcome.battle["log"]["result"].asString(), outcome.won ? "win" : "lose");
        // The defenders carry two rewards, and a victory must yield both.
        EXPECT_TRUE(!outcome.won || outcome.loot.size() == 2);
    }
    EXPECT_THAT(seen, testing::IsSupersetOf({"miss", "critical", "heal", "revival", "drain", "drop", "spirit", "buff 1",
                                             "buff 2", "buff 6", "buff 10", "buff 11"}));
}

TEST_F(BattleTest, TheDefendersSeeTheSameFightFromTheirOwnSideWithTheirOwnResult) {
    std::set<std::string> seen;
    for (const bool strongerAttacks : {true, false}) {
        SCOPED_TRACE(strongerAttacks);
        const Team& attackers = strongerAttacks ? veteran : others.back();
        const Team& defenders = strongerAttacks ? others.back() : veteran;
        const Outcome outcome = fight(attackers, defenders, {.type = Type::Tournament, .seed = 7});
        ASSERT_EQ(outcome.won, strongerAttacks);
        const Value mirrored = seenByDefenders(outcome.battle);
        Spectator spectator(mirrored, seen);
        // The sides are swapped in the mirrored report, so side 0 now holds the original
        // defenders.
        for (const Fighter& fighter : outcome.defenders.fighters)
            EXPECT_EQ(spectator.hp(0, fighter.position), fighter.hp());
        for (const Fighter& fighter : outcome.attackers.fighters)
            EXPECT_EQ(spectator.hp(1, fighter.position), fighter.hp());
        EXPECT_EQ(mirrored["attacker"], outcome.battle["defender"]);
        EXPECT_EQ(mirrored["defender"], outcome.battle["attacker"]);
        EXPECT_EQ(mirrored["log"]["result"].asString(), outcome.won ? "lose" : "win");
        // Mirroring twice must give back the original, which shows that nothing is lost on the
        // way.
        EXPECT_EQ(seenByDefenders(mirrored), outcome.battle);
    }
}

TEST_F(BattleTest, ASeedFixesTheBattleAndAFrozenTeamFightsAlike) {
    const Value battle = fight(veteran, others.back(), {.seed = 5}).battle;
    // The frozen team goes through text and back, so anything the fight depends on that didn't
    // survive storage would change the log.
    EXPECT_EQ(fight(thaw(*parseJson(toText(freeze(veteran)))), others.back(), {.seed = 5}).battle["log"],
              battle["log"]);
    EXPECT_NE(fight(veteran, others.back(), {.seed = 6}).battle["log"], battle["log"]);
}

TEST_F(BattleTest, TheStrongerTeamWinsFromEitherSide) {
    // Adding to the rank avoids the unsigned wraparound that size() - 8 would have with fewer than
    // 8 residents. The pairs are 0 and 8, 3 and 11, and so on.
    for (std::size_t rank = 0; rank + 8 < others.size(); rank += 3) {
        SCOPED_TRACE(rank);
        EXPECT_LT(others[rank].ability(), others[rank + 8].ability());
        EXPECT_EQ(wins(others[rank + 8], others[rank], 5), 5);
        EXPECT_EQ(wins(others[rank], others[rank + 8], 5), 0);
    }
    Team stronger = veteran;
    stronger.scale(1.25);
    // A quarter more strength leaves room for luck, so up to 2 of 20 battles may go the other way
    // on either side.
    EXPECT_GE(wins(stronger, veteran, 20), 18);
    EXPECT_LE(wins(veteran, stronger, 20), 2);
}

TEST_F(BattleTest, WoundsFollowACardToAnotherSlotAndTheFallenStayOut) {
    Team hurt = veteran;
    hurt.at(1)->wounds = hurt.at(1)->stats.hp;
    hurt.at(2)->wounds = 100;
    hurt.spirit->fury = 77;
    // The card wounded by 100 in slot 2 now stands in slot 3, so restoring by slot instead of by
    // card would wound the wrong one.
    std::swap(veteran.at(2)->position, veteran.at(3)->position);
    restore(veteran, condition(hurt));

    const Value side = fight(veteran, legionTeam(1011)).battle["attacker"];
    EXPECT_FALSE(side["units"].isMember("1"));
    EXPECT_EQ(side["units"]["3"]["hp_left_wb"].asInt(), hurt.at(2)->hp());
    EXPECT_FALSE(side["units"]["2"].isMember("hp_left_wb"));
    EXPECT_EQ(side["spirit"]["init_fury"].asInt(), 77);
}

TEST_F(BattleTest, ABossThatOutlastsTheRoundsWinsButPaysForTheDamage) {
    Team boss{{cardFighter(56160, 1, 2)}};
    // Far more health than four rounds can take away, so the fight ends at the round limit and
    // counts as lost for the attackers.
    boss.at(2)->stats.hp = 10'000'000;
    const Outcome outcome = fight(veteran, boss, {.type = Type::WorldBoss, .maxRounds = 4, .coinPerDamage = 1});
    EXPECT_FALSE(outcome.won);
    EXPECT_EQ(outcome.rounds, 4);
    EXPECT_GT(outcome.damage, 0);
    EXPECT_EQ(outcome.damage, outcome.defenders.fighters[0].wounds);
    EXPECT_EQ(outcome.coin, outcome.damage);
}

TEST_F(BattleTest, ReadyPlayersCanWinTheStagesBeforeThem) {
    for (std::uint64_t seed = 0; seed < 10; ++seed) {
        for (const auto& [campaign, stage] : {std::pair{8, 4}, {103, 4}, {302, 2}})
            EXPECT_TRUE(clears(veteran, campaign, stage, seed)) << campaign << "-" << stage;
    }
    for (const int firstCard : config::numbers("user.first_cards")) {
        withPlayer([&](Player&) {
            Player newcomer = Player::create(99, firstCard);
            for (std::uint64_t seed = 0; seed < 10; ++seed) {
                for (const auto& [campaign, stage] : {std::pair{100, 1}, {100, 2}, {1, 1}})
                    EXPECT_TRUE(clears(playerTeam(newcomer), campaign, stage, seed))
                        << firstCard << " " << campaign << "-" << stage;
            }
        });
    }
}

TEST_F(BattleTest, TheMeadowsFirstStagesMeetManyHeroesAndAreAsHardAsTheirCreaturesWere) {
    std::set<int> families;
    for (int stage = 1; stage <= 6; ++stage) {
        for (const int legion : tables::stage(1, stage).numbers("legions", ';')) {
            std::set<int> wave;
            for (const Fighter& enemy : legionTeam(legion).fighters) {
                const Row& card = tables::card(enemy.cardId);
                EXPECT_EQ(card["type"], 1) << legion << " " << enemy.cardId;
                // The insertion fails on a repeated family, so a wave can't show the same hero
                // twice, though different waves may.
                EXPECT_TRUE(wave.insert(card["family_id"]).second) << legion << " " << enemy.cardId;
                families.insert(card["family_id"]);
            }
        }
    }
    EXPECT_GE(families.size(), 10u);

    // A lone first hero, as the creatures let it fare: the first stages are won, the sixth mostly, and the boss of the
    // fifth holds a hero of level 6 up about half the time.
    struct Hardness {
        // The accepted share of wins lies between fewest and most, so a stage that becomes too
        // easy fails as well as one that becomes too hard.
        int stage, level;
        double fewest, most;
    };
    for (const auto& [stage, level, fewest, most] :
         {Hardness{1, 1, 0.98, 1}, {3, 1, 0.98, 1}, {4, 1, 0.95, 1}, {6, 1, 0.65, 0.95}, {5, 6, 0.25, 0.75}}) {
        // Both counts run over all first cards with 100 seeds each, so the share is an average and
        // a single hero may lie outside the limits.
        int won = 0, battles = 0;
        for (const int firstCard : config::numbers("user.first_cards")) {
            withPlayer([&](Player&) {
                Player newcomer = Player::create(99, firstCard);
                for (Value& card : newcomer.cards()) card["level"] = level;
                for (std::uint64_t seed = 0; seed < 100; ++seed, ++battles)
                    won += clears(playerTeam(newcomer), 1, stage, Chance(seed).next());
            });
        }
        const double share = double(won) / battles;
        EXPECT_GE(share, fewest) << "1-" << stage;
        EXPECT_LE(share, most) << "1-" << stage;
    }
}

}  // namespace
}  // namespace server::battle
