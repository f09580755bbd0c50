// The world boss: a boss that a player meets in elite stages while the schedule of world_boss_time runs, and that the
// player and the player's friends attack a few times a day until it falls or its life runs out.
//
// A player's own boss is state("world_boss"); the times at which the player last attacked each boss, by its owner,
// state("world_boss_attacks"). The day's contributions are the document "world_boss"; the best are paid by mail once
// the day is over.
#include "devserver/Module.h"
#include "devserver/battle/Battle.h"
#include "devserver/game/Formation.h"
#include "devserver/game/Messages.h"
#include "devserver/game/Offers.h"
#include "devserver/game/Stages.h"
#include "devserver/game/Stats.h"
#include "devserver/modules/BossFights.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <utility>

namespace server {
namespace {

constexpr Code NO_ATTACKS_LEFT{21901};
constexpr Code BOSS_KILLED{21902};
constexpr Code COOLING_DOWN{21903};
constexpr Code BOSS_GONE{21904};

constexpr int RANKING_LENGTH = 100;
/// In percent, for each won wave of an elite stage.
constexpr int MEETING_ODDS = 15;
/// A boss is worn down in many short attacks, not felled in one.
constexpr int ROUNDS_AN_ATTACK = 8;
/// What a point of damage earns, against the boss's coin coefficient.
constexpr double COIN_DIVISOR = 100.0;
/// What an attack earns besides, against the same coefficient.
constexpr int COINS_AN_ATTACK = 100;
constexpr char FINDER_REWARD[] = "cash,30;coin,20000";
constexpr char KILLER_REWARD[] = "cash,50;p,721,1";

// ---- The schedule ----

/// The row of world_boss_time that runs now, on the server's clock.
const Row* runningWindow() {
    const std::tm date = calendar();
    const int weekday = date.tm_wday == 0 ? 7 : date.tm_wday;
    const int minuteOfDay = date.tm_hour * 60 + date.tm_min;
    for (const Row& row : tables::rows("world_boss_time WHERE day = ? ORDER BY id", weekday)) {
        const auto minutes = [](const std::string& hhmm) {
            return hhmm.size() < 4 ? 0 : std::stoi(hhmm.substr(0, 2)) * 60 + std::stoi(hhmm.substr(2, 2));
        };
        if (minutes(row.text("start_time")) <= minuteOfDay && minuteOfDay < minutes(row.text("end_time"))) return &row;
    }
    return nullptr;
}

Time lifeOfBoss() {
    return config::number("world.boss_life") * MINUTE;
}

// ---- A player's boss and attacks ----

Value& bossOf(const Player& owner) {
    return owner.state("world_boss");
}

bool hasBoss(const Player& owner) {
    return bossOf(owner)["battle_ability"].asInt() != 0;
}

Time endOf(const Value& boss) {
    return boss["discover_time"].asInt64() + lifeOfBoss();
}

bool isAlive(const Value& boss) {
    return boss["hp_left"].asInt() > 0 && now() < endOf(boss);
}

int attacksLeft(Player& player) {
    const Value& daily = player.daily();
    const int allowed = config::number("world.boss_times") + daily["world_boss_bought"].asInt();
    return std::max(allowed - daily["world_boss_fights"].asInt(), 0);
}

Value& attackTimes(const Player& player) {
    return player.state("world_boss_attacks");
}

Value& contributions() {
    return store::document("world_boss")["contributions"];
}

/// The boss of `owner` as `viewer` sees it: the viewer's attacks and records, and the owner's contribution.
Value describeBoss(Player& owner, Player& viewer) {
    Value status = bossOf(owner).isNull() ? object() : bossOf(owner);
    status["user_id"] = owner.id();
    // Before a boss is found the status names the one that the running window sends out.
    if (!hasBoss(owner)) {
        const Row* window = runningWindow();
        status["boss_id"] = window ? (*window)["boss_id"] : 0;
    }
    status["end_time"] = hasBoss(owner) ? static_cast<Json::Int64>(endOf(status)) : 0;
    status["fight_left"] = attacksLeft(viewer);
    status["contribution"] = contributions().get(key(owner.id()), 0);
    status["attack_record"] = attackTimes(viewer).isNull() ? object() : attackTimes(viewer);
    return status;
}

bool areFriends(const Player& one, const Player& other) {
    return contains(one.state("friends"), other.id());
}

Player ownerFor(Player& player, int ownerId) {
    if (ownerId == player.id()) return player;
    Player owner = Player::withId(ownerId);
    require(areFriends(player, owner), Code::NotAllowed, "the boss's owner is no friend");
    return owner;
}

// ---- Finding one ----

/// The boss's team, at the strength of its finder, with the wounds of the fights so far on its first unit.
battle::Team bossTeam(const Value& boss) {
    const Row& row = tables::row("world_boss WHERE boss_id = ?", boss["boss_id"].asInt());
    battle::Team team = battle::legionTeam(row["legion_id"]);
    team.scale(boss["scale"].asDouble());
    if (!team.fighters.empty()) team.fighters.front().wounds = boss["hp_max"].asInt() - boss["hp_left"].asInt();
    return team;
}

/// A boss of that id, at the strength of its finder.
void discover(Player& player, int bossId) {
    Value boss = object({{"boss_id", bossId}, {"scale", 1 + player.level() / 5.0}, {"hp_max", 0}, {"hp_left", 0}});
    const battle::Team team = bossTeam(boss);
    const int hp = team.fighters.empty() ? 0 : team.fighters.front().stats.hp;
    boss["discover_time"] = static_cast<Json::Int64>(now());
    boss["battle_ability"] = std::max(team.ability(), 1);
    boss["hp_max"] = hp;
    boss["hp_left"] = hp;
    bossOf(player) = boss;
}

// ---- The ranking ----

/// A new day pays yesterday's best and starts afresh.
void settleRanking() {
    Value& document = store::document("world_boss");
    if (document["day"].asInt() == today()) return;
    // The new day starts before anyone is paid: finding a winner starts the winner's day too, which settles again.
    const Value yesterday = std::exchange(document, object({{"day", today()}, {"contributions", object()}}));
    if (!yesterday["contributions"].isNull()) {
        Value ranks = array();
        for (const auto& name : yesterday["contributions"].getMemberNames())
            ranks.append(array({std::stoi(name), yesterday["contributions"][name].asInt()}));
        std::vector<Value> sorted(ranks.begin(), ranks.end());
        std::stable_sort(sorted.begin(), sorted.end(),
                         [](const Value& a, const Value& b) { return a[1].asInt() > b[1].asInt(); });
        for (int index = 0; index < std::ssize(sorted); ++index) {
            const int rank = index + 1;
            const Row* tier =
                tables::find("world_boss_billboard WHERE expect_min <= ? AND ? <= expect_max", rank, rank);
            std::optional<Player> winner = Player::find(sorted[index][0].asInt());
            if (!tier || !winner || winner->isResident()) continue;
            sendMail(*winner,
                     object({{"type", 1},
                             {"subject", "Награда за вклад в битву с боссом"},
                             {"body", "Ваше место в рейтинге вклада: " + std::to_string(rank) + ". Примите награду!"}}),
                     parseRewards(tier->text("reward")));
        }
    }
}

/// Highest contribution first; a tie goes to whoever reached it first.
std::vector<std::pair<int, int>> standings() {
    std::vector<std::pair<int, int>> list;
    const Value& all = contributions();
    for (const auto& name : all.getMemberNames()) list.emplace_back(std::stoi(name), all[name].asInt());
    std::stable_sort(list.begin(), list.end(), [](auto& a, auto& b) { return a.second > b.second; });
    return list;
}

Value rankEntry(int userId, int rank, int contribution) {
    const std::optional<Player> player = Player::find(userId);
    return object({{"user_id", userId},
                   {"rank", rank},
                   {"nickname", player ? player->nickname() : ""},
                   {"random_id", player ? player->profile()["random_id"] : Value(0)},
                   {"contribution", contribution}});
}

// ---- Fighting ----

/// The finder hears of the fall by mail; the killer's prize comes with the fight.
void payFinder(Player& owner) {
    sendMail(owner,
             object({{"type", 1},
                     {"subject", "Найденный вами босс повержен"},
                     {"body", "Босс, которого вы нашли, повержен. Примите награду первооткрывателя."}}),
             parseRewards(FINDER_REWARD));
}

/// The captain borrowed for the fight is a friend's or one of those offered.
const Guard offeredHelper("activity.fight_world_boss", helperOfferedIn("f"));

const Action fight("activity.fight_world_boss", [](Call& call) {
    settleRanking();
    Player& player = call.player();
    Player owner = ownerFor(player, call.number("u", 1));
    Value& boss = bossOf(owner);
    require(hasBoss(owner), BOSS_GONE, "the owner has found no boss");
    require(boss["hp_left"].asInt() > 0, BOSS_KILLED);
    require(now() < endOf(boss), BOSS_GONE);
    require(attacksLeft(player) > 0, NO_ATTACKS_LEFT);
    const Time last = attackTimes(player).get(key(owner.id()), 0).asInt64();
    require(now() >= last + config::number("world.boss_cd") * MINUTE, COOLING_DOWN);

    const Row& row = tables::row("world_boss WHERE boss_id = ?", boss["boss_id"].asInt());
    const battle::Outcome outcome = battle::fight(bossAttackers(call, player), bossTeam(boss),
                                                  {.type = battle::Type::WorldBoss,
                                                   .maxRounds = ROUNDS_AN_ATTACK,
                                                   .coinPerDamage = row["coin_coefficient"] / COIN_DIVISOR});

    const int damage = std::min(outcome.damage, boss["hp_left"].asInt());
    const double coefficient = tables::row("world_boss_level WHERE level = ?", player.level()).real("coefficient");
    const int contribution = static_cast<int>(coefficient * damage);
    boss["hp_left"] = boss["hp_left"].asInt() - damage;
    add(player.daily()["world_boss_fights"]);
    attackTimes(player)[key(owner.id())] = static_cast<Json::Int64>(now());
    add(contributions()[key(player.id())], contribution);
    player.countTask(Task::WorldBoss);
    const bool isKilled = boss["hp_left"].asInt() <= 0;
    if (isKilled) payFinder(owner);
    if (outcome.won) growPartners(player, player.formation());
    if (owner != player) owner.push("wb");

    call.reply["battle"] = outcome.battle;
    call.reply["battle"]["totalCoinDrop"] = outcome.coin;
    call.reply["battle"]["attacker"]["contribution"] = damage;
    // The coins of the hits first, then those of the attack itself, which the result adds to them.
    Rewards rewards{Reward::coin(outcome.coin), Reward::coin(row["coin_coefficient"] * COINS_AN_ATTACK)};
    if (isKilled) {
        const Rewards prize = parseRewards(KILLER_REWARD);
        rewards.insert(rewards.end(), prize.begin(), prize.end());
    }
    call.reply["rewards"] = grant(player, rewards);
    // The client lists these rewards without counting their coins and cash, and reads no profile here.
    player.push("user");
    call.reply["worldboss"] = describeBoss(owner, player);
    call.reply["self_worldboss"] = describeBoss(player, player);
    call.reply["partners"] = player.partners();
});

const Action status("user.get_boss_status_by_user_id", [](Call& call) {
    Player& player = call.player();
    Player owner = ownerFor(player, call.number("user_id", 1));
    call.reply["worldBossStatus"] = describeBoss(owner, player);
});

const Action ownStatus("activity.get_world_boss_status", [](Call& call) {
    call.reply["world_boss_status"] = describeBoss(call.player(), call.player());
});

const Action buy("inventory.boss_buy", [](Call& call) {
    Player& player = call.player();
    charge(player, Reward::cash(config::number("world.boss_buy")));
    add(player.daily()["world_boss_bought"]);
    call.reply["worldBossStatus"] = describeBoss(player, player);
    call.reply["cash"] = player.profile()["cash"];
});

const Action ranks("activity.get_world_boss_ranks", [](Call& call) {
    settleRanking();
    const int self = call.player().id();
    Value& list = call.reply["ranks"] = array();
    int rank = 0;
    for (const auto& [userId, contribution] : standings()) {
        ++rank;
        if (rank <= RANKING_LENGTH) list.append(rankEntry(userId, rank, contribution));
        if (userId == self) call.reply["self_rank"] = rankEntry(userId, rank, contribution);
    }
});

/// The friends' bosses that the player may still help with.
Value friendsBosses(Player& player) {
    Value bosses = array();
    for (const int friendId : numbersOf(player.state("friends"))) {
        std::optional<Player> owner = Player::find(friendId);
        if (owner && hasBoss(*owner) && isAlive(bossOf(*owner))) bosses.append(describeBoss(*owner, player));
    }
    return bosses;
}

const OnFriendsBosses friends([](Player& player, Value& bosses) { bosses = friendsBosses(player); });

// Yesterday's best have their prizes in the mail when they come back, whether or not they look at the boss again.
const OnNewDay newDay([](Player&, const Value&) { settleRanking(); });

const OnLoadAll load([](Player& player, Value& reply) {
    reply["worldBossStatus"] = describeBoss(player, player);
    reply["worldBossOfFriends"] = friendsBosses(player);
});

// A won wave of an elite stage may meet the running window's boss, once a day, while the player has none alive.
const OnWaveFought meet([](Player& player, const Row& stage, bool won, Value& run) {
    const Row* window = runningWindow();
    if (!won || stage["type"] != ELITE_STAGE || !window || player.level() < config::number("open_level.world_boss"))
        return;
    if ((hasBoss(player) && isAlive(bossOf(player))) || player.daily()["world_boss_met"].asBool()) return;
    // A throw of its own, so that the battles' chance runs as it would without the boss.
    const auto throwOf = static_cast<std::uint64_t>(player.id()) * 7919 + static_cast<std::uint64_t>(today()) * 104729 +
                         static_cast<std::uint64_t>(stage["campaign"]) * 31 + stage["stage"] * 17 +
                         run["record"]["enemy"].asUInt();
    if (std::hash<std::uint64_t>{}(throwOf) % 100 >= MEETING_ODDS) return;
    player.daily()["world_boss_met"] = true;
    discover(player, (*window)["boss_id"]);
    run["worldboss"] = describeBoss(player, player);
});

// Meeting a boss in an elite stage is left to chance; this puts one in the player's way at once. "hp_left" wounds
// it, "minutes_ago" ages it, and "boss_id" chooses it, by default the running window's.
const Control discoverControl("world_boss", [](Call& call) {
    Player& player = call.player();
    const Value& parameters = call.parameters();
    const Row* window = runningWindow();
    const int bossId = parameters.get("boss_id", window ? (*window)["boss_id"] : 1).asInt();
    discover(player, bossId);
    Value& boss = bossOf(player);
    if (parameters.isMember("hp_left")) boss["hp_left"] = parameters["hp_left"].asInt();
    boss["discover_time"] = static_cast<Json::Int64>(now() - parameters.get("minutes_ago", 0).asInt64() * MINUTE);
});

// Other players' contributions, for a ranking to show: {"contributions": {"3": 1200}}.
const Control contributeControl("world_boss_contribution", [](Call& call) {
    settleRanking();
    const Value& given = call.parameters()["contributions"];
    for (const auto& name : given.getMemberNames()) contributions()[name] = given[name].asInt();
});

}  // namespace
}  // namespace server
