/*
 * Plays a whole battle from two teams and a seed, and records it as a report. fight describes both
 * sides as they start, musters them into armies, runs rounds until a side has nobody alive or the
 * rounds run out, and then writes wounds and fury into copies of the teams. Within a round units
 * act through logged, which opens a fresh log_ that the methods it calls fill; damage, earnings
 * and loot gather in the outcome along the way. seenByDefenders turns a finished battle round for
 * the other side.
 */
#include "devserver/battle/Battle.h"

#include <utility>

#include "devserver/Module.h"
#include "devserver/battle/Unit.h"

namespace server::battle {
namespace {

// Rates, out of WHOLE.
constexpr int BASE_MISS = 300;
constexpr int MOST_MISS = 6000;
constexpr int BASE_CRITICAL = 600;
constexpr int MOST_RESISTED = 6000;
constexpr int SPREAD = 600;

constexpr double CRITICAL_FACTOR = 1.6;
/// Armour never stops more than the rest of a blow.
constexpr double LEAST_THROUGH_ARMOR = 0.3;
constexpr int FURY_PER_TURN = 3;
constexpr int FURY_PER_HIT_TAKEN = 5;

/// A report's "lasting_type".
enum Lasting { NOT_LASTING = 0, BENEFICIAL = 1, HARMFUL = 2 };

Side opposite(Side side) {
    return side == ATTACKERS ? DEFENDERS : ATTACKERS;
}

double share(int percent) {
    return percent / 100.0;
}

// At least 1, so that a blow or a healing counts however far it was reduced, and at most half of
// INT_MAX, so that the conversion cannot overflow.
int wholePoints(double points) {
    return static_cast<int>(std::clamp(points, 1.0, static_cast<double>(INT_MAX / 2)));
}

// The remaining buffs count as harmful, which decides both whom spreadBuff gives them to and their
// lasting_type in buffLog.
bool favoursOwnSide(Extra kind) {
    return kind == SHIELD || kind == COURAGE;
}

bool isBuff(Extra kind) {
    return kind != NO_EXTRA && kind != DRAIN && kind != FURY;
}

// One side's state during a battle. Its spirit stands outside units, so it is no target and does
// not keep the side alive; releaseFury is both the price of its skill and the cap on fury, and is
// 0 without a spirit.
struct Army {
    std::vector<Unit> units;
    std::optional<Unit> spirit;
    int fury = 0;
    int releaseFury = 0;
};

Army muster(const Team& team, Side side) {
    Army army;
    for (const Fighter& fighter : team.fighters)
        if (fighter.isAlive()) army.units.emplace_back(fighter, side);
    std::sort(army.units.begin(), army.units.end(),
              [](const Unit& a, const Unit& b) { return a.position < b.position; });
    if (!team.spirit) return army;

    const Row& row = tables::spirit(team.spirit->record["spirit_id"].asInt());
    const Stats stats{.hp = 1, .damage = spiritDamage(team.spirit->record), .hit = row["hit"], .critical = row["crit"]};
    army.spirit.emplace(Fighter{.position = SPIRIT_POSITION, .stats = stats, .plain = {row["skill"]}}, side);
    army.releaseFury = row["release_fury"];
    army.fury = std::min(team.spirit->fury, army.releaseFury);
    return army;
}

Team afterwards(Team team, const Army& army) {
    // The units include the fallen, so their wounds are written back too; each came from this
    // team, hence at finds its position.
    for (const Unit& unit : army.units) team.at(unit.position)->wounds = unit.wounds;
    if (team.spirit) team.spirit->fury = army.fury;
    return team;
}

/// Plays one battle and writes its report as it goes.
class Simulation {
public:
    Simulation(const Team& attackers, const Team& defenders, const Rules& rules, Outcome& outcome)
        : armies_{muster(attackers, ATTACKERS), muster(defenders, DEFENDERS)},
          rules_(rules),
          outcome_(outcome),
          chance_(rules.seed) {}

    Value play() {
        const int lastRound = rules_.maxRounds > 0 ? rules_.maxRounds : config::number("battle.max_round");
        Value rounds = array();
        while (round_ < lastRound && !isOver()) rounds.append(playRound());
        outcome_.rounds = round_;
        outcome_.won = living(DEFENDERS).empty() && !living(ATTACKERS).empty();
        return object({{"rounds", rounds}, {"result", outcome_.won ? "win" : "lose"}});
    }

    const Army& army(Side side) const { return armies_[side]; }

private:
    // Answers pointers into the army's vector, which hold because no unit is added or removed
    // after muster; the fallen stay in it.
    Units unitsOf(Side side, bool alive) {
        Units found;
        for (Unit& unit : armies_[side].units)
            if (unit.isAlive() == alive) found.push_back(&unit);
        return found;
    }

    Units living(Side side) { return unitsOf(side, true); }
    Units fallen(Side side) { return unitsOf(side, false); }
    bool isOver() { return living(ATTACKERS).empty() || living(DEFENDERS).empty(); }

    /// The fastest first. Among equals the sides take turns, front row first.
    Units turnOrder() {
        // Two attackers and three defenders are first laid out as a1, d1, a2, d2, d3. The stable
        // sort then moves the faster ones ahead and keeps this order among equal speeds.
        const Units sides[] = {living(ATTACKERS), living(DEFENDERS)};
        Units order;
        for (std::size_t rank = 0; rank < std::max(sides[0].size(), sides[1].size()); ++rank)
            for (const Units& side : sides)
                if (rank < side.size()) order.push_back(side[rank]);
        std::stable_sort(order.begin(), order.end(), [](Unit* a, Unit* b) { return a->stats.speed > b->stats.speed; });
        return order;
    }

    Value playRound() {
        ++round_;
        // Fixed for the round: a unit that was dead at its start and is revived during it first
        // acts in the next one.
        const Units order = turnOrder();
        // These two last by rounds and are counted before anyone acts. Other buffs have their own
        // clock: poison after it hurts, a stun when it costs a turn, a shield at each wound, the
        // rest after the bearer's turn.
        for (Unit* unit : order) {
            unit->countDown(COURAGE);
            unit->countDown(FESTERING);
        }
        Value turns = array();
        for (Unit* unit : order) {
            if (!unit->isAlive() || isOver()) continue;
            turns.append(logged(*unit, &Simulation::takeTurn));
            // Both spirits are looked at after each turn, the attackers' first. Blows from that
            // one raise the defenders' fury, so their own spirit may answer in the same pass.
            for (Army& army : armies_) {
                const bool isRoused = army.spirit && army.releaseFury > 0 && army.fury >= army.releaseFury;
                if (isRoused && !isOver()) turns.append(logged(*army.spirit, &Simulation::releaseSpirit));
            }
        }
        return object({{"round", round_}, {"unitLogs", turns}});
    }

    /// Runs one unit's action, and answers its unit log.
    Value logged(Unit& actor, void (Simulation::*action)(Unit&)) {
        // References, so that the entry below reads the fury as the action left it, while before
        // holds copies from its start: 40 becoming 43 gives a delta of 3.
        const int& own = armies_[actor.side].fury;
        const int& other = armies_[opposite(actor.side)].fury;
        const std::pair before{own, other};
        log_ = object({{"position", actor.position}, {"side", actor.side}, {"skill_id", 0}, {"effects", array()}});
        (this->*action)(actor);
        merge(log_, object({{"revive_count", actor.revivals},
                            {"self_fury", own},
                            {"opponent_fury", other},
                            {"self_fury_delta", own - before.first},
                            {"opponent_fury_delta", other - before.second}}));
        return log_;
    }

    void takeTurn(Unit& actor) {
        sufferPoison(actor);
        if (!actor.isAlive()) return;
        if (const Buff* stun = actor.buff(STUN)) {
            log_["preSkillLogs"].append(buffLog(*stun));
            actor.countDown(STUN);
        } else {
            gainFury(actor.side, FURY_PER_TURN);
            perform(actor, chooseMove(actor));
        }
        for (const Extra kind : {EXPOSED, WEAKENED, BLINDED}) {
            const Buff* buff = actor.buff(kind);
            if (!buff) continue;
            // Written before the count goes down, so a buff with 1 round left is reported as over.
            merge(log_["postSkillLogs"].append(buffLog(*buff)),
                  object({{"side", actor.side}, {"targets", array({actor.position})}, {"is_over", buff->rounds == 1}}));
            actor.countDown(kind);
        }
    }

    void releaseSpirit(Unit& spirit) {
        // Emptied before the skill is played, so that fury which the skill itself brings is kept
        // for the next release.
        armies_[spirit.side].fury = 0;
        perform(spirit, Move(spirit.plain));
    }

    void sufferPoison(Unit& unit) {
        // Walks a copy, because a deadly dose clears unit.buffs through fall. Each poison hurts by
        // its own amount, past armour and shield.
        for (const Buff& poison : std::vector(unit.buffs)) {
            if (poison.kind != POISON || !unit.isAlive()) continue;
            log_["preSkillLogs"].append(buffLog(poison))["damage"] = poison.amount;
            wound(unit, poison.amount);
        }
        unit.countDown(POISON);
    }

    Move chooseMove(Unit& actor) {
        for (const Skill* skill : {&actor.ultimate, &actor.special}) {
            if (skill->id == 0) continue;
            const Move move(*skill);
            // A revival skill is played out of its schedule while an ally is dead, up to rule[0]
            // times in the battle; the count belongs to the unit, not the skill. With rule[0] at
            // 1, a second death leaves the choice to isDue.
            const bool revives =
                move.trigger == WHEN_ALLY_IS_DEAD && actor.revivals < move.rule[0] && !fallen(actor.side).empty();
            if (!revives && !move.isDue(round_)) continue;
            actor.revivals += revives;
            log_["is_show_mudra_effect"] = skill == &actor.ultimate;
            return move;
        }
        return Move(actor.plain);
    }

    Units targetsOf(const Unit& actor, const Move& move) {
        if (move.isHostile()) return aimAt(move.aim, actor, living(opposite(actor.side)));
        const bool hasFallen = move.effect == REVIVAL && !fallen(actor.side).empty();
        return aimAt(move.aim, actor, hasFallen ? fallen(actor.side) : living(actor.side));
    }

    // Plays one move: each target gets its own entry in effects, then the move's extra follows.
    // Buffs wait until all blows have landed, so a curse does not strengthen later blows of the
    // same move, and targets that were missed are not in reached.
    void perform(Unit& actor, const Move& move) {
        log_["skill_id"] = move.id;
        Units reached;
        int damage = 0;
        for (Unit* target : targetsOf(actor, move)) {
            Value& effect = log_["effects"].append(
                object({{"side", target->side}, {"target", target->position}, {"damage", 0}, {"die_action", false}}));
            if (!move.isHostile()) {
                aid(actor, move, *target, effect);
            } else if (misses(actor, move, *target)) {
                effect["is_missed"] = true;
                continue;
            } else {
                damage += strike(actor, move, *target, effect);
            }
            reached.push_back(target);
        }
        if (isBuff(move.extra)) spreadBuff(actor, move, reached);
        if (move.extra == FURY && chance_.percent(move.extraRate)) gainFury(actor.side, move.extraAmount);
        if (move.extra == DRAIN && damage > 0 && chance_.percent(move.extraRate)) drain(actor, move, damage);
    }

    bool misses(const Unit& actor, const Move& move, const Unit& target) {
        const int handicap = (100 - move.hitRate + actor.amountOf(BLINDED)) * WHOLE / 100;
        // With a hit rate of 100, no blindness, dodge 500 and hit 200, the odds are 300 + 0 + 500
        // - 200 = 600 out of WHOLE. However good the aim, 100 remain.
        const int odds =
            std::clamp(BASE_MISS + handicap + target.stats.dodge - actor.stats.hit, BASE_MISS / 3, MOST_MISS);
        return !target.buff(STUN) && chance_.below(WHOLE) < odds;
    }

    double force(const Unit& actor, const Move& move) {
        const double spread = 1 + 1.0 * chance_.between(-SPREAD, SPREAD) / WHOLE;
        return actor.stats.damage * share(move.power) * spread;
    }

    /// Answers the hit points that the target lost.
    int strike(const Unit& actor, const Move& move, Unit& target, Value& effect) {
        const bool isCritical = chance_.below(WHOLE) < BASE_CRITICAL + actor.stats.critical - target.stats.toughness;
        const int resisted = std::clamp(target.stats.resistance - actor.stats.pierce, 0, MOST_RESISTED);
        double blow = force(actor, move) * share(100 + actor.amountOf(COURAGE) - actor.amountOf(WEAKENED));
        // Against a blow of 1000, armour of 400 lets 600 through, but armour of 800 lets 300
        // through instead of 200. Resistance then takes its share of the rest.
        blow = std::max(blow - target.stats.armor, blow * LEAST_THROUGH_ARMOR) * (WHOLE - resisted) / WHOLE;
        blow *= share(100 + target.amountOf(EXPOSED) - target.amountOf(SHIELD)) * (isCritical ? CRITICAL_FACTOR : 1);

        const int damage = wholePoints(blow);
        effect["damage"] = damage;
        effect["is_critical"] = isCritical;
        gainFury(target.side, FURY_PER_HIT_TAKEN);
        // The report shows the full damage, but what is earned, drained and totalled is only what
        // the target still had.
        const int lost = wound(target, damage);
        if (target.side == DEFENDERS) earn(lost, effect);
        return lost;
    }

    void earn(int damage, Value& effect) {
        // Rounded down hit by hit, so the total equals the sum of what was shown: at 0.5 per
        // point, two hits of 3 bring 1 + 1 = 2, not 3. Poison does not pass through here and earns
        // nothing.
        const int coin = static_cast<int>(damage * rules_.coinPerDamage);
        const int renown = static_cast<int>(damage * rules_.renownPerDamage);
        if (coin > 0) effect["coin"] = coin;
        if (renown > 0) effect["renown"] = renown;
        outcome_.coin += coin;
        outcome_.renown += renown;
    }

    int wound(Unit& unit, int damage) {
        const int lost = std::min(damage, unit.hp());
        unit.wounds += lost;
        // A shield lasts for a number of wounds, poison included. strike has read its amount by
        // now, so the last one still softens this blow.
        unit.countDown(SHIELD);
        if (unit.side == DEFENDERS) outcome_.damage += lost;
        if (!unit.isAlive()) fall(unit);
        return lost;
    }

    void fall(Unit& unit) {
        unit.buffs.clear();
        if (unit.side != DEFENDERS) return;
        // Taking the loot out of the unit keeps one that is revived and falls again from dropping
        // it twice.
        for (const Reward& reward : std::exchange(unit.loot, {})) {
            log_["rewards"].append(object({{"position", unit.position},
                                           {"side", unit.side},
                                           {"type", reward.type},
                                           {"coin", reward.type == Reward::Coin ? reward.value : 0}}));
            outcome_.loot.push_back(reward);
        }
    }

    void aid(const Unit& actor, const Move& move, Unit& target, Value& effect) {
        // Without this the client would have the target of a blessing or a revival flinch.
        if (move.effect != HEALING) effect["lasting_type"] = BENEFICIAL;
        if (move.effect == BLESSING) return;
        const double gift = force(actor, move) * (WHOLE + actor.stats.healing) / WHOLE;
        effect["damage"] = heal(target, gift);
    }

    static int heal(Unit& unit, double points) {
        const int healed = wholePoints(points * share(100 - unit.amountOf(FESTERING)));
        unit.wounds = std::max(unit.wounds - healed, 0);
        return healed;
    }

    void drain(Unit& actor, const Move& move, int damage) {
        if (actor.position == SPIRIT_POSITION) return;
        log_["postSkillLogs"].append(object({{"extra_effect", DRAIN},
                                             {"skill_id", move.id},
                                             {"side", actor.side},
                                             {"targets", array({actor.position})},
                                             {"lasting_type", BENEFICIAL},
                                             {"suck_hp", heal(actor, damage * share(move.extraAmount))}}));
    }

    /// An attack that brings a boon gives it to its user. A kind skill has nobody to curse.
    void spreadBuff(Unit& actor, const Move& move, Units reached) {
        // Equal means that move and buff do not match. An attacker's boon goes to its user even if
        // every blow missed, but to nobody when the user is the spirit.
        if (move.isHostile() == favoursOwnSide(move.extra))
            reached = move.isHostile() && actor.position != SPIRIT_POSITION ? Units{&actor} : Units{};

        // Poison is turned into points now, from the actor's damage: 1000 at 20 percent gives 200
        // a dose. The other kinds keep their number as it is.
        const int amount =
            move.extra == POISON ? wholePoints(actor.stats.damage * share(move.extraAmount)) : move.extraAmount;
        const Buff buff{move.extra, amount, move.extraRounds, move.id};
        Value entry = buffLog(buff);
        for (Unit* target : reached) {
            // A great boss is often all there is to fight, so it cannot be kept from acting.
            const bool isImmune = move.extra == STUN && target->size >= TRIPLE;
            if (!target->isAlive() || isImmune || !chance_.percent(move.extraRate)) continue;
            entry["side"] = target->side;
            entry["targets"].append(target->position);
            entry["buffer_idxs"].append(target->addBuff(buff));
            markEffectOn(*target, buff);
        }
        if (entry.isMember("targets")) log_["addBufferLogs"].append(entry);
    }

    // A boon that an attacker gave itself marks nothing, since the effects list its targets, not
    // its user.
    void markEffectOn(const Unit& target, const Buff& buff) {
        for (Value& effect : log_["effects"]) {
            if (effect["side"].asInt() != target.side || effect["target"].asInt() != target.position) continue;
            effect["extra_effect"] = buff.kind;
            effect["lasting"] = buff.rounds;
        }
    }

    static Value buffLog(const Buff& buff) {
        return object({{"type", Move({buff.skillId}).effect},
                       {"skill_id", buff.skillId},
                       {"extra_effect", buff.kind},
                       {"lasting_type", favoursOwnSide(buff.kind) ? BENEFICIAL : HARMFUL},
                       {"lasting_round", buff.rounds},
                       {"buffer_idx", buff.index}});
    }

    void gainFury(Side side, int points) {
        Army& army = armies_[side];
        army.fury = std::min(army.fury + points, army.releaseFury);
    }

    Army armies_[2];
    const Rules& rules_;
    Outcome& outcome_;
    // Its draws come in the order of play, so adding, dropping or moving one changes the battle
    // that a given seed produces.
    Chance chance_;
    int round_ = 0;
    Value log_;  ///< of the action being played
};

/// Every entry of a report names its side by "side"; the other side's number is the other of the two.
void turnSides(Value& entry) {
    if (entry.isArray()) {
        for (Value& item : entry) turnSides(item);
        return;
    }
    if (!entry.isObject()) return;
    for (const std::string& key : entry.getMemberNames()) {
        Value& member = entry[key];
        // Fury needs no turning: self and opponent are relative to the acting unit.
        if (key == "side" && member.isIntegral())
            member = member.asInt() == ATTACKERS ? static_cast<int>(DEFENDERS) : static_cast<int>(ATTACKERS);
        else
            turnSides(member);
    }
}

Value describeSide(const Team& team, Type type) {
    Value side = describe(team);
    // An unwounded unit has no hp_left_wb, so its hp_max is used.
    if (type == Type::BraveArena)
        for (Value& unit : side["units"]) unit["brave_arena_for_hp_init"] = unit.get("hp_left_wb", unit["hp_max"]);
    return side;
}

}  // namespace

Outcome fight(const Team& attackers, const Team& defenders, const Rules& rules) {
    Outcome outcome;
    Simulation simulation(attackers, defenders, rules, outcome);
    outcome.battle = object({{"type", static_cast<int>(rules.type)},
                             {"isPlayerFirst", true},
                             {"attacker", describeSide(attackers, rules.type)},
                             {"defender", describeSide(defenders, rules.type)}});
    outcome.battle["log"] = simulation.play();
    outcome.attackers = afterwards(attackers, simulation.army(ATTACKERS));
    outcome.defenders = afterwards(defenders, simulation.army(DEFENDERS));
    return outcome;
}

Value seenByDefenders(Value battle) {
    std::swap(battle["attacker"], battle["defender"]);
    Value& log = battle["log"];
    turnSides(log["rounds"]);
    log["result"] = log["result"].asString() == "win" ? "lose" : "win";
    return battle;
}

}  // namespace server::battle
